#pragma once
// What the file loader asks of the channel bridge (a later library): the
// folder of the edition's channel files.
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::LoadMgr {

struct FileLoaderChannelAsks {
    static constexpr const char* NAME = "FileLoaderChannelAsks";
    virtual ~FileLoaderChannelAsks() = default;

    // "OSAssets/<os>/<channel>/" + path for the edition's channel, or for the
    // default channel when `defaultChannel` is true. Without the bridge the file loader
    // uses its built-in folder.
    virtual std::string osAssetsFilePath(const std::string& path, bool defaultChannel) {
        (void)defaultChannel;
        common::Seams::unanswered(NAME, "osAssetsFilePath");
        return path;
    }
};

}  // namespace GameBase::LoadMgr

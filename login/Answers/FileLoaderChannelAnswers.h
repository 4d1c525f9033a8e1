#pragma once
// The file loader's channel folder is the platform SDK's.
#include "core/GameBase/LoadMgr/FileLoaderChannelAsks.h"

namespace velmora::answers {

class FileLoaderChannelAnswers : public GameBase::LoadMgr::FileLoaderChannelAsks {
public:
    std::string osAssetsFilePath(const std::string& path, bool defaultChannel) override;
};

}  // namespace velmora::answers

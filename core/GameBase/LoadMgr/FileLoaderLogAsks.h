#pragma once
// Where the file loader's debug and log lines go once the game runs (the game
// log); until then they go to the trace.
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::LoadMgr {

struct FileLoaderLogAsks {
    static constexpr const char* NAME = "FileLoaderLogAsks";
    virtual ~FileLoaderLogAsks() = default;

    virtual void debug(const std::string& text) {
        (void)text;
        common::Seams::unanswered(NAME, "debug");
    }
    virtual void logAdd(const std::string& text) {
        (void)text;
        common::Seams::unanswered(NAME, "logAdd");
    }
};

}  // namespace GameBase::LoadMgr

#pragma once
// Where the game log writes its lines: the loader log file once Init or the
// program provides it; a test provides its own to read them.
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::Log::controller {

struct LogFileAsks {
    static constexpr const char* NAME = "LogFileAsks";
    virtual ~LogFileAsks() = default;

    virtual void writeLog(const std::string& line) {
        (void)line;
        common::Seams::unanswered(NAME, "writeLog");
    }
};

}  // namespace GameBase::Log::controller

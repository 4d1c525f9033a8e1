#pragma once
// The game log's file lines for a test: kept in a list, or dropped.
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/LogFileAsks.h"
#include "services/common/Seams/Seam.h"

namespace testsupport {

// Appends each line to `lines`, which outlives the provider's use.
struct LogLinesTo : GameBase::Log::controller::LogFileAsks {
    explicit LogLinesTo(std::vector<std::string>& lines) : lines(lines) {}
    void writeLog(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string>& lines;
};

struct QuietLog : GameBase::Log::controller::LogFileAsks {
    void writeLog(const std::string&) override {}
};

inline void logLinesTo(std::vector<std::string>& lines) {
    common::Seams::Seam<GameBase::Log::controller::LogFileAsks>::provide(std::make_shared<LogLinesTo>(lines));
}
inline void quietLog() {
    common::Seams::Seam<GameBase::Log::controller::LogFileAsks>::provide(std::make_shared<QuietLog>());
}

// The game log written into `lines` while it lives; then quiet, with the log's
// switches as they were.
struct LoggedLines {
    LoggedLines() {
        using GameBase::Log::controller::Log;
        Log::EnableLog = true;
        Log::IsToFile = true;
        logLinesTo(lines);
    }
    ~LoggedLines() {
        quietLog();
        GameBase::Log::controller::Log::EnableLog = enabled;
        GameBase::Log::controller::Log::IsToFile = toFile;
    }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    const bool enabled = GameBase::Log::controller::Log::EnableLog;
    const bool toFile = GameBase::Log::controller::Log::IsToFile;
    std::vector<std::string> lines;
};

}  // namespace testsupport

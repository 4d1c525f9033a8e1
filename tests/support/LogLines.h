#pragma once
// The game log's file lines for a test: kept in a list, or dropped.
#include <memory>
#include <string>
#include <vector>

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

}  // namespace testsupport

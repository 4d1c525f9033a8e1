#pragma once
// The game log's lines go to the loader log file.
#include "core/GameBase/Log/controller/LogFileAsks.h"

namespace GameBase::Log::controller {

class LoaderLogFileAnswers : public LogFileAsks {
public:
    void writeLog(const std::string& line) override;
};

}  // namespace GameBase::Log::controller

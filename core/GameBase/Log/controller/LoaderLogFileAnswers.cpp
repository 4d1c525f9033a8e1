/*
 * Forwards lines from the LogFileAsks seam to the loader log file, which drops them while it is
 * not open.
 */
#include "core/GameBase/Log/controller/LoaderLogFileAnswers.h"

#include "core/GameBase/Log/controller/LoaderLogFile.h"

namespace GameBase::Log::controller {

void LoaderLogFileAnswers::writeLog(const std::string& line) { LoaderLogFile::write(line); }

}  // namespace GameBase::Log::controller

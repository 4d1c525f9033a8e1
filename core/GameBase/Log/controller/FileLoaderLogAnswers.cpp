/*
 * Sends both kinds of file loader line to Log::Add at the DEBUG level; debug() gets there by way
 * of SLOG, logAdd() directly.
 */
#include "core/GameBase/Log/controller/FileLoaderLogAnswers.h"

#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/SLOG.h"

namespace GameBase::Log::controller {

void FileLoaderLogAnswers::debug(const std::string& text) { SLOG::DEBUG(text); }

void FileLoaderLogAnswers::logAdd(const std::string& text) { Log::Add(text, Log::DEBUG); }

}  // namespace GameBase::Log::controller

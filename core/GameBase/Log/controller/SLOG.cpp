/*
 * Gives each log level a one-argument call and times code against a single shared mark. RE() sets
 * the mark and PE() leaves it in place, so several PE() calls can follow one RE(), each measuring
 * from the same start.
 */
#include "core/GameBase/Log/controller/SLOG.h"

#include "core/GameBase/Log/controller/Log.h"
#include "platform/runtime/utils/Clock.h"

namespace GameBase::Log::controller {

void SLOG::DEBUG(const std::string& text) { Log::Add(text, Log::DEBUG); }
void SLOG::INFO(const std::string& text) { Log::Add(text, Log::INFO); }
void SLOG::WARN(const std::string& text) { Log::Add(text, Log::WARN); }
void SLOG::ERROR(const std::string& text) { Log::Add(text, Log::ERROR); }
void SLOG::FATAL(const std::string& text) { Log::Add(text, Log::FATAL); }
void SLOG::RE() { MS = runtime::getTimer(); }
// With the mark at 1200 and the timer at 1450, the label "load" logs "Time used:load:250".
void SLOG::PE(const std::string& label) {
    Log::Add("Time used:" + label + ":" + std::to_string(runtime::getTimer() - MS), Log::DEBUG);
}

}  // namespace GameBase::Log::controller

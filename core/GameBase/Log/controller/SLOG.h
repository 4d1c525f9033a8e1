#pragma once
// One shortcut per log level, and a stopwatch for "Time used:" lines.
#include <cstdint>
#include <string>

namespace GameBase::Log::controller {

class SLOG {
public:
    static inline int32_t MS = 0;

    static void DEBUG(const std::string& text);
    static void INFO(const std::string& text);
    static void WARN(const std::string& text);
    static void ERROR(const std::string& text);
    static void FATAL(const std::string& text);
    // Marks the time now.
    static void RE();
    // DEBUG "Time used:" + label + ":" + milliseconds since the mark.
    static void PE(const std::string& label);
};

}  // namespace GameBase::Log::controller

#pragma once
// The runtime's trace output and the one report of an exception caught at a
// callback boundary (event listeners, bus listeners, socket handlers, timers,
// frame callbacks, loop tasks, loader callbacks): such an exception is reported
// here and never rethrown, so one faulty callback cannot stop the others, the
// frame loop or another feature.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace runtime {

using TraceHandler = std::function<void(const std::string&)>;

// Writes one line to the trace output (standard error unless a handler is set).
void trace(const std::string& text);
// Installs a handler for trace lines; returns the previous one (empty: standard error).
TraceHandler setTraceHandler(TraceHandler handler);

// Reports the exception being handled; call it only inside a catch block. The
// line reads "Uncaught error in <where>: <ErrorName>: <message>". Never throws.
void reportCaught(std::string_view where) noexcept;

// Runs `fn` at a callback boundary: what it throws is reported (reportCaught) and
// stops there. `where` names the boundary: text, or a function that makes the
// text, called only after a failure so a steady call builds nothing. Returns
// false when `fn` threw.
template <class Where, class F>
bool guard(const Where& where, F&& fn) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<const Where&>) {
            std::string text;
            try {
                text = where();
            } catch (...) {
                text = "a callback";
            }
            reportCaught(text);
        } else {
            reportCaught(std::string_view(where));
        }
        return false;
    }
}

// Installs the one handler of every such report, from any layer (the game log
// takes them); returns the previous one. Without a handler (or when it throws)
// the report goes to the trace output.
TraceHandler setUncaughtHandler(TraceHandler handler);

}  // namespace runtime

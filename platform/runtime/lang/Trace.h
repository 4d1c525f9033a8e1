#pragma once
// The runtime's trace output and the report of an exception caught at a
// callback boundary (event listeners, loop tasks, loader callbacks): such an
// exception is reported here and never rethrown, so one faulty listener cannot
// stop the others or the main loop.
#include <exception>
#include <functional>
#include <string>

namespace runtime {

using TraceHandler = std::function<void(const std::string&)>;

// Writes one line to the trace output (standard error unless a handler is set).
void trace(const std::string& text);
// Installs a handler for trace lines; returns the previous one (empty: standard error).
TraceHandler setTraceHandler(TraceHandler handler);

// Reports an exception that a callback let escape. `where` names the boundary.
void reportUncaught(const std::string& where, const std::exception& e);
void reportUncaught(const std::string& where);  // an exception that is no std::exception
// Reports a line already written about such an exception (boundaries with their own wording).
void reportUncaughtLine(const std::string& line);
// Installs the one handler of every such report, from any layer (the game log
// takes them); returns the previous one. Without a handler (or when it throws)
// the report goes to the trace output.
TraceHandler setUncaughtHandler(TraceHandler handler);

}  // namespace runtime

#include "platform/runtime/lang/Trace.h"

#include <cstdio>

#include "platform/runtime/lang/Error.h"

namespace runtime {

namespace {
TraceHandler& traceHandler() {
    static TraceHandler h;
    return h;
}
TraceHandler& uncaughtHandler() {
    static TraceHandler h;
    return h;
}
}  // namespace

void reportUncaughtLine(const std::string& line) {
    if (uncaughtHandler()) {
        try {
            uncaughtHandler()(line);
            return;
        } catch (...) {
            // A failing report must not turn into a second fault; fall back to trace.
        }
    }
    trace(line);
}

void trace(const std::string& text) {
    if (traceHandler()) {
        traceHandler()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

TraceHandler setTraceHandler(TraceHandler handler) {
    TraceHandler prev = std::move(traceHandler());
    traceHandler() = std::move(handler);
    return prev;
}

TraceHandler setUncaughtHandler(TraceHandler handler) {
    TraceHandler prev = std::move(uncaughtHandler());
    uncaughtHandler() = std::move(handler);
    return prev;
}

void reportUncaught(const std::string& where, const std::exception& e) {
    std::string name = "Error";
    if (auto* re = dynamic_cast<const Error*>(&e)) name = re->name();
    reportUncaughtLine(where + ": " + name + ": " + e.what());
}

void reportUncaught(const std::string& where) { reportUncaughtLine(where + ": unknown exception"); }

}  // namespace runtime

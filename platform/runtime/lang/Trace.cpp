/*
 * Routes trace lines and reports of caught exceptions to handlers that can be replaced while
 * running. reportCaught builds one line from the exception in flight and passes it to reportLine,
 * which tries the uncaught handler and falls back to trace, then standard error.
 */
#include "platform/runtime/lang/Trace.h"

#include <cstdio>

#include "platform/runtime/lang/Error.h"

namespace runtime {

namespace {
// Created on first use, so it is ready even when called during static initialisation.
TraceHandler& traceHandler() {
    static TraceHandler h;
    return h;
}
TraceHandler& uncaughtHandler() {
    static TraceHandler h;
    return h;
}

void reportLine(const std::string& line) {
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
}  // namespace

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

void reportCaught(std::string_view where) noexcept {
    try {
        std::string line = "Uncaught error in ";
        line += where;
        line += ": ";
        try {
            // Rethrows the exception the caller is handling to learn its type; with none in flight
            // this would end the process. Error is tested first so that its own name reaches the
            // line.
            throw;
        } catch (const Error& e) {
            line += e.name();
            line += ": ";
            line += e.what();
        } catch (const std::exception& e) {
            line += "Error: ";
            line += e.what();
        } catch (...) {
            line += "unknown exception";
        }
        reportLine(line);
    } catch (...) {
        // Out of memory while reporting: nothing more can be said.
    }
}

}  // namespace runtime

#include "services/common/CaughtErrors.h"

#include <exception>
#include <iostream>

#include "platform/runtime/Error.h"

namespace common {

namespace {
CaughtErrorSink& sink() {
    static CaughtErrorSink s;
    return s;
}
}  // namespace

CaughtErrorSink setCaughtErrorSink(CaughtErrorSink s) {
    CaughtErrorSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void reportCaughtError(std::string_view where) {
    std::string line(where);
    line += ": ";
    try {
        throw;
    } catch (const runtime::Error& e) {
        line += e.name();
        line += ": ";
        line += e.what();
    } catch (const std::exception& e) {
        line += e.what();
    } catch (...) {
        line += "unknown error";
    }
    if (sink()) {
        try {
            sink()(line);
            return;
        } catch (...) {
            // a failing sink must not turn a reported error into a crash
        }
    }
    std::cerr << line << '\n';
}

}  // namespace common

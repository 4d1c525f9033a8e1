/*
 * Turns the exception being handled into one line of text, by rethrowing it and sorting it by
 * type.
 */
#include "services/common/CaughtErrors.h"

#include <exception>
#include <string>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"

namespace common {

void reportCaughtError(std::string_view where) {
    std::string line(where);
    line += ": ";
    try {
        // Outside a catch block this would end the process through std::terminate.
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
    runtime::reportUncaughtLine(line);
}

}  // namespace common

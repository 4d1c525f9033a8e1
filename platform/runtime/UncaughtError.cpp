/*
 * Turns the exception being handled into one line of text for the installed handler, or for stderr
 * when there is none.
 */
#include "platform/runtime/UncaughtError.h"

#include <exception>
#include <iostream>

#include "platform/runtime/Error.h"

namespace runtime {

namespace {
UncaughtErrorHandler& handlerSlot() {
    static UncaughtErrorHandler handler;
    return handler;
}
}  // namespace

UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler) {
    UncaughtErrorHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

void reportUncaughtError(const std::string& where) {
    std::string message;
    try {
        // Rethrows the current exception to sort it by type; with none being handled, this would
        // end the process through std::terminate.
        throw;
    } catch (const Error& e) {
        // Only this branch puts the error's name before its message.
        message = std::string(e.name()) + ": " + e.what();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    std::string line = where + ": " + message;
    if (handlerSlot()) {
        handlerSlot()(line);
    } else {
        std::cerr << "[runtime] uncaught error in " << line << std::endl;
    }
}

}  // namespace runtime

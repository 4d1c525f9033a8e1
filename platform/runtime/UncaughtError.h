#pragma once
// Where errors go that nothing above a runtime callback catches (a listener of a
// runtime event, a deferred call). They are reported and the loop goes on.
#include <functional>
#include <string>

namespace runtime {

// Receives "<where>: <message>". The default writes one line to stderr.
using UncaughtErrorHandler = std::function<void(const std::string&)>;

// Installs a handler; returns the previous one. An empty handler restores the default.
UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler);

// Reports the exception currently being handled; call from a catch block only.
void reportUncaughtError(const std::string& where);

}  // namespace runtime

/*
 * Gives three kinds of engine failure their own types, so a handler can catch one of them alone or
 * all of them as runtime::Error, which stores the text and id.
 */
#pragma once
// The engine's own error classes; the engine throws them with these default texts and id 0.
#include "platform/runtime/lang/Error.h"

namespace engine::errors {

class AbstractClassError : public runtime::Error {
public:
    explicit AbstractClassError(const std::string& message = "Cannot instantiate abstract class", int id = 0)
        : runtime::Error(message, id) {}
    // Returns a string literal, so it cannot throw and the pointer outlives the error object.
    const char* name() const noexcept override { return "AbstractClassError"; }
};

class AbstractMethodError : public runtime::Error {
public:
    explicit AbstractMethodError(const std::string& message = "Method needs to be implemented in subclass", int id = 0)
        : runtime::Error(message, id) {}
    const char* name() const noexcept override { return "AbstractMethodError"; }
};

// Stage::drawToBitmapData throws this when there is no current engine or no GPU context.
class MissingContextError : public runtime::Error {
public:
    explicit MissingContextError(const std::string& message = "Engine context is missing", int id = 0)
        : runtime::Error(message, id) {}
    const char* name() const noexcept override { return "MissingContextError"; }
};

}  // namespace engine::errors

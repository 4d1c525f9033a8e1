#pragma once
// The runtime's error classes. Message texts are part of the behaviour: callers
// and tests compare them.
#include <stdexcept>
#include <string>

namespace runtime {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = "", int id = 0)
        : std::runtime_error(message), mErrorID(id) {}
    const char* message() const noexcept { return what(); }
    int errorID() const noexcept { return mErrorID; }
    // Name of the error class, as the runtime prints it.
    virtual const char* name() const noexcept { return "Error"; }

private:
    int mErrorID;
};

#define VELMORA_RUNTIME_ERROR(Cls)                                              \
    class Cls : public Error {                                                  \
    public:                                                                     \
        explicit Cls(const std::string& message = "", int id = 0) : Error(message, id) {} \
        const char* name() const noexcept override { return #Cls; }             \
    };

VELMORA_RUNTIME_ERROR(ArgumentError)
VELMORA_RUNTIME_ERROR(RangeError)
VELMORA_RUNTIME_ERROR(TypeError)
VELMORA_RUNTIME_ERROR(IllegalOperationError)
VELMORA_RUNTIME_ERROR(IOError)
VELMORA_RUNTIME_ERROR(EOFError)
VELMORA_RUNTIME_ERROR(SecurityError)

#undef VELMORA_RUNTIME_ERROR

}  // namespace runtime

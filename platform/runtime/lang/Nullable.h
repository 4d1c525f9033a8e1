#pragma once
// A value that may be null, as a typed reference of the runtime may be. Reading
// through a null one throws the runtime's TypeError #1009 instead of touching
// memory, so a handler that trusts a missing field fails at its own boundary.
#include <optional>
#include <utility>

#include "platform/runtime/lang/Error.h"

namespace runtime {

[[noreturn]] inline void throwNullReference() {
    throw TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
}

template <class T>
class Nullable : public std::optional<T> {
public:
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
    Nullable() = default;
    Nullable(std::nullptr_t) {}
    Nullable& operator=(std::nullptr_t) {
        this->reset();
        return *this;
    }

    bool isNull() const { return !this->has_value(); }

    T& operator*() & { return checked(); }
    const T& operator*() const& { return checked(); }
    T* operator->() { return &checked(); }
    const T* operator->() const { return &checked(); }
    T& value() & { return checked(); }
    const T& value() const& { return checked(); }

    friend bool operator==(const Nullable& a, std::nullptr_t) { return !a.has_value(); }

private:
    T& checked() {
        if (!this->has_value()) throwNullReference();
        return std::optional<T>::operator*();
    }
    const T& checked() const {
        if (!this->has_value()) throwNullReference();
        return std::optional<T>::operator*();
    }
};

}  // namespace runtime

#pragma once
// The value of a bit-width message field; 0 for one the frame did not carry.
#include <cstdint>

#include "platform/runtime/lang/Nullable.h"

namespace Module::Welfare::module {

template <class T>
int32_t wireValue(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

}  // namespace Module::Welfare::module

#pragma once
// Reading message fields that a short body may have left unset: 0 and "".
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Nullable.h"

namespace Module::social {

template <class T>
int32_t num(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : static_cast<int32_t>(field->value);
}
inline int32_t num(int32_t field) { return field; }
inline std::string str(const runtime::Nullable<std::string>& field) { return field.value_or(""); }

}  // namespace Module::social

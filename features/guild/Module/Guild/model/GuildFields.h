#pragma once
// Reading message fields a short or damaged body left unset: 0 and "".
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Nullable.h"

namespace Module::Guild::model {

template <class T>
int32_t num(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : static_cast<int32_t>(field->value);
}
inline std::string text(const runtime::Nullable<std::string>& field) { return field.value_or(""); }

}  // namespace Module::Guild::model

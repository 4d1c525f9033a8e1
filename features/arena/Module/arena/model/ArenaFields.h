#pragma once
// Reading integer fields of the arena's messages that a short body left unset (0).
#include <cstdint>

#include "platform/runtime/lang/Nullable.h"

namespace Module::arena::model {

template <class T>
int32_t val(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

}  // namespace Module::arena::model

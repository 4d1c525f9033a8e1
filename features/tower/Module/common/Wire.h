#pragma once
// Reading the tower messages' small integer fields: a field the server left
// out counts as 0.
#include <cstdint>

#include "platform/runtime/lang/Nullable.h"

namespace Module::tower {

template <class Int>
int32_t wireInt(const runtime::Nullable<Int>& field) {
    return field.has_value() ? field->value : 0;
}

}  // namespace Module::tower

#pragma once
// Reads a sized integer field of a server message; a field the frame left out
// counts as 0.
#include <cstdint>

#include "platform/runtime/lang/Nullable.h"

namespace GameBase::MinorFight::model {

template <class T>
int32_t wireInt(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

}  // namespace GameBase::MinorFight::model

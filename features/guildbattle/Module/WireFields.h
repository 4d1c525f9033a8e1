#pragma once
// Reading message fields a short or damaged body left unset: 0 and "".
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/runtime/lang/Nullable.h"

namespace Module::GuildBattle {

template <class T>
int32_t num(const runtime::Nullable<T>& field) {
    if (field.isNull()) return 0;
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<int32_t>(*field);
    else
        return static_cast<int32_t>(field->value);
}
template <class T>
requires std::is_arithmetic_v<T> int32_t num(T field) { return static_cast<int32_t>(field); }
inline std::string text(const runtime::Nullable<std::string>& field) { return field.value_or(""); }

}  // namespace Module::GuildBattle

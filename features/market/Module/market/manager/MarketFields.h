#pragma once
// The feature's reading of the server's sized integers: a field the message
// left null counts as 0.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Nullable.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::market {

template <class I>
int32_t num(const runtime::Nullable<I>& field) {
    return field ? field->value : 0;
}
inline int32_t num(int32_t value) { return value; }
inline int64_t num(uint32_t value) { return value; }
inline std::string text(const runtime::Nullable<std::string>& field) { return field ? *field : std::string(); }

}  // namespace Module::market

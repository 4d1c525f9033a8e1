#pragma once
// The runtime's loose equality (==): null equals undefined only; numbers,
// numeric text and Booleans compare by number; two texts by their characters;
// references by identity.
#include "platform/runtime/lang/Value.h"

namespace runtime {

[[nodiscard]] bool looseEquals(const Value& a, const Value& b);

}  // namespace runtime

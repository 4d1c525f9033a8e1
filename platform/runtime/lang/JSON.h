#pragma once
// The runtime's JSON.parse: text to a runtime::Value (objects become open
// objects, arrays arrays, numbers Number).
#include <cstddef>
#include <string>

#include "platform/runtime/lang/Value.h"

namespace runtime {

class JSON {
public:
    JSON() = delete;
    static constexpr int MAX_DEPTH = 64;

    // Throws runtime::Error #1132 for text that is not JSON, RangeError for nesting deeper than MAX_DEPTH.
    static Value parse(const std::string& text);
};

}  // namespace runtime

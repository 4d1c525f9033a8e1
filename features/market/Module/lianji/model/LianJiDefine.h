#pragma once
// The alchemy's result grades and try kinds.
#include <cstdint>

namespace Module::lianji::model {

struct LianJiDefine {
    static constexpr int32_t TYPE_GET_NORMAL = 1;
    static constexpr int32_t TYPE_GET_BIG = 2;
    static constexpr int32_t TYPE_GET_SUPER = 3;
    static constexpr int32_t TYPE_LIANJI_1 = 1;
    static constexpr int32_t TYPE_LIANJI_10 = 2;
};

}  // namespace Module::lianji::model

#pragma once
// One byte taken apart or put together bit by bit, most significant bit first.
// The error texts come from the text table, a later library (BitArrayAsks).
#include <cstdint>

namespace common::BaseData {

class BitArray {
public:
    explicit BitArray(uint32_t byte) : byte(byte) {}

    // The next `count` bits as a number. Throws runtime::RangeError (text 1186,
    // error number 0) past the eighth bit, changing nothing.
    uint32_t getBits(uint32_t count);
    // Adds `value` shifted into the next `count` bits (an addition: a value wider
    // than `count` bits spills over). Throws runtime::RangeError (text 1187) past
    // the eighth bit, changing nothing.
    void setBits(uint32_t value, uint32_t count);

    uint32_t position = 0;
    uint32_t byte = 0;
};

}  // namespace common::BaseData

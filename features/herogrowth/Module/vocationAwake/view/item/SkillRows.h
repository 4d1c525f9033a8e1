#pragma once
// What the awakening cells share: the level of a skill's row that a cell shows,
// and a one-byte field of the server's records as a number.
#include <algorithm>
#include <cstdint>

namespace Module::vocationAwake::view::item {

// Learned `lv` of `max` levels: the next level to learn, the last once at the
// top, the first when nothing is learned.
inline int32_t shownLevel(int32_t lv, int32_t max) {
    if (lv <= 0) return 1;
    return lv < max ? lv + 1 : lv;
}

template <class Field>
int32_t byteOf(const Field& field) {
    return field ? static_cast<int32_t>(field->value) : 0;
}

}  // namespace Module::vocationAwake::view::item

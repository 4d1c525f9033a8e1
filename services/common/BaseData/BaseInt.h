#pragma once
// Integers that carry their width on the wire. Message fields of these types are
// written in their width (only the low bits of `value` go out) and read back
// signed (8, 16, 32 bits) or unsigned (the narrow 1, 2 and 4 bits). Nothing here
// masks or range-checks `value`.
#include <cstdint>
#include <string>

namespace common::BaseData {

class BaseInt {
public:
    explicit BaseInt(int32_t v = 0) : value(v) {}
    std::string toString() const { return std::to_string(value); }
    bool operator==(const BaseInt& o) const { return value == o.value && size == o.size; }

    int32_t value = 0;
    int32_t size = 0;  // width in bits; 0 in the base class
};

class Int1 : public BaseInt {
public:
    explicit Int1(int32_t v) : BaseInt(v) { size = 1; }
};

class Int2 : public BaseInt {
public:
    explicit Int2(int32_t v) : BaseInt(v) { size = 2; }
};

class Int4 : public BaseInt {
public:
    explicit Int4(int32_t v) : BaseInt(v) { size = 4; }
};

class Int8 : public BaseInt {
public:
    explicit Int8(int32_t v = 0) : BaseInt(v) { size = 8; }
    // 0..255 for the values a byte can hold: -1 gives 255, -128 gives 128.
    int32_t unsignedValue() const { return value >= 0 ? value : static_cast<int32_t>(256 - (0 - static_cast<int64_t>(value))); }
};

class Int16 : public BaseInt {
public:
    explicit Int16(int32_t v = 0) : BaseInt(v) { size = 16; }
};

class Int32 : public BaseInt {
public:
    explicit Int32(int32_t v = 0) : BaseInt(v) { size = 32; }
};

}  // namespace common::BaseData

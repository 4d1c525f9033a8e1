#pragma once
// Number conversions with the runtime's semantics. Never cast a double to an
// integer type directly: NaN, infinities and out-of-range values are undefined in C++.
#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// NaN and infinities give 0; other values are truncated and wrapped modulo 2^32.
int32_t toInt32(double v) noexcept;
uint32_t toUint32(double v) noexcept;

// The runtime's Number-to-String: integers without a fraction, shortest
// round-trip digits, exponent form from 1e21 and below 1e-6, "NaN", "Infinity".
std::string numberToString(double v);

// The runtime's String-to-Number (Number(s)): trims white space; "" gives 0;
// hexadecimal "0x" prefix; anything unparsable gives NaN.
double stringToNumber(std::string_view s) noexcept;

// `s` without leading and trailing white space (space, tab, line breaks, form feed, vertical tab).
std::string_view trimSpace(std::string_view s) noexcept;

// parseFloat / parseInt: read the longest valid prefix; NaN when there is none.
double parseFloat(std::string_view s) noexcept;
double parseInt(std::string_view s, int radix = 0) noexcept;

}  // namespace runtime

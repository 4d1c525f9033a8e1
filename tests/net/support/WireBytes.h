#pragma once
// Builds message bodies by hand, field by field in the server's coding
// (big-endian), so fixtures read like the field tables they come from.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace wirebytes {

using Bytes = std::vector<uint8_t>;

inline Bytes i8(int32_t v) { return {static_cast<uint8_t>(v)}; }
inline Bytes i16(int32_t v) { return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}; }
inline Bytes i32(int64_t v) {
    auto u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u)};
}
// An array count.
inline Bytes n(int32_t count) { return i16(count); }
// Sized once and filled: GCC 12 at -O2 takes an insert after the two-byte
// length for a write out of bounds.
inline Bytes str(std::string_view s) {
    Bytes out(s.size() + 2);
    out[0] = static_cast<uint8_t>(s.size() >> 8);
    out[1] = static_cast<uint8_t>(s.size());
    std::copy(s.begin(), s.end(), out.begin() + 2);
    return out;
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace wirebytes

#pragma once
// Bodies of server messages written by hand, big-endian as on the wire.
// A test folder that adds its own record writers derives from BasicWire<its
// type>, so the chained calls keep its type.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

template <class Self>
struct BasicWire {
    std::vector<uint8_t> bytes;
    Self& i8(int32_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        return self();
    }
    Self& i16(int32_t v) {
        bytes.push_back(static_cast<uint8_t>(v >> 8));
        bytes.push_back(static_cast<uint8_t>(v));
        return self();
    }
    Self& i32(int64_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(u >> shift));
        return self();
    }
    Self& str(const std::string& s) {
        i16(static_cast<int32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

struct Wire : BasicWire<Wire> {};

}  // namespace testsupport

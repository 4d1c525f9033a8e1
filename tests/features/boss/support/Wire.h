#pragma once
// The whole frames a client request makes, in the form BossEnv::frames() gives;
// bodies of server messages are written with testsupport::Wire.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Wire.h"

namespace bosstest {

using testsupport::Wire;

// The frame of request `id` with `body`, as "id:len len id id body...".
inline std::string ask(uint16_t id, const std::vector<uint8_t>& body = {}) {
    const size_t len = body.size() + 2;
    std::string out = std::to_string(id) + ":" + std::to_string(len >> 8) + " " + std::to_string(len & 0xFF) + " " +
                      std::to_string(id >> 8) + " " + std::to_string(id & 0xFF);
    for (uint8_t b : body) out += " " + std::to_string(b);
    return out;
}
inline std::string askByte(uint16_t id) { return ask(id, {0}); }
inline std::string askInt(uint16_t id, int32_t v) { return ask(id, Wire().i32(v).bytes); }

// A server time past the 32-bit range of seconds x 1000: 2027-01-15.
constexpr int64_t kNowSeconds = 1800000000;

}  // namespace bosstest

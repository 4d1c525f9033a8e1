/*
 * Decodes one counted list of big-endian ids, checking the count against the limit and the exact
 * body length before any id is read.
 */
#include "server/game/IdListReader.h"

namespace server::game {

IdList readIdList(const uint8_t* body, size_t size, size_t maxIds) {
    IdList out;
    if (size < 2) {
        out.problem = "the body ends inside the list's count";
        return out;
    }
    const auto count = static_cast<int16_t>(uint16_t(body[0]) << 8 | body[1]);
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    if (n > maxIds) {
        out.problem = "a list of " + std::to_string(n) + " ids (at most " + std::to_string(maxIds) + ")";
        return out;
    }
    // A count of 3 needs exactly 12 bytes here; a count of -1 makes n 0, so even one further byte
    // is refused.
    if (size - 2 != n * 4) {
        out.problem = "a list of " + std::to_string(n) + " ids in " + std::to_string(size - 2) + " bytes";
        return out;
    }
    out.ids.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = body + 2 + i * 4;
        out.ids.push_back(
            static_cast<int32_t>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]));
    }
    return out;
}

}  // namespace server::game

#pragma once
// The player's currencies and points. The currency type code (1 to 11) is the
// position of the field below. Fields are 64 bits wide so that every value the
// server may send (unsigned 32 bits in the full record, signed 32 bits in a
// change) keeps its sign and range.
#include <cstdint>

namespace Module::Economy {

struct EconomyInfo {
    int64_t power = 0;         // 1 stamina
    int64_t gold = 0;          // 2
    int64_t crystal = 0;       // 3
    int64_t diamond = 0;       // 4
    int64_t honor = 0;         // 5
    int64_t fairy_point = 0;   // 6
    int64_t guild_point = 0;   // 7
    int64_t emblem_point = 0;  // 8
    int64_t call_point = 0;    // 9 summoning points
    int64_t build_wood = 0;    // 10 the village's building wood
    int64_t arena_point = 0;   // 11

    bool operator==(const EconomyInfo&) const = default;
};

}  // namespace Module::Economy

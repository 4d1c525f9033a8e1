#pragma once
// The arena's prices on the local game server (Arena.h), read once with the data.
#include <cstdint>
#include <string>

namespace server::game {

// The arena's prices from the served system values.
struct ArenaTerms {
    static constexpr int32_t SYS_CLEAR_PER_MINUTE = 173, SYS_CHALLENGE_PRICE = 174, SYS_CHEERS = 175;
    // Zeros without the file; throws std::runtime_error naming a file that is not XML.
    static ArenaTerms load(const std::string& dataFolder);
    int32_t clearPerMinute = 0;  // diamonds per minute of cool-down cleared
    int32_t challengePrice = 0;  // a paid challenge's base price
    int32_t cheersPerDay = 0;    // cheers a role may give a day
};

}  // namespace server::game

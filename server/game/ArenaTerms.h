#pragma once
// The arena's prices on the local game server (Arena.h), read once with the data.
#include <cstdint>
#include <string>
#include <vector>

namespace server::game {

// The arena's prices from the served system values.
struct ArenaTerms {
    static constexpr int32_t SYS_CLEAR_PER_MINUTE = 173, SYS_CHALLENGE_PRICE = 174, SYS_CHEERS = 175;
    // The start of the daily closed period, a time-of-day text ("[3,0,0]"): the places are paid then.
    static constexpr int32_t SYS_CLOSED_START = 170;
    static constexpr const char* SYSTEM_TABLE = "res/Assets/Config/LoadJIT/sys.xml";
    static constexpr const char* POINT_TABLE = "res/Assets/Config/LoadJIT/arena_rank_point.xml";
    // Zeros without the files; throws std::runtime_error naming a file that is not XML.
    static ArenaTerms load(const std::string& dataFolder);
    // Seconds into the day of a time-of-day text: hours, minutes and seconds between commas, in
    // brackets or braces or none; -1 for a text that names no time.
    static int32_t timeOfDay(const std::string& text);
    int32_t clearPerMinute = 0;  // diamonds per minute of cool-down cleared
    int32_t challengePrice = 0;  // a paid challenge's base price
    int32_t cheersPerDay = 0;    // cheers a role may give a day
    int32_t payoutSecond = -1;   // seconds into the local day of the payout; -1: none served

    // The next payout after `now`: the payout's time of day on the local clock, today or tomorrow;
    // `otherwise` without a payout time.
    int64_t payoutAfter(int64_t now, int64_t otherwise) const;

    struct Points {
        int32_t first = 0, last = 0, points = 0;
    };
    std::vector<Points> points = {};  // the ranking points of places, first row holding a place first
    int32_t pointsOf(int32_t place) const;
};

}  // namespace server::game

#pragma once
// The day of the server's clock (UTC) that every daily counter of the local game
// server belongs to: free summons' uses, stamina purchases, counted dungeon runs,
// boss trial tries and the guild donation all come back when it changes.
// Hours a player reads on a page (the meals) are of the server's local time.
#include <cstdint>
#include <ctime>

namespace server::game {

inline constexpr int64_t DAY_SECONDS = 24 * 3600;

inline int64_t serverDayOf(int64_t now) { return now / DAY_SECONDS; }

// `now` (UTC seconds) as seconds of the server's local time (the process's TZ).
inline int64_t localSecondsOf(int64_t now) {
    const std::time_t at = static_cast<std::time_t>(now);
    std::tm fields{};
    if (!localtime_r(&at, &fields)) return now;
    return now + fields.tm_gmtoff;
}

}  // namespace server::game

#pragma once
// The day of the server's clock (UTC) that every daily counter of the local game
// server belongs to: free summons' uses, stamina purchases, counted dungeon runs,
// boss trial tries and the guild donation all come back when it changes.
#include <cstdint>

namespace server::game {

inline constexpr int64_t DAY_SECONDS = 24 * 3600;

inline int64_t serverDayOf(int64_t now) { return now / DAY_SECONDS; }

}  // namespace server::game

#pragma once
// The line-up rules of a pick: team cost within the capacity of the player's
// level, one hero per kind across the teams, mate slots opened by level. A
// refusal shows its warning tip and changes nothing.
#include <cstdint>

#include "net/Socket/MercId.h"

namespace Module::YingLingNew::SelectHelper::model {

class YLCheckHelper {
public:
    YLCheckHelper() = delete;

    // Texts of the refusals.
    static constexpr int32_t TEXT_MATES_FULL = 113;
    static constexpr int32_t TEXT_CAPTAIN_COST = 114;
    static constexpr int32_t TEXT_CAPTAIN_KIND = 115;
    static constexpr int32_t TEXT_MEMBER_COST = 116;
    static constexpr int32_t TEXT_MEMBER_KIND = 117;
    static constexpr int32_t TEXT_MATE_KIND = 119;
    static constexpr int32_t TEXT_MATE_LEVEL = 1204;
    static constexpr int32_t MAX_MATES = 5;

    // False when picking hero `id` for purpose `type` is refused (after its
    // tip); unpicking and the purposes that change no team always pass.
    static bool check(int32_t type, Socket::MercId id, bool select);
};

}  // namespace Module::YingLingNew::SelectHelper::model

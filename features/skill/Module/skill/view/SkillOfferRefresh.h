#pragma once
// The refresh button of the ultimate and leader skill pages: what a touch does,
// from the stored offer state, the player's diamonds and the offered skill.
#include <cstdint>

namespace Module::skill::view {

enum class RefreshStep {
    Nothing,        // no offer state from the server yet: nothing is sent
    ShortDiamonds,  // the warning for too few diamonds
    Confirm,        // the offered skill is of quality 4 or more: ask before replacing it
    Send,           // refresh with the flag byte 0
};

struct RefreshInput {
    bool hasState = false;
    int32_t freeTimes = 0;
    int32_t diamonds = 0;
    int32_t price = 0;
    // Quality of the offered skill's row; below 0 when there is no row.
    int32_t offeredQuality = -1;
};

RefreshStep refreshStep(const RefreshInput& in);

}  // namespace Module::skill::view

#pragma once
// One privilege of the current or the next VIP level as the queries hand it
// out. The manager keeps one object per type and level kind and fills it in
// place, so holders see every later VIP state.
#include <cstdint>

namespace GameBase::vip::model {

class VIPPrivilege {
public:
    // True for a privilege of the current level, false for one of the next.
    bool canUse = true;
    int32_t type = 0;
    // The level's allowance or limit.
    int32_t limit = 0;
    // How much of the allowance is used, as the server counts it.
    int32_t gone = 0;

    void dispose() {
        canUse = true;
        type = 0;
        limit = 0;
        gone = 0;
    }
};

}  // namespace GameBase::vip::model

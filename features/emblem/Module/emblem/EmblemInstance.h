#pragma once
// The screen numbers under which the emblem, fairy and treasure-wash screens
// keep their chosen item in EmblemMgr::select_dic, and the advance result's
// bus event.
#include <cstdint>

namespace Module::emblem {

class EmblemInstance {
public:
    static constexpr int32_t EMBLEM_ITEM_WEAR = 1;
    static constexpr int32_t EMBLEM_ITEM_STRONG = 2;
    static constexpr int32_t EMBLEM_ITEM_ADVANCE = 3;
    static constexpr int32_t EMBLEM_ITEM_UPSTAR = 4;
    static constexpr int32_t EMBLEM_ITEM_FAIRY_WEAR = 5;
    static constexpr int32_t EMBLEM_ITEM_FAIRY_UPLV = 6;
    static constexpr int32_t EMBLEM_ITEM_TREASURE_WASH = 7;
    // Payload: true when the advance (or a treasure strengthening or wash) succeeded.
    static constexpr const char* EMBLEM_ITEM_ADVANCE_RESULT = "EMBLEM_ITEM_ADVANCE_RESULT";
};

}  // namespace Module::emblem

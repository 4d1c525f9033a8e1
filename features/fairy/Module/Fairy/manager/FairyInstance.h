#pragma once
// The fairy feature's constants: its two bus events and the points-exchange types.
#include <cstdint>

namespace Module::Fairy::manager {

class FairyInstance {
public:
    // New draw results are stored.
    static constexpr const char* FAIRY_GET_ITEM_CHANGE = "FAIRY_GET_ITEM_CHANGE";
    // A new draw position is stored.
    static constexpr const char* FAIRY_GET_POS_CHANGE = "FAIRY_GET_POS_CHANGE";

    // Exchange types: emblem, fairy, guild, summoning and arena points.
    static constexpr int32_t FAIRY_CHANEG_TYPE_EMBLEM = 1;
    static constexpr int32_t FAIRY_CHANEG_TYPE_FAIRY = 2;
    static constexpr int32_t FAIRY_CHANEG_TYPE_GULID_BATTLE = 3;
    static constexpr int32_t FAIRY_CHANEG_TYPE_ZH = 4;
    static constexpr int32_t FAIRY_CHANGE_TYPE_ARENA = 5;

    // An item definition of this category is a fairy; of this kind, an experience fairy.
    static constexpr int32_t FAIRY_TYPE_1 = 6;
    static constexpr int32_t EXP_FAIRY_TYPE_2 = 100;
};

}  // namespace Module::Fairy::manager

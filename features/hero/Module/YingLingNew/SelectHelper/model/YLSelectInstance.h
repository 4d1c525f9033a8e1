/*
 * Holds constants only. The integers are the keys of YLSelectManager's record map and the cases of
 * YLFilterHelper::getSelectList, so a new purpose needs a row in the purpose table, or looking up
 * its record returns null.
 */
#pragma once
// The purposes of the hero picker, and the picker window's sort event.
#include <cstdint>

namespace Module::YingLingNew::SelectHelper::model {

class YLSelectInstance {
public:
    YLSelectInstance() = delete;

    // 0 is left out of the numbering: getMercs treats it as no purpose.
    static constexpr int32_t MERC_SELECT_EQUIP = 1;
    static constexpr int32_t MERC_SELECT_MAIN = 2;
    static constexpr int32_t MERC_SELECT_SUB = 3;
    static constexpr int32_t MERC_SELECT_SHENGJI_MAIN = 4;
    static constexpr int32_t MERC_SELECT_SHENGJI_SUB = 5;
    static constexpr int32_t MERC_SELECT_CP_MAIN = 6;
    static constexpr int32_t MERC_SELECT_TUPO_MAIN = 7;
    static constexpr int32_t MERC_SELECT_TUPO_SUB = 8;
    static constexpr int32_t MERC_SELECT_GEM = 9;
    static constexpr int32_t MERC_SELECT_SKILL_AOYI = 10;
    static constexpr int32_t MERC_SELECT_SKILL_LEAD = 11;
    static constexpr int32_t MERC_SELECT_EMBLEM_WEAR = 12;
    static constexpr int32_t MERC_SELECT_EMBLEM_STRONG = 13;
    static constexpr int32_t MERC_SELECT_EMBLEM_ADVANCE = 14;
    static constexpr int32_t MERC_SELECT_EMBLEM_UPSTAR = 15;
    // Codes 2, 3 and 16 form the line-up group whose picks are refilled together.
    // YLSelectCtrl::showView compares with the literal 16, so the two must change together.
    static constexpr int32_t MERC_SELECT_MATE = 16;
    static constexpr int32_t MERC_SELECT_FAIRY_WEAR = 17;
    static constexpr int32_t MERC_SELECT_FAIRY_UPLV = 18;
    static constexpr int32_t MERC_SELECT_DELIVER_MAIN = 19;
    static constexpr int32_t MERC_SELECT_SKILL_TALENT = 20;
    static constexpr int32_t MERC_SELECT_DELIVER_SUB = 21;
    static constexpr int32_t MERC_SELECT_TREASURE_WASH = 22;
    static constexpr int32_t MERC_SELECT_YL_EXCHANGE = 23;
    static constexpr int32_t MERC_SELECT_YL_ADVANCE = 24;
    // Equals YLSelectManager::LAST_PURPOSE, which would have to grow with a code added after it.
    static constexpr int32_t MERC_SELECT_VOCATION_AWAKE = 25;

    static constexpr const char* MERC_SELECT_CLICK_SORT = "merc_select_click_sort";
};

}  // namespace Module::YingLingNew::SelectHelper::model

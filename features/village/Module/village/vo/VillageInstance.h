/*
 * Gives the event names as compile-time constants, so that a misspelt name fails to compile where
 * a misspelt literal would simply name another event.
 */
#pragma once
// The village's bus event names; each value is its name.
namespace Module::village::vo {

// The values must stay distinct: two constants with the same text would name one event.
struct VillageInstance {
    static constexpr const char* VILLAGE_MAIN_CLOSE = "VILLAGE_MAIN_CLOSE";
    static constexpr const char* VILLAGE_VIEW_OPEN = "VILLAGE_VIEW_OPEN";
    static constexpr const char* VILLAGE_CHOOSE_YL_VIEW_OPEN = "VILLAGE_CHOOSE_YL_VIEW_OPEN";
    static constexpr const char* VILLAGE_CHOOSE_BUILD_VIEW_OPEN = "VILLAGE_CHOOSE_BUILD_VIEW_OPEN";
    static constexpr const char* VILLAGE_CHOOSE_BUILD_VIEW_CLOSE = "VILLAGE_CHOOSE_BUILD_VIEW_CLOSE";
    static constexpr const char* VILLAGE_BUILDING_INFO_OPEN = "VILLAGE_BUILDING_INFO_OPEN";
    static constexpr const char* DUN_INFO_CHANGE = "DUN_INFO_CHANGE";
    static constexpr const char* BUILD_INFO_CHANGE = "BUILD_INFO_CHANGE";
    static constexpr const char* FINISH_DUN = "FINISH_DUN";
};

}  // namespace Module::village::vo

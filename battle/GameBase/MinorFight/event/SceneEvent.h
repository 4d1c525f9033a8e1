#pragma once
// Scene and dungeon-catalogue events; each value is its own name.
namespace GameBase::MinorFight::event {

class SceneEvent {
public:
    static constexpr const char* SKIN_LOAD_COMPLETE = "SKIN_LOAD_COMPLETE";
    static constexpr const char* MAP_LOAD_COMPLETE = "MAP_LOAD_COMPLETE";
    static constexpr const char* AREA_INFO_CHANGE = "AREA_INFO_CHANGE";
    static constexpr const char* AREA_INFO_CHANGE_2 = "AREA_INFO_CHANGE_2";
    static constexpr const char* YSCOPY_INFO_CHANGE = "YSCOPY_INFO_CHANGE";
    static constexpr const char* COPY_INFO_CHANGE = "COPY_INFO_CHANGE";
    static constexpr const char* COPY_BUY_INFO_CHANGE = "COPY_BUY_INFO_CHANGE";
    static constexpr const char* HIDE_INFO_CHANGE = "HIDE_INFO_CHANGE";
    static constexpr const char* EXPLORATE_INFO_CHANGE = "EXPLORATE_INFO_CHANGE";
    static constexpr const char* COPY_LEV_LIMIT_CHANGE = "COPY_LEV_LIMIT_CHANGE";
    static constexpr const char* COPY_OPEN = "COPY_OPEN";
    static constexpr const char* HIDE_OPEN = "HIDE_OPEN";
    static constexpr const char* HIDE_COMPLETE = "HIDE_COMPLETE";
    static constexpr const char* AREA_SELECTED = "AREA_SELECTED";
    static constexpr const char* EXIT_SCENE = "EXIT_SCENE";
    static constexpr const char* END_A_HIT = "END_A_HIT";
    static constexpr const char* END_A_ATTACK = "END_A_ATTACK";
    static constexpr const char* END_A_AOYI = "END_A_AOYI";
    static constexpr const char* SHOW_ENEMY_NAME = "SHOW_ENEMY_NAME";
    static constexpr const char* REFRESH_SMSHOP = "REFRESH_SMSHOP";
};

}  // namespace GameBase::MinorFight::event

#pragma once
// Game-wide module commands: each value is the constant's name followed by NAME.

namespace common::Events {

class ModuleCmuEvents {
public:
    static constexpr const char* NAME = "_ModuleCmuEvents";
    static constexpr const char* SHOW_MAINUI = "SHOW_MAINUI_ModuleCmuEvents";
    static constexpr const char* HIDE_MAINUI = "HIDE_MAINUI_ModuleCmuEvents";
    static constexpr const char* LOGOUT_COUNT = "LOGOUT_COUNT_ModuleCmuEvents";
    static constexpr const char* RESET_GAME = "RESET_GAME_ModuleCmuEvents";
    static constexpr const char* DISPOSE_GAME_INSTANCE = "DISPOSE_GAME_INSTANCE_ModuleCmuEvents";
};

}  // namespace common::Events

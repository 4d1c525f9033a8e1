#pragma once
// The cave's event types (the `type` column of the event table) and the names
// of its bus events.
#include <cstdint>

namespace Module::cave::vo {

class CaveInstance {
public:
    static constexpr int32_t TYPE_DOOR = 1;
    static constexpr int32_t TYPE_KEY = 3;
    static constexpr int32_t TYPE_BOX = 4;
    static constexpr int32_t TYPE_WEAPON = 5;
    static constexpr int32_t TYPE_TOOL = 6;
    static constexpr int32_t TYPE_MONSTER = 7;
    static constexpr int32_t TYPE_BUFF = 10;

    static constexpr const char* SHOW_CAVE_VIEW = "SHOW_CAVE_VIEW";
    static constexpr const char* SHOW_CAVE_TIPS_VIEW = "SHOW_CAVE_TIPS_VIEW";
    // 5200 (the run, read by the info and the cells' hints) and 5201 (the
    // cells alone) have an event each, so an answer of both redraws once.
    static constexpr const char* CAVE_BLOCK_CHANGE = "CAVE_BLOCK_CHANGE";
    static constexpr const char* CAVE_GRID_CHANGE = "CAVE_GRID_CHANGE";
    static constexpr const char* CAVE_SHOW_TIPS = "CAVE_SHOW_TIPS";
    static constexpr const char* CAVE_SHOW_KEY_TIPS = "CAVE_SHOW_KEY_TIPS";
    static constexpr const char* CAVE_BATTLE_FINISH = "CAVE_BATTLE_FINISH";
    static constexpr const char* CAVE_SHOW_MOVE_TIPS = "CAVE_SHOW_MOVE_TIPS";
};

}  // namespace Module::cave::vo

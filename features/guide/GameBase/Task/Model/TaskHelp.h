#pragma once
// Helpers of the task line: the road to a dungeon, which the task line and the
// material-source pop-up share.
#include <cstdint>

namespace GameBase::Task::Model {

class TaskHelp {
public:
    TaskHelp() = delete;

    static constexpr int32_t COPY_TYPE_SPECIAL = 2;
    // The content area and tab that special dungeons open in.
    static constexpr int32_t SPECIAL_CONTENT = 2;
    static constexpr int32_t SPECIAL_TAB = 255;
    // The dungeon is not open yet.
    static constexpr int32_t TEXT_NOT_OPEN = 879;

    // Takes the player to dungeon `id`: nothing for an unknown id.
    static void gotoCopy(int32_t id);
};

}  // namespace GameBase::Task::Model

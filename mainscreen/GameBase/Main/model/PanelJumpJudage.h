#pragma once
// Whether a tab's page may be opened: the gem and honour towers need their
// features unlocked, the guild chat a guild.
#include <cstdint>

namespace GameBase::Main::model {

class PanelJumpJudage {
public:
    static bool canOpen(int32_t key);
};

}  // namespace GameBase::Main::model

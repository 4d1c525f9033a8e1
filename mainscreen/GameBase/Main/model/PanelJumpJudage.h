#pragma once
// Whether a tab's page may be opened: the gem and honour towers need their
// features unlocked, the guild chat a guild.
#include <cstdint>
#include <functional>

namespace GameBase::Main::model {

class PanelJumpJudage {
public:
    // The chat controller's guild check (alert 1161 when false). The chat
    // feature comes later in the library order and installs it; until then the
    // guild chat tab is not refused here.
    static inline std::function<bool(bool showTip)> checkGuildExist;

    static bool canOpen(int32_t key);
};

}  // namespace GameBase::Main::model

#pragma once
// The guild boss's countdown clock: the one clock of the guild boss screens.
#include <memory>

#include "core/GameBase/TimeMgr/CountdownClock.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::guildBoss::controller {

class GuildBossTimeCtrl : public GameBase::TimeMgr::CountdownClock {
    VELMORA_SINGLETON(GuildBossTimeCtrl, Shared, getInstance, Account)
public:
    GuildBossTimeCtrl() = default;
    // The clock when one exists, without making it (teardown).
    static std::shared_ptr<GuildBossTimeCtrl> current() { return ::common::Singleton<GuildBossTimeCtrl>::slot(); }
    // Leaves the juggler.
    void dispose() { stop(); }
};

}  // namespace Module::guildBoss::controller

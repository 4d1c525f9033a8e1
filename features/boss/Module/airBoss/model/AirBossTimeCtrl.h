#pragma once
// The world boss's countdown clock: the one clock of the world boss screens.
#include "core/GameBase/TimeMgr/CountdownClock.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::airBoss::model {

class AirBossTimeCtrl : public GameBase::TimeMgr::CountdownClock {
    VELMORA_SINGLETON(AirBossTimeCtrl, Shared, getInstance, Account)
public:
    AirBossTimeCtrl() = default;
    // Leaves the juggler and drops every listener and worker.
    void dispose() {
        stop();
        clearEntries();
    }
};

}  // namespace Module::airBoss::model

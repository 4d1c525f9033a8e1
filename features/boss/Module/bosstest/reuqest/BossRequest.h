#pragma once
// The boss trial's requests: its state (2005) and whether a trial is open (2010).
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bosstest::reuqest {

class BossRequest : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(BossRequest, Shared, instance, Account, "single instance error , BossRequest")
public:
    BossRequest();

    std::string className() const override { return "BossRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossRequest>::endIfCurrent(this); }

    void updateBossList();
    // Sent by the first-data routine after every login and reconnection.
    void isOpenNewRequest();
};

}  // namespace Module::bosstest::reuqest

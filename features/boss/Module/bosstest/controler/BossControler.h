#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The boss trial controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bosstest::controler {

class BossControler : public MVCBase::MGController {
    VELMORA_SINGLETON(BossControler, Shared, instance, Account)
public:
    BossControler();

    std::string className() const override { return "BossControler"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossControler>::endIfCurrent(this); }

    // Starts its listeners; a second call adds nothing.
    void onRegist();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::bosstest::controler

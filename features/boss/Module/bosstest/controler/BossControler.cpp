#include "features/boss/Module/bosstest/controler/BossControler.h"

#include "platform/runtime/lang/Error.h"

namespace Module::bosstest::controler {

namespace {

std::shared_ptr<BossControler>& bossControlerSlot() {
    static std::shared_ptr<BossControler> instance;
    return instance;
}

}  // namespace

std::shared_ptr<BossControler> BossControler::instance() {
    auto& instance = bossControlerSlot();
    if (!instance) instance = std::make_shared<BossControler>();
    return instance;
}

void BossControler::resetInstance() {
    auto& instance = bossControlerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

BossControler::BossControler() {
    if (bossControlerSlot()) throw runtime::Error("BossControler is a singleton!");
}

void BossControler::disposeStatic() {
    auto instance = bossControlerSlot();
    if (instance.get() != this) return;
    dispose();
    bossControlerSlot().reset();
}

void BossControler::onRegist() { mRegistered = true; }

}  // namespace Module::bosstest::controler

#include "features/codex/Module/tujian/control/TuJianControl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::tujian::control {

namespace {

std::shared_ptr<TuJianControl>& tuJianControlSlot() {
    static std::shared_ptr<TuJianControl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TuJianControl> TuJianControl::instance() {
    auto& instance = tuJianControlSlot();
    if (!instance) instance = std::make_shared<TuJianControl>();
    return instance;
}

void TuJianControl::resetInstance() {
    auto& instance = tuJianControlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TuJianControl::TuJianControl() {
    if (tuJianControlSlot()) throw runtime::Error("TuJianControl is a singleton!");
}

void TuJianControl::disposeStatic() {
    auto instance = tuJianControlSlot();
    if (instance.get() != this) return;
    dispose();
    tuJianControlSlot().reset();
}

void TuJianControl::registListener() { mRegistered = true; }

}  // namespace Module::tujian::control

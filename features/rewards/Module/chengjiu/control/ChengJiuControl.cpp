#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::chengjiu::control {

namespace {

std::shared_ptr<ChengJiuControl>& chengJiuControlSlot() {
    static std::shared_ptr<ChengJiuControl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ChengJiuControl> ChengJiuControl::instance() {
    auto& instance = chengJiuControlSlot();
    if (!instance) instance = std::make_shared<ChengJiuControl>();
    return instance;
}

void ChengJiuControl::resetInstance() {
    auto& instance = chengJiuControlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ChengJiuControl::ChengJiuControl() {
    if (chengJiuControlSlot()) throw runtime::Error("ChengJiuControl is a singleton!");
}

void ChengJiuControl::disposeStatic() {
    auto instance = chengJiuControlSlot();
    if (instance.get() != this) return;
    dispose();
    chengJiuControlSlot().reset();
}

void ChengJiuControl::registListener() { mRegistered = true; }

}  // namespace Module::chengjiu::control

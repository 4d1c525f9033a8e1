#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::emblem::Controller {

namespace {

std::shared_ptr<EmblemCtrl>& emblemCtrlSlot() {
    static std::shared_ptr<EmblemCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<EmblemCtrl> EmblemCtrl::getInstance() {
    auto& instance = emblemCtrlSlot();
    if (!instance) instance = std::make_shared<EmblemCtrl>();
    return instance;
}

void EmblemCtrl::resetInstance() {
    auto& instance = emblemCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

EmblemCtrl::EmblemCtrl() {
    if (emblemCtrlSlot()) throw runtime::Error("EmblemCtrl is a singleton!");
}

void EmblemCtrl::disposeStatic() {
    auto instance = emblemCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    emblemCtrlSlot().reset();
}

}  // namespace Module::emblem::Controller

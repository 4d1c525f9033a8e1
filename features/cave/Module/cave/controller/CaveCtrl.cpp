#include "features/cave/Module/cave/controller/CaveCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::cave::controller {

namespace {

std::shared_ptr<CaveCtrl>& caveCtrlSlot() {
    static std::shared_ptr<CaveCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<CaveCtrl> CaveCtrl::getInstance() {
    auto& instance = caveCtrlSlot();
    if (!instance) instance = std::make_shared<CaveCtrl>();
    return instance;
}

void CaveCtrl::resetInstance() {
    auto& instance = caveCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

CaveCtrl::CaveCtrl() {
    if (caveCtrlSlot()) throw runtime::Error("CaveCtrl is a singleton!");
}

void CaveCtrl::disposeStatic() {
    auto instance = caveCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    caveCtrlSlot().reset();
}

void CaveCtrl::reqCaveInfo() { send(CMD_CAVE_STATE); }

}  // namespace Module::cave::controller

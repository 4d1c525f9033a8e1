#include "features/equip/Module/Equip/controller/EquipCtrl.h"

#include "features/equip/Module/Equip/view/EquipView.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Equip::controller {

using GameBase::WindowMgr::model::PopKey;

namespace {
std::shared_ptr<EquipCtrl>& equipCtrlSlot() {
    static std::shared_ptr<EquipCtrl> instance;
    return instance;
}
}  // namespace

std::shared_ptr<EquipCtrl> EquipCtrl::getInstance() {
    auto& instance = equipCtrlSlot();
    if (!instance) instance = std::make_shared<EquipCtrl>();
    return instance;
}

void EquipCtrl::resetInstance() {
    auto& instance = equipCtrlSlot();
    if (!instance) return;
    instance->disposeViewResource();
    instance->dispose();
    instance.reset();
}

EquipCtrl::EquipCtrl() {
    if (equipCtrlSlot()) throw runtime::Error("EquipCtrl is a singleton!");
    mSubs += ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EQUIP),
                                                         runtime::Listener([this] { showView(); }));
}

EquipCtrl::~EquipCtrl() = default;

void EquipCtrl::showView(const runtime::Value&) { _view.show(); }

void EquipCtrl::OnEquipViewClosed() { _view.onClosed(); }

void EquipCtrl::disposeViewResource() { _view.dispose(); }

void EquipCtrl::disposeStatic() {
    if (equipCtrlSlot().get() != this) return;
    auto keep = equipCtrlSlot();
    dispose();
    equipCtrlSlot().reset();
}

void EquipCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::Equip::controller

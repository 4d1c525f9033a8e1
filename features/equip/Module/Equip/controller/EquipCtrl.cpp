/*
 * Ties the equipment window to the event bus: the constructor subscribes to the window key's show
 * event, and the pooled page holder does the showing, closing and disposing.
 */
#include "features/equip/Module/Equip/controller/EquipCtrl.h"

#include "features/equip/Module/Equip/view/EquipView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Equip::controller {

using GameBase::WindowMgr::model::PopKey;

EquipCtrl::EquipCtrl() {
    mSubs += ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EQUIP),
                                                         runtime::Listener([this] { showView(); }));
}

EquipCtrl::~EquipCtrl() = default;

void EquipCtrl::showView(const runtime::Value&) { _view.show(); }

void EquipCtrl::OnEquipViewClosed() { _view.onClosed(); }

void EquipCtrl::disposeViewResource() { _view.dispose(); }

void EquipCtrl::dispose() {
    // Dropped first, so a show event cannot reach a controller that is being disposed.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::Equip::controller

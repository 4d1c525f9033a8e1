/*
 * Turns three global notices into windows. The constructor subscribes to them; the composition
 * page is shown through a pooled holder, while the two pop-ups are built on first use, kept, and
 * toggled by each further notice. The item to compare is not passed along but read from
 * EquipComposeMrg, so it must be set before the notice is raised. Items the comparison does not
 * cover end in a shared award tip.
 */
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"

#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/Module/EquipCompose/view/EquipCompareView.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeView.h"
#include "features/equip/Module/EquipCompose/view/EquipTraceView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/AwardTip4.h"

namespace Module::EquipCompose::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;

EquipComposeCtrl::EquipComposeCtrl() { addEventListeners(); }

EquipComposeCtrl::~EquipComposeCtrl() = default;

// The listeners capture a bare this, so they may live only as long as the controller; mSubs holds
// them until dispose() clears it.
void EquipComposeCtrl::addEventListeners() {
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EQUIP_COMPOSE),
                                       runtime::Listener([this] { showView(); }));
    mSubs += GameDispatcher::addNotify(ONLY_SHOW_UI_EQUIP_TRACE, runtime::Listener([this] { showTraceView(); }));
    mSubs += GameDispatcher::addNotify(ONLY_SHOW_UI_EQUIP_COMPARE, runtime::Listener([this] { showCompareView(); }));
}

void EquipComposeCtrl::showView(const runtime::Value&) { _view.show(); }

void EquipComposeCtrl::OnEquipComposeViewClosed() { _view.onClosed(); }

void EquipComposeCtrl::showTraceView(const runtime::Value&) {
    if (!_traceView) _traceView = std::make_shared<view::EquipTraceView>();
    // The same notice opens and closes the pop-up: the new state is the opposite of the current
    // one.
    _traceView->setIsPop(!_traceView->isPop());
}

void EquipComposeCtrl::showCompareView(const runtime::Value&) {
    auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(manager::EquipComposeMrg::getInstance()->_cp_target);
    if (!_compareView) _compareView = std::make_shared<view::EquipCompareView>();
    // An unknown item, or one with a showType of 0 or less, shows neither pop-up nor tip.
    if (!cfg || cfg->showType <= 0) return;
    if (cfg->type_1 == TYPE_EQUIPMENT || cfg->type_1 == TYPE_GEM) {
        _compareView->setIsPop(!_compareView->isPop());
        return;
    }
    auto& tip = Module::sysTips::tips::AwardTip4::getInstance();
    Module::sysTips::tips::AwardItemRecord record;
    record.id = cfg->id;
    record.name = cfg->name;
    record.iconPath = cfg->IconPath();
    record.describe = cfg->describe;
    record.quality = cfg->quality;
    record.roleCfg = cfg->role_cfg;
    // The tip instance is shared, so its record is replaced before showTip() is called.
    tip.itemCfg = record;
    tip.showTip();
}

void EquipComposeCtrl::disposeViewResource() {
    _view.dispose();
    if (_traceView) _traceView->dispose();
    if (_compareView) _compareView->dispose();
    // Dropping the pointers lets a later notice build new pop-ups instead of toggling disposed
    // ones.
    _traceView.reset();
    _compareView.reset();
}

void EquipComposeCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::EquipCompose::controller

/*
 * Carries changes of the player's state from the bus to the main window. The two add methods
 * register the handlers, and mSubs holds the registrations until dispose() clears them. The
 * currency, experience and VIP handlers treat an event only as a signal and read the values afresh
 * from their owners, whereas the badge and tab handlers take theirs from the event's payload. The
 * window is looked up again in each handler, because it can appear and go while the listeners
 * stay.
 */
#include "mainscreen/GameBase/Main/controller/MainViewEventCenter.h"

#include <string>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenterAsks.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "mainscreen/GameBase/Main/view/map/TabInfo.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::Main::controller {

using common::Events::GameDispatcher;
using common::Events::ParamEvent;
using event::MainStatusEvent;
using GameBase::Log::controller::SLOG;
using vip::model::VipManager;
using vip::model::VIPTypeDefine;

namespace {
view::MainView* mainView() { return common::Seams::Seam<MainViewEventCenterAsks>::ask().window(); }
}  // namespace

void MainViewEventCenter::startListeners() {
    addMainInfoEventListeners();
    addMainStatusEventListeners();
}

// Passing null is fine because both handlers ignore their event. The VIP level, badges and tab
// counts are not filled in here; they wait for their own events.
void MainViewEventCenter::showDefaultMainInfo() {
    updateEconomyHandler(nullptr);
    updateExpHandler(nullptr);
}

void MainViewEventCenter::addMainInfoEventListeners() {
    mSubs += GameDispatcher::addNotify(Module::Economy::EconomyEvent::ECONOMY_CHANGE,
                                       runtime::Listener(this, &MainViewEventCenter::updateEconomyHandler));
    mSubs +=
        GameDispatcher::addNotify(USER_DATA_UPDATE, runtime::Listener(this, &MainViewEventCenter::updateExpHandler));
}

void MainViewEventCenter::addMainStatusEventListeners() {
    mSubs += GameDispatcher::addNotify(MainStatusEvent::NEW_TIP_STATUS_CHANGE,
                                       runtime::Listener(this, &MainViewEventCenter::updateNewTipStatus));
    mSubs += GameDispatcher::addNotify(common::Events::MGEvents::EVENT_VIP_CHANGE,
                                       runtime::Listener(this, &MainViewEventCenter::updateVipLev));
    mSubs += GameDispatcher::addNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                                       runtime::Listener(this, &MainViewEventCenter::updateMainTabMsg));
}

// Tries three sources in turn: the limit of the current VIP privilege, then the system value, then
// 0 if reading that value throws a runtime::Error. A VIP manager that exists but has not been
// initialised, or has no privilege of this type, falls through to the system value.
int32_t MainViewEventCenter::powerLimit() {
    // Asked without making the manager: it needs the connection.
    if (auto vip = VipManager::existing(); vip && vip->hasInit())
        if (auto privilege = vip->getCurPrivilegeByType(VIPTypeDefine::POWER_LIMIT_TYPE)) return privilege->limit;
    try {
        return GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_VALUE_POWER_LIMIT).toInt();
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("MainViewEventCenter: system values unreadable: ") + e.what());
        return 0;
    }
}

void MainViewEventCenter::updateEconomyHandler(ParamEvent*) {
    view::MainView* window = mainView();
    if (!window) return;
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    window->updateEconomy(economy.gold, economy.diamond, economy.crystal);
    window->updatePower(economy.power, powerLimit());
}

// The experience bar gets a fraction, not a percentage: 250 of 1000 gives 0.25. The cast comes
// before the division, so the fraction is kept, and the zero test avoids dividing by a missing
// total.
void MainViewEventCenter::updateExpHandler(ParamEvent*) {
    view::MainView* window = mainView();
    if (!window) return;
    using Config::AccountInfo;
    // No total yet: no ratio, an empty bar.
    const double ratio =
        AccountInfo::totalExp == 0 ? 0.0 : static_cast<double>(AccountInfo::currExp) / AccountInfo::totalExp;
    window->updateLevelExp(AccountInfo::level, ratio);
    window->updateName(AccountInfo::nickName);
    window->updateTtile();
}

void MainViewEventCenter::updateVipLev(ParamEvent*) {
    view::MainView* window = mainView();
    if (!window) return;
    auto vip = VipManager::existing();
    window->updateVipLev(vip ? vip->vipLev() : 0);
    // The stamina cap depends on the VIP privilege, so a VIP change redraws it even though the
    // stamina itself is the same.
    window->updatePower(Module::Economy::EconomyManager::getInstance().economy().power, powerLimit());
}

void MainViewEventCenter::updateNewTipStatus(ParamEvent* event) {
    view::MainView* window = mainView();
    if (!event || !window || !event->param.isMap()) return;
    // "show" is passed on unconverted, since it may be a Boolean or a count and the window has to
    // tell them apart.
    window->contentNewTip(event->param.get("type").toInt(), event->param.get("show"));
}

// Returns the index in the row, not the page key. Null tabs are skipped but still take up a
// position: with the keys 3, null, 5, a search for key 5 returns 2. The first tab with the key
// wins, and nothing is stored when none has it.
int32_t MainViewEventCenter::storeTabMsgNum(int32_t type, int32_t key, int32_t count) {
    // Key -1 leaves the tabs' selection as it is.
    view::map::ContentEntry* row = view::map::ContentPopDic::getTypeArr(type, -1);
    if (!row) return -1;
    for (size_t i = 0; i < row->tabs.size(); ++i) {
        if (!row->tabs[i] || row->tabs[i]->key != key) continue;
        row->tabs[i]->msgNum = count;
        return static_cast<int32_t>(i);
    }
    return -1;
}

void MainViewEventCenter::updateMainTabMsg(ParamEvent* event) {
    if (!event || !event->param.isMap()) return;
    const runtime::Value& payload = event->param;
    const int32_t type = payload.get("type").toInt();
    // The count is stored before the window is looked up, so it is kept on the tab record even
    // while there is no window to show it.
    const int32_t position = storeTabMsgNum(type, payload.get("key").toInt(), payload.get("msgNum").toInt());
    if (position < 0) return;
    if (view::MainView* window = mainView()) window->updateMainTabMsgNum(type, position);
}

}  // namespace GameBase::Main::controller

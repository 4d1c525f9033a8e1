/*
 * Links the bus and the server's reward messages to the model and the three pages. An event for a
 * page opens it; the two cumulative pages then request their progress, and the answer comes back
 * through awardInfoReturn, which stores it before anything reads it. The reward rows take a
 * shorter path, straight into the model. Subscriptions made in the constructor last until
 * dispose().
 */
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"

#include "core/Config/LanguageConfig.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "net/Socket/welfareCmd/CCMD4103.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::happyCharge::controller {

using ::common::Events::GameDispatcher;
using model::HappyChargeMgr;
using Module::Welfare::module::WelfareManager;

HappyChargeCtrl::HappyChargeCtrl() : _hcMgr(HappyChargeMgr::getInstance()) { addGameListeners(); }

HappyChargeCtrl::~HappyChargeCtrl() = default;

void HappyChargeCtrl::addGameListeners() {
    // These listeners capture a bare this, so they must not outlive the controller; mSubs holds
    // them so that dispose() can drop them together.
    mSubs += GameDispatcher::addNotify(Module::Welfare::controller::WelfareEvent::WELFARE_FIRST_CZ_CHANGE,
                                       runtime::Listener([this] { updateTabView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_DOUBLE_CHARGE),
                                       runtime::Listener([this] { showDoubleView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE),
                                       runtime::Listener([this] { showRChargeView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_RUNNING_CONSUMPTION),
                                       runtime::Listener([this] { showRConsumptionView(); }));
    mSubs += on(this, &HappyChargeCtrl::awardInfoReturn);
    mSubs += on(this, &HappyChargeCtrl::handler4104);
}

void HappyChargeCtrl::initHappyCharge() {
    // One request for each type, because a progress message carries a single type and the model
    // files it under that type.
    requestAwardInfo(HappyChargeMgr::TYPE_RUNNING_CHARGE);
    requestAwardInfo(HappyChargeMgr::TYPE_RUNNING_CONSUMPTION);
}

void HappyChargeCtrl::requestAwardItem() { send(CMD_REWARD_ITEMS); }

void HappyChargeCtrl::requestAwardInfo(int32_t type) {
    _Socket->sendMessage(CMD_RUNNING_REWARD, ::common::BaseData::Int8(type));
}

void HappyChargeCtrl::requestGetAward(int32_t lev, int32_t type) {
    auto msg = std::make_shared<Socket::welfareCmd::CCMD4103>();
    // The arguments arrive as level, type and are narrowed here: the type to 8 bits, the level to
    // 16. Swapping them at a call still compiles, as both are int32_t.
    msg->a_type = ::common::BaseData::Int8(type);
    msg->b_lev = ::common::BaseData::Int16(lev);
    send(msg);
}

void HappyChargeCtrl::setChargeLibaoContent(const Contents& list) {
    if (auto& page = _rChagreView.page()) page->updateContentList(list);
}

void HappyChargeCtrl::setConsumptionLibaoContent(const Contents& list) {
    if (auto& page = _rConsumptionView.page()) page->updateContentList(list);
}

void HappyChargeCtrl::awardInfoReturn(const std::shared_ptr<Socket::welfareCmd::SCMD4102>& msg) {
    // The model must take the message first: the pages, the listeners of the change event and the
    // badge counts below all read their numbers from it. A null message is ignored by the model,
    // and the rest then runs on the earlier progress.
    _hcMgr->setAwardInfo(msg);
    // Either page refreshes on either type's progress.
    if (auto& page = _rChagreView.page()) page->updateView();
    if (auto& page = _rConsumptionView.page()) page->updateView();
    GameDispatcher::sendNotify(EVT_HAPPYCHARGE_CHANGE);
    auto welfare = WelfareManager::getInstance();
    // Addresses one tab of the content page: type names the page, key the tab, msgNum the count. A
    // count of zero is sent as well, so listeners also learn that nothing is left to claim.
    auto badge = [](int32_t key, int32_t count) {
        GameDispatcher::sendNotify(GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                                   runtime::Value::object({{"type", runtime::Value(CONTENT_TYPE)},
                                                           {"key", runtime::Value(key)},
                                                           {"msgNum", runtime::Value(count)}}));
    };
    if (welfare->activityIsBegin(ACTIVITY_RUNNING_CHARGE)) badge(PopKey::UI_RUNNING_CHARGE, _hcMgr->rcLength());
    if (welfare->activityIsBegin(ACTIVITY_RUNNING_CONSUMPTION))
        badge(PopKey::UI_RUNNING_CONSUMPTION, _hcMgr->rxLength());
}

// Only the model changes: no page is updated and no event is raised from here.
void HappyChargeCtrl::handler4104(const std::shared_ptr<Socket::welfareCmd::SCMD4104>& msg) { _hcMgr->setItems(*msg); }

void HappyChargeCtrl::updateTabView() {
    using GameBase::Main::view::map::ContentPopDic;
    // The tab follows the flag in both directions, so this can run on each change event without
    // knowing the tab's earlier state.
    if (WelfareManager::getInstance()->_is_first_charge)
        ContentPopDic::registerTabToType(PopKey::UI_DOUBLE_CHARGE, Config::LanguageConfig::Get(TEXT_FIRST_TAB),
                                         CONTENT_TYPE, 0);
    else
        ContentPopDic::unRegisterTabKey(PopKey::UI_DOUBLE_CHARGE, CONTENT_TYPE);
}

// Sends no request, unlike the two methods below: this page is drawn from the reward rows already
// in the model and needs no progress.
void HappyChargeCtrl::showDoubleView() { _doubleView.show().updateView(); }

void HappyChargeCtrl::showRChargeView() {
    // Opened before asking, because awardInfoReturn updates just the pages that exist when the
    // answer arrives.
    _rChagreView.show();
    requestAwardInfo(HappyChargeMgr::TYPE_RUNNING_CHARGE);
}

void HappyChargeCtrl::showRConsumptionView() {
    _rConsumptionView.show();
    requestAwardInfo(HappyChargeMgr::TYPE_RUNNING_CONSUMPTION);
}

void HappyChargeCtrl::disposeViewResource() {
    // Gives up the pages alone; the bus subscriptions stay until dispose().
    _doubleView.dispose();
    _rChagreView.dispose();
    _rConsumptionView.dispose();
}

void HappyChargeCtrl::dispose() {
    // Dropped before the base teardown, so that no event calls into a controller that is partly
    // taken down.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::happyCharge::controller

/*
 * Turns page actions into server messages and server replies into model state. Requests go out
 * through send or _Socket; the answers come back to the handlers, which write them into HZCopyMgr
 * or YingLingDianMgr and then redraw an open page, send a global event, or leave the news to the
 * model's own events. An exchange spans several calls: requestExchangeGoods remembers it, and
 * either hzIntegralChange confirms it or handle9002 forgets it. Handlers ask for page() before
 * using it, because messages also arrive while no page exists.
 */
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "core/Config/LanguageConfig.h"
#include "features/tower/Module/common/Tips.h"
#include "features/tower/Module/common/Wire.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyEventDefine.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/view/HasFinishedMark.h"
#include "features/tower/Module/huizhangcopy/vo/HZCopyVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZJifenVo.h"
#include "net/Socket/MessageBody.h"
#include "net/Socket/hzcopyCmd/CCMD2802.h"
#include "net/Socket/hzcopyCmd/CCMD2805.h"
#include "net/Socket/hzcopyCmd/CCMD2806.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "net/Socket/hzcopyCmd/SCMD2806.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/ylhouse/CCMD4900.h"
#include "net/Socket/ylhouse/CCMD4901.h"
#include "net/Socket/ylhouse/CCMD4902.h"
#include "net/Socket/ylhouse/CCMD4903.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4902.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/SaleTip.h"

namespace Module::huizhangcopy::controller {

using ::common::Events::GameDispatcher;
using ::common::Events::MGUIEvent;
using GameBase::WindowMgr::model::PopKey;
using model::HZCopyEventDefine;
using model::HZCopyMgr;
using model::YingLingDianMgr;
using Module::sysTips::tips::SaleTip;

// The exchange page gets its own factory because FairyChangeView takes constructor arguments; the
// other three pages are made from their window key alone.
HZCopyCtrl::HZCopyCtrl()
    : _hzCopyView(PopKey::HZ_COPY),
      _hzJifenView(
          PopKey::HZ_COPY_JIFEN,
          [] { return std::make_shared<Fairy::view::change::FairyChangeView>(EXCHANGE_TYPE, PopKey::HZ_COPY_JIFEN); }),
      _yingLingDianCopyView(PopKey::YLD_COPY),
      _yingLingDianEnemyView(PopKey::YLD_COPY_ENEMY) {
    // Pairs each window key with the method that opens it. A new window needs a row here, a pooled
    // page member and a dispose call in disposeViewResource.
    const std::pair<int32_t, void (HZCopyCtrl::*)()> windows[] = {
        {PopKey::HZ_COPY, &HZCopyCtrl::showHZCopyView},
        {PopKey::HZ_COPY_JIFEN, &HZCopyCtrl::showHZJifenView},
        {PopKey::YLD_COPY, &HZCopyCtrl::showYingLingDianCopyView},
        {PopKey::YLD_COPY_ENEMY, &HZCopyCtrl::showYingLingDianEnemyCopyView},
    };
    // The init capture copies the method pointer out of the structured binding, so each listener
    // keeps its own show method after this local table is gone.
    for (const auto& [key, show] : windows)
        mSubs += GameDispatcher::addNotify(MGUIEvent::getUIEvent(key),
                                           runtime::Listener([this, show = show] { (this->*show)(); }));
    // These subscriptions last until dispose, not just while a page is open, so the models stay
    // current with all windows closed.
    mSubs += on(this, &HZCopyCtrl::hzTowerIdChange);
    mSubs += on(this, &HZCopyCtrl::hzIntegralChange);
    mSubs += on(this, &HZCopyCtrl::handle4900);
    mSubs += on(this, &HZCopyCtrl::handle4901);
    mSubs += on(this, &HZCopyCtrl::handle4902);
    mSubs += on(this, &HZCopyCtrl::handler2804);
    mSubs += on(this, &HZCopyCtrl::handler2806);
    mSubs += on(this, &HZCopyCtrl::handle9002);
}

HZCopyCtrl::~HZCopyCtrl() = default;

// Subscriptions go first, so no window event or server message can reach this controller while its
// pages are being dropped.
void HZCopyCtrl::dispose() {
    mSubs.clear();
    disposeViewResource();
}

// Leaves mSubs alone, so when this is called by itself, events and messages still arrive
// afterwards.
void HZCopyCtrl::disposeViewResource() {
    _hzCopyView.dispose();
    _hzJifenView.dispose();
    _yingLingDianCopyView.dispose();
    _yingLingDianEnemyView.dispose();
    // The shared stamp goes with the hall page that held it.
    view::HasFinishedMark::resetInstance();
}

void HZCopyCtrl::requestCurrentHZCopy() { _Socket->sendMessage(CMD_CURRENT, Socket::Int8(0)); }

// An unknown exchange id sends nothing and leaves any remembered exchange as it was. Item and
// count are stored before sending because the points message that answers carries only the new
// total, and the award tip is built from these two fields.
void HZCopyCtrl::requestExchangeGoods(int32_t exchangeId, int32_t num) {
    auto row = HZCopyMgr::getInstance()->getHZJifenVo(exchangeId);
    if (!row) return;
    _exchangeGoodsId = row->goodsId;
    _exchangeNum = num;
    auto cmd = std::make_shared<Socket::hzcopyCmd::CCMD2802>();
    cmd->a_exchangeId = Socket::Int16(exchangeId);
    cmd->b_exchangeNum = Socket::Int16(num);
    send(cmd);
}

void HZCopyCtrl::requestReset() {
    auto tower = HZCopyMgr::getInstance();
    // Takes the nearest existing floor rather than the exact one, so a reset still has a price
    // when the current id has no row. With floors 1 to 100 and current id 101, the cost of floor
    // 100 applies.
    auto floor = tower->freshCopyVo();
    if (!floor) return;
    if (floor->id == 1) return tower::warnTip(TEXT_FIRST_FLOOR);
    // A free reset takes the same path as a confirmed paid one by passing the OK button itself.
    // The count is not lowered here; the next 2800 message brings the new one.
    if (tower->freeRestTimes != 0) {
        resetCallback(SaleTip::OK_BUTTON);
        return tower::warnTip(TEXT_FREE_RESET);
    }
    // Nothing is sent yet: resetCallback receives the button's name, and any answer other than OK
    // ends the reset there.
    tower::spendTip(floor->resetCost, mSubs.bind([this](const std::string& button) { resetCallback(button); }));
}

void HZCopyCtrl::resetCallback(const std::string& button) {
    if (button == SaleTip::OK_BUTTON) _Socket->sendMessage(CMD_RESET, Socket::Int8(0));
}

// Needs the exact current floor, unlike requestReset: falling back to a lower row would start the
// wrong battle, so a missing row gives a tip instead.
void HZCopyCtrl::requestFight() {
    auto floor = HZCopyMgr::getInstance()->curHZCopyVo();
    if (!floor) return tower::warnTip(TEXT_NO_FLOOR);
    GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(floor->scendId);
}

void HZCopyCtrl::toFightWithLeiZhu() { send(std::make_shared<Socket::hzcopyCmd::CCMD2805>()); }

void HZCopyCtrl::toGetLeiZhuArr() { send(std::make_shared<Socket::hzcopyCmd::CCMD2806>()); }

void HZCopyCtrl::toGetTimeAndCD() { send(std::make_shared<Socket::ylhouse::CCMD4900>()); }

void HZCopyCtrl::toGetYingLingDianInfo() { send(std::make_shared<Socket::ylhouse::CCMD4901>()); }

void HZCopyCtrl::toRefreshEnemy(int32_t type) {
    auto cmd = std::make_shared<Socket::ylhouse::CCMD4902>();
    cmd->a_type = Socket::Int8(type);
    send(cmd);
}

void HZCopyCtrl::toEnterYingLingCopy(int32_t type) {
    auto hall = YingLingDianMgr::getInstance();
    // The model keeps the monster type derived from the chosen difficulty, while the server is
    // sent the difficulty itself. It is stored before sending so that it is already set when the
    // answer comes.
    hall->selectType = hall->getMonsterTypeByDifficutType(type);
    auto cmd = std::make_shared<Socket::ylhouse::CCMD4903>();
    cmd->a_type = Socket::Int8(type);
    send(cmd);
}

void HZCopyCtrl::setSceneID(int32_t id) {
    // Stored before the switch, so code that reads SceneID while the scene changes gets the new
    // id.
    _scene_id = id;
    GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(id);
}

// The page opens with what HZCopyMgr already holds; the answer to the request then redraws it
// through hzTowerIdChange.
void HZCopyCtrl::showHZCopyView() {
    _hzCopyView.show();
    requestCurrentHZCopy();
}

void HZCopyCtrl::showHZJifenView() {
    _hzJifenView.show();
    requestHZCopyIntegral();
}

void HZCopyCtrl::showYingLingDianCopyView() { _yingLingDianCopyView.show(); }

void HZCopyCtrl::showYingLingDianEnemyCopyView() { _yingLingDianEnemyView.show(); }

void HZCopyCtrl::hzTowerIdChange(const std::shared_ptr<Socket::hzcopyCmd::SCMD2800>& msg) {
    auto tower = HZCopyMgr::getInstance();
    // This setter fires HZTOWER_CHANGE before the two counts below are stored. The page is redrawn
    // last, when all three values are in place.
    tower->setCurTowerId(msg->a_towerId);
    tower->freeRestTimes = tower::wireInt(msg->b_freeRest);
    tower->vipRestTimes = tower::wireInt(msg->c_vipRest);
    if (auto page = _hzCopyView.page()) page->updateView(runtime::Value::null());
}

void HZCopyCtrl::hzIntegralChange(const std::shared_ptr<Socket::hzcopyCmd::SCMD2801>& msg) {
    auto tower = HZCopyMgr::getInstance();
    // A change in points while an exchange is remembered counts as its success, so this must run
    // before the new total is stored. With 900 points and 3 of an item pending, a message of 600
    // shows the tip for 3 items; a message of 900 leaves the exchange pending.
    if (tower->curTowerIntegral() != msg->a_integral && _exchangeGoodsId != 0) {
        auto award = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        award->a_type = Socket::Int8(1);
        award->b_cfg = Socket::Int16(_exchangeGoodsId);
        award->c_num = _exchangeNum;
        Module::sysTips::tips::AwardTip3::getInstance().showTip({award}, Config::LanguageConfig::Get(TEXT_EXCHANGED));
        // Cleared so that the next change in points does not show the same award again.
        _exchangeGoodsId = 0;
        _exchangeNum = 0;
    }
    tower->setCurTowerIntegral(msg->a_integral);
}

// Updates one seat inside the list that 2806 delivered; before that list exists the message is
// dropped. Seats are changed in place, so whoever holds a seat object sees the new holder.
void HZCopyCtrl::handler2804(const std::shared_ptr<Socket::hzcopyCmd::SCMD2804>& msg) {
    auto tower = HZCopyMgr::getInstance();
    if (!tower->leiZhuArr) return;
    const int32_t id = tower::wireInt(msg->a_leiZhuId);
    for (const auto& seat : *tower->leiZhuArr) {
        if (!seat || tower::wireInt(seat->a_leiZhuId) != id) continue;
        seat->b_hasHold = msg->b_hasHold;
        seat->c_icon = msg->c_icon;
        seat->d_name = msg->d_name;
        seat->e_accountId = msg->e_accountId;
    }
    GameDispatcher::sendNotify(HZCopyEventDefine::HZLEIZHU_CHANGE);
}

void HZCopyCtrl::handler2806(const std::shared_ptr<Socket::hzcopyCmd::SCMD2806>& msg) {
    // The model shares the message's own list, and later 2804 messages edit it. A null list reads
    // as no seats.
    HZCopyMgr::getInstance()->leiZhuArr = msg->a_leiZhuArr;
    GameDispatcher::sendNotify(HZCopyEventDefine::HZLEIZHU_CHANGE);
}

void HZCopyCtrl::handle4900(const std::shared_ptr<Socket::ylhouse::SCMD4900>& msg) {
    // All three values are stored before the event goes out, so its listeners read a complete set.
    auto hall = YingLingDianMgr::getInstance();
    hall->zeroLevel = tower::wireInt(msg->c_zeroLevel);
    hall->leftTime = tower::wireInt(msg->a_leftTime);
    hall->cdTime = tower::wireInt(msg->b_cd);
    GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_NEW_CHANGE);
}

void HZCopyCtrl::handle4901(const std::shared_ptr<Socket::ylhouse::SCMD4901>& msg) {
    // The message object itself becomes the hall's state, which handle4902 later updates through
    // updateScmd4901Info.
    YingLingDianMgr::getInstance()->scmd4901 = msg;
}

void HZCopyCtrl::handle4902(const std::shared_ptr<Socket::ylhouse::SCMD4902>& msg) {
    // The model is updated before the page is told, so the page does not redraw from the old
    // enemies. With no page, only the model changes.
    YingLingDianMgr::getInstance()->updateScmd4901Info(msg.get());
    if (auto page = _yingLingDianEnemyView.page()) {
        page->updateViewInfo();
        page->refreshSucess();
    }
}

void HZCopyCtrl::handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& /*msg*/) {
    // Without this, the next change in points would show an award for an exchange that was
    // refused.
    _exchangeGoodsId = 0;
    _exchangeNum = 0;
}

}  // namespace Module::huizhangcopy::controller

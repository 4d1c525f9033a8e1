/*
 * Carries boss attack traffic both ways. Requests go out through the socket, and replies come back
 * through the handlers subscribed in the constructor. Most handlers only store values in the
 * manager, which is the state shared between calls: clearCD reads the price and cool-down there,
 * and the award request reads the boss that the fight request stored.
 */
#include "features/boss/Module/bossAttack/control/BossAttackController.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2204.h"
#include "net/Socket/bossAttackCmd/SCMD2206.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "services/common/BaseData/BaseInt.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::bossAttack::control {

using GameBase::MinorFight::model::wireInt;
using model::BossAttackManager;
using Module::sysTips::tips::SaleTip;

BossAttackController::BossAttackController() {
    // The result is unused; the call makes sure the manager exists before a reply needs it.
    BossAttackManager::getInstance();
    mSubs += on(this, &BossAttackController::handle2202);
    mSubs += on(this, &BossAttackController::handle2204);
    mSubs += on(this, &BossAttackController::handle2206);
    mSubs += on(this, &BossAttackController::handle2207);
}

void BossAttackController::dispose() {
    mSubs.clear();
    MGController::dispose();
}

// Needs the constructor's subscriptions in place, since both answers arrive later through the
// handlers.
void BossAttackController::init() {
    sendBossStatusRequest();
    sendCdInfoRequest();
}

void BossAttackController::clearCD() {
    auto manager = BossAttackManager::getInstance();
    // Nothing is offered without a price or once the cool-down is over: a cost of 20 during a
    // cool-down opens the tip, a cost of 0 does not.
    if (manager->cdCost() <= 0 || !manager->inCd()) return;
    // The tip may outlive the controller (logout while it is open).
    std::weak_ptr<BossAttackController> self = ::common::Singleton<BossAttackController>::slot();
    SaleTip::CallBack answer = [self](const std::string& button) {
        // Any other button ends here without a request.
        if (button != SaleTip::OK_BUTTON) return;
        if (auto ctrl = self.lock()) ctrl->sendClearCDRequest();
    };
    ::common::uiComponents::manager::TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object({{"type", runtime::Value(SaleTip::DIAMOND)},
                                {"money", runtime::Value(manager->cdCost())},
                                {"callBack", runtime::Value::box(std::move(answer))}}),
        true, -1, -1);
}

// Leaves the manager's boss id alone, so asking about one boss does not change which boss the
// award request names.
void BossAttackController::sendBossInfoRequest(int32_t bossId) { _Socket->sendMessage(CMD_BOSS_INFO, bossId); }

void BossAttackController::sendCdInfoRequest() { _Socket->sendMessage(CMD_COOL_DOWN, common::BaseData::Int8(0)); }

// Does not touch the stored cool-down; that changes when a 2202 message reaches handle2202.
void BossAttackController::sendClearCDRequest() { _Socket->sendMessage(CMD_CLEAR_CD, common::BaseData::Int8(0)); }

void BossAttackController::sendFightRequest(int32_t bossId) {
    // Stored before sending because sendAwardRequest takes no id of its own. After a fight with
    // boss 7 the award request sends 7; starting one with boss 9 first makes it send 9.
    BossAttackManager::getInstance()->setBossId(bossId);
    _Socket->sendMessage(CMD_FIGHT, bossId);
}

// Call it only after sendFightRequest has set the boss id in the manager.
void BossAttackController::sendAwardRequest() {
    _Socket->sendMessage(CMD_AWARD, BossAttackManager::getInstance()->bossId());
}

void BossAttackController::sendBossStatusRequest() { _Socket->sendMessage(CMD_OPEN_BOSSES, common::BaseData::Int8(0)); }

void BossAttackController::sendBossListRequest() { _Socket->sendMessage(CMD_LIST, common::BaseData::Int8(0)); }

// Supplies both values clearCD checks, the price and the remaining cool-down.
void BossAttackController::handle2202(const std::shared_ptr<Socket::bossAttackCmd::SCMD2202>& m) {
    auto manager = BossAttackManager::getInstance();
    // The price first, so the cool-down's event sees it.
    manager->setCdCost(m->b_cdCostDiamond);
    manager->setCd(m->a_time);
}

// The one reply that stores nothing: it goes straight to the scene the message names.
void BossAttackController::handle2204(const std::shared_ptr<Socket::bossAttackCmd::SCMD2204>& m) {
    GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(wireInt(m->a_sceneId));
}

void BossAttackController::handle2206(const std::shared_ptr<Socket::bossAttackCmd::SCMD2206>& m) {
    BossAttackManager::getInstance()->setBossNum(wireInt(m->a_bossNum));
}

// Passes the received record list on whole, without merging it here with an earlier one.
void BossAttackController::handle2207(const std::shared_ptr<Socket::bossAttackCmd::SCMD2207>& m) {
    BossAttackManager::getInstance()->setBossAttackList(m->a_recordList);
}

}  // namespace Module::bossAttack::control

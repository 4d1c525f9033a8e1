/*
 * Sends the investment requests, stores the answers in InvestPlanMgr and then redraws whichever of
 * the two pages is open. The pages get no message data from here: their updateUI reads the model,
 * so the model has to be written first. The page holders are created at the first show event and
 * kept for later ones. The flag mInvesting links a request to its answer: toInvest raises it, and
 * a 4700 or 9002 message lowers it.
 */
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"

#include "features/shop/Module/investPlan/model/InvestPlanMgr.h"
#include "features/shop/Module/investPlan/view/InvestPlanRewardView.h"
#include "features/shop/Module/investPlan/view/InvestPlanView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "net/Socket/investPlan/CCMD4700.h"
#include "net/Socket/investPlan/CCMD4701.h"
#include "net/Socket/investPlan/CCMD4702.h"
#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4703.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::investPlan::controller {

using GameBase::WindowMgr::model::PopKey;
using model::InvestPlanMgr;

// Listeners go in before the first request, so its reply finds handle4700 subscribed.
InvestPlanCtr::InvestPlanCtr() {
    initListeners();
    toGetInvestPlanInfoList();
}

InvestPlanCtr::~InvestPlanCtr() = default;

void InvestPlanCtr::initListeners() {
    using ::common::Events::GameDispatcher;
    mSubs +=
        GameDispatcher::addNotify(PopKey::showEvent(PLANS_KEY), runtime::Listener([this] { showInvestPlanView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(REWARDS_KEY),
                                       runtime::Listener([this] { showInvestPlanRewardView(); }));
    mSubs += on(this, &InvestPlanCtr::handle4700);
    mSubs += on(this, &InvestPlanCtr::handle4703);
    mSubs += on(this, &InvestPlanCtr::handle9002);
}

// Disposes the pages but keeps their holders, so a later show event goes through the same ones.
void InvestPlanCtr::disposeViewResource() {
    if (mPlans) mPlans->dispose();
    if (mRewards) mRewards->dispose();
}

// Subscriptions go first, so no message or show event reaches the pages during teardown. The
// singleton is ended last because that may release this object.
void InvestPlanCtr::disposeStatic() {
    mSubs.clear();
    disposeViewResource();
    ::common::Singleton<InvestPlanCtr>::endIfCurrent(this);
}

void InvestPlanCtr::getInvestCfgInfo() { send(CMD_INVEST_PLANS); }

void InvestPlanCtr::toGetInvestPlanInfoList() { send(std::make_shared<Socket::investPlan::CCMD4700>()); }

void InvestPlanCtr::toInvest(int32_t planId) {
    if (mInvesting) return;
    // Raised before the send, so a second tap is dropped however long the answer takes.
    mInvesting = true;
    auto message = std::make_shared<Socket::investPlan::CCMD4701>();
    message->a_investPlanId = Socket::Int8(planId);
    send(message);
}

void InvestPlanCtr::toGetInvestReward(int32_t rewardId) {
    auto message = std::make_shared<Socket::investPlan::CCMD4702>();
    message->a_investPlanRewardId = Socket::Int16(rewardId);
    send(message);
}

// A null message leaves the wait running; a real state ends it.
void InvestPlanCtr::handle4700(const std::shared_ptr<Socket::investPlan::SCMD4700>& msg) {
    if (!msg) return;
    mInvesting = false;
    InvestPlanMgr::getInstance()->scmd4700 = msg;
    if (auto page = planPage()) page->updateUI();
    if (auto page = rewardPage()) page->updateUI();
}

void InvestPlanCtr::handle4703(const std::shared_ptr<Socket::investPlan::SCMD4703>& msg) {
    InvestPlanMgr::getInstance()->setCfg(msg);
}

void InvestPlanCtr::handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>&) {
    // A refusal ends the wait: the player may try again.
    mInvesting = false;
}

void InvestPlanCtr::showInvestPlanView() {
    if (!mPlans) mPlans = std::make_unique<GameBase::Main::model::PooledPage<view::InvestPlanView>>(PLANS_KEY);
    mPlans->show();
}

void InvestPlanCtr::showInvestPlanRewardView() {
    if (!mRewards)
        mRewards = std::make_unique<GameBase::Main::model::PooledPage<view::InvestPlanRewardView>>(REWARDS_KEY);
    // A reused page may still show another plan's rewards, so it is redrawn for the plan selected
    // now. While the layout is not built, updateUI returns at once.
    mRewards->show().updateUI();
}

// Null until the first show event has created the holder.
std::shared_ptr<view::InvestPlanView> InvestPlanCtr::planPage() const { return mPlans ? mPlans->page() : nullptr; }

std::shared_ptr<view::InvestPlanRewardView> InvestPlanCtr::rewardPage() const {
    return mRewards ? mRewards->page() : nullptr;
}

}  // namespace Module::investPlan::controller

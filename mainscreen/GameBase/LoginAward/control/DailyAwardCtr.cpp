/*
 * Sends the award requests and writes their answers into LoginAwardDataMgr. An information answer
 * rebuilds all 30 day states, while a claim answer changes one day. Both handlers store the data
 * first, then send WELFARE_DA_CHANGE and refresh the tips, so listeners read the new states.
 */
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"

#include <algorithm>

#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtrAsks.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/LoginAward/view/DailyAwardView.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace GameBase::LoginAward::control {

namespace msg = Socket::dailyawardCmd;
using model::LoginAwardDataMgr;

namespace {

// A bit-width field's value; 0 for one the frame did not carry.
template <class T>
int32_t wireValue(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

}  // namespace

DailyAwardCtr::DailyAwardCtr() {
    mSubs += on(this, &DailyAwardCtr::handler3900);
    mSubs += on(this, &DailyAwardCtr::handler3901);
    mSubs += common::Events::GameDispatcher::addNotify(
        "evt_show_ui_" + std::to_string(WindowMgr::model::PopKey::DAILYAWARD),
        runtime::Listener([this](runtime::Event*) { awardView()->setIsPop(true); }));
}

void DailyAwardCtr::dispose() {
    // The listeners call back into this object, so they go before the window does.
    mSubs.clear();
    disposeViewResource();
}

std::shared_ptr<view::DailyAwardView> DailyAwardCtr::awardView() {
    if (!_awardView) _awardView = std::make_shared<view::DailyAwardView>();
    return _awardView;
}

void DailyAwardCtr::disposeViewResource() {
    if (_awardView) _awardView->dispose();
    // Forgetting the disposed window lets awardView build a fresh one.
    _awardView.reset();
}

void DailyAwardCtr::requestAwardInfo() { _Socket->sendMessage(CMD_AWARD_INFO, common::BaseData::Int8(0)); }

void DailyAwardCtr::requestGetAward(int32_t day) { _Socket->sendMessage(CMD_GET_AWARD, common::BaseData::Int8(day)); }

// Sends one claim per day; a day stays claimable until its 3901 answer arrives.
void DailyAwardCtr::getAll() {
    for (int32_t day : LoginAwardDataMgr::getInstance()->getCanGetDays()) requestGetAward(day);
}

void DailyAwardCtr::refreshWelfareTips() { common::Seams::Seam<DailyAwardCtrAsks>::ask().refreshHDTips(); }

void DailyAwardCtr::handler3900(const std::shared_ptr<msg::SCMD3900>& message) {
    auto data = LoginAwardDataMgr::getInstance();
    const int32_t activeDay = wireValue(message->a_activeDay);
    data->_awardDay = activeDay;
    data->_awardTurn = wireValue(message->c_turn);
    const auto& canGet = message->b_canGet;
    for (int32_t day = 1; day <= LoginAwardDataMgr::DAYS; ++day) {
        data->clearDay(day);
        // Null entries are skipped, and an entry without a day reads as 0, which matches none of
        // the days 1 to 30.
        const bool claimable = std::any_of(
            canGet.begin(), canGet.end(), [day](const auto& entry) { return entry && wireValue(entry->a_day) == day; });
        // With active day 5 and only day 5 claimable, days 1 to 4 become GONE, 5 CAN and 6 to 30
        // WAIT.
        data->setDay(day, activeDay, claimable);
    }
    common::Events::GameDispatcher::sendNotify(WELFARE_DA_CHANGE);
    if (!canGet.empty()) showDailyAward();
    refreshWelfareTips();
}

void DailyAwardCtr::handler3901(const std::shared_ptr<msg::SCMD3901>& message) {
    const int32_t day = wireValue(message->a_day);
    if (day > 0) {
        // Passing the day as its own active day rules out WAIT, so the claimed day becomes GONE.
        LoginAwardDataMgr::getInstance()->setDay(day, day, false);
        // Uses the field, since awardView() would create a window just to update it.
        if (_awardView) _awardView->getDaySucess(day);
    }
    common::Events::GameDispatcher::sendNotify(WELFARE_DA_CHANGE);
    refreshWelfareTips();
}

}  // namespace GameBase::LoginAward::control

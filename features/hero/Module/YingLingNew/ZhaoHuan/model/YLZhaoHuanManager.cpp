/*
 * Keeps the summoning state that the messages bring and works out how many free summons are ready.
 * Setters store first and raise their event afterwards, so listeners read the new state. The first
 * free-times message starts a repeating tick, which joins the stored moments with the free uses of
 * the last list and tells the main tab and the menu when the count changes.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"

#include <cmath>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"

namespace Module::YingLingNew::ZhaoHuan::model {

using ::common::Events::GameDispatcher;
using runtime::Value;

YLZhaoHuanManager::YLZhaoHuanManager() = default;

// The tick's callback points at this object, so it must not outlive it.
YLZhaoHuanManager::~YLZhaoHuanManager() { mTick.cancel(); }

void YLZhaoHuanManager::endSingleton() { mTick.cancel(); }

void YLZhaoHuanManager::raise(const char* type) {
    runtime::Event event(type);
    dispatchEvent(event);
}

void YLZhaoHuanManager::setZHResultCmd(std::shared_ptr<Socket::yinglingCmd::SCMD1514> value) {
    _ZHResultCmd = std::move(value);
    raise(ZH_RESULT_CHG);
}

void YLZhaoHuanManager::SetRemainTime(const std::shared_ptr<Socket::yinglingCmd::SCMD1526>& message) {
    if (!message) return;
    for (const auto& entry : message->a_List) {
        if (!entry) continue;
        // Merged into what is known: a type absent from this message keeps its earlier value.
        // Despite the field's name, msUntil reads the number as a moment in seconds since 1970,
        // not as a time left.
        _FreeRemainTimeDict[SummonKinds::bits(entry->a_Id)] = SummonKinds::bits(entry->b_RemainSeconds);
    }
    raise(EVENT_REMAIN_TIME_CHG);
    // One tick for the process: a later message starts the same one over.
    mTick.cancel();
    mTick = ::common::Time::TimerManage::getInstance().Add(
        TICK_MS, ::common::Time::TimerManage::Callback(this, &YLZhaoHuanManager::onTick));
}

int32_t YLZhaoHuanManager::GetRemainTime(int32_t type) const {
    auto it = _FreeRemainTimeDict.find(type);
    // The 0 for an unknown type reads as a moment long past, so isReady would call it ready.
    return it == _FreeRemainTimeDict.end() ? 0 : it->second;
}

int64_t YLZhaoHuanManager::msUntil(int32_t moment, double nowMs) {
    // Seconds since 1970 times 1000 leave 32 bits; the difference is cut toward zero.
    const double left = static_cast<double>(moment) * 1000 - nowMs;
    // With moment 1000 and a clock of 998500 ms, 1500 ms are left. A clock that is not finite
    // gives 0, which isReady takes as ready, so callers must test the clock themselves, as
    // OnMinusRemain does.
    return std::isfinite(left) ? static_cast<int64_t>(std::trunc(left)) : 0;
}

bool YLZhaoHuanManager::isReady(int32_t moment, double nowMs) { return msUntil(moment, nowMs) < 1; }

void YLZhaoHuanManager::onTick(const Value&) { OnMinusRemain(); }

void YLZhaoHuanManager::OnMinusRemain() {
    auto kinds = SummonKinds::sorted(Start::model::YLStartManager::getInstance()->getZhVoArray(true));
    // Written again on every tick before counting, since the records take their free uses from the
    // last list; without a list they keep their own.
    SummonKinds::applyFreeUses(kinds, _ZhaoHuanFreeList);
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    int32_t count = 0;
    for (const auto& [type, moment] : _FreeRemainTimeDict) {
        // An unknown clock counts nothing, whatever the moments.
        if (!std::isfinite(now) || !isReady(moment, now)) continue;
        auto record = SummonKinds::find(kinds, type);
        // Both conditions must hold: with types 1 and 2 past their moments, 3 uses left for type 1
        // and 0 for type 2, the count is 1.
        if (record && record->restimes != 0) ++count;
    }
    // Comes before the early return, so listeners that show a countdown are told on each tick and
    // not only when the count changes.
    if (IsNotifyRemainChg) raise(EVENT_REMAIN_TIME_CHG);
    if (count == _LastOKCount) return;
    _LastOKCount = count;
    GameDispatcher::sendNotify(
        MAIN_TAB_MSG_CHANGE,
        Value::object({{"type", Value(CONTENT_SUMMON)}, {"key", Value(FREE_TAB_KEY)}, {"msgNum", Value(count)}}));
    using ::common::Consts::Global;
    // Set before the notification below, which joins it with the system flag: at count 0 the tip
    // still shows while IsShowMenuTip_SYS is set.
    Global::IsShowMenuTip_ZH = count > 0;
    GameDispatcher::sendNotify(NEW_TIP_STATUS_CHANGE,
                               Value::object({{"type", Value(CONTENT_SUMMON)},
                                              {"show", Value(Global::IsShowMenuTip_SYS || Global::IsShowMenuTip_ZH)}}));
}

void YLZhaoHuanManager::SetLucky(int32_t current, int32_t max) {
    _LuckyCurr = current;
    _LuckyMax = max;
    raise(EVENT_LUCY_V_CHG);
}

void YLZhaoHuanManager::setZhaoHuanFreeList(std::shared_ptr<Socket::yinglingCmd::SCMD1528> value) {
    // Only the message is kept here; its counts reach the kind records on the next tick.
    _ZhaoHuanFreeList = std::move(value);
    ::common::Events::ParamEvent event(EVENT_FREE_LIST_CHG);
    dispatchEvent(event);
}

}  // namespace Module::YingLingNew::ZhaoHuan::model

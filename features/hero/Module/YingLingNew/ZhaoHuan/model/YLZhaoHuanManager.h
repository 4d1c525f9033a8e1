#pragma once
// The summoning model: the last summon result, the moment each summon kind is
// next free, the free uses left per kind and the luck meter. Once the free
// moments have come it counts every second the kinds that are free now and
// publishes the count as the free tab's badge and the summon entry's tip.
// Its own change events go out on the manager itself, not on the bus.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1514;
class SCMD1526;
class SCMD1528;
}  // namespace Socket::yinglingCmd

namespace Module::YingLingNew::ZhaoHuan::model {

class YLZhaoHuanManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLZhaoHuanManager, Shared, getInstance, Account)
public:
    static constexpr const char* ZH_RESULT_CHG = "zh_rst_chg";
    static constexpr const char* EVENT_REMAIN_TIME_CHG = "zh_free_remain_chg";
    static constexpr const char* EVENT_LUCY_V_CHG = "luck_chg";
    static constexpr const char* EVENT_FREE_LIST_CHG = "evt_free_list_chg";
    static constexpr const char* MAIN_TAB_MSG_CHANGE = "MAIN_TAB_MSG_CHANGE";
    static constexpr const char* NEW_TIP_STATUS_CHANGE = "NEW_TIP_STATUS_CHANGE";
    // The summon content area and its free tab, which carry the badge.
    static constexpr int32_t CONTENT_SUMMON = 5;
    static constexpr int32_t FREE_TAB_KEY = 319;
    static constexpr int32_t TICK_MS = 1000;

    // Ending stops the tick; the data go with the instance.
    void endSingleton();
    YLZhaoHuanManager();
    ~YLZhaoHuanManager() override;

    std::string className() const override { return "YLZhaoHuanManager"; }

    const std::shared_ptr<Socket::yinglingCmd::SCMD1514>& ZHResultCmd() const { return _ZHResultCmd; }
    void setZHResultCmd(std::shared_ptr<Socket::yinglingCmd::SCMD1514> value);

    // Keeps the moments of the message's kinds and starts (or keeps) the tick.
    void SetRemainTime(const std::shared_ptr<Socket::yinglingCmd::SCMD1526>& message);
    // The server time in seconds at which the kind's next free summon is
    // ready; 0 when the server has not reported the kind.
    int32_t GetRemainTime(int32_t type) const;
    // Whether the kind's free moment has come at the server time `nowMs`
    // (unreported kinds and an unknown clock count as come).
    static bool isReady(int32_t moment, double nowMs);
    // Milliseconds from `nowMs` to the moment, in 64 bits; 0 when the clock is unknown.
    static int64_t msUntil(int32_t moment, double nowMs);
    // The free-summon tick.
    void OnMinusRemain();

    void SetLucky(int32_t current, int32_t max);
    int32_t GetLuckCurr() const { return _LuckyCurr; }
    int32_t GetLuckMax() const { return _LuckyMax; }

    const std::shared_ptr<Socket::yinglingCmd::SCMD1528>& ZhaoHuanFreeList() const { return _ZhaoHuanFreeList; }
    void setZhaoHuanFreeList(std::shared_ptr<Socket::yinglingCmd::SCMD1528> value);

    // The tick runs (for tests and the tour).
    bool ticking() const { return mTick.active(); }
    int32_t lastOKCount() const { return _LastOKCount; }

    // True while the free page is the active content: every tick then raises
    // "zh_free_remain_chg".
    bool IsNotifyRemainChg = false;
    // Whether the last summon request was a free one.
    bool IsLastCallFree = false;

private:
    void raise(const char* type);
    void onTick(const runtime::Value&);

    std::shared_ptr<Socket::yinglingCmd::SCMD1514> _ZHResultCmd;
    // Next free-summon moments (server seconds) by summon kind, in kind order.
    std::map<int32_t, int32_t> _FreeRemainTimeDict;
    int32_t _LuckyCurr = 0;
    int32_t _LuckyMax = 0;
    int32_t _LastOKCount = -1;
    std::shared_ptr<Socket::yinglingCmd::SCMD1528> _ZhaoHuanFreeList;
    runtime::Subscription mTick;
};

}  // namespace Module::YingLingNew::ZhaoHuan::model

#pragma once
// The world boss's state: the last boss information and ranking, the end of
// the fight cool-down, the two automatic modes, the screen's flags and the
// award table. The fight window is the activity registry's (activity 19, else
// 20): open from the record's arrival until its end, started strictly inside
// (prepareTime, endTime). Times are server seconds compared as milliseconds in
// doubles, so seconds x 1000 never overflows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::airbossCmd {
class SCMD2401;
class SCMD2405;
class SCMD2405Rank;
}  // namespace Socket::airbossCmd

namespace Module::Welfare::module {
class WelfareNoticeVo;
}

namespace Module::airBoss::model {

class AirBossManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(AirBossManager, Shared, getInstance, Account)
public:
    using Rank = std::shared_ptr<Socket::airbossCmd::SCMD2405Rank>;
    using Ranks = std::vector<Rank>;

    static constexpr int32_t airBossAID1 = 19;
    static constexpr int32_t airBossAID2 = 20;
    static constexpr const char* AWARD_FILE = "worldboss_award.xml";

    AirBossManager();
    ~AirBossManager() override;
    std::string className() const override { return "AirBossManager"; }

    bool isAutoCd = false;
    bool isAutofight = false;
    bool isInAriBossViw = false;
    bool isNowComfromAriBoss = false;

    void parse2401(std::shared_ptr<Socket::airbossCmd::SCMD2401> msg) { _s2401 = std::move(msg); }
    const std::shared_ptr<Socket::airbossCmd::SCMD2401>& s2401() const { return _s2401; }
    int32_t _bossId() const;
    // The 2406's end as sent: unsigned, never read as a negative number.
    void setCdTime(uint32_t value) { _cdTime = value; }
    void parse2405(std::shared_ptr<Socket::airbossCmd::SCMD2405> msg);
    // The kept ranking's participants; empty before the first ranking.
    Ranks ranks() const;
    // The 1-based place of that very record in the kept ranking; 0 when absent.
    int32_t getRank(const Socket::airbossCmd::SCMD2405Rank* rank) const;
    // The award table's rows (AirBossAwardVo), empty until the table has been read.
    const std::shared_ptr<runtime::Array>& awards() const { return _awards; }
    void parseAwardInit();
    void parseAwardCompleted(const std::shared_ptr<runtime::Array>& rows, const std::string& error);

    // ---- usable before the instance exists ----
    static bool isAirBossAID(int32_t id) { return id == airBossAID1 || id == airBossAID2; }
    static std::shared_ptr<Welfare::module::WelfareNoticeVo> getHDVo();
    static uint32_t prepareTime();
    static uint32_t endTime();
    static int32_t bossId();
    static uint32_t cdTime();
    static bool inCD();
    // `time` in milliseconds; -1 is now (the server clock).
    static bool isStart(double time = -1);
    static bool isOpen(double time = -1);

private:
    uint32_t _cdTime = 0;
    std::shared_ptr<runtime::Array> _awards;
    std::shared_ptr<Socket::airbossCmd::SCMD2401> _s2401;
    std::shared_ptr<Socket::airbossCmd::SCMD2405> _s2405;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::airBoss::model

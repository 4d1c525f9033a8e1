#pragma once
// The boss attack data: the attack cool-down and its clearing price, the boss
// count the home page shows, the boss of the last fight and the boss list in
// display order. Each setter announces its change on the bus. dispose() is the
// first-data reset and keeps everything: the next replies replace it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::bossAttackCmd {
class SCMD2207Node;
}

namespace Module::bossAttack::model {

class BossAttackManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(BossAttackManager, Shared, getInstance, Account)
public:
    using Boss = std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node>;
    using BossList = std::vector<Boss>;

    BossAttackManager();

    std::string className() const override { return "BossAttackManager"; }

    int32_t cd() const { return _cd; }
    void setCd(int32_t value);
    int32_t cdCost() const { return _cdCost; }
    void setCdCost(int32_t value) { _cdCost = value; }
    int32_t bossNum() const { return _bossNum; }
    void setBossNum(int32_t value);
    int32_t bossId() const { return _bossId; }
    void setBossId(int32_t value) { _bossId = value; }
    // Null until the first list arrives.
    const std::shared_ptr<const BossList>& bossAttackList() const { return _bossAttackList; }
    void setBossAttackList(BossList list);

    // Bosses still here first (by power, then leave time, both descending), then
    // those gone, in the reverse of that order.
    static BossList sortOverTime(BossList list, double nowMs);

    // Whether a server moment in seconds lies before `nowMs` (the comparison in
    // 64 bits, which seconds x 1000 needs).
    static bool before(int32_t seconds, double nowMs) { return static_cast<double>(seconds) * 1000.0 < nowMs; }
    // The server clock in milliseconds (NaN before it is known).
    static double now();
    // The cool-down is running: its end lies after now.
    bool inCd() const;

private:
    int32_t _cd = 0;
    int32_t _cdCost = 0;
    int32_t _bossNum = 0;
    int32_t _bossId = 0;
    std::shared_ptr<const BossList> _bossAttackList;
};

}  // namespace Module::bossAttack::model

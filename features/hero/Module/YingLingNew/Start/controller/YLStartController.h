#pragma once
// The hero messages: keeps the hero store in step with the server (lists,
// removals, the new-hero count, combat power) and sends the hero requests.
// Line-up, captain and lock changes are made in the store first; the server
// does not answer them, and its next base list brings the store back in line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1518.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501;
class SCMD1501Info;
class SCMD1502;
class SCMD1511;
class SCMD1517;
class SCMD1518;
class SCMD1519;
class SCMD1520;
class SCMD1522;
class SCMD1523;
}  // namespace Socket::yinglingCmd
namespace Socket::itemCmd {
class SCMD1215;
}

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercZhaoHuanCfgVo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::YingLingNew::Start::controller {

class YLStartController : public MVCBase::MGController {
    VELMORA_SINGLETON(YLStartController, Shared, getInstance, Account)
public:
    using MercId = Socket::MercId;
    using BaseRecord = std::shared_ptr<model::vo::MercBaseInfo>;
    using ExRecord = std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>;

    static constexpr int32_t CMD_REMOVED = Socket::yinglingCmd::SCMD1502::CMD;
    static constexpr int32_t CMD_ZHAOHUAN = Socket::yinglingCmd::CCMD1514::CMD;
    static constexpr int32_t CMD_LINE_UP = Socket::yinglingCmd::CCMD1515::CMD;
    static constexpr int32_t CMD_NEW_NUM = Socket::yinglingCmd::CCMD1518::CMD;
    static constexpr int32_t CMD_CAPTAIN = Socket::yinglingCmd::CCMD1521::CMD;
    static constexpr int32_t CMD_POINT = Socket::yinglingCmd::CCMD1522::CMD;
    static constexpr int32_t CMD_FREE_TIMES = 1526;
    static constexpr int32_t CMD_FREE_LIST = 1528;
    static constexpr int32_t CMD_SWAP = Socket::yinglingCmd::CCMD1535::CMD;
    static constexpr int32_t CMD_LOCK = Socket::yinglingCmd::CCMD1548::CMD;
    // Captions of the decomposition rewards: one reward, a list of them.
    static constexpr int32_t TEXT_AWARD = 90;
    static constexpr int32_t TEXT_AWARDS = 91;
    // Warning when a summon's price is not covered.
    static constexpr int32_t TEXT_NOT_ENOUGH = 92;
    // Reward type of an item in the award tips.
    static constexpr int32_t AWARD_ITEM = 1;
    // Tip texts after locking and unlocking a hero.
    static constexpr int32_t TEXT_LOCKED = 1678;
    static constexpr int32_t TEXT_UNLOCKED = 1679;

    YLStartController();

    std::string className() const override { return "YLStartController"; }

    // The player's combat power as last reported.
    int32_t _point = 0;

    // First requests after a login or reconnection: 1500, 1518, 1522.
    void initMercInfo();
    void send1501(const std::vector<MercId>& ids);
    void send1511(MercId id, const std::vector<BaseRecord>& food);
    void send1517(MercId id, const std::vector<BaseRecord>& materials);
    void send1514(int32_t type);
    // Joins line-up `state` (1 the line-up, 2 the small mates) after the last
    // position, or leaves (0); the store changes before the request goes out.
    void send1515(MercId id, int32_t state);
    // Makes the hero captain (state 1: the old captain leaves the line-ups) or
    // takes it out (0); the store changes before the request goes out.
    void send1521(MercId id, int32_t state);
    void send1520(MercId id);
    void send1535(MercId first, MercId second);
    // Sends 1519 only while there are unseen new heroes, after clearing the count.
    void read_new();
    // Toggles the lock, shows the tip, raises merc_info_change, sends 1548.
    void changeMercLock(MercId id);
    void do_decompose(const std::vector<MercId>& ids);
    // Makes `count` items of an item definition from its fragments.
    void do_cp(int32_t cfgId, int32_t count);
    // The price that decides a summon kind: the first of gold, diamonds and
    // crystals above 0, against what the player holds of it.
    struct SummonPrice {
        int32_t currency = 0;  // a SaleTip currency, 0 when the kind has no such price
        int32_t price = 0;
        int64_t owned = 0;
        bool priced() const { return currency != 0; }
        bool covered() const { return owned >= price; }
    };
    static SummonPrice zhaoHuanPrice(const model::vo::MercZhaoHuanCfgVo& row);
    // A priced summon: the price in gold, else diamonds, else crystals must be
    // covered; gold goes out at once when `confirmed`, every other case only
    // after the purchase tip's OK.
    void zhaoHuan(const std::shared_ptr<model::vo::MercZhaoHuanCfgVo>& row, bool confirmed);
    void zhaoHuanFree(const std::shared_ptr<model::vo::MercZhaoHuanCfgVo>& row, int32_t freeCount);

    // Store writes for other features; one merc_info_change / merc_exinfo_change each.
    void setMercBase(const std::vector<BaseRecord>& records);
    void setMercEx(const std::vector<ExRecord>& records);

    // Takes the handlers off the connection.
    void dispose() override;
    void disposeStatic() override { ::common::Singleton<YLStartController>::endIfCurrent(this); }

    void handler1500(const std::shared_ptr<Socket::yinglingCmd::SCMD1500>& message);
    void handler1501(const std::shared_ptr<Socket::yinglingCmd::SCMD1501>& message);
    void handler1502(const std::shared_ptr<Socket::yinglingCmd::SCMD1502>& message);
    void handler1511(const std::shared_ptr<Socket::yinglingCmd::SCMD1511>& message);
    void handler1517(const std::shared_ptr<Socket::yinglingCmd::SCMD1517>& message);
    void handler1518(const std::shared_ptr<Socket::yinglingCmd::SCMD1518>& message);
    void handler1519(const std::shared_ptr<Socket::yinglingCmd::SCMD1519>& message);
    void handler1520(const std::shared_ptr<Socket::yinglingCmd::SCMD1520>& message);
    void handler1522(const std::shared_ptr<Socket::yinglingCmd::SCMD1522>& message);
    void handler1523(const std::shared_ptr<Socket::yinglingCmd::SCMD1523>& message);
    void handler1215(const std::shared_ptr<Socket::itemCmd::SCMD1215>& message);

private:
    void mergeBaseList(const Socket::yinglingCmd::SCMD1500& message);

    // Everything this controller registered; cleared by dispose() and on destruction.
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::Start::controller

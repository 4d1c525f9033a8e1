#pragma once
// The activity points' model: the missions of "active_Reward.xml" with the
// server's progress (601), the chests (602), the points total and the counts
// other features show as badges. The chest list is the account's: a new login
// starts without one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/market/Module/market/manager/MarketMgr.h"
#include "features/rewards/Module/activeReward/vo/ActiveRewardContentCfg.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::activeReward {
class SCMD601Info;
class SCMD602Info;
}  // namespace Socket::activeReward

namespace Module::activeReward::model {

class ActiveRewardMgr : public Module::market::manager::MarketMgr {
    VELMORA_SINGLETON(ActiveRewardMgr, Shared, getInstance, Account)
public:
    using Mission = std::shared_ptr<vo::ActiveRewardContentCfg>;
    using Chest = std::shared_ptr<Socket::activeReward::SCMD602Info>;
    static constexpr const char* TABLE = "active_Reward.xml";
    // Missions kept to the channel edition 14: 13 (rate the game, until rated) and 14.
    static constexpr int32_t MISSION_RATE = 13;
    static constexpr int32_t MISSION_CHANNEL = 14;
    static constexpr int32_t CHANNEL = 14;

    ActiveRewardMgr();
    std::string className() const override { return "ActiveRewardMgr"; }

    void parseXml();
    // The mission of `id`, or null.
    Mission mission(int32_t id) const;
    // The listed missions, in id order (the page sorts them).
    std::vector<Mission> getActivities() const;
    // The points of the listed missions.
    int32_t getActiveCount() const;
    int32_t currentActive() const { return getActiveCount(); }
    // Copies one 601 element into its mission; false when the table has none.
    bool wrapActiveInfo(const Socket::activeReward::SCMD601Info& info);
    // The first list is kept; later ones only change the states of chests kept.
    // True when the states were updated (the badges to count again).
    bool updateBagstatus(const std::vector<Chest>& list);
    // The chests; none before the first list.
    const std::optional<std::vector<Chest>>& rewardBgInfos() const { return mChests; }
    int32_t getActiveCanGetNum() const;
    bool isAllRewardGet() const;

private:
    bool listed(int32_t id) const;

    std::map<int32_t, Mission> _dic;
    std::optional<std::vector<Chest>> mChests;
};

}  // namespace Module::activeReward::model

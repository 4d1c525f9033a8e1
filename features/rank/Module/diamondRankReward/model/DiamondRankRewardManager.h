#pragma once
// The diamond rankings' model: the band table "diamond_rank_reward.xml" keyed
// by activity and lowest rank (read on first need), the activity whose reward
// page was opened last and the last accepted ranking reply.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::rankCmd {
class SCMD1306;
class SCMD1306Node;
}  // namespace Socket::rankCmd

namespace Module::diamondRankReward::vo {
struct DiamondRankRewardVo;
}

namespace Module::diamondRankReward::model {

class DiamondRankRewardManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(DiamondRankRewardManager, Shared, getInstance, Account)
public:
    using Band = std::shared_ptr<vo::DiamondRankRewardVo>;
    using Node = std::shared_ptr<Socket::rankCmd::SCMD1306Node>;

    static constexpr int32_t DIAMOND_RECHANGE_ID = 86;
    static constexpr int32_t DIAMOND_CONSUME_ID = 87;
    static constexpr int32_t DIAMOND_LIANJIN_CONSUME_ID = 88;
    static constexpr int32_t DIAMOND_DREAM_ID = 89;
    static constexpr int32_t DIAMOND_SHOP_ID = 90;
    static constexpr const char* FILE = "diamond_rank_reward.xml";
    // The ranking page always shows at least this many places.
    static constexpr size_t SHOWN_PLACES = 10;

    DiamondRankRewardManager();
    ~DiamondRankRewardManager() override;

    std::string className() const override { return "DiamondRankRewardManager"; }

    void initDiamondRankRewards();
    // The bands of one activity in key order (the reward page sorts them).
    std::vector<Band> getOneActivityArr(int32_t activityId);
    // Any of the activities 33, 34 and 86 to 90 running.
    bool isHasDiamondActivity() const;

    // What the ranking page shows of a reply: the list rows (without the
    // player's own record, filled with place-only rows up to ten) and the own
    // record when the last row is the player's with a place above 0. Works on
    // a copy: the stored reply stays as received.
    struct Shown {
        std::vector<Node> rows;
        Node own;
        bool ownMissing = false;  // rows came, none of them the player's
    };
    static Shown rowsOf(const std::shared_ptr<Socket::rankCmd::SCMD1306>& reply, int32_t playerId);

    int32_t currentSelectActivityId = 0;
    std::shared_ptr<Socket::rankCmd::SCMD1306> _rankInfo;
    bool tableLoaded() const { return _diamondRankDic.has_value(); }

private:
    std::optional<std::map<std::string, Band>> _diamondRankDic;
};

}  // namespace Module::diamondRankReward::model

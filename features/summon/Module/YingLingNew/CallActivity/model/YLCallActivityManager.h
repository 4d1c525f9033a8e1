#pragma once
// The summon event's model: per ranking kind the last top list (padded to ten),
// the player's own entry and whether the kind's reward was taken; the reward
// rows of "yl_call_active.xml" by activity. Its two change events go out on the
// manager itself with the ranking kind as payload. dispose() is the first-data
// reset: the rankings go, the reward rows stay.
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

namespace Module::YingLingNew::CallActivity::model {

namespace vo {
class YLCallActivityCfgVo;
}

class YLCallActivityManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLCallActivityManager, Shared, instance, Account)
public:
    using Node = std::shared_ptr<Socket::rankCmd::SCMD1306Node>;
    using Row = std::shared_ptr<vo::YLCallActivityCfgVo>;

    static constexpr int32_t RANK_TYPE_PURPLE_CARDE = 6;
    static constexpr int32_t RANK_TYPE_TIMES = 7;
    static constexpr int32_t RANK_TYPE_STAR_NUMS = 8;
    static constexpr int32_t RANK_TYPE_ORANGE_CARDE = 9;
    static constexpr int32_t ACTIVITY_ID_PURPLE = 48;
    static constexpr int32_t ACTIVITY_ID_TIMES = 49;
    static constexpr int32_t ACTIVITY_ID_STAR_NUMS = 50;
    static constexpr const char* EVENT_RANK_LIST_BACK = "event_rank_list_back";
    static constexpr const char* EVENT_GET_REWARD_SUCC = "event_get_reward_succ";
    static constexpr const char* FILE = "yl_call_active.xml";
    // A list is padded with placeholders up to this length.
    static constexpr size_t LIST_SIZE = 10;

    YLCallActivityManager();
    ~YLCallActivityManager() override;

    std::string className() const override { return "YLCallActivityManager"; }

    void setup();
    // Keeps the reply and announces "event_rank_list_back" with its kind.
    void handler1306(const std::shared_ptr<Socket::rankCmd::SCMD1306>& message);
    // Null before the kind's first reply.
    const std::vector<Node>* getListByType(int32_t type) const;
    Node getMyRankVoByType(int32_t type) const;
    // -1 without an own entry or a rank in it.
    int32_t getMyRankByType(int32_t type) const;
    bool hasGetReward(int32_t type) const;
    // Keeps the flag and announces "event_get_reward_succ" with the kind.
    void setHasGetReward(int32_t type, bool taken);

    static int32_t getRankTypeByKey(int32_t key);
    static int32_t getAcitiveIDByKey(int32_t key);
    static int32_t getKeyByRankType(int32_t type);
    // End of the first running of the activities 48, 49, 50, in seconds; -1 when none runs.
    double getAcitivityEndTime() const;

    void dispose() override;

    // Reads the table on first use; null when the activity has no rows.
    const std::vector<Row>* getCfgList(int32_t activityId);
    // The rows of the activities in order, a row listed under several once, at its first place.
    std::vector<Row> getCfgListByIdList(const std::vector<int32_t>& ids);
    void parseXMLActivity();

private:
    void announce(const char* type, int32_t kind);

    std::map<int32_t, std::vector<Node>> m_type2listDic;
    std::map<int32_t, Node> m_type2myRankDic;
    std::map<int32_t, bool> m_type2hasGetDic;
    std::map<int32_t, std::vector<Row>> m_activeID2listDic;
    bool m_hasLoadCfg = false;
};

}  // namespace Module::YingLingNew::CallActivity::model

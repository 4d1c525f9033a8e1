#pragma once
// The diamond rankings' controller: the reward and ranking window events of
// the activities 86 to 90 (keys 124 to 128 and 131 to 135), the ranking
// request 1306 and its answers of the types 11 to 15 (other types belong to
// the summon event).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::rankCmd {
class SCMD1306;
}

namespace Module::diamondRankReward::controller {

class DiamondRankRewardController : public MVCBase::MGController {
    VELMORA_SINGLETON(DiamondRankRewardController, Shared, getInstance, Account)
public:
    // The diamond rankings' kinds; their 1306 answers are this feature's.
    static constexpr std::array<int32_t, 5> TYPE_ARR{11, 12, 13, 14, 15};
    // The activities 86 to 90 in the order of TYPE_ARR.
    static constexpr std::array<int32_t, 5> ACTIVITIES{86, 87, 88, 89, 90};

    DiamondRankRewardController();
    ~DiamondRankRewardController() override;

    std::string className() const override { return "DiamondRankRewardController"; }
    // Drops the singleton with its listeners (the controllers' static teardown).
    void disposeStatic() override;

    // Remembers the activity whose reward page opens.
    void openDiamondRankRewardView(int32_t activityId);
    // Asks for the activity's ranking.
    void openRankView(int32_t activityId);
    // 86 to 90 give 11 to 15, anything else 0.
    static int32_t getTypeByActivityId(int32_t activityId);
    // Type 1 gives the reward page's key, any other the ranking page's; 0 outside 86 to 90.
    static int32_t getPopKey(int32_t activityId, int32_t type);
    // Sends 1306 for a type other than 0.
    void toGetDiamondRank(int32_t type);
    void handler1306(const std::shared_ptr<Socket::rankCmd::SCMD1306>& msg);
    static bool isDiamondType(int32_t type);

private:
    void addEventListeners();
    runtime::Subscriptions mSubs;
};

}  // namespace Module::diamondRankReward::controller

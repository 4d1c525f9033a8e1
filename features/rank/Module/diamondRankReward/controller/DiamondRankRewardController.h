#pragma once
// The diamond rankings' controller: the reward and ranking window events of
// the activities 86 to 90 (keys 124 to 128 and 131 to 135), the ranking
// request 1306 and its answers of the types 11 to 15 (other types belong to
// the summon event).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::rankCmd {
class SCMD1306;
}

namespace Module::diamondRankReward::view {
class DiamondRankRewardView;
class DiamondRankView;
}  // namespace Module::diamondRankReward::view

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

    // Drops the held pages (the controllers' teardown).
    void disposeViewResource() override;
    // Shows the activity's bands and countdown (and remembers the activity).
    void openDiamondRankRewardView(int32_t activityId);
    // Shows the activity's ranking page and asks for the ranking.
    void openRankView(int32_t activityId);
    std::shared_ptr<view::DiamondRankRewardView> rewardView() const;
    std::shared_ptr<view::DiamondRankView> rankView() const;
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
    // Made again for the opened activity's key whenever no page is held, so a
    // pooled page comes back under the key it was last shown with.
    std::unique_ptr<GameBase::Main::model::PooledPage<view::DiamondRankRewardView>> _diamondRankRewardView;
    std::unique_ptr<GameBase::Main::model::PooledPage<view::DiamondRankView>> _diamondRankView;
};

}  // namespace Module::diamondRankReward::controller

// The rewards feature's module: what it installs at start-up.
#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"
#include "features/rewards/Module/activeReward/model/ActiveRewardMgr.h"
#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"
#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"
#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"
#include "features/rewards/Module/levelReward/controller/LevelRewardController.h"
#include "features/rewards/Module/levelReward/model/LevelRewardManager.h"
#include "features/rewards/visits/RewardPagesStops.h"
#include "features/rewards/visits/RewardsStops.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrlAsks.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "login/GameBase/Login/controller/LoginRewardsAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/role/RoleRewardsAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRewardsAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::chengjiu {
namespace {

// Gives the main screen one callback for each step it names. Installing runs none of them: each
// lambda looks its singleton up when the step runs, so start-up makes no controller here and a
// step reaches the instance that is current at that time.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::ChengJiuControl, [] { control::ChengJiuControl::instance()->registListener(); });
    MainHooks::install(MainStep::ChengJiuProxy_dispose, [] { model::ChengJiuProxy::instance()->dispose(); });
    MainHooks::install(MainStep::ChengJiuRequest_requestInitData,
                       [] { request::ChengJiuRequest::instance()->requestInitData(); });
    // The returned instance is not used; the step is there to have the controller exist.
    MainHooks::install(MainStep::DailyActivityCtl,
                       [] { Module::dailyActivity::controller::DailyActivityCtl::instance(); });
    MainHooks::install(MainStep::ContinueLoginRewardController,
                       [] { Module::continueLoginReward::controller::ContinueLoginRewardController::getInstance(); });
    // Asking for the reward data is a step apart from making the controller, so the main screen
    // can place the two at different points of its sequence.
    MainHooks::install(MainStep::ContinueLoginRewardController_toGetRewardInfos, [] {
        Module::continueLoginReward::controller::ContinueLoginRewardController::getInstance()->toGetRewardInfos();
    });
    MainHooks::install(MainStep::ActiveRewardCtr,
                       [] { Module::activeReward::controller::ActiveRewardCtr::getInstance(); });
    // The chests and the active list are asked for in two steps, so either request can run without
    // the other.
    MainHooks::install(MainStep::ActiveRewardCtr_toGetRewardBagList,
                       [] { Module::activeReward::controller::ActiveRewardCtr::getInstance()->toGetRewardBagList(); });
    MainHooks::install(MainStep::ActiveRewardCtr_toGetActiveList,
                       [] { Module::activeReward::controller::ActiveRewardCtr::getInstance()->toGetActiveList(); });
    // The constructor subscribes to message 9002, so until something makes this controller, the
    // server's notice opens no pop-up.
    MainHooks::install(MainStep::LevelRewardController,
                       [] { Module::levelReward::controller::LevelRewardController::getInstance(); });
}

}  // namespace
}  // namespace Module::chengjiu

namespace Module::chengjiu {
namespace {

// A re-login on the main screen asks for the achievements and the activity chests again.
class LoginRewardsAnswers : public GameBase::Login::controller::LoginRewardsAsks {
public:
    // The same request as the main screen's ChengJiuRequest_requestInitData step, so a change to
    // requestInitData affects both the first entry and a re-login.
    void achievements() override { request::ChengJiuRequest::instance()->requestInitData(); }
    // Repeats the chest list request alone; the active list, a separate main screen step, is not
    // asked for here.
    void activityChests() override {
        Module::activeReward::controller::ActiveRewardCtr::getInstance()->toGetRewardBagList();
    }
};

}  // namespace
}  // namespace Module::chengjiu

namespace Module::chengjiu {
namespace {

// The welfare red dots of the reward events.
class WelfareRewardsAnswers : public Module::Welfare::module::WelfareManagerRewardsAsks {
public:
    int32_t loginRewardsLeft() override {
        return Module::continueLoginReward::model::ContinueLoginRewardManager::getInstance()->getLeftTime();
    }
    bool loginRewardsNotShow() override {
        return Module::continueLoginReward::model::ContinueLoginRewardManager::getInstance()->isNotShow();
    }
    // The home page's ActiveRewardCanGet query reads this same number, so the red dot and the home
    // page agree on the chests.
    int32_t activeChestsCanGet() override {
        return Module::activeReward::model::ActiveRewardMgr::getInstance()->getActiveCanGetNum();
    }
    // Also the source of the home page's AchievementsCanGet count.
    int32_t achievementsCanGet() override { return model::ChengJiuProxy::instance()->notGetAwardNum(); }
};

}  // namespace
}  // namespace Module::chengjiu

namespace Module::continueLoginReward {
namespace {
// The welfare hall's key 40 shows this feature's consecutive-login view.
class WelfareCtrlAnswers : public Module::Welfare::controller::WelfareCtrlAsks {
public:
    // The controller owns the showing of the view; the welfare side needs to know nothing but the
    // WelfareCtrlAsks interface.
    void showLoginRewardView() override {
        controller::ContinueLoginRewardController::getInstance()->showLoginRewardView();
    }
};
}  // namespace
}  // namespace Module::continueLoginReward

namespace Module::levelReward {
namespace {

// The home page's level-reward hint and achievement mark, and the chests' counts.
class MainpageAnswers : public Module::mainpage::controller::MainpageRewardsAsks {
public:
    // Every query shares one numeric return type, so counts are widened to double and a yes or no
    // answer has to be written as a number.
    double count(Module::mainpage::controller::MainpageQuery query) override {
        using Module::mainpage::controller::MainpageQuery;
        switch (query) {
            case MainpageQuery::AchievementsCanGet:
                return Module::chengjiu::model::ChengJiuProxy::instance()->notGetAwardNum();
            case MainpageQuery::ActiveRewardCanGet:
                return Module::activeReward::model::ActiveRewardMgr::getInstance()->getActiveCanGetNum();
            case MainpageQuery::ActiveRewardAllGot:
                // 1 stands for all rewards taken and 0 for some still left.
                return Module::activeReward::model::ActiveRewardMgr::getInstance()->isAllRewardGet() ? 1 : 0;
            // A query without a case reads as 0, which a caller cannot tell from a real count of
            // none, so a new query needs its own case above.
            default: return 0;
        }
    }
    // The entry may belong to a level above the one asked for, which lets the home page hint at
    // the next reward. With rows for 10 and 20, level 10 gives the entry of 10, level 12 that of
    // 20, and level 21 gives nothing. A caller must compare the entry's level with its own to know
    // whether the reward is due now.
    std::optional<Module::mainpage::controller::LevelRewardEntry> levelReward(int32_t level) override {
        const auto row = model::LevelRewardManager::getInstance()->getLevelRewardVo(level);
        if (!row) return std::nullopt;
        return Module::mainpage::controller::LevelRewardEntry{row->level, row->rewardNum};
    }
};

// The level-up prompt gives way to the level reward pop-up at a rewarded level.
class RoleAnswers : public GameBase::role::RoleRewardsAsks {
public:
    // Returns the level found and not a yes or no: a result equal to the level asked for means a
    // rewarded level, a higher one means the next reward is still ahead. LevelRewardController
    // makes the same comparison before it opens the pop-up, so the two must stay in step, or a
    // level-up could bring both windows or neither.
    std::optional<int32_t> levelRewardLevel(int32_t level) override {
        const auto row = model::LevelRewardManager::getInstance()->getLevelRewardVo(level);
        if (!row) return std::nullopt;
        return row->level;
    }
};

}  // namespace
}  // namespace Module::levelReward

// Connects the feature to the rest of the program at start-up. Each provide call puts an answer
// object behind an interface that another feature declares, so that feature can ask about rewards
// without including their classes. The answer objects have no fields of their own and read the
// singletons at each call, so creating them this early loads no table and asks the server for
// nothing.
VELMORA_FEATURE_MODULE(rewards) {
    // The answer classes sit in unnamed namespaces, so they can be named in this source file
    // alone, through the namespace around them.
    common::Seams::Seam<Module::mainpage::controller::MainpageRewardsAsks>::provide(
        std::make_shared<Module::levelReward::MainpageAnswers>());
    common::Seams::Seam<GameBase::role::RoleRewardsAsks>::provide(std::make_shared<Module::levelReward::RoleAnswers>());
    common::Seams::Seam<Module::Welfare::controller::WelfareCtrlAsks>::provide(
        std::make_shared<Module::continueLoginReward::WelfareCtrlAnswers>());
    common::Seams::Seam<Module::Welfare::module::WelfareManagerRewardsAsks>::provide(
        std::make_shared<Module::chengjiu::WelfareRewardsAnswers>());
    // Stores callbacks only; the requests inside them go out when the main screen runs its steps.
    Module::chengjiu::installMainScreenSteps();
    Module::continueLoginReward::visits::addTourStops();
    Module::activeReward::visits::addTourStops();
    common::Seams::Seam<GameBase::Login::controller::LoginRewardsAsks>::provide(
        std::make_shared<Module::chengjiu::LoginRewardsAnswers>());
}

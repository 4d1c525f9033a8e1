// The level rewards: the row of a level from an unsorted table, the 9002
// notice 4900 at rewarded and unrewarded levels, and the answers the home page
// and the level-up prompt get from the module.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/display/Sprite.h"
#include "features/rewards/Module/levelReward/controller/LevelRewardController.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/rewards/Module/levelReward/model/LevelRewardManager.h"
#include "features/rewards/Module/levelReward/view/LevelRewardView.h"
#include "mainscreen/GameBase/role/RoleRewardsAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRewardsAsks.h"
#include "tests/features/rewards/support/RewardsEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace rewardstest {
namespace {

using Module::levelReward::controller::LevelRewardController;
using Module::levelReward::model::LevelRewardManager;

// Each test here plays the player's level through the global Config::AccountInfo::level and then
// sends a 9002 notice or asks the model, so the level has to be set before the notice goes in.
// SetUp puts a three-row table in place. The controller and the manager are reached through
// getInstance.
class LevelRewards : public RewardsEnv {
protected:
    void SetUp() override {
        RewardsEnv::SetUp();
        if (!ready()) return;
        // The rows stand in the order 20, 10, 30, so a lookup that took the first row at or above
        // the asked level would answer 20 for level 1. Only a search for the lowest matching level
        // gives 10.
        table(LevelRewardManager::TABLE, R"(<item id="2" level="20" rewardType="gem" rewardNum="200"/>)"
                                         R"(<item id="1" level="10" rewardNum="100"/>)"
                                         R"(<item id="3" level="30" rewardNum="300"/>)");
    }
    void TearDown() override {
        // The level is a static shared by the whole test process, so it goes back to 0 before the
        // next test sets its own.
        Config::AccountInfo::level = 0;
        RewardsEnv::TearDown();
    }
};

// The model rounds up: level 15 lies between the rows 10 and 20 and gets 20, while 31 is above the
// highest row and gets a null pointer. Callers have to test for null before they read the row.
TEST_F(LevelRewards, ALevelGetsItsOwnRowElseTheNextOneAbove) {
    struct Case {
        int32_t level;
        std::optional<int32_t> rowLevel;
    };
    auto model = LevelRewardManager::getInstance();
    for (const auto& c : std::vector<Case>{{1, 10}, {10, 10}, {15, 20}, {20, 20}, {30, 30}, {31, std::nullopt}}) {
        SCOPED_TRACE(c.level);
        const auto row = model->getLevelRewardVo(c.level);
        // Presence is compared first and stops the test on a mismatch, so the dereference of
        // rowLevel below happens only when it holds a value.
        ASSERT_EQ(row != nullptr, c.rowLevel.has_value());
        if (row) { EXPECT_EQ(row->level, *c.rowLevel); }
    }
    EXPECT_EQ(model->getLevelRewardVo(20)->rewardType, "gem");
    EXPECT_EQ(model->getLevelRewardVo(20)->rewardNum, 200);
}

// A found row is not enough to open the pop-up. For level 15 the model returns the row of level
// 20, so the row's level must also equal the player's, or the pop-up would announce a reward not
// yet reached.
TEST_F(LevelRewards, TheNoticeOpensThePopUpOnlyAtARewardedLevel) {
    auto ctrl = LevelRewardController::getInstance();
    Config::AccountInfo::level = 15;
    ASSERT_TRUE(notice(4900));
    EXPECT_EQ(ctrl->levelRewardView(), nullptr) << "level 15 has no row of its own";
    Config::AccountInfo::level = 20;
    // Level 20 is rewarded, so the code is the one thing that keeps the pop-up shut here. The same
    // level with 4900 opens it two lines on.
    ASSERT_TRUE(notice(903));
    EXPECT_EQ(ctrl->levelRewardView(), nullptr) << "another code";
    ASSERT_TRUE(notice(4900));
    auto view = ctrl->levelRewardView();
    ASSERT_NE(view, nullptr);
    // The view exists at once, but it pops up only after the loop has run. The labels are read
    // after this wait because they live in the built skin.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return view->isPop(); })) << "on the tips layer once built";
    EXPECT_EQ(textOf(view->skin().get(), "_N_label_title"), "level 20");
    EXPECT_EQ(textOf(view->skin().get(), "_N_label_num"), "200");
    view->btnClickHandler();
    EXPECT_FALSE(view->isPop());
    Config::AccountInfo::level = 30;
    ASSERT_TRUE(notice(4900));
    EXPECT_EQ(ctrl->levelRewardView(), view) << "made once and kept";
    // No loop wait is needed the second time, since the skin is already built and the notice
    // itself pops the view up. The labels must then show level 30 rather than the texts of the
    // first opening.
    EXPECT_TRUE(view->isPop());
    EXPECT_EQ(textOf(view->skin().get(), "_N_label_title"), "level 30");
    EXPECT_EQ(textOf(view->skin().get(), "_N_label_num"), "300");
}

// A toast shown before the pop-up opens stays readable over it.
class ToastTip : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "ToastTip";
    // The data is dropped because the test compares child positions only and never reads the
    // toast's text.
    void setData(const runtime::Value&) {}
};

TEST_F(LevelRewards, ThePopUpOpensBeneathAToastShown) {
    auto ctrl = LevelRewardController::getInstance();
    common::uiComponents::manager::TipsManager::regist<ToastTip>();
    // The toast has to be up before the notice. The case under test is a pop-up that arrives later
    // and still goes below it.
    common::uiComponents::manager::TipsManager::show(ToastTip::NAME, runtime::Value("已领取"));
    const auto& toast = common::uiComponents::manager::TipsManager::instance().currTip();
    ASSERT_NE(toast, nullptr);
    Config::AccountInfo::level = 20;
    ASSERT_TRUE(notice(4900));
    auto view = ctrl->levelRewardView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return view->isPop(); }));
    auto& layer = *GameBase::LayerMgr::LayerMgr::TipsLayer;
    // Children of a layer are drawn in index order, so the lower index of the pop-up means that
    // the toast is painted over it.
    EXPECT_LT(layer.getChildIndex(view->skin().get()), layer.getChildIndex(toast.get()));
    // The tips manager is a shared instance, so the toast is taken down here rather than left for
    // the next test.
    common::uiComponents::manager::TipsManager::hide();
}

TEST_F(LevelRewards, TheButtonSummonsOnlyWithAFullLuckMeter) {
    struct Case {
        const char* name;
        int32_t curr, max;
        bool second;
        std::string caption;
        std::vector<std::string> sent;
    };
    // The 0 of 0 case guards the comparison: current equals maximum there, so a plain "current >=
    // maximum" would count the meter as full and summon before any luck has arrived.
    const std::vector<Case> cases = {
        {"luck not arrived yet", 0, 0, false, "t1668", {}},
        {"99 of 100", 99, 100, false, "t1668", {}},
        {"100 of 100", 100, 100, true, "t1669", {"1514:2"}},
    };
    Config::AccountInfo::level = 20;
    auto ctrl = LevelRewardController::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Luck is set before the notice because the same kept view is opened three times and has
        // to take the caption and the second label from the current meter at each opening.
        Module::YingLingNew::ZhaoHuan::model::YLZhaoHuanManager::getInstance()->SetLucky(c.curr, c.max);
        ASSERT_TRUE(notice(4900));
        auto view = ctrl->levelRewardView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return view->isPop(); }));
        auto* second = testsupport::namedIn(view->skin().get(), "_N_label_title2");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->visible(), c.second);
        EXPECT_EQ(textOf(view->skin().get(), "closeBtn"), c.caption);
        // Reading the frames also empties them, so whatever was sent up to here is thrown away and
        // the next read holds the click's frames alone.
        frames();
        view->btnClickHandler();
        EXPECT_EQ(frames(), c.sent);
        // The click closes the pop-up in all three cases, with or without a summon.
        EXPECT_FALSE(view->isPop());
    }
}

TEST_F(LevelRewards, AMissingTableRewardsNoLevel) {
    // This replaces the table from SetUp before the test asks for a row. Level 10 has a row of its
    // own in the normal table, so a view after the notice would mean that the old rows were used.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + LevelRewardManager::TABLE, "");
    Config::AccountInfo::level = 10;
    ASSERT_TRUE(notice(4900));
    EXPECT_EQ(LevelRewardController::getInstance()->levelRewardView(), nullptr);
}

TEST_F(LevelRewards, TheHomePageAndTheLevelUpPromptAskTheTable) {
    // The home page and the level-up prompt reach the table through these seam interfaces and not
    // through the manager, so the round-up rule is checked once more on each path: 12 gives 20 and
    // 21 gives 30.
    auto& page = common::Seams::Seam<Module::mainpage::controller::MainpageRewardsAsks>::ask();
    const auto next = page.levelReward(12);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->level, 20);
    EXPECT_EQ(next->rewardNum, 200);
    EXPECT_FALSE(page.levelReward(31).has_value());
    auto& role = common::Seams::Seam<GameBase::role::RoleRewardsAsks>::ask();
    EXPECT_EQ(role.levelRewardLevel(20), std::optional<int32_t>(20));
    EXPECT_EQ(role.levelRewardLevel(21), std::optional<int32_t>(30));
    EXPECT_EQ(role.levelRewardLevel(40), std::nullopt);
}

}  // namespace
}  // namespace rewardstest

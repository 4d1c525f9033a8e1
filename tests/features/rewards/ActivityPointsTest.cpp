// Activity points: the mission table merged with 601, the chest list of 602
// (kept from the first list, states only afterwards), totals, badge counts and
// the home page's answers, the channel's missions, the 603 frame, and the page
// with its chests in their states, its sorted rows and their links.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"
#include "features/rewards/Module/activeReward/model/ActiveRewardMgr.h"
#include "features/rewards/Module/activeReward/view/ActiveRewardItem.h"
#include "features/rewards/Module/activeReward/view/ActiveRewardItemList.h"
#include "features/rewards/Module/activeReward/view/ActiveRewardView.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "mainscreen/Module/mainpage/controller/MainpageRewardsAsks.h"
#include "net/Socket/activeReward/SCMD602Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/rewards/support/ScheduleEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace rewardstest {
namespace {

using Module::activeReward::controller::ActiveRewardCtr;
using Module::activeReward::model::ActiveRewardMgr;
using Module::activeReward::view::ActiveRewardItem;
using Module::mainpage::controller::MainpageQuery;
using Strings = std::vector<std::string>;
using GameBase::platform::PlatformSDK;
using GameBase::role::view::UpgradeTip;

// Two chest items that differ in showType in the item table: 1 for the box and 0 for the plain
// one. That decides whether a tap on the chest asks for its contents.
constexpr int32_t CHEST_BOX = 701, CHEST_PLAIN = 702;

// One mission of a 601, in wire order: id, points earned, times done, times needed.
struct Progress {
    int32_t id, points, done, times;
};
// One chest of a 602, in wire order: points needed, item id, amount, and the state, where 1 means
// taken.
struct ChestRow {
    int32_t need, bag, goods, status;
};

// Body of a 601: a 16-bit count, then four single bytes for each mission.
Wire missions(const std::vector<Progress>& list) {
    Wire w;
    w.i16(static_cast<int32_t>(list.size()));
    for (const auto& p : list) w.i8(p.id).i8(p.points).i8(p.done).i8(p.times);
    return w;
}

// Body of a 602. The item id takes two bytes, while threshold, amount and state take one each, so
// 150 or 200 here sets the top bit of its byte.
Wire chests(const std::vector<ChestRow>& list) {
    Wire w;
    w.i16(static_cast<int32_t>(list.size()));
    for (const auto& c : list) w.i8(c.need).i16(c.bag).i8(c.goods).i8(c.status);
    return w;
}

// Sets up tables, channel and rating flag for the tests of the model, and is also the base of the
// page's fixture. Channel and flags are static, so they have to be put back after each test.
class ActivityPoints : public ScheduleEnv {
protected:
    void SetUp() override {
        ScheduleEnv::SetUp();
        if (!ready()) return;
        // Kept so that TearDown can restore the channel for whatever runs next in the process.
        savedChannel = PlatformSDK::PLATFORM_NAME;
        // On channel 7 the missions 13 and 14 are left out, so tests that change nothing see only
        // 1, 2 and 3.
        PlatformSDK::PLATFORM_NAME = 7;
        UpgradeTip::hasCommented = false;
        // Id 2 comes twice, and its later row, with 30 points and sortKey 2, is the one that
        // counts. The sort keys run against the ids: 3, 2, 1.
        table(ActiveRewardMgr::TABLE,
              R"(<item id="1" contenStr="Win a battle" allActivePoints="10" link="45" sortKey="3"/>)"
              R"(<item id="2" contenStr="old" allActivePoints="1" sortKey="9"/>)"
              R"(<item id="3" contenStr="Visit the market" allActivePoints="20" link="9999" sortKey="1"/>)"
              R"(<item id="13" contenStr="Rate the game" allActivePoints="5" link="179" sortKey="5"/>)"
              R"(<item id="14" contenStr="Channel mission" allActivePoints="5" sortKey="6"/>)"
              R"(<item id="2" contenStr="Summon a hero" allActivePoints="30" link="45" sortKey="2"/>)");
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "main_role_index.xml", "<root/>");
        // The 20 of item 98 is the level named when the rating link refuses a player whose level
        // is too low.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                     R"(<sys><item id="98" value="20"/><item id="182" value="40"/></sys>)");
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                     amf3Table({runtime::Value::object({{"id", CHEST_BOX}, {"name", "Box"}, {"showType", 1}}),
                                runtime::Value::object({{"id", CHEST_PLAIN}, {"name", "Chest"}, {"showType", 0}})}));
        // Fetched only after the files are written, because the tests read missions without any
        // loading step of their own.
        ctrl = ActiveRewardCtr::getInstance();
        model = ActiveRewardMgr::getInstance();
        frames();
    }
    void TearDown() override {
        // Goes first, so that nothing sent while the page is disposed of reaches a test's
        // listener.
        mSubs.clear();
        PlatformSDK::PLATFORM_NAME = savedChannel;
        UpgradeTip::hasCommented = false;
        UpgradeTip::showCommentAlert = false;
        Config::AccountInfo::level = 0;
        // ctrl is null when SetUp gave up early because the environment was not ready.
        if (ctrl) ctrl->disposeViewResource();
        // Lets go of both objects before the base class tears down, so this fixture does not keep
        // them alive beyond that.
        ctrl.reset();
        model.reset();
        ScheduleEnv::TearDown();
    }
    // Ids in the model's order, which is not the page's: sorting by state and sort key shows only
    // in the page's rows.
    Strings listed() const {
        Strings out;
        for (const auto& m : model->getActivities()) out.push_back(std::to_string(m->id));
        return out;
    }
    // Asks as the home page does, through the seam, so its registration is tested along with the
    // number.
    static double home(MainpageQuery query) {
        return common::Seams::Seam<Module::mainpage::controller::MainpageRewardsAsks>::ask().count(query);
    }

    int32_t savedChannel = 0;
    std::shared_ptr<ActiveRewardCtr> ctrl;
    std::shared_ptr<ActiveRewardMgr> model;
    runtime::Subscriptions mSubs;
};

TEST_F(ActivityPoints, ProgressFillsTheMissionsOfTheTable) {
    auto two = model->mission(2);
    // The pointer is kept across the 601 below, which also shows that progress is written into the
    // existing mission and not into a new object.
    ASSERT_TRUE(two);
    EXPECT_EQ(two->contenStr, "Summon a hero") << "the later row of an id";
    EXPECT_EQ(two->allActivePoints, 30);
    EXPECT_EQ(std::make_tuple(two->hashFinishTimes, two->missionTimes, two->status), std::make_tuple(0, 0, 0))
        << "nothing reported yet";

    // Mission 2 is done 5 of 5 times and gets status 1, while 1 with 2 of 3 stays at 0. Id 99 has
    // no table row, and its 50 points must not turn up in any total.
    ASSERT_TRUE(serverSendsBytes(601, missions({{1, 10, 2, 3}, {2, 20, 5, 5}, {99, 50, 1, 1}, {13, 5, 1, 1}}).bytes));
    EXPECT_EQ(std::make_tuple(model->mission(1)->activePoints, model->mission(1)->status), std::make_tuple(10, 0));
    EXPECT_EQ(std::make_tuple(two->activePoints, two->hashFinishTimes, two->status), std::make_tuple(20, 5, 1));
    EXPECT_EQ(model->mission(3)->activePoints, 0) << "not named, unchanged";

    struct Case {
        int32_t channel;
        bool rated;
        Strings missions;
        int32_t total;
    };
    // Totals add the points reported for the listed missions, not the table's maximum: 10 + 20 =
    // 30 on channel 7. Channel 14 also lists 13 with its 5, giving 35, until the player has rated
    // and 13 drops out. Nothing is sent between the cases, so list and total have to follow the
    // two static values on each call.
    for (const auto& c : std::vector<Case>{{7, false, {"1", "2", "3"}, 30},
                                           {14, false, {"1", "2", "3", "13", "14"}, 35},
                                           {14, true, {"1", "2", "3", "14"}, 30}}) {
        SCOPED_TRACE(c.channel * 10 + c.rated);
        PlatformSDK::PLATFORM_NAME = c.channel;
        UpgradeTip::hasCommented = c.rated;
        EXPECT_EQ(listed(), c.missions);
        EXPECT_EQ(model->getActiveCount(), c.total);
        EXPECT_EQ(model->currentActive(), c.total);
    }
}

TEST_F(ActivityPoints, TheFirstChestListIsKeptAndLaterOnesOnlyChangeStates) {
    // Before any 602 there is no list. That must not read as "all taken", although no unclaimed
    // chest is known.
    EXPECT_EQ(model->getActiveCanGetNum(), 0);
    EXPECT_FALSE(model->isAllRewardGet());
    EXPECT_EQ(home(MainpageQuery::ActiveRewardCanGet), 0);
    // 40 + 20 = 60 points, exactly the second threshold, which tests that reaching it is enough.
    ASSERT_TRUE(serverSendsBytes(601, missions({{1, 40, 3, 3}, {2, 20, 1, 2}}).bytes));
    ASSERT_TRUE(
        serverSendsBytes(602, chests({{30, CHEST_BOX, 1, 1}, {60, CHEST_PLAIN, 2, 0}, {90, CHEST_BOX, 3, 0}}).bytes));
    // Threshold and state of each chest in stored order, so one comparison shows additions, losses
    // and changed states.
    auto needs = [&] {
        std::string out;
        for (const auto& c : *model->rewardBgInfos())
            out += std::to_string(c->a_needPoints->value) + ":" + std::to_string(c->c_bagStatus->value) + " ";
        return out;
    };
    EXPECT_EQ(needs(), "30:1 60:0 90:0 ");
    EXPECT_EQ(model->getActiveCanGetNum(), 1) << "60 points reach the chest of 60";
    EXPECT_EQ(home(MainpageQuery::ActiveRewardCanGet), 1);
    EXPECT_EQ(home(MainpageQuery::ActiveRewardAllGot), 0);
    EXPECT_EQ(common::Seams::Seam<Module::Welfare::module::WelfareManagerRewardsAsks>::ask().activeChestsCanGet(), 1);

    // Chest 60 comes with another item and an amount of 9, to show that a later list changes
    // neither. 120 is not in the first list, and 30 and 90 are left out of this one.
    ASSERT_TRUE(serverSendsBytes(602, chests({{60, CHEST_BOX, 9, 1}, {120, CHEST_BOX, 1, 0}}).bytes));
    EXPECT_EQ(needs(), "30:1 60:1 90:0 ") << "a new threshold is ignored, a missing chest keeps its state";
    EXPECT_EQ((*model->rewardBgInfos())[1]->b_goodsNum->value, 2) << "only the state is taken";
    ASSERT_TRUE(serverSendsBytes(602, {}));
    EXPECT_EQ(needs(), "30:1 60:1 90:0 ") << "a reply without a list";
    // The last open chest is taken, so the number to claim falls to 0 and the home page's "all
    // got" answer turns to 1.
    ASSERT_TRUE(serverSendsBytes(602, chests({{90, CHEST_BOX, 3, 1}}).bytes));
    EXPECT_TRUE(model->isAllRewardGet());
    EXPECT_EQ(home(MainpageQuery::ActiveRewardAllGot), 1);
    EXPECT_EQ(model->getActiveCanGetNum(), 0);
}

// Thresholds and amounts travel in one byte each; past 127 they once read
// negative, so every chest counted as reached.
TEST_F(ActivityPoints, ThresholdsAndAmountsPast127ReadUnsigned) {
    // 100 + 50 = 150 points, although each mission's share fits a signed byte.
    ASSERT_TRUE(serverSendsBytes(601, missions({{1, 100, 3, 3}, {2, 50, 1, 2}}).bytes));
    // As signed bytes 150 would be -106 and 200 would be -56, both below any total of points.
    ASSERT_TRUE(serverSendsBytes(602, chests({{150, CHEST_BOX, 200, 0}, {200, CHEST_PLAIN, 1, 0}}).bytes));
    // The reference can be held across the next 602, because a later list changes the kept chests
    // and does not replace them.
    const auto& kept = *model->rewardBgInfos();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->needPoints(), 150);
    EXPECT_EQ(kept[0]->goodsNum(), 200);
    EXPECT_EQ(kept[1]->needPoints(), 200);
    EXPECT_EQ(model->getActiveCanGetNum(), 1) << "150 points reach the chest of 150, not that of 200";
    // If the stored and the received threshold were read differently, 200 would match no chest and
    // the state would stay 0.
    ASSERT_TRUE(serverSendsBytes(602, chests({{200, CHEST_PLAIN, 1, 1}}).bytes));
    EXPECT_EQ(kept[1]->c_bagStatus->value, 1) << "a state finds its chest by the unsigned threshold";
}

TEST_F(ActivityPoints, AnEmptyFirstListStaysAndTheNextAccountStartsAfresh) {
    // An empty list is still a first list. The model tells it from no list at all, so the chest
    // sent next counts as a new threshold and is ignored.
    ASSERT_TRUE(serverSendsBytes(602, chests({}).bytes));
    ASSERT_TRUE(serverSendsBytes(602, chests({{30, CHEST_BOX, 1, 0}}).bytes));
    EXPECT_TRUE(model->rewardBgInfos()->empty());
    EXPECT_TRUE(model->isAllRewardGet()) << "no chest is left unclaimed";

    // Logout ends the account's models: the next first list is kept whole.
    ctrl->disposeViewResource();
    // The fixture's own pointers go first; otherwise the old objects would live on after the
    // registry has ended them.
    ctrl.reset();
    model.reset();
    ::common::SingletonRegistry::endAll(::common::Lifetime::Account);
    model = ActiveRewardMgr::getInstance();
    ctrl = ActiveRewardCtr::getInstance();
    // Null again and not merely empty, which is what lets the next 602 count as the first.
    EXPECT_FALSE(model->rewardBgInfos());
    ASSERT_TRUE(serverSendsBytes(602, chests({{30, CHEST_BOX, 1, 0}}).bytes));
    EXPECT_EQ(model->rewardBgInfos()->size(), 1u);
}

// The 603 carries the threshold of the chest as its only value, since a chest is known by its
// points and not by its place in the row.
TEST_F(ActivityPoints, RequestsGoOutAsTheirFrames) {
    ctrl->toGetActiveList();
    ctrl->toGetRewardBagList();
    ctrl->toGetReward(60);
    ctrl->toGetReward(120);
    EXPECT_EQ(frames(), (Strings{"601:", "602:", "603:60", "603:120"}));
}

// Adds the opened page to the fixture above. A test may send its 602 before open() to find the
// chests in place, or send messages afterwards to see the page redraw.
class ActivityPage : public ActivityPoints {
protected:
    void open() {
        ::common::Events::GameDispatcher::sendNotify("evt_show_ui_320");
        page = ctrl->page();
        ASSERT_TRUE(page);
        // Each turn also moves engine time on by 0.05 seconds, since waiting on the loop alone
        // would not advance anything that runs on the engine's clock.
        ASSERT_TRUE(testsupport::runLoopUntil([&] {
            engine().advanceTime(0.05);
            return page->skin() != nullptr;
        }));
        // Half a second more for the page to come in; the progress request and isActive() are
        // checked only after that.
        engine().advanceTime(0.5);
        // The rating state, asked at construction; the progress, asked as the page comes in.
        EXPECT_EQ(frames(), (Strings{"4206:0", "601:"}));
        ASSERT_TRUE(page->isActive());
    }
    // Picks out the row cells from the list's container. The order of children need not be the
    // order on screen, so they are sorted by y. The pointers belong to the list and should be
    // fetched again after it changes.
    std::vector<ActiveRewardItem*> rows() {
        std::vector<ActiveRewardItem*> out;
        auto* box = page->list()->spItemsContainer();
        for (int32_t i = 0; i < box->numChildren(); ++i)
            if (auto* cell = dynamic_cast<ActiveRewardItem*>(box->getChildAt(i))) out.push_back(cell);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return out;
    }
    bool rowsBuilt(size_t n) {
        return testsupport::runLoopUntil([&] {
            engine().advanceTime(0.1);
            auto all = rows();
            // Asks for at least n rows because all_of is true for an empty list and would pass
            // before any row exists.
            return all.size() >= n && std::all_of(all.begin(), all.end(), [](auto* r) { return r->skin() != nullptr; });
        });
    }
    // Chests are numbered from 1, so the first one on the page is "item_good_1".
    engine::display::DisplayObject* bag(int i) {
        return testsupport::namedIn(page->skin().get(), "item_good_" + std::to_string(i));
    }
    // A child that is not there counts as hidden, so an expected false does not prove that the
    // name exists.
    static bool shown(engine::display::DisplayObject* root, const char* name) {
        auto* kid = testsupport::namedIn(root, name);
        return kid && kid->visible();
    }

    std::shared_ptr<Module::activeReward::view::ActiveRewardView> page;
};

TEST_F(ActivityPage, ChestsShowTheirStatesAndClaimOnTheirButton) {
    // Five chests for a page that shows four. At 40 points the first is taken, the second is
    // reached exactly and the others are still ahead.
    ASSERT_TRUE(serverSendsBytes(602, chests({{30, CHEST_BOX, 1, 1},
                                              {40, CHEST_PLAIN, 2, 0},
                                              {50, CHEST_BOX, 3, 0},
                                              {90, CHEST_BOX, 4, 0},
                                              {100, CHEST_BOX, 5, 0}})
                                          .bytes));
    open();
    ASSERT_TRUE(serverSendsBytes(601, missions({{1, 40, 3, 3}}).bytes));
    EXPECT_EQ(textOf(page->skin().get(), "_N_Lbl_hydsz"), "40");
    EXPECT_EQ(textOf(page->skin().get(), "_N_Lbl_dqhyd"), "t1374");
    struct Case {
        int chest;
        bool button, note;
        std::string text, number;
    };
    // A taken chest shows a fixed note, a reached one its button and shine, and one still ahead
    // its threshold in front of the text, as in "50t833". The number is the amount from the 602.
    for (const auto& c : std::vector<Case>{{1, false, true, "t834", "1"},
                                           {2, true, false, "", "2"},
                                           {3, false, true, "50t833", "3"},
                                           {4, false, true, "90t833", "4"}}) {
        SCOPED_TRACE(c.chest);
        auto* chest = bag(c.chest);
        ASSERT_TRUE(chest);
        EXPECT_EQ(shown(chest, "_N_btn_lq"), c.button);
        EXPECT_EQ(shown(chest, "_N_canvas_shine"), c.button);
        EXPECT_EQ(shown(chest, "_N_Lbl_hydxq_2"), c.note);
        if (c.note) { EXPECT_EQ(textOf(chest, "_N_Lbl_hydxq_2"), c.text); }
        EXPECT_EQ(textOf(chest, "_N_label_num"), c.number);
    }
    page->updateRewardBagStatus();  // a redraw adds no second listener
    // Two listeners on the button would show up here as two 603 frames.
    tap(testsupport::namedIn(bag(2), "_N_btn_lq"));
    EXPECT_EQ(frames(), Strings{"603:40"});
    tap(testsupport::namedIn(bag(2), "_N_bte_bxbg_4"));
    EXPECT_TRUE(frames().empty()) << "a chest item without contents to show";
    // The request holds the item id as two bytes, high byte first: 2 * 256 + 189 = 701, the box.
    tap(testsupport::namedIn(bag(1), "_N_bte_bxbg_4"));
    EXPECT_EQ(frames(), Strings{"1298:2 189 0"}) << "the box's contents";
    // The fifth chest is in the model but has no place on the page, so looking it up by name gives
    // null.
    EXPECT_EQ(page->getBagInfoByName("item_good_5"), nullptr);
}

TEST_F(ActivityPage, RowsGoUnfinishedFirstAndOpenTheirWindows) {
    open();
    // 2 is finished with 1 of 1, the other two are not.
    ASSERT_TRUE(serverSendsBytes(601, missions({{1, 10, 2, 3}, {2, 30, 1, 1}, {3, 0, 0, 4}}).bytes));
    ASSERT_TRUE(rowsBuilt(3));
    struct Row {
        int32_t id;
        std::string progress;
        bool tick;
        std::string points;
    };
    // Unfinished rows come first, by sort key: 3 with key 1, then 1 with key 3. The finished 2
    // goes last, although its key 2 lies between them. The points come from the table, so 3 shows
    // 20 while 0 has been earned.
    const std::vector<Row> expected = {{3, "0/4", false, "20"}, {1, "2/3", false, "10"}, {2, "", true, "30"}};
    auto all = rows();
    ASSERT_EQ(all.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->vo()->id, expected[i].id);
        EXPECT_EQ(shown(all[i]->skin().get(), "_N_Lbl_wcd"), !expected[i].tick);
        if (!expected[i].tick) { EXPECT_EQ(textOf(all[i]->skin().get(), "_N_Lbl_wcd"), expected[i].progress); }
        EXPECT_EQ(shown(all[i]->skin().get(), "_N_cav_goubg"), expected[i].tick);
        EXPECT_EQ(textOf(all[i]->skin().get(), "_N_Lbl_hydhd"), expected[i].points);
    }

    Strings opened;
    // Both events are watched, so a row that opened the wrong window would show up under the other
    // name.
    for (const char* type : {"evt_show_content_6", "evt_show_content_0"})
        mSubs += ::common::Events::GameDispatcher::addNotify(
            type, runtime::Listener([&opened, type](::common::Events::ParamEvent* e) {
                opened.push_back(std::string(type) + " " + e->param.toString());
            }));
    // Second row first: mission 1 with link 45, then mission 3 with link 9999. The link number
    // travels as the event's parameter.
    tap(all[1]);
    tap(all[0]);
    EXPECT_EQ(opened, (Strings{"evt_show_content_6 45", "evt_show_content_0 9999"}));
}

TEST_F(ActivityPage, TheRatingLinkByChannelAndLevel) {
    open();
    // A copy of mission 13, so the row has a configuration of its own. It is needed because
    // channel 7, on which the page is opened, does not list this mission.
    auto rate = std::make_shared<Module::activeReward::vo::ActiveRewardContentCfg>(*model->mission(13));
    ActiveRewardItem row(rate);
    struct Case {
        int32_t channel;
        bool rated;
        int32_t level;
        std::string tip;
        Strings frames;
    };
    // The channel is checked first, then the rating, then the level. Level 10 is refused with
    // t1266, 20, t1267; level 20 is already enough and sends the request, as does 50.
    for (const auto& c : std::vector<Case>{{7, false, 30, "WarnTip: t508", {}},
                                           {14, true, 30, "", {}},
                                           {14, false, 10, "WarnTip: t126620t1267", {}},
                                           {14, false, 20, "", {"4206:0"}},
                                           {14, false, 50, "", {"4206:0"}}}) {
        SCOPED_TRACE(c.channel * 1000 + c.level);
        PlatformSDK::PLATFORM_NAME = c.channel;
        UpgradeTip::hasCommented = c.rated;
        // Static and set by the handler, so it has to be cleared or a later case would see the
        // value of an earlier one.
        UpgradeTip::showCommentAlert = false;
        Config::AccountInfo::level = c.level;
        clearTip();
        row.bTouchHandler();
        EXPECT_EQ(tip(), c.tip);
        EXPECT_EQ(frames(), c.frames);
        // The flag does not depend on the level: at level 10 it is set even though the tap ends in
        // a refusal.
        EXPECT_EQ(UpgradeTip::showCommentAlert, c.channel == 14 && !c.rated);
    }
}

}  // namespace
}  // namespace rewardstest

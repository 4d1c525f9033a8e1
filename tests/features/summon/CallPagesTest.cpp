// The summon event's pages built from the sample bundle's layouts and reward
// table: the event page's rows and claim buttons, the ranking page's top ten
// and own entry, the entry on the summon page, and the shared countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/text/TextField.h"
#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/vo/YLCallActivityCfgVo.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/CallCountdown.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityItem.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityView.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/entey/YLCallActivityEntry.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankItem.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankList.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/common/uiComponents/Scale9Button.h"

// Declares the summon installer that the claim button test calls, so that a server notice can
// travel to the model and from there to the open page.
VELMORA_FEATURE_MODULE_DECLARATION(summon);

namespace {

using namespace Module::YingLingNew::CallActivity;
using engine::display::DisplayObject;
using Ctrl = controller::YLCallActivityCtrl;
using Manager = model::YLCallActivityManager;
using testsupport::runLoopUntil;

constexpr int32_t PLAYER = 7;
// In seconds, like the activities' start and end moments. The server clock is set in milliseconds,
// hence the factor 1000 in SetUp.
constexpr double NOW_S = 1'700'000'000;

// One line of a ranking reply. The fields that the tests do not vary, such as guild and level, are
// filled in by ranking().
struct Entry {
    int32_t rank;
    int32_t user;
    std::string name;
    int32_t value = 0;
};

// Builds a reply as the model receives it, with the entries in the order given. That order
// matters: the model looks for the own record in the last place, so a test adds the player at the
// end to have one.
std::shared_ptr<Socket::rankCmd::SCMD1306> ranking(int32_t kind, const std::vector<Entry>& entries) {
    auto m = std::make_shared<Socket::rankCmd::SCMD1306>();
    m->a_type = Socket::Int16(kind);
    // Not taken, so a test that wants a taken reward has to get there by a notice or a call to the
    // model.
    m->b_hasGetReward = Socket::Int8(0);
    m->c_rankList.clear();
    for (const auto& e : entries) {
        auto node = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        node->a_rank = Socket::Int16(e.rank);
        node->b_userId = Socket::Int32(e.user);
        node->c_userName = e.name;
        node->d_guildName = "Oaks";
        node->e_userLv = Socket::Int16(30);
        node->f_headPicID = Socket::Int16(2);
        node->g_specialVal = Socket::Int32(e.value);
        m->c_rankList.push_back(node);
    }
    return m;
}

// Builds real pages on a stage and feeds them from the model's shared instance. A test normally
// hands its reply to the model first and then calls open(), as that refreshes the lists from what
// the model holds at that moment. Requests are read back from session, and attempts to open
// another page from opened.
class CallPages : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x202838;
        w.tips = {"WarnTip"};
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // The id matches PLAYER, which is how entries are recognised as the player's own. Name and
        // level are what the ranking page falls back on when there is no own entry.
        Config::AccountInfo::id = PLAYER;
        Config::AccountInfo::nickName = "Ann";
        Config::AccountInfo::level = 12;
        Config::AccountInfo::headIcon = 3;
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000);
        ASSERT_TRUE(session.connect());
        auto& registry = *Module::Welfare::module::WelfareManager::getInstance();
        // Activity 48 ends after 49 on purpose: a page that took the earliest end instead of the
        // first activity's would show a different moment. Both began a minute ago, and 50 is left
        // out, so its page has no running activity.
        registry.addHDNotice(48, NOW_S + 3 * 86400, NOW_S - 60, false, false);
        registry.addHDNotice(49, NOW_S + 2 * 86400 + 3661, NOW_S - 60, false, false);
        // Records the key of a page that a button asks for, so a tap can be checked without that
        // page being built.
        bus += ::common::Events::GameDispatcher::addNotify(
            "evt_show_content_55",
            runtime::Listener([this](::common::Events::ParamEvent* e) { opened.push_back(e->param.toInt()); }));
    }
    void TearDown() override {
        // The listener captures this fixture and goes first. The pages then leave the stage before
        // they are disposed, while the base fixture still stands.
        bus.clear();
        for (auto& page : pages) {
            page->removeFromParent(false);
            page->dispose();
        }
        pages.clear();
        FeatureStage::TearDown();
    }
    // Takes a page through the steps of being shown, by hand: wait for the skin, leave the pool,
    // join the stage, become active, fill the list. The key matters for the ranking page alone.
    template <class Page>
    std::shared_ptr<Page> open(int32_t key = 0) {
        auto page = std::make_shared<Page>();
        // Kept here so that TearDown disposes the page even when a check in the test fails early.
        pages.push_back(page);
        // The skin arrives some frames after construction, so time is advanced until it is there.
        // The steps below and the lookups by name need the built layout.
        EXPECT_TRUE(runLoopUntil([&] {
            engine().advanceTime(0.05);
            return page->skin() != nullptr;
        }));
        // The key is set before the page is taken into use, since it selects the ranking that is
        // shown.
        if constexpr (std::is_same_v<Page, view::rank::YLCallRankView>) page->setPageKey(key);
        page->OnGetFromPool();
        stage().addChild(page);
        page->onActive();
        page->updateList();
        return page;
    }
    // Returns raw pointers into the page's list, valid as long as the page keeps those cells.
    // Tests fetch them again after the list has changed.
    template <class Cell>
    std::vector<Cell*> cells(DisplayObject* page, size_t count) {
        return testsupport::cellsOnceBuilt<Cell>(engine(), page, count);
    }
    static std::string text(DisplayObject* root, const std::string& name) {
        auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
        return field ? field->text() : "<none>";
    }
    // "on", "off" (grey, untouchable) or "hidden".
    static std::string claimState(view::activity::YLCallActivityItem* row) {
        auto* button = row->claimButton();
        if (!button || !button->visible()) return "hidden";
        // Touch and colour have to agree. A button that is touchable but grey, or the reverse,
        // comes out as "mixed" and fails any comparison with the three proper states.
        const bool on = button->touchable() && button->fontColor() == view::activity::YLCallActivityItem::ON_COLOR;
        const bool off = !button->touchable() && button->fontColor() == view::activity::YLCallActivityItem::OFF_COLOR;
        return on ? "on" : off ? "off" : "mixed";
    }

    testsupport::ServerSession session;
    std::vector<std::shared_ptr<GameBase::Main::view::ContentView>> pages;
    runtime::Subscriptions bus;
    std::vector<int32_t> opened;
};

// The player is sent twice at rank 2: the last entry becomes the own record and the one before it
// stays in the list, as the server sends it for a player within the top ten. With rank 2 the band
// 2-5 can be claimed and the band 1-1 cannot. The test then follows a claim from the tap through
// the request and the notice to the button turning grey.
TEST_F(CallPages, ClaimButtonsFollowTheBandsUntilTheRewardIsTaken) {
    velmora::features::install_summon();
    Module::sysTips::SysController::getInstance();
    // The winner's name is shown as sent, marks and all.
    Manager::instance()->handler1306(ranking(9, {{1, 20, "#20xff0000#Marla"}, {2, PLAYER, "Ann"}, {2, PLAYER, "Ann"}}));
    auto page = open<view::activity::YLCallActivityView>();
    auto rows = cells<view::activity::YLCallActivityItem>(page.get(), 4);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<int32_t> ids;
    for (auto* row : rows) ids.push_back(row->data()->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4}));  // rows of 48 and 49, each once
    EXPECT_EQ(claimState(rows[0]), "off");               // band 1-1, the player is second
    EXPECT_EQ(claimState(rows[1]), "on");                // band 2-5
    EXPECT_EQ(claimState(rows[2]), "hidden");
    // The name shown is that of the first entry in the ranking, although this row's band starts at
    // rank 2.
    EXPECT_EQ(text(rows[1], "_N_lbl_name"), "#20xff0000#Marla");
    EXPECT_EQ(text(rows[1], "_N_lbl_hdz"), "获胜者：");
    // This row has no claim to make and offers the way to the ranking instead.
    EXPECT_TRUE(rows[2]->rankButton()->visible());
    // The end of activity 48, three days ahead, although 49 ends almost a day sooner.
    EXPECT_EQ(page->countdown().end(), NOW_S + 3 * 86400);

    // Drops what was sent before, so that the single frame expected below is the claim's.
    session.takeSent();
    tap(rows[1]->claimButton());
    tap(rows[2]->rankButton());
    // The ranking button asks for page 351 and sends nothing by itself; the one frame comes from
    // the claim button.
    EXPECT_EQ(opened, (std::vector<int32_t>{351}));
    auto frames = session.takeSent();
    ASSERT_EQ(frames.size(), 1u);
    // The claim goes out as id 0x051E, which is 1310, with kind 9. The button changes when the
    // server's notice arrives.
    EXPECT_EQ(frames[0].frame, (std::vector<uint8_t>{0, 4, 0x05, 0x1E, 0, 9}));
    auto notice = std::make_shared<Socket::sysCmd::SCMD9002>();
    notice->a_ErrCode = Socket::Int16(4801);
    notice->b_Content = "";
    ASSERT_TRUE(session.serverSends(9002, notice));
    // The notice changes the model and with it the list, so the cells are looked up afresh instead
    // of trusting the old pointers.
    rows = cells<view::activity::YLCallActivityItem>(page.get(), 4);
    ASSERT_EQ(rows.size(), 4u);
    // The rank still fits the band; the button is off because the reward is now taken.
    EXPECT_EQ(claimState(rows[1]), "off");
    shoot("call_event_page", 40);
}

TEST_F(CallPages, RankingsShowTheTopTenAndTheOwnEntry) {
    // The player comes last at rank 14 and is split off as the own record. Three entries remain,
    // and seven placeholders bring the list to ten, so the fourth visible row is already a
    // placeholder.
    Manager::instance()->handler1306(
        ranking(6, {{1, 20, "Bo", 9}, {2, 21, "#20xff0000#Cy", 8}, {3, 22, "Di", 7}, {14, PLAYER, "Ann", 3}}));
    auto page = open<view::rank::YLCallRankView>(351);
    // The list draws the rows near its view: the first four of the ten.
    auto rows = cells<view::rank::YLCallRankItem>(page->list(), 4);
    ASSERT_GE(rows.size(), 4u);
    ASSERT_EQ(Manager::instance()->getListByType(6)->size(), 10u);
    EXPECT_EQ(Manager::instance()->getListByType(6)->back()->a_rank->value, 10);
    struct Row {
        std::string rank, name, level, value, guild;
    };
    // Names appear with their marks unchanged. A placeholder keeps its rank number but shows
    // dashes for name, level, value and guild.
    const std::vector<Row> expected{{"1", "Bo", "Lv.30", "9", "Oaks"},
                                    {"2", "#20xff0000#Cy", "Lv.30", "8", "Oaks"},
                                    {"3", "Di", "Lv.30", "7", "Oaks"},
                                    {"4", "---", "Lv.--", "-", "-"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(text(rows[i], "_N_lbl_pm_0"), e.rank) << i;
        EXPECT_EQ(text(rows[i], "_N_lbl_name_0"), e.name) << i;
        EXPECT_EQ(text(rows[i], "_N_lbl_lv"), e.level) << i;
        EXPECT_EQ(text(rows[i], "_N_lbl_sju"), e.value) << i;
        EXPECT_EQ(text(rows[i], "_N_lbl_ghmc"), e.guild) << i;
        EXPECT_EQ(text(rows[i], "_N_lbl_sjbq"), "新抽紫卡数") << i;
    }
    // The own rank appears twice, in the page's own text and in the player's row, and both must
    // come from the same record.
    EXPECT_EQ(page->myRankText(), "14");
    EXPECT_EQ(text(page->myRankItem(), "_N_lbl_pm_0"), "14");
    EXPECT_EQ(text(page->myRankItem(), "_N_lbl_sju"), "3");
    shoot("call_rank_page", 40);
    // A ranked player without a guild: no guild caption standing alone.
    auto loner = ranking(6, {{5, 25, "Ed", 2}})->c_rankList.front();
    // The row is updated directly, without a reply, to check one entry with an empty guild name.
    loner->d_guildName = "";
    rows[0]->update(loner, 351);
    EXPECT_EQ(text(rows[0], "_N_lbl_ghmc"), "");
    EXPECT_FALSE(testsupport::namedIn(rows[0], "_N_lbl_ghbq")->visible());
    // A row is filled again with other entries while it lives, so the caption hidden for a player
    // without a guild has to return for the next one who has one.
    rows[0]->update(Manager::instance()->getListByType(6)->front(), 351);
    EXPECT_TRUE(testsupport::namedIn(rows[0], "_N_lbl_ghbq")->visible());

    // Key 353 without an own entry: the player's own face, "无", and no guild.
    auto stars = open<view::rank::YLCallRankView>(353);
    // No reply came for kind 8, so there is no own record behind this page.
    EXPECT_EQ(stars->myRankText(), "无");
    auto* mine = stars->myRankItem();
    // The row for the player loads its own skin, which may arrive later than the page's, so it
    // needs a wait of its own before its fields can be read.
    ASSERT_TRUE(runLoopUntil([&] {
        engine().advanceTime(0.05);
        return mine->skin() != nullptr;
    }));
    // Name and level come from the account data set in SetUp. Rank, value and guild have no source
    // without a ranking entry and show a dash.
    EXPECT_EQ(text(mine, "_N_lbl_name_0"), "Ann");
    EXPECT_EQ(text(mine, "_N_lbl_pm_0"), "-");
    EXPECT_EQ(text(mine, "_N_lbl_sju"), "-");
    EXPECT_EQ(text(mine, "_N_lbl_ghmc"), "-");
    EXPECT_EQ(text(mine, "_N_lbl_lv"), "Lv.12");
    // The caption of the value depends on the page key: the same field reads differently for 351.
    EXPECT_EQ(text(mine, "_N_lbl_sjbq"), "所抽卡牌总星数");
    // Activity 50 does not run: no end moment, the end text.
    EXPECT_TRUE(std::isnan(stars->countdown().end()));
}

TEST_F(CallPages, OpeningAPageAsksItsRanking) {
    // The controller has to exist before the notifications are sent, as it is the one that answers
    // them.
    Ctrl::instance();
    session.takeSent();
    // The frames must follow in this order: 352 asks for kind 7, 350 for 9 and 353 for 8. Key 350
    // is the event page, which the key table of the model does not know, so its kind is settled
    // elsewhere.
    for (int32_t key : {352, 350, 353})
        ::common::Events::GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key));
    auto frames = session.takeSent();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{0, 7}));
    EXPECT_EQ(frames[1].body, (std::vector<uint8_t>{0, 9}));
    EXPECT_EQ(frames[2].body, (std::vector<uint8_t>{0, 8}));
}

TEST_F(CallPages, TheEntryShowsWhileTheEventRunsWithItsBadge) {
    // Activities 48 and 49 from SetUp are running, which is enough for the event to count as
    // running.
    EXPECT_TRUE(view::entey::YLCallActivityEntry::eventRunning());
    auto entry = std::make_shared<view::entey::YLCallActivityEntry>();
    stage().addChild(entry);
    ASSERT_TRUE(runLoopUntil([&] { return entry->skin() != nullptr; }));
    EXPECT_EQ(entry->rewardNums(), 0);
    // The player is both in the list at rank 1 and sent as the own record. Rank 1 fits just the
    // band 1-1, so one reward is waiting.
    Manager::instance()->handler1306(ranking(9, {{1, PLAYER, "Ann"}, {1, PLAYER, "Ann"}}));
    entry->onActive();
    EXPECT_EQ(entry->rewardNums(), 1);
    EXPECT_TRUE(testsupport::namedIn(entry.get(), "_N_cav_rk_tishi")->visible());
    Manager::instance()->setHasGetReward(9, true);
    EXPECT_EQ(entry->rewardNums(), 1);  // counted again only when the page is active again
    entry->onActive();
    EXPECT_EQ(entry->rewardNums(), 0);
    EXPECT_FALSE(testsupport::namedIn(entry.get(), "_N_cav_rk_tishi")->visible());
    // The button asks for page 350, the event page, and not for one of the rankings.
    tap(testsupport::namedIn(entry.get(), view::entey::YLCallActivityEntry::BUTTON));
    EXPECT_EQ(opened, (std::vector<int32_t>{350}));
    // With the notices gone no activity is running, and the check sees that at once, without a new
    // entry being built.
    Module::Welfare::module::WelfareManager::getInstance()->removeAllHDNotic();
    EXPECT_FALSE(view::entey::YLCallActivityEntry::eventRunning());
    // This entry was made without open(), so TearDown does not know it and the test disposes it
    // itself.
    entry->dispose();
}

TEST_F(CallPages, TheCountdownEndsForPastMissingAndUnknownMoments) {
    std::vector<std::string> shown;
    view::CallCountdown countdown([&](const std::string& text) { shown.push_back(text); });
    const std::string end = view::CallCountdown::END_TEXT;
    struct Case {
        double endSec;
        bool running;
    };
    // The moment itself already counts as ended, while half a second before it is still running.
    // NaN, -1 and infinity stand for no usable end, and 1e300, though finite, is treated the same
    // way.
    for (auto c : {Case{NOW_S + 3661, true}, Case{NOW_S, false}, Case{NOW_S - 5, false}, Case{NAN, false},
                   Case{-1, false}, Case{INFINITY, false}, Case{1e300, false}, Case{NOW_S + 0.5, true}}) {
        shown.clear();
        countdown.setEnd(c.endSec);
        countdown.tick();
        // A new end shows its text on the next tick, exactly once, even where the text equals the
        // one shown for the case before: most of these cases give the same end text in a row.
        ASSERT_EQ(shown.size(), 1u) << c.endSec;
        EXPECT_EQ(shown[0] == end, !c.running) << c.endSec << " " << shown[0];
        if (c.running) {
            EXPECT_EQ(shown[0], GameBase::TimeMgr::TimeUtil::getTimeStr(c.endSec, 2, 0));
        }
    }
    // The same second again shows nothing new; the next second does.
    countdown.setEnd(NOW_S + 3661.5);
    // Cleared after setEnd, so the first text counted below is the one the tick produces.
    shown.clear();
    countdown.tick();
    // From 3661.5 seconds left, 400 ms lead to 3661.1, still the same whole second, so the second
    // tick stays silent. Another 200 ms lead to 3660.9, the whole second changes and the next text
    // is shown.
    session.clock().advance(400);
    countdown.tick();
    EXPECT_EQ(shown.size(), 1u);
    session.clock().advance(200);
    countdown.tick();
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace

namespace {

// The event page shown, closed (back to the pool) and shown again: it reads as
// closed once back, so the next showing is taken. It once stayed marked shown,
// as the pool's hold hears the closing first, and never came again.
TEST_F(CallPages, TheEventPageComesAgainAfterItWasClosed) {
    // Here the controller makes and keeps the page, unlike in open(), because the test is about
    // what the controller remembers of it.
    const auto ctrl = Ctrl::instance();
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_350");
    const auto page = ctrl->activityView();
    // The page is marked as shown as soon as it is requested, before it is on the stage or active.
    ASSERT_TRUE(page && page->isPop());
    // As the content area shows it, then takes it back.
    stage().addChild(page);
    // Being shown takes time: the page becomes active some frames later, and closing it before
    // that would test another path.
    page->popUp(stage());
    ASSERT_TRUE(runLoopUntil([&] {
        engine().advanceTime(0.05);
        return page->isActive();
    }));
    page->popBack();
    // Closing takes time as well. The wait ends when the controller no longer holds the page; the
    // two flags are checked after that, since a flag still set here would block the next showing.
    ASSERT_TRUE(runLoopUntil([&] {
        engine().advanceTime(0.05);
        return !ctrl->activityView();
    }));
    EXPECT_FALSE(page->isPop());
    EXPECT_FALSE(page->isActive());
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_350");
    EXPECT_EQ(ctrl->activityView(), page) << "the pooled page is taken again";
    EXPECT_TRUE(page->isPop());
}

}  // namespace

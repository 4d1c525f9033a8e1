// The picker page: a tap picks or unpicks and changes the line-up at once
// (the frames the server gets), a one-pick purpose goes back, a full team
// refuses with its tip, and a tap on a cell's portrait opens the details.
#include <gtest/gtest.h>

#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"

#include "services/common/Consts/Color.h"

#include "net/Socket/yinglingCmd/SCMD1501Info.h"

#include "features/hero/Module/YingLingNew/common/SkillRows.h"

#include <cstdio>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"

#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"

#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

#include "mainscreen/GameBase/Main/model/ViewPool.h"

#include "features/hero/Module/YingLingNew/SelectHelper/controller/YLSelectCtrl.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectView.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "mainscreen/GameBase/Main/model/MainPanelHistory.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/ui/support/ScopedTips.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace herotest;
using GameBase::Main::model::MainPanelHistory;
using GameBase::Main::view::MainContent;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::SelectHelper::view::YLSelectItem;
using Module::YingLingNew::SelectHelper::view::YLSelectView;
using Module::YingLingNew::Start::controller::YLStartController;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;
using Bytes = std::vector<uint8_t>;

namespace {

// Runs the picker page without a stage, over a small hero store and a connection to a test server.
// A test sets the purpose through picker(), taps heroes by handing their store records to the
// page, and then compares the received frames, the returns to the page before or the segments of
// the info line. One test goes through a built cell instead, and one through the controller that
// opens and pools the page. Store, picker, level and history are process-wide state, so SetUp
// fills them and TearDown gives them back.
class HeroPickerPage : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        // A capacity of 30 at level 10 leaves room for one more hero: the main team costs 8 + 10 +
        // 6 = 24, and hero 6 adds 5 for 29. A smaller value would turn the pick of hero 6 into a
        // refusal.
        writeXml(Module::YingLingNew::YLChuzhanManager::TABLE, R"(<item id="10" cost="30"/>)");
        own(1, BRANN, 20, 1, 1);  // captain
        own(2, AYLA, 15, 1, 2);
        own(3, CORIN, 10, 1, 3);
        own(4, DESSA, 12, 2, 4);  // mate
        // In no team, so a tap under the main team's purpose is a pick, while a tap on a hero who
        // is already in it is an unpick.
        own(6, HERO_ONE, 30);
        Config::AccountInfo::level = 10;
        // A fatal failure here skips the test body, but TearDown still runs, with page and
        // controller unset.
        ASSERT_TRUE(session.connect());
        // Captain changes and all other line-up changes travel under separate ids, 1521 and 1515
        // in the cases below, so the server end has to know both layouts.
        session.peer().knowClientMessage(YLStartController::CMD_LINE_UP,
                                         Socket::yinglingCmd::CCMD1515::describe());
        session.peer().knowClientMessage(YLStartController::CMD_CAPTAIN,
                                         Socket::yinglingCmd::CCMD1521::describe());
        controller = YLStartController::getInstance();
        // Going back raises the content event of the page before.
        backSubs += common::Events::GameDispatcher::addNotify("evt_show_content_1",
                                                              runtime::Listener([this] { ++backs; }));
        page = std::make_shared<YLSelectView>();
    }
    // Takes things down from the user to the used: the page goes first, while the singletons it
    // works with still exist, and the base environment goes last.
    void TearDown() override {
        page.reset();
        // The listener captures this fixture, while the dispatcher lives on between tests, so the
        // subscription must end before the fixture does.
        backSubs.clear();
        MainContent::resetInstance();
        MainPanelHistory::resetInstance();
        controller.reset();
        // The level is a static value and would otherwise carry over into whichever test runs
        // next.
        Config::AccountInfo::level = 0;
        HeroEnv::TearDown();
    }
    // Enters at the page's card handler, so neither a touch event nor the list takes part. The id
    // must be one that SetUp put into the store.
    void tap(Socket::MercId id) { page->clickCard(store().getBaseInfoByMercId(id)); }
    // What the server got, one body per frame.
    std::vector<std::pair<uint16_t, Bytes>> sent(size_t n) {
        // Turns the loop until at least n frames have arrived. The result holds every frame since
        // the connection, not just the new ones, so n is a running total. A timeout is recorded
        // without ending the test, and the frames that did arrive are returned.
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() >= n; }));
        std::vector<std::pair<uint16_t, Bytes>> frames;
        for (const auto& r : session.peer().received()) frames.emplace_back(r.id, r.body);
        return frames;
    }
    static YLSelectManager& picker() { return *YLSelectManager::getInstance(); }

    testui::ScopedTips tips;
    testsupport::ServerSession session;
    std::shared_ptr<YLStartController> controller;
    std::shared_ptr<YLSelectView> page;
    int backs = 0;
    runtime::Subscriptions backSubs;
};

// The rows are steps of one story, not independent cases: each tap works on the line-up the taps
// before it left behind, so changing their order changes what a tap means.
TEST_F(HeroPickerPage, TapsChangeTheLineUpAtOnce) {
    struct Case {
        int32_t purpose;
        Socket::MercId hero;
        uint16_t id;
        Bytes body;  // hero id (u32), state (i8)
        // How many returns to the page before this single tap must cause.
        int backs;
    };
    // Bodies are big-endian: {0, 0, 0, 3, 1} is hero 3 with state 1, picked, and a last byte of 0
    // is an unpick. Only the first row goes back, since the second empties the one-pick purpose
    // instead of filling it.
    const Case cases[] = {
        {I::MERC_SELECT_MAIN, 3, 1521, {0, 0, 0, 3, 1}, 1},  // a new captain: one pick, back at once
        {I::MERC_SELECT_MAIN, 3, 1521, {0, 0, 0, 3, 0}, 0},  // the captain again: unpicked, stays
        {I::MERC_SELECT_SUB, 6, 1515, {0, 0, 0, 6, 1}, 0},
        {I::MERC_SELECT_SUB, 2, 1515, {0, 0, 0, 2, 0}, 0},
        {I::MERC_SELECT_MATE, 4, 1515, {0, 0, 0, 4, 0}, 0},
    };
    // Runs on across the rows because the server end keeps all its frames; each tap must add
    // exactly one.
    size_t n = 0;
    for (const auto& c : cases) {
        picker().setTYPE(c.purpose);
        // Cleared for each row, so that the return caused by the first does not count for the
        // others.
        backs = 0;
        // A return needs an earlier page in the history. This entry's 1 is the one in
        // evt_show_content_1, the event that the fixture counts.
        MainPanelHistory::addOpenHistory(1, 35);  // the home page before
        tap(c.hero);
        auto frames = sent(++n);
        // sent() is content with more than n frames, so the exact count is checked here. It also
        // keeps back() from being called on an empty list after a timeout.
        ASSERT_EQ(frames.size(), n) << c.purpose << " " << c.hero;
        EXPECT_EQ(frames.back().first, c.id) << c.purpose << " " << c.hero;
        EXPECT_EQ(frames.back().second, c.body) << c.purpose << " " << c.hero;
        EXPECT_EQ(backs, c.backs) << c.purpose << " " << c.hero;
    }
    // The second row unpicked the captain and no later row chose one.
    EXPECT_EQ(store().getCaptain(), nullptr);
    // The store must have changed as well, not just the frames: hero 6 now belongs to the main
    // team.
    EXPECT_EQ(store().getBaseInfoByMercId(6)->isChuZhan, 1);
}

TEST_F(HeroPickerPage, AFullTeamRefusesWithItsTipAndSendsNothing) {
    testsupport::ScopedTexts texts({{YLSelectView::TEXT_FULL_MAIN, "team full"}});
    picker().setTYPE(I::MERC_SELECT_SUB);
    // Four picks fill the team for this purpose, even though hero 4 is the mate in the store. The
    // unsorted order lets the later comparison show that a refusal leaves the list exactly as it
    // was.
    picker().setCurSelectArr({2, 3, 4, 1});
    // Hero 6 is not among the four, so this tap asks for a fifth place.
    tap(6);
    using common::uiComponents::manager::TipsManager;
    EXPECT_EQ(TipsManager::showing().kind + ": " + TipsManager::showing().content.toString(), "WarnTip: team full");
    EXPECT_EQ(picker().getCurSelectArr(), (std::vector<Socket::MercId>{2, 3, 4, 1}));
    // Frames arrive in the order they were sent. Had the refused tap sent one, it would be at the
    // front instead of this unpick, which makes a timed wait for silence unnecessary.
    tap(2);  // an unpick goes out: the first frame the server gets
    EXPECT_EQ(sent(1).front(), (std::pair<uint16_t, Bytes>{1515, {0, 0, 0, 2, 0}}));
}

// A cell built straight from its layout bytes, as the loader would deliver them.
class BuiltItem : public YLSelectItem {
public:
    using YLSelectItem::YLSelectItem;
    // Wraps the given components in a single sprite named cell, so a test lists only the children
    // it needs; the skin has no others.
    void build(const std::string& parts) {
        runtime::ByteArray bytes;
        bytes.writeUTFBytes(R"(<view><component type="Sprite" name="cell" x="0" y="0">)" + parts +
                            "</component></view>");
        bytes.compress();
        initView(bytes);
    }
};

TEST_F(HeroPickerPage, APortraitTapOpensTheDetailsWithoutPicking) {
    auto item = std::make_shared<BuiltItem>(store().getBaseInfoByMercId(3));
    item->build(R"(<component type="Sprite" name="_mer" x="0" y="0"/>)");
    // The touches below are aimed at the portrait and dispatched on it, so a missing one has to
    // stop the test here.
    ASSERT_NE(item->portrait(), nullptr);
    int reachedCell = 0;  // where the list takes a tap as a pick
    // Touch events bubble from the portrait up to the cell, so this counter shows which phases the
    // portrait lets through and which it keeps.
    item->addEventListener(engine::events::TouchEvent::TOUCH,
                           engine::events::EventListener([&reachedCell] { ++reachedCell; }));
    // Builds a fresh touch and event for each phase, targeted at the portrait and dispatched
    // there, so that the event takes the bubbling path of a real tap.
    auto touchOnPortrait = [&](const std::string& phase) {
        auto touch = std::make_shared<engine::events::Touch>(1);
        touch->setTarget(item->portrait());
        touch->setPhase(phase);
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                         std::make_shared<engine::events::TouchList>(engine::events::TouchList{touch}));
        item->portrait()->dispatchEvent(event);
    };
    auto details = Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance();

    touchOnPortrait(engine::events::TouchPhase::BEGAN);
    // 0 means no hero's details have been asked for: pressing down alone must not open them.
    EXPECT_EQ(details->curMecrId(), 0u);
    EXPECT_EQ(reachedCell, 1);
    // The release opens the details of hero 3 and stops there. The count stays at 1 because the
    // cell never sees this phase, and so the list cannot take it as a pick.
    touchOnPortrait(engine::events::TouchPhase::ENDED);
    EXPECT_EQ(details->curMecrId(), 3u);
    EXPECT_EQ(reachedCell, 1);
    EXPECT_TRUE(session.peer().received().empty());
}

TEST_F(HeroPickerPage, TheControllerPoolsThePageAndEndsTheMateReminderOnlyForMates) {
    using Module::YingLingNew::SelectHelper::controller::YLSelectCtrl;
    auto mates = Module::YingLingNew::YLMate::manager::YLMateMgr::getInstance();
    // Fetched before the first notification, since only an existing controller can answer it.
    auto ctrl = YLSelectCtrl::getInstance();
    struct Case {
        int32_t purpose;
        // Whether the mate reminder is still set once the page has opened.
        bool reminderLeft;
    };
    for (const Case& c : {Case{I::MERC_SELECT_SUB, true}, Case{I::MERC_SELECT_MATE, false}}) {
        // Set again in each round, so that both purposes start with a pending reminder.
        mates->_mainpageBlick = true;
        picker().setTYPE(c.purpose);
        common::Events::GameDispatcher::sendNotify("evt_show_ui_34");
        auto shown = ctrl->ylSelectView();
        ASSERT_NE(shown, nullptr) << c.purpose;
        EXPECT_EQ(mates->_mainpageBlick, c.reminderLeft) << c.purpose;
        shown->splitBorn();  // the opening completes: kept
        EXPECT_EQ(ctrl->ylSelectView(), shown) << c.purpose;
        // Closing makes the controller let go of the page, which goes to the pool; the same
        // notification must then bring back the very same object.
        shown->splitBack();
        EXPECT_EQ(ctrl->ylSelectView(), nullptr) << c.purpose;
        common::Events::GameDispatcher::sendNotify("evt_show_ui_34");
        EXPECT_EQ(ctrl->ylSelectView(), shown) << c.purpose;  // out of the pool again
        // Leaves the controller without a page, so the next round opens one from the start.
        shown->splitBack();
    }
    // The flag sits in a singleton that this test changed, so it is put back by hand. The pool
    // still holds the page after the last splitBack and is emptied too.
    mates->_mainpageBlick = false;
    YLSelectCtrl::resetInstance();
    GameBase::Main::model::ViewPool::resetInstance();
}

// Each segment as "text" or "text@colour" (hex), joined by "|".
std::string segments(const runtime::Array& runs) {
    std::string out;
    for (const auto& r : runs) {
        // The separator goes in front of every segment but the first. No segments at all give "",
        // which is how the cases below express that there is no line.
        if (!out.empty()) out += "|";
        out += r.get("text").toString();
        // A segment without a colour of its own gets no "@" part, so the expected strings also
        // tell coloured from plain text.
        if (r.has("color")) {
            // Room enough for "@", the eight hex digits an unsigned can need and the terminator.
            // Green, 0x00FF00, comes out as "@00FF00".
            char hex[16];
            std::snprintf(hex, sizeof hex, "@%06X", static_cast<unsigned>(r.get("color").toNumber()));
            out += hex;
        }
    }
    return out;
}

TEST_F(HeroPickerPage, TheInfoLineOfTheGrowthPurposes) {
    // The spaces around these texts differ on purpose: they reappear in the expected lines and
    // show which text stands where.
    testsupport::ScopedTexts texts({{100, "T100 "}, {101, "T101"}, {102, "T102 "}, {103, " T103 "}, {104, "T104 "},
                                    {105, " T105 "}, {106, "T106 "}, {107, "T107"}, {108, "T108 "}, {109, "T109 "},
                                    {110, " T110 "}});
    auto recipe = std::make_shared<Module::YingLingNew::Start::model::vo::MercCpVo>();
    // All the heroes below share AYLA's definition, so this one recipe decides both composition
    // cases: level 4 falls short of 12, level 12 meets it.
    recipe->lv = 12;
    Module::YingLingNew::YLCompose::YLCPManager::getInstance()->cpCfgDic[AYLA] = recipe;
    auto capped = own(20, AYLA, 10);  // star 3: level cap 10 before any breakthrough
    own(21, AYLA, 4)->mercExp = 30;    // needs 70 more
    own(22, AYLA, 3);                  // gives 30
    own(23, AYLA, 5);                  // gives 50
    auto broken = own(24, AYLA, 12);
    broken->tupoNum = 2;  // 10 + 2 × 5 reaches the star's limit 20
    struct Case {
        const char* name;
        int32_t purpose;
        // Picks are stored per purpose, and a line may read more than its own: the food line takes
        // its target from list 4 and the food from list 5.
        std::vector<std::pair<int32_t, std::vector<Socket::MercId>>> picks;
        std::string line;
    };
    // Hero 21 has 30 experience and lacks 70, so level 4 takes 100. Food 22 gives 30, which is
    // short; 22 and 23 give 80, so it reaches level 5 with the cap still at 10. A breakthrough
    // raises the cap by 5, hence the 15 for hero 20, while hero 24 already stands at its star's
    // limit.
    const std::vector<Case> cases = {
        {"level-up at the cap", I::MERC_SELECT_SHENGJI_MAIN, {{4, {20}}}, "T101@FF0000"},
        {"level-up below the cap", I::MERC_SELECT_SHENGJI_MAIN, {{4, {21}}}, "T102 |70@00FF00| T103 |10@00FF00"},
        {"level-up without a hero", I::MERC_SELECT_SHENGJI_MAIN, {{4, {}}}, ""},
        {"food short of a level", I::MERC_SELECT_SHENGJI_SUB, {{4, {21}}, {5, {22}}}, "T104 |30/70@FF0000| T105 |4/10@00FF00"},
        {"food for a level", I::MERC_SELECT_SHENGJI_SUB, {{4, {21}}, {5, {22, 23}}}, "T104 |80/70@00FF00| T105 |5/10@00FF00"},
        {"food without a target", I::MERC_SELECT_SHENGJI_SUB, {{4, {}}, {5, {22, 23}}}, "T106 |80"},
        {"composition below the level", I::MERC_SELECT_CP_MAIN, {{6, {21}}}, "T100 |4/12@FF0000"},
        {"composition at the level", I::MERC_SELECT_CP_MAIN, {{6, {24}}}, "T100 |12/12@00FF00"},
        {"breakthrough possible", I::MERC_SELECT_TUPO_MAIN, {{7, {20}}}, "T108 |15@00FF00"},
        {"breakthrough at the limit", I::MERC_SELECT_TUPO_MAIN, {{7, {24}}}, "T107@FF0000"},
        {"breakthrough material short", I::MERC_SELECT_TUPO_SUB, {{7, {20}}, {8, {}}}, "T109 Ayla T110 |0/1@FF0000"},
        {"breakthrough material met", I::MERC_SELECT_TUPO_SUB, {{7, {20}}, {8, {22}}}, "T109 Ayla T110 |1/1@00FF00"},
        {"breakthrough material without a target", I::MERC_SELECT_TUPO_SUB, {{7, {}}, {8, {22}}}, ""},
    };
    for (const Case& c : cases) {
        // Lists set by earlier rows stay in the manager, so a row names every list its line
        // depends on, even an empty one.
        for (const auto& [purpose, ids] : c.picks) picker().setSelectArr(purpose, ids);
        picker().setTYPE(c.purpose);
        EXPECT_EQ(segments(page->infoLine()), c.line) << c.name;
    }
}

TEST_F(HeroPickerPage, TheCaptainsLineNamesItsLeaderSkillWithAPlusPerFurtherBearer) {
    testsupport::ScopedTexts texts({{94, "T94 "}, {95, " T95 "}, {96, "T96 "}, {97, " T97"}});
    auto rows = std::make_shared<SkillTables>();
    // Stands in for the leader skill table and knows 7001 alone; any other id gives no row, which
    // is the case of the unknown skill. The 4 in the row is the quality that colours the skill's
    // name.
    rows->leader = [](int32_t id) -> std::optional<Module::YingLingNew::common::SkillLine> {
        if (id != 7001) return std::nullopt;
        return Module::YingLingNew::common::SkillLine{7001, 0, "Rally", "attack up", 4, 0};
    };
    ::common::Seams::ScopedProvider<Module::YingLingNew::common::SkillRowsBattleAsks> leaders(rows);
    // Replaces the hero's whole extended record, so nothing but the id and the leader skill is set
    // afterwards.
    auto leads = [this](Socket::MercId id, int32_t skill) {
        auto ex = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        ex->a_mercId = static_cast<uint32_t>(id);
        ex->r_lead_skill = Socket::Int16(skill);
        store().exMercDic()[id] = ex;
    };
    const auto green = ::common::Consts::Color::COLOR_GREEN;
    char cost[32];
    picker().setTYPE(I::MERC_SELECT_MAIN);
    // The amount is read from the page itself, so the comparisons below check the label, the
    // colour and the place of the cost, not its value.
    const std::string costPart = [&] {
        auto runs = page->infoLine();
        std::snprintf(cost, sizeof cost, "cost |%s@%06X", runs[1].get("text").toString().c_str(), green);
        return std::string(cost);
    }();
    // The captain's name is expected in the colour of three stars, built from the same colour
    // table the page's look relies on.
    const std::string brann = "Brann 主角@" + [] {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", ::common::Consts::Color::StarColor(3));
        return std::string(hex);
    }();
    const std::string quality4 = [] {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", ::common::Consts::Color::StarColor(4));
        return std::string(hex);
    }();

    leads(1, 9999);  // a skill no table knows: the line without a skill
    EXPECT_EQ(segments(page->infoLine()), costPart + "|T96 |" + brann + "|,| T97");
    leads(1, 7001);
    EXPECT_EQ(segments(page->infoLine()), costPart + "|T94 |" + brann + "|,| T95 |Rally@" + quality4 + "|(attack up)");
    leads(2, 7001);  // a second bearer in the main team
    leads(3, 7001);
    EXPECT_EQ(segments(page->infoLine()),
              costPart + "|T94 |" + brann + "|,| T95 |Rally+++@" + quality4 + "|(attack up)");
    store().getBaseInfoByMercId(1)->isChuZhan = 0;  // no captain: the cost alone
    // Two segments remain: the cost's label and its amount.
    EXPECT_EQ(page->infoLine().size(), 2u);
}

}  // namespace

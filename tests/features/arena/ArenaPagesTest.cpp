// The arena pages and their cells built from the sample layouts: the main
// page's ranks, rule line, cool-down line and records; the ranking cells'
// prices, own row and recycled contents; the cheer page's count; the points
// row; the server cells; and the search with its refresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "features/arena/Module/arena/view/arena/ArenaHeadItem.h"
#include "features/arena/Module/arena/view/arena/ArenaRecordItem.h"
#include "features/arena/Module/arena/view/arena/ArenaView.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankItem.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankView.h"
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankItem.h"
#include "features/arena/Module/arena/view/support/ArenaSupportItem.h"
#include "features/arena/Module/arena/view/support/ArenaSupportView.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeRankItem.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5106.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/TimerManage.h"
#include "tests/features/arena/support/ArenaEnv.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopWait.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/common/uiComponents/manager/TipsManager.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/display/ImageCodec.h"

namespace arenatest {
namespace {

using ::common::Events::GameDispatcher;
using Module::arena::controller::ArenaCtl;
using Module::arena::model::ArenaManager;
using Module::sysTips::tips::SaleTip;
namespace view = Module::arena::view;
namespace msg = Socket::arena;

// The helpers find children by layout name, so a page is judged by what its display tree holds,
// not by its private state. Tests feed the shared model first, then open a page or update a cell.
// An expected text is a text id such as T1840, with arguments in angle brackets or with plain
// values joined straight on, so "T17844" is T1784 followed by 4.
class ArenaPages : public ArenaScreens {
protected:
    static std::string textOf(engine::display::DisplayObjectContainer* root, const std::string& name) {
        auto* field = dynamic_cast<engine::text::TextField*>(find(root, name));
        return field ? field->text() : "<none>";
    }
    // Reads the child's own visible flag and not that of its parents. A name absent from the tree
    // counts as hidden, so a false result doesn't prove that the child exists.
    static bool shown(engine::display::DisplayObjectContainer* root, const std::string& name) {
        auto* child = find(root, name);
        return child && child->visible();
    }
    // Searches depth first and returns the first match, so a child's whole subtree is tried before
    // its next sibling. The root's own name is not compared.
    static engine::display::DisplayObject* find(engine::display::DisplayObjectContainer* root,
                                                const std::string& name) {
        // The root is tested in the loop condition because the recursion passes the result of a
        // dynamic_cast, which is null for a child that is no container.
        for (int32_t i = 0; root && i < root->numChildren(); ++i) {
            auto* child = root->getChildAt(i);
            if (child->name() == name) return child;
            if (auto* found = find(dynamic_cast<engine::display::DisplayObjectContainer*>(child), name)) return found;
        }
        return nullptr;
    }
    // An image object alone is not enough: it must also be attached to this icon. A picture kept
    // in memory but taken off the display counts as not shown.
    static bool showsPicture(const ::common::uiComponents::BitmapEx& icon) {
        return icon.image() && icon.image()->parent() == &icon;
    }
    // Hands the rows straight to the model's handler without a socket message. The list is taken
    // by value, so a caller may pass the model's own list back in: the copy is made before the
    // handler touches the model.
    static void persons(std::vector<std::shared_ptr<msg::SCMD5102Node>> rows) {
        auto m = std::make_shared<msg::SCMD5102>();
        m->a_infoList = std::move(rows);
        model().handler5102(m);
    }
};

TEST_F(ArenaPages, TheMainPageShowsRanksRuleLineAndCoolDown) {
    model().handler5100(standing({.rank = 12, .serverRank = 2, .received = 12}));
    open(1905);
    auto page = ctl->arenaView();
    ASSERT_TRUE(built(page));
    auto* root = page.get();
    EXPECT_EQ(textOf(root, "_N_label_selfrank"), "12");
    EXPECT_EQ(textOf(root, "_N_label_serverrank"), "2");
    EXPECT_EQ(textOf(root, "_N_label_desrule"), "T1840<12,2>");
    // System value 175 is the divisor behind the second number of the rule line. Setting it to 0
    // must turn that number into 0 and leave the 12 alone; showRule then writes the line again.
    sys({{175, "0"}});
    page->showRule();
    EXPECT_EQ(textOf(root, "_N_label_desrule"), "T1840<12,0>") << "no daily cheers: no division by zero";

    struct Case {
        int32_t cd;  // 0: none; else seconds from now
        bool visible;
        std::string text;
    };
    // 90 seconds are 1 minute 30, written T1772, 1, T266, 30, T265. 3700 seconds are 1 hour, 1
    // minute and 40 seconds, written T1772, 1, T264, 1, T266: once there are hours, the seconds
    // are dropped. No cool-down and an end five seconds ago both hide the label and its button.
    for (const auto& c : std::vector<Case>{
             {90, true, "T17721T26630T265"}, {3700, true, "T17721T2641T266"}, {0, false, ""}, {-5, false, ""}}) {
        // The field holds an absolute end time, not a duration. "None" is stored as a plain 0,
        // which is a different input from an end time equal to now.
        model().baseInfo()->d_cd = Socket::Int32(c.cd == 0 ? 0 : now + c.cd);
        page->showCD();
        EXPECT_EQ(shown(root, "_N_label_cd"), c.visible) << c.cd;
        EXPECT_EQ(shown(root, "_N_btn_cd"), c.visible) << c.cd;
        if (c.visible) { EXPECT_EQ(textOf(root, "_N_label_cd"), c.text); }
    }
    // Checks the boundary: with the end two seconds ahead the label shows, and when the clock
    // stands exactly on the end time nothing is left, so it must already be hidden.
    model().baseInfo()->d_cd = Socket::Int32(now + 2);
    page->showCD();
    EXPECT_TRUE(shown(root, "_N_label_cd"));
    setNow(now + 2);
    page->showCD();
    EXPECT_FALSE(shown(root, "_N_label_cd")) << "the cool-down ran out";
}

// A rival shown again before its portrait came in takes each portrait that came and
// gives each back once: never below zero when the page goes.
TEST_F(ArenaPages, ARivalShownAgainBeforeItsPortraitCameGivesEachPortraitBackOnce) {
    const std::string portrait = std::string(view::arena::ArenaHeadItem::PORTRAIT_PATH) + "3.png";
    runtime::BitmapData bitmap(40, 60, true, 0xFF80A0C0);
    const auto png = runtime::ImageCodec::encodePng(bitmap);
    // A real PNG is encoded and put where the item looks for this rival's portrait, so the load
    // succeeds and references to it can be counted.
    bundle.write(portrait, std::string(png.begin(), png.end()));
    std::vector<std::string> logLines;
    // A count that drops below zero is reported as a log line, so the log is captured before the
    // first load and searched after the last release.
    testsupport::logLinesTo(logLines);
    auto rival = std::make_shared<msg::SCMD5101Node>();
    rival->a_rank = Socket::Int32(8);
    rival->d_ylCfgID = Socket::Int16(HERO);
    auto item = std::make_shared<view::arena::ArenaHeadItem>(rival);
    ASSERT_TRUE(built(item));
    item->update(rival);  // asked again before the first one came
    // Both asks come in (the first one's picture is taken too); the loads wait on the clock.
    auto& clock = dynamic_cast<runtime::ManualClock&>(runtime::clock());
    // The clock is manual, so each poll moves it on by one; without that the queue would never
    // finish and the wait would fail.
    ASSERT_TRUE(settles([&] {
        clock.advance(1);
        return !GameBase::WindowMgr::view::ModuleLoadQueue::moduleLoading();
    }));
    // Building the item asked for the portrait once and update(rival) asked again. Both loads hit
    // the same path, so the store holds two references for one visible picture.
    EXPECT_EQ(store().getRerenceCount(portrait), 2);
    // One release must hand back both references. The dispose that follows must not hand back any
    // more, which is why the log is searched after it.
    item->releaseTextures();
    EXPECT_EQ(store().getRerenceCount(portrait), 0);
    item->dispose();
    for (const auto& line : logLines)
        EXPECT_EQ(line.find(GameBase::AssetsMgr::GAssetsMgr::COUNT_BELOW_ZERO), std::string::npos) << line;
}

TEST_F(ArenaPages, OpeningTheMainPageCountsTheRecordsSeen) {
    auto m = std::make_shared<msg::SCMD5104>();
    m->a_type = Socket::Int8(0);
    m->b_infoList = {record(PLAYER, 9, true, now - 30)};
    model().handler5104(m);
    // Disposing the model empties the record list but keeps the unseen count, as the next line
    // confirms. The page therefore opens with nothing to list and still has to reset the count.
    model().dispose();
    EXPECT_EQ(model().newReportNum(), 1);
    open(1905);
    ASSERT_TRUE(built(ctl->arenaView()));
    EXPECT_EQ(model().newReportNum(), 0) << "even with the record list empty";
}

TEST_F(ArenaPages, ARecordTellsWhoAttackedWhoWonAndWhen) {
    struct Case {
        int32_t attacker;
        bool attackerWon;
        int32_t age;
        std::string text;
        uint32_t color;
    };
    // Colour and verdict follow the player's outcome, not the attacker's. In the third row the
    // attacker won, so the player lost: T1776 in red. In the fourth the attacker lost: T1775 in
    // green. Ages show as T1780 for 30 seconds, 1 with T1779 for 90 seconds, and 2 with T1778 for
    // 7200 seconds, which is two hours.
    const std::vector<Case> cases = {
        {PLAYER, true, 30, "T1835P9(5T1787)，T1775(T1780)", 0x00FF00},
        {PLAYER, false, 7200, "T1835P9(5T1787)，T1776(2T1778T1777)", 0xFF0000},
        {9, true, 90, "P9(3T1787)T1774T1776(1T1779T1777)", 0xFF0000},
        {9, false, 30, "P9(3T1787)T1774T1775(T1780)", 0x00FF00},
    };
    // One cell shows all four records in turn, so each update has to replace both the text and the
    // colour left by the one before.
    auto cell = std::make_shared<view::arena::ArenaRecordItem>(nullptr);
    ASSERT_TRUE(built(cell));
    for (const auto& c : cases) {
        auto r = record(c.attacker, c.attacker == PLAYER ? 9 : PLAYER, c.attackerWon, now - c.age);
        // When the rival attacks, the player is the one challenged. The text names the rival
        // alone, so "Me" must not turn up in it.
        if (c.attacker != PLAYER) r->e_challengeName = "Me";
        cell->update(r);
        auto* result = dynamic_cast<engine::text::TextField*>(find(cell.get(), "_N_label_result"));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->text(), c.text);
        EXPECT_EQ(result->color(), c.color) << c.text;
        EXPECT_EQ(view::arena::ArenaRecordItem::playerWon(*r), c.color == 0x00FF00);
    }
    cell->dispose();
}

TEST_F(ArenaPages, ADiamondChallengeIsPricedByTheGapAndCapped) {
    struct Case {
        int32_t price;  // system value 174
        int32_t own;
        int32_t row;
        std::string money;
    };
    // The price is charged for every started ten places of the gap, at least once, and is capped
    // at 600. Rank 25 against 3 is a gap of 22, so 3 x 20 = 60; at a price of 250 the same gap
    // would cost 750 and becomes 600. A gap of exactly 10 still costs one price, as do equal ranks
    // and a row below the player. 40 against 9 is 31, so 4 x 20 = 80.
    const std::vector<Case> cases = {
        {20, 25, 3, "60T1812"},  {250, 25, 3, "600T1812"}, {20, 25, 15, "20T1812"}, {20, 13, 3, "20T1812"},
        {20, 11, 12, "20T1812"}, {20, 12, 12, "20T1812"},  {20, 40, 9, "80T1812"},
    };
    auto cell = std::make_shared<view::personrank::ArenaPersonRankItem>(nullptr);
    ASSERT_TRUE(built(cell));
    for (const auto& c : cases) {
        // The price and the player's own rank are in place before the cell gets its row, so the
        // cell sees this case's values both on update and on touch.
        sys({{174, std::to_string(c.price)}});
        model().handler5100(standing({.rank = c.own}));
        cell->update(person(c.row, 77, "Bo", 5));
        cell->onTouchChallenge();
        const auto& tipShown = ::common::uiComponents::manager::TipsManager::showing();
        EXPECT_EQ(tipShown.kind, SaleTip::NAME);
        EXPECT_EQ(tipShown.content.get("money").toString(), c.money) << c.own << " vs " << c.row;
    }
    // Reading the frames also empties them, so the checks below see just what the tip's answers
    // send.
    frames();
    // The tip still showing belongs to the last case, row 9. Unboxing gives null if the content
    // holds another type, hence the check before the call.
    const auto* answer =
        ::common::uiComponents::manager::TipsManager::showing().content.get("callBack").unbox<SaleTip::CallBack>();
    ASSERT_NE(answer, nullptr);
    (*answer)(SaleTip::CANCEL_BUTTON);
    EXPECT_EQ(frames(), std::vector<std::string>{});
    (*answer)(SaleTip::OK_BUTTON);
    // The rank goes out as four bytes, high byte first, so row 9 is 0 0 0 9, followed by a byte 1.
    // The cancel before it sent nothing and left the callback usable.
    EXPECT_EQ(frames(), std::vector<std::string>{"5105:0 0 0 9 1"});
    cell->dispose();
}

TEST_F(ArenaPages, ARecycledRankingCellLeavesNothingOfItsPreviousRow) {
    model().handler5100(standing({.rank = 8}));
    auto cell = std::make_shared<view::personrank::ArenaPersonRankItem>(nullptr);
    ASSERT_TRUE(built(cell));
    auto* root = cell.get();
    auto* icon = dynamic_cast<::common::uiComponents::BitmapEx*>(find(root, "_N_bitmap_icon"));
    ASSERT_NE(icon, nullptr);
    // Fills every part of the cell first, so that anything the later updates forget to clear would
    // show. With the player at rank 8 and the row at 2, the gap is 6.
    cell->update(person(2, 77, "Bo", 5, 4));
    EXPECT_EQ(textOf(root, "_N_label_rank"), "2");
    EXPECT_EQ(textOf(root, "_N_label_nameserver"), "Bo 5T1787");
    EXPECT_EQ(textOf(root, "_N_label_lv"), "Lv:30");
    EXPECT_EQ(textOf(root, "_N_label_zannum"), "T17844");
    EXPECT_EQ(textOf(root, "_N_label_jf"), "T1850300");
    EXPECT_EQ(textOf(root, "_N_label_goodsnum"), "30");
    EXPECT_EQ(cell->rankGap(), 6);
    EXPECT_TRUE(cell->challengeShown());
    EXPECT_FALSE(find(root, "_N_label_goodsnum")->touchable()) << "the reward corner lets touches through";

    // Takes the player's standing away between two rows. The gap can't be worked out any more and
    // must fall back to 0 instead of keeping the 6.
    model().dispose();
    cell->update(person(60, PLAYER, "Me", SERVER));
    EXPECT_EQ(textOf(root, "_N_label_goodsnum"), "") << "rank 60 has no reward";
    EXPECT_FALSE(showsPicture(*icon));
    // The prefix stays, but the 300 of the previous row must be gone.
    EXPECT_EQ(textOf(root, "_N_label_jf"), "T1850");
    EXPECT_EQ(cell->rankGap(), 0) << "no standing: no gap left from the last row";
    EXPECT_FALSE(cell->challengeShown()) << "the player's own row";

    // Rank 12 has a reward whose item can't be found. Count and picture are handled apart: the
    // count of 5 shows while the icon stays empty.
    cell->update(person(12, 77, "Bo", 5));
    EXPECT_EQ(textOf(root, "_N_label_goodsnum"), "5") << "an unknown reward item still shows its count";
    EXPECT_FALSE(showsPicture(*icon));
    cell->dispose();
}

TEST_F(ArenaPages, CheerCountsReachOnlyTheCheeredPlayersCells) {
    // Both rows have player id 77 but stand on servers 5 and 6, so an id alone does not identify a
    // player; cells must compare the server as well.
    persons({person(1, 77, "Bo", 5, 1), person(2, 77, "Cy", 6, 2)});
    auto bo = std::make_shared<view::support::ArenaSupportItem>((*model().personRankList())[0]);
    auto cy = std::make_shared<view::support::ArenaSupportItem>((*model().personRankList())[1]);
    ASSERT_TRUE(built(bo));
    ASSERT_TRUE(built(cy));
    EXPECT_TRUE(shown(bo.get(), "_N_btn_challenge"));
    auto answer = std::make_shared<msg::SCMD5106>();
    answer->a_playerID = Socket::Int32(77);
    answer->b_serverID = Socket::Int16(6);
    // This is the new total, not an increase: Cy's cell goes from 2 to 9, not to 11.
    answer->c_been_support_nums = Socket::Int32(9);
    answer->d_has_support_nums = Socket::Int16(1);
    answer->e_infoList.clear();
    push(5106, answer);
    EXPECT_EQ(textOf(bo.get(), "_N_label_zannum"), "T17841") << "same id on another server";
    EXPECT_EQ(textOf(cy.get(), "_N_label_zannum"), "T17849");
    bo->cheer();
    // The request holds the id in four bytes and the server in two, high byte first: 77 on server
    // 5.
    EXPECT_EQ(frames(), std::vector<std::string>{"5106:0 0 0 77 0 5"});
    bo->dispose();
    cy->dispose();
}

TEST_F(ArenaPages, TheCheerPageCountsCheersLeftAndShowsPointsAboveZero) {
    model().handler5100(standing({.rank = 0, .serverRank = 4, .given = 2}));
    auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    // The economy object is shared by the whole process, so the points are set outright before the
    // page opens instead of relying on what an earlier test left.
    economy.arena_point = 0;
    open(1906);
    auto page = ctl->supportView();
    ASSERT_TRUE(built(page));
    page->onActive();
    auto* root = page.get();
    // The line shows cheers left out of five, not cheers given: 5 - 2 = 3. The answer further down
    // reports 3 given, which leaves 2.
    EXPECT_EQ(textOf(root, "_N_label_info"), "T1783<3/5>");
    EXPECT_EQ(textOf(root, "_N_label_serverrank"), "4");
    EXPECT_FALSE(shown(root, "_N_labe_point"));
    EXPECT_FALSE(shown(root, "_N_canvas_pointbg"));
    EXPECT_FALSE(shown(root, "_N_btn_change"));
    auto answer = std::make_shared<msg::SCMD5106>();
    answer->a_playerID = Socket::Int32(77);
    answer->b_serverID = Socket::Int16(6);
    answer->c_been_support_nums = Socket::Int32(1);
    answer->d_has_support_nums = Socket::Int16(3);
    answer->e_infoList.clear();
    push(5106, answer);
    EXPECT_EQ(textOf(root, "_N_label_info"), "T1783<2/5>");
    // Writing the field tells nobody. The page reads the points again on ECONOMY_CHANGE, so the
    // notification has to follow the write.
    economy.arena_point = 340;
    GameDispatcher::sendNotify(Module::Economy::EconomyEvent::ECONOMY_CHANGE);
    EXPECT_TRUE(shown(root, "_N_labe_point"));
    EXPECT_TRUE(shown(root, "_N_btn_change"));
    EXPECT_EQ(textOf(root, "_N_labe_point"), "T1846340");
    // Pairs with the onActive above, so the page isn't left active when the test ends.
    page->onDeactive();
}

TEST_F(ArenaPages, ASearchFiltersUntilTheNextRefresh) {
    model().handler5100(standing({.rank = 3}));
    persons({person(1, 1, "Ann", 2), person(2, 2, "Bob", 7), person(3, PLAYER, "Me", SERVER)});
    open(1906);
    auto page = ctl->personRankView();
    ASSERT_TRUE(built(page));
    page->onActive();
    frames();
    // Gives -1 when the list has no provider or no data, which keeps "never filled" apart from a
    // search that found nothing and gives 0.
    auto rows = [&] {
        const auto& provider = page->list()->DataProvider();
        return provider && provider->data() ? static_cast<int>(provider->data()->size()) : -1;
    };
    EXPECT_EQ(rows(), 3);
    auto& input = *page->searchInput();
    // The prompt is ordinary text in the field. Focus removes it, and leaving the field empty puts
    // it back.
    EXPECT_EQ(input.text(), "T1849");
    input.dispatchEventWith(textinput::events::InputEventType::FOCUS_IN);
    EXPECT_EQ(input.text(), "");
    input.dispatchEventWith(textinput::events::InputEventType::FOCUS_OUT);
    EXPECT_EQ(input.text(), "T1849");
    input.setText("zz");
    page->search();
    EXPECT_EQ(rows(), 0);
    // No name contains a 7; it matches Bob through his server number, so the search covers servers
    // as well as names.
    input.setText("7");
    page->search();
    EXPECT_EQ(rows(), 1);
    ::common::Time::TimerManage::getInstance().newFrameHandler(121);
    // One frame step of 121 is enough to make the page ask for the list again, with an empty body.
    // As this is the sole frame since the page became active, the two searches sent nothing and
    // worked on the rows already held.
    EXPECT_EQ(frames(), std::vector<std::string>{"5102:"});
    // Plays the server's answer by giving the model the same three rows. The filter ends here even
    // though the field still holds "7".
    persons(*model().personRankList());
    EXPECT_EQ(rows(), 3) << "the refresh lists everyone again";
    page->onDeactive();
}

TEST_F(ArenaPages, AServerCellNamesItsServersAndTheirRanks) {
    // Builds a row from plain numbers. Servers and ranks are separate lists and may differ in
    // length, as three servers with a single rank do below.
    auto row = [](std::vector<int32_t> servers, std::vector<int32_t> ranks) {
        auto r = std::make_shared<msg::SCMD5103Node>();
        r->a_rank = Socket::Int32(1);
        r->b_serverList.clear();
        r->c_rankList.clear();
        for (int32_t id : servers) {
            auto s = std::make_shared<msg::SCMD5103NodeServerItem>();
            s->a_serverID = Socket::Int16(id);
            r->b_serverList.push_back(s);
        }
        for (int32_t rank : ranks) {
            auto s = std::make_shared<msg::SCMD5103NodeRankItem>();
            s->a_rank = Socket::Int32(rank);
            r->c_rankList.push_back(s);
        }
        return r;
    };
    struct Case {
        std::vector<int32_t> servers;
        std::vector<int32_t> ranks;
        std::string ids;
        std::string list;
    };
    auto cell = std::make_shared<view::serverrank::ArenaServerRankItem>(nullptr);
    ASSERT_TRUE(built(cell));
    // One server is written plainly, several are joined with bars inside T1788[...], and none
    // gives an empty text. Ranks are joined with commas after T1789, whose prefix stays when there
    // are none. The empty row comes last on the same cell, so it also shows that the earlier texts
    // are cleared.
    for (const auto& c : std::vector<Case>{{{3}, {1, 4}, "3T1787", "T17891,4"},
                                           {{3, 5, 7}, {2}, "T1788[3|5|7]T1787", "T17892"},
                                           {{}, {}, "", "T1789"}}) {
        cell->update(row(c.servers, c.ranks));
        EXPECT_EQ(textOf(cell.get(), "_N_label_serverid"), c.ids);
        EXPECT_EQ(textOf(cell.get(), "_N_label_5rank"), c.list);
        EXPECT_EQ(textOf(cell.get(), "_N_label_goodsnum"), "90") << "the server reward of rank 1";
    }
    cell->dispose();
}

}  // namespace
}  // namespace arenatest

// The achievements page: opened from the window event and pooled when it has
// flown out, its row order, a record added while open, the row views' texts,
// bars and marks, and the claim a touched row sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/events/TouchPhase.h"
#include "features/rewards/Module/chengjiu/ChengJiu.h"
#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"
#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuCellRender.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuList.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "platform/runtime/geom/Point.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/rewards/support/RewardsEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace rewardstest {
namespace {

using Module::chengjiu::ChengJiu;
using Module::chengjiu::control::ChengJiuControl;
using Module::chengjiu::model::ChengJiuProxy;
using Module::chengjiu::model::vo::ChengJiuRowVo;
using Module::chengjiu::view::ChengJiuCellRender;
using Strings = std::vector<std::string>;

// Body of a 2902 answer: a single record with no count in front, unlike the 2900 list, which opens
// with three 16-bit numbers before its records.
std::vector<uint8_t> one(int32_t id, int32_t index, int32_t curr, int32_t total, int32_t state) {
    return Wire().record(id, index, curr, total, state).bytes;
}

// Runs the page on the real control, model and dispatcher; only the server's bytes are made up.
// SetUp writes the table but does not load it, so a test can still replace it before its first
// open().
class AchievementsPage : public RewardsEnv {
protected:
    void SetUp() override {
        RewardsEnv::SetUp();
        if (!ready()) return;
        // Rows exist for the keys 1_1, 2_3 and 4_2 only. The records 3, 5, 6, 7 and 8 used in the
        // tests have none, and still have to be listed and sorted by their progress and state.
        table(ChengJiuProxy::TABLE, R"(<item id="1" index="1" des="Win once" stone="10"/>)"
                                    R"(<item id="2" index="3" des="Level 30" stone="30"/>)"
                                    R"(<item id="4" index="2" des="Rich" stone="40"/>)");
        ChengJiuControl::instance()->registListener();
        // frames() hands over what was sent and empties the record. A call whose result is unused,
        // here or in a test, discards earlier requests so that the next check sees only its own.
        frames();
    }
    // Goes through the window event, as the rest of the program would, so the tests also depend on
    // registListener() having run in SetUp.
    void open() {
        ::common::Events::GameDispatcher::sendNotify(
            GameBase::WindowMgr::model::PopKey::showEvent(GameBase::WindowMgr::model::PopKey::ACHIEVEMENT_MAIN_PANEL));
    }
    std::shared_ptr<ChengJiu> built() {
        auto page = ChengJiuControl::instance()->view();
        // Skin and grid can arrive some turns of the loop after the page exists, so both are
        // awaited. A missing page or a wait that runs out gives null, which callers assert on
        // before they touch the page.
        if (!page || !testsupport::runLoopUntil([&] { return page->skin() && page->grid(); })) return nullptr;
        return page;
    }
    // The ids of the list's rows, in list order.
    static std::vector<int32_t> ids(const ChengJiu& page) {
        std::vector<int32_t> out;
        // Reads the data provider and not the cells, so rows scrolled out of view are counted too.
        for (const auto& v : *page.grid()->DataProvider()->data()) out.push_back(v.unbox<ChengJiuRowVo>()->id);
        return out;
    }
    // The records are sent in an order that follows neither id nor group, so the order the tests
    // expect cannot come from the message itself.
    void give2900() {
        Wire w;
        // Total 9, current count 2, then the number of records, which has to match the six
        // appended below.
        w.i16(9).i16(2).i16(6);
        // claimable 5 and 4 (over its target), in progress 2 and 1 (at 0), finished 3, unknown state 6.
        w.record(5, 1, 3, 3, 0).record(2, 3, 1, 4, 0).record(3, 1, 2, 2, 1).record(1, 1, 0, 8, 0);
        w.record(4, 2, 9, 8, 0).record(6, 1, 4, 4, 2);
        ASSERT_TRUE(serverSendsBytes(2900, w.bytes));
    }
};

TEST_F(AchievementsPage, OpensOnceAsksEachTimeAndIsPooledWhenItHasFlownOut) {
    open();
    // Asked for before built() is called, so the request is checked without waiting for the skin.
    EXPECT_EQ(frames(), Strings{"2900:"});
    auto page = built();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key(), 300);
    EXPECT_EQ(page->grid()->x(), 22);
    EXPECT_EQ(page->grid()->y(), 13);
    // Keys join id and index: "4_2" is the row with id 4 and index 2. The fixture loads no table
    // itself.
    EXPECT_NE(ChengJiuProxy::instance()->getConstVo("4_2"), nullptr) << "the table is read by the page";
    // With the page already up, a second event sends the request again but leaves the control with
    // the same page object.
    open();
    EXPECT_EQ(frames(), Strings{"2900:"});
    EXPECT_EQ(ChengJiuControl::instance()->view(), page) << "no second page";
    // Closes the page at once, without playing its way out. Afterwards the control holds no view,
    // and the next open() has to find the old object again.
    page->splitBack();
    EXPECT_EQ(ChengJiuControl::instance()->view(), nullptr);
    open();
    EXPECT_EQ(ChengJiuControl::instance()->view(), page) << "taken back from the pool";
    // The second close, after a reopening, must leave the page in the pool just as the first did.
    page->splitBack();
    EXPECT_EQ(GameBase::Main::model::ViewPool::GetInstance().GetView(ChengJiu::KEY), page) << "one close listener";
    frames();
}

// Follows one list through two kinds of 2902: a new id is appended without sorting, while a known
// id replaces its record and sorts the whole list anew.
TEST_F(AchievementsPage, RowsGoClaimableThenInProgressThenFinishedAndANewOneIsAppended) {
    open();
    auto page = built();
    ASSERT_NE(page, nullptr);
    give2900();
    EXPECT_EQ(ids(*page), (std::vector<int32_t>{4, 5, 1, 2, 3, 6})) << "an unknown state is not claimable";
    // 0/3 is in progress, so a sorted list would put 7 in front of the finished 3. It stands last
    // here because appending skips the sorting.
    ASSERT_TRUE(serverSendsBytes(2902, one(7, 1, 0, 3, 0)));
    EXPECT_EQ(ids(*page).back(), 7) << "added while open: at the end until the next rebuild";
    // Id 5 falls from claimable 3/3 to 0/6 and moves behind 2. The same rebuild carries 7 from the
    // end to its place among the rows in progress.
    ASSERT_TRUE(serverSendsBytes(2902, one(5, 2, 0, 6, 0)));
    EXPECT_EQ(ids(*page), (std::vector<int32_t>{4, 1, 2, 5, 7, 3, 6})) << "a replaced record rebuilds";
    page->splitBack();
    // Arrives while the page is closed. 8 at 1/1 is claimable, so after reopening it stands
    // second, behind 4.
    ASSERT_TRUE(serverSendsBytes(2902, one(8, 1, 1, 1, 0)));
    open();
    EXPECT_EQ(ids(*page), (std::vector<int32_t>{4, 8, 1, 2, 5, 7, 3, 6})) << "reopening rebuilds";
    frames();

    const auto& rows = *page->grid()->DataProvider()->data();
    // Position 1 is id 8. Calling the list's select handler directly leaves out touch and hit
    // testing, which the next test covers.
    page->grid()->onSelectHandler(rows.at(1));
    EXPECT_EQ(frames(), Strings{"2902:8"}) << "a claimable row claims";
    ASSERT_TRUE(ChengJiuProxy::instance()->currentSelected.has_value());
    EXPECT_EQ(ChengJiuProxy::instance()->currentSelected->id, 8);
    // Position 6 is the finished 3. The refusal shows a tip and sends no frame.
    page->grid()->onSelectHandler(rows.at(6));
    EXPECT_EQ(tip(), "WarnTip: t780") << "a finished row";
    EXPECT_TRUE(frames().empty());
}

// As a player does it: a finger on a row's claim button claims that row, and a
// drag moves the list (and claims nothing) so the rows below the first page come in.
TEST_F(AchievementsPage, ATapOnTheClaimButtonClaimsAndADragScrollsTheList) {
    open();
    auto page = built();
    ASSERT_NE(page, nullptr);
    // Touches reach the page only through a stage, so it is put on one if opening it has not done
    // so.
    if (!page->stage()) stage().addChild(page);
    give2900();
    frames();
    auto& list = *page->grid();
    // Finds the cell now showing an id, or null when that row has none. Looked up afresh on each
    // use, since scrolling may give a cell another row.
    const auto cellOf = [&](int32_t id) -> ChengJiuCellRender* {
        for (const auto& item : list.onStageItems()) {
            const auto* row = item.Data.unbox<ChengJiuRowVo>();
            if (row && row->id == id) return dynamic_cast<ChengJiuCellRender*>(item.DisplayItem.get());
        }
        return nullptr;
    };
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cellOf(4) && cellOf(4)->skin(); }));
    auto* button = testsupport::namedIn(cellOf(4), "_L_canvas_lingqu");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->visible());
    // Centre of the button in stage coordinates, which is what tapAt() and touch() work with.
    const runtime::Point at = button->localToGlobal(runtime::Point(button->width() / 2, button->height() / 2));
    tapAt(at.x, at.y);
    EXPECT_EQ(frames(), Strings{"2902:4"}) << "the claimable row under the button";

    // Six rows of 108 in a list five rows high.
    const double x = at.x;
    // Starts in the same column as the claim buttons, so a drag mistaken for a tap could send a
    // claim. Six rows need 648 in a view of 540, leaving 108 to scroll; the finger travels 200
    // upwards, enough to reach the end.
    touch(engine::events::TouchPhase::BEGAN, x, 500);
    for (double y = 480; y >= 300; y -= 20) touch(engine::events::TouchPhase::MOVED, x, y);
    touch(engine::events::TouchPhase::ENDED, x, 300);
    // Two seconds of engine time, for any movement that goes on after the finger has left.
    for (int i = 0; i < 60; ++i) engine().advanceTime(1.0 / 30);
    EXPECT_LT(list.spItemsContainer()->y(), 0) << "the drag moved the rows";
    EXPECT_NE(cellOf(6), nullptr) << "the last row came in";
    EXPECT_TRUE(frames().empty()) << "a drag claims nothing";
}

// A claim's answer moves the achievement on to its next level: the rows in view
// then show every achievement once, the claimed one at its next level.
TEST_F(AchievementsPage, AClaimShowsEachAchievementOnceInTheRowsInView) {
    // Replaces the fixture's table before the page has read it. Achievement 3 gets two levels with
    // different texts and rewards, so a cell still showing the old level can be told from one
    // showing the new.
    table(ChengJiuProxy::TABLE, R"(<item id="1" index="1" des="Win once" stone="10"/>)"
                                R"(<item id="2" index="1" des="Level 10" stone="20"/>)"
                                R"(<item id="3" index="1" des="Five heroes" stone="40"/>)"
                                R"(<item id="3" index="2" des="Ten heroes" stone="60"/>)");
    open();
    auto page = built();
    ASSERT_NE(page, nullptr);
    if (!page->stage()) stage().addChild(page);
    Wire w;
    w.i16(4).i16(0).i16(3);
    // 3 stands at 6/5, past its target: it is claimable, sorts first and is drawn capped as 5/5.
    w.record(1, 1, 0, 5, 0).record(2, 1, 6, 10, 0).record(3, 1, 6, 5, 0);
    ASSERT_TRUE(serverSendsBytes(2900, w.bytes));
    frames();
    auto& list = *page->grid();
    // The rows in view, top first: description, reward and progress as drawn.
    const auto inView = [&] {
        // Paired with y because the order of the stage items need not be the order on screen;
        // sorting the pairs puts the top row first.
        std::vector<std::pair<double, std::string>> cells;
        for (const auto& item : list.onStageItems()) {
            auto* cell = dynamic_cast<ChengJiuCellRender*>(item.DisplayItem.get());
            // One cell without a skin makes the whole result empty, so the waits below go on until
            // all cells in view can be read.
            if (!cell || !cell->skin()) return Strings{};
            cells.emplace_back(cell->y(), textOf(cell, "_L_label_chengjiu_1") + " " +
                                              textOf(cell, "_L_label_jiangli_1") + " " +
                                              textOf(cell, "_L_label_chengjiu_3"));
        }
        std::sort(cells.begin(), cells.end());
        Strings out;
        for (auto& [y, text] : cells) out.push_back(text);
        return out;
    };
    const Strings before = {"Five heroes 40 5/5", "Win once 10 0/5", "Level 10 20 6/10"};
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return inView() == before; })) << testing::PrintToString(inView());

    // Row 0 is the claimable 3, now at level 1.
    list.onSelectHandler(list.DataProvider()->data()->at(0));
    EXPECT_EQ(frames(), Strings{"2902:3"});
    // Level 2 at 6/10 is in progress, so 3 drops behind 1 and 2 and shows the reward 60 of its new
    // level. A cell left undrawn would show one achievement twice and another not at all.
    ASSERT_TRUE(serverSendsBytes(2902, one(3, 2, 6, 10, 0)));
    const Strings after = {"Win once 10 0/5", "Level 10 20 6/10", "Ten heroes 60 6/10"};
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return inView() == after; })) << testing::PrintToString(inView());
    EXPECT_FALSE(ChengJiuProxy::instance()->currentSelected.has_value()) << "the claim went through";
}

// Feeds row objects straight to a single cell, without page, model or table.
TEST_F(AchievementsPage, ARowShowsItsProgressBarAndMark) {
    struct Case {
        ChengJiuRowVo row;
        std::string progress;
        double bar;
        bool claim, notReached, finished;
    };
    // The bar is current over total, so 1/4 fills a quarter. A total of 0 gives a full bar, not a
    // division by zero, and still counts as not reached. With onBtn unset, state 1 decides between
    // the finished and the not-reached mark.
    const std::vector<Case> cases = {
        {{.id = 4, .numTxt = 40, .tipTxt = "Rich", .onBtn = true, .currNum = 8, .totalNum = 8},
         "8/8",
         1,
         true,
         false,
         false},
        {{.id = 2, .numTxt = 30, .tipTxt = "Level 30", .currNum = 1, .totalNum = 4}, "1/4", 0.25, false, true, false},
        {{.id = 1, .currNum = 0, .totalNum = 8}, "0/8", 0, false, true, false},
        {{.id = 3, .currNum = 2, .totalNum = 2, .state = 1}, "2/2", 1, false, false, true},
        {{.id = 9, .currNum = 0, .totalNum = 0}, "0/0", 1, false, true, false},
    };
    auto cell = std::make_shared<ChengJiuCellRender>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
    // With a width of 0 the bar checks below would compare 0 with 0 and prove nothing.
    ASSERT_GT(cell->progressWidth(), 0);
    EXPECT_EQ(textOf(cell.get(), "_L_label_chengjiu_2"), "t1310");
    EXPECT_EQ(textOf(cell.get(), "_L_canvas_lingqu"), "t253");
    const auto shown = [&](const char* name) { return testsupport::namedIn(cell.get(), name)->visible(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.id);
        // The same cell takes all rows in turn, as in a scrolling list, so marks left from the row
        // before have to be hidden again.
        cell->setData(c.row);
        EXPECT_EQ(textOf(cell.get(), "_L_label_chengjiu_3"), c.progress);
        EXPECT_EQ(textOf(cell.get(), "_L_label_jiangli_1"), std::to_string(c.row.numTxt));
        EXPECT_EQ(textOf(cell.get(), "_L_label_chengjiu_1"), c.row.tipTxt);
        EXPECT_DOUBLE_EQ(testsupport::namedIn(cell.get(), "_N_canvas_line_green")->width(),
                         cell->progressWidth() * c.bar);
        EXPECT_EQ(shown("_L_canvas_lingqu"), c.claim);
        EXPECT_EQ(shown("_N_bitmap_deco_2"), c.claim);
        EXPECT_EQ(shown("_N_bitmap_whd"), c.notReached);
        EXPECT_EQ(shown("_N_label_finish"), c.finished);
        EXPECT_EQ(shown("_N_canvas_finishbg"), c.finished);
    }
    // No list owns this cell, so the test has to dispose of it.
    cell->dispose();
}

}  // namespace
}  // namespace rewardstest

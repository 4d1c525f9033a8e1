// Drag, the drag threshold and the release at the next frame, the overshoot
// range, the glide and fling on the juggler, snapping and the last full page.
#include <gtest/gtest.h>

#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

using common::uiComponents::help::ScrollPanelHelp;
using engine::display::Quad;
using engine::display::Sprite;

namespace {

// Holds one helper, the sprite it scrolls and the log of its events. The clock is manual, so times
// measured through it change just when a test advances it.
class ScrollPanelHelpTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        sprite = std::make_shared<Sprite>();
        stage().addChild(sprite);
    }
    // The helper is disposed while the UI is still up, as it works on a sprite on the stage. The
    // null check covers a test that ends before make has run.
    void TearDown() override {
        if (help) help->dispose();
        help.reset();
        UiFixture::TearDown();
    }
    // `count` cells of `side` points stacked from 0 along the axis.
    void make(int count, double side, std::optional<runtime::Point> point = {}, double clipLength = 400,
              const char* direction = ScrollPanelHelp::VERTICAL) {
        // Compared as std::string because == on two character pointers would compare addresses
        // instead of the text.
        bool vertical = std::string(direction) == ScrollPanelHelp::VERTICAL;
        // The clip is clipLength long on the scrolling axis and 300 on the other, so the same call
        // serves both directions.
        runtime::Rectangle clip(0, 0, vertical ? 300 : clipLength, vertical ? clipLength : 300);
        help = std::make_shared<ScrollPanelHelp>(sprite.get(), clip, point, direction);
        for (int i = 0; i < count; ++i) {
            auto cell = std::make_shared<Quad>(vertical ? 300 : side, vertical ? side : 300);
            vertical ? cell->setY(i * side) : cell->setX(i * side);
            help->appendChild(cell);
        }
        // Measures the stacked cells before any listener is added, so events raised during the
        // set-up stay out of the log.
        help->updateViewArg();
        for (const char* type : {ScrollPanelHelp::SCROLL_END, ScrollPanelHelp::SCROLL_BOTTOM,
                                 ScrollPanelHelp::CORRECT_TARGET})
            mSubs += help->addEventListener(type, engine::events::EventListener([this](engine::events::Event* e) {
                events.push_back(e->type());
            }));
    }
    double cellY(int i) { return help->touchTargets()[i]->y(); }
    // One frame by hand: the enterFrame event lets a released drag finish, then the juggler moves
    // the glides on by 0.02 seconds.
    void frame() {
        sprite->dispatchEventWith("enterFrame");
        engine().getJuggler()->advanceTime(0.02);
    }
    // Counts from the start of the test, as the log isn't cleared between steps or by a second
    // make.
    int count(const char* type) { return static_cast<int>(std::count(events.begin(), events.end(), type)); }

    runtime::ScopedManualClock clock;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<ScrollPanelHelp> help;
    std::vector<std::string> events;
};

TEST_F(ScrollPanelHelpTest, SmallMoveIsATapAndADragEndsAtTheNextFrame) {
    make(10, 100);
    auto cell = help->touchTargets()[1];
    // Moves are multiplied by 1.1 here: 10 points down to 190 shift the cells by -11. The next 0.9
    // points make 0.99, less than one point, and leave the cells where they are.
    touch("began", 10, 200);
    touch("moved", 10, 190);  // 11 points after the factor: not yet a drag
    EXPECT_EQ(cellY(0), -11);
    touch("moved", 10, 189.1);  // 0.99 points: dropped
    EXPECT_EQ(cellY(0), -11);
    touch("ended", 10, 189);
    EXPECT_FALSE(help->isDrag());
    EXPECT_FALSE(ScrollPanelHelp::onDrag(cell.get()));
    frame();
    EXPECT_EQ(count(ScrollPanelHelp::SCROLL_END), 0);

    // 12 points make 13.2 after the factor, which passes the drag threshold that 11 did not.
    touch("began", 10, 200);
    touch("moved", 10, 188);
    EXPECT_TRUE(help->isDrag());
    touch("ended", 10, 188);
    // The drag mark outlives the end of the touch by one frame, so a tap handler called for the
    // same touch can still see it. SCROLL_END waits for that frame too.
    EXPECT_TRUE(ScrollPanelHelp::onDrag(cell.get()));  // the tap of this touch is ignored
    EXPECT_EQ(count(ScrollPanelHelp::SCROLL_END), 0);
    frame();
    EXPECT_FALSE(ScrollPanelHelp::onDrag(cell.get()));
    EXPECT_EQ(count(ScrollPanelHelp::SCROLL_END), 1);

    // The switch is static and shared by all helpers. It is turned on again before the check, so a
    // failure here can't leave scrolling off for later tests.
    ScrollPanelHelp::GlobalScrollEnabled = false;
    double before = cellY(0);
    touch("began", 10, 200);
    touch("moved", 10, 100);
    ScrollPanelHelp::GlobalScrollEnabled = true;
    EXPECT_EQ(cellY(0), before);
}

// The limits keep at least a strip of 50 in view: 400 - 50 = 350 one way, -(1000 - 50) = -950 the
// other. A move ending on or beyond a limit is tried in reverse, and dropped if that fails too.
// 340 + 700 = 1040 is out, so 340 - 700 = -360 is taken; 340 + 1300 and 340 - 1300 = -960 are both
// out, so the offset stays 340.
TEST_F(ScrollPanelHelpTest, MovesStayInsideTheOvershootRange) {
    make(10, 100);  // clip 400, content 1000, BOUND 50: offset must stay in (-950, 350)
    struct Case {
        double start, delta, end;
    };
    for (Case c : {Case{0, 349, 349}, Case{0, 350, -350}, Case{0, 360, -360}, Case{-900, -40, -940},
                   Case{-940, -20, -920}, Case{300, 100, 200}, Case{340, 700, -360}, Case{340, 1300, 340}}) {
        // adjustOffset takes a distance, so the start is reached by passing the difference from
        // the present offset.
        help->adjustOffset(c.start - help->offset());
        help->adjustOffset(c.delta);
        EXPECT_EQ(help->offset(), c.end) << c.start << " + " << c.delta;
        EXPECT_EQ(cellY(1) - cellY(0), 100);
    }
    // Back at offset 0, cell 4 starts at 400, exactly the clip's length, and cell 5 at 500.
    help->adjustOffset(-help->offset());
    EXPECT_FALSE(help->touchTargets()[5]->visible());  // below the clip
    EXPECT_TRUE(help->touchTargets()[4]->visible());  // its top edge touches the clip's
}

TEST_F(ScrollPanelHelpTest, GlideAndFlingRunOnFrames) {
    make(20, 100);
    help->setIsTween(true);
    help->scrollOffset(0, -100);
    std::vector<double> steps;
    // Each step covers a third of what is left, cut to a whole number: 100 gives 33, 67 gives 22,
    // 45 gives 15. The last 5 are taken in one step, so the glide ends exactly on its goal instead
    // of creeping towards it.
    for (double last = help->offset(); help->toOffset() != 0; last = help->offset()) {
        engine().getJuggler()->advanceTime(0.02);
        steps.push_back(last - help->offset());
    }
    EXPECT_EQ(steps, (std::vector<double>{33, 22, 15, 10, 6, 4, 3, 2, 5}));

    // The touch lasts 40 ms on the manual clock before the move. The goal then goes from -100 to
    // -162.5, that is 62.5 further, or 1000 times the factor of 0.0625. A goal of -600 is left as
    // it is by the later move.
    touch("began", 10, 300);
    clock->advance(40);
    help->scrollOffset(0, -100);
    touch("moved", 10, 300.5);  // a sub-point move still measures the fling
    EXPECT_DOUBLE_EQ(help->touchFactor(), 0.0625);
    EXPECT_DOUBLE_EQ(help->toOffset(), -162.5);
    help->scrollOffset(0, -600);
    touch("moved", 10, 300);
    EXPECT_DOUBLE_EQ(help->toOffset(), -600);
}

TEST_F(ScrollPanelHelpTest, ReleaseSnapsTheNearestVisibleCell) {
    make(10, 72, runtime::Point(0, 0));
    help->adjustOffset(-100);
    touch("began", 10, 200);
    touch("moved", 10, 180);
    touch("ended", 10, 180);  // moves 22 more first: leading cell at -122, second at -50, third at 22
    EXPECT_EQ(help->currentIndex, 2);
    EXPECT_EQ(cellY(2), 0);
    EXPECT_EQ(count(ScrollPanelHelp::CORRECT_TARGET), 1);

    // The snap left the offset at -144, so this moves it back to -100. The cells then start at
    // -100, -28 and 44, and the one at -28 is nearest to the correction point.
    help->adjustOffset(-100 - help->offset());
    help->correctPosition();
    EXPECT_EQ(help->currentIndex, 1);
    EXPECT_EQ(cellY(1), 0);
}

TEST_F(ScrollPanelHelpTest, LastFullPageAndMeasuredCellSide) {
    make(11, 50, runtime::Point(0, 0), 150);
    help->setGridArgs(3, 2);
    // Relays the single column as two columns: i / 2 is an integer division and gives the row. The
    // view has to be measured again afterwards, since make measured the old layout.
    for (int i = 0; i < 11; ++i) help->moveTargetTo(help->touchTargets()[i], (i % 2) * 100, (i / 2) * 50, false);
    help->updateViewArg();
    // 11 cells less a page of 3 x 2 leave 5. Six rows make 300 points, so the bottom view starts
    // 150 down, at the row of cell 6.
    EXPECT_EQ(help->fullFistIndex(), 5);
    help->moveViewToBottom();
    EXPECT_EQ(help->touchTargets()[6]->y(), 0);

    struct Case {
        std::vector<double> heights;
        double side;
    };
    // A height that occurs twice wins, here 60. When all three differ the result is 80, neither
    // the first nor the largest.
    for (const Case& c : {Case{{90, 60, 60, 80}, 60}, Case{{90, 60, 80}, 80}}) {
        help->dispose();
        sprite = std::make_shared<Sprite>();
        help = std::make_shared<ScrollPanelHelp>(sprite.get(), runtime::Rectangle(0, 0, 100, 400));
        for (double h : c.heights) help->appendChild(std::make_shared<Quad>(10, h));
        EXPECT_EQ(help->singleBound(), c.side);
    }
    help->direction = "diagonal";
    EXPECT_THROW(help->phyBound(), runtime::Error);
}

TEST_F(ScrollPanelHelpTest, ShortContentIsAlwaysAtTheBottom) {
    // 150 points of content in a clip of 400 can't fill the view, so even a small move reports the
    // bottom.
    make(3, 50);
    help->adjustOffset(5);
    EXPECT_EQ(count(ScrollPanelHelp::SCROLL_BOTTOM), 1);
    EXPECT_TRUE(help->isBottom());

    help->dispose();
    sprite = std::make_shared<Sprite>();
    stage().addChild(sprite);
    make(10, 100);
    // -900 is still allowed with 1000 points of content. Once the last cell is gone the content
    // ends at 900, so that offset would show nothing.
    help->adjustOffset(-900);
    help->removeChild(help->touchTargets()[9]);  // the content shrank under the view: back to the top
    EXPECT_EQ(help->offset(), 0);
}

}  // namespace

// Focus scaling of a horizontal strip: cells 100 wide and 300 high, correction point at 0.
class FocusScaleTest : public ScrollPanelHelpTest {
protected:
    // The gap goes in before the scale, because setting the scale widens the clip by an amount
    // that depends on the gap.
    void strip(int count, double pitch, int32_t colGap) {
        make(count, 100, runtime::Point(0, 0), 400, ScrollPanelHelp::HORIZONTAL);
        help->setGridArgs(1, 4, 0, colGap, 0, 100);
        for (int i = 0; i < count; ++i) help->moveTargetTo(cell(i), i * pitch, 0, false);
        help->setCorrectScale(1.5);
    }
    std::shared_ptr<engine::display::DisplayObject> cell(int i) { return help->touchTargets()[i]; }
    // Advancing the clock runs nothing by itself; the timers that have come due fire in
    // runPending.
    void wait(double ms) {
        clock->advance(ms);
        runtime::EventLoop::instance().runPending();
    }
};

TEST_F(FocusScaleTest, ScaleFollowsTheDistanceFromTheCorrectionPoint) {
    strip(2, 100, 10);
    const runtime::Rectangle* clip = sprite->clipRect();
    // The last part is the gap of 10 times the scale of 1.5. Going back to scale 1 adds 10 times 1
    // on top, and the width gained before stays.
    EXPECT_EQ(*clip, runtime::Rectangle(0, 0, 400 + 75 + 15, 300));  // no row side: only the width grows
    help->setCorrectScale(1);
    EXPECT_EQ(sprite->clipRect()->width, 490 + 10);  // 1 again stops scaling but adds the gap once more
    help->setCorrectScale(1.5);

    struct Case {
        double x, force, scale;
    };
    // To the right the scale falls to 1 over 150 points, to the left over 100, so 75 and -50 both
    // give 1.25. NAN leaves the scale to the distance; a number overrides it, as the two cases at
    // -150 show.
    for (Case c : {Case{0, NAN, 1.5}, Case{75, NAN, 1.25}, Case{-50, NAN, 1.25}, Case{150, NAN, 1}, Case{400, NAN, 1},
                   Case{-100, NAN, 1}, Case{-150, 0, 1}, Case{-150, 2, 2}}) {
        cell(0)->setX(c.x);
        EXPECT_DOUBLE_EQ(help->scaleTouchTarget(cell(0), c.force), c.scale) << c.x;
        EXPECT_DOUBLE_EQ(cell(0)->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(cell(0)->y(), (c.scale - 1) * -150);  // centred on the 300-high band
    }
}

TEST_F(FocusScaleTest, PassPushesTheTargetsRightOfEachScaledOne) {
    strip(5, 110, 10);
    cell(3)->setScaleX(1.3);
    // Cell 0 grows to 150 wide and its gap to 15, which puts cell 1 at 165. That is beyond the 150
    // points in which a cell is enlarged, so cell 1 keeps its size.
    help->scaleTouchTargets();
    EXPECT_DOUBLE_EQ(cell(0)->scaleX(), 1.5);
    EXPECT_EQ(cell(1)->x(), 150 + 15);
    EXPECT_EQ(cell(2)->x(), 150 + 110 + 15);
    EXPECT_EQ(cell(3)->scaleX(), 1);  // not in focus: back to its size
    EXPECT_EQ(cell(3)->y(), 0);

    help->adjustOffset(-75);  // every move runs a pass: cell 0 leaves the focus, cell 1 enters it
    ASSERT_EQ(help->scaleTargets(), (std::vector{cell(0), cell(1)}));
    double s0 = cell(0)->scaleX(), s1 = cell(1)->scaleX();
    EXPECT_DOUBLE_EQ(s0, 1.125);
    EXPECT_GT(s1, 1);
    // At -75 cell 0 has a scale of 1.125. The gap becomes 11 after the cut to a whole number,
    // times 0.125 / 0.5, which is 2.75, so cell 1 stands at -75 + 112.5 + 2.75 = 40.25.
    EXPECT_DOUBLE_EQ(cell(1)->x(), -75 + 100 * s0 + static_cast<int>(s0 * 10) * (s0 - 1) / 0.5);
    EXPECT_DOUBLE_EQ(cell(2)->x(), cell(1)->x() + 100 * s1 + static_cast<int>(s1 * 10) * (s1 - 1) / 0.5);
}

TEST_F(FocusScaleTest, AThirdCandidateDropsTheWeakerOfTheFirstTwo) {
    struct Case {
        double firstScale;
        int kept;  // which of the first two stays beside the newcomer
    };
    for (Case c : {Case{1.005, 1}, Case{1.2, 0}}) {
        // Each case starts with a new sprite and strip, so no scale or position carries over. The
        // first round has no helper to dispose of yet.
        if (help) help->dispose();
        sprite = std::make_shared<Sprite>();
        stage().addChild(sprite);
        strip(5, 110, 10);
        help->adjustOffset(-75);
        ASSERT_EQ(help->scaleTargets().size(), 2u);
        cell(0)->setScaleX(c.firstScale);
        double xs[] = {-300, -50, 90, 200, 300};  // cell 1 leaves the focus, cell 2 enters it
        // The cells are placed directly and not through adjustOffset, which would run a pass of
        // its own, so the call below sees the whole layout at once.
        for (int i = 0; i < 5; ++i) cell(i)->setX(xs[i]);
        help->scaleTouchTargets();
        EXPECT_EQ(help->scaleTargets(), (std::vector{cell(c.kept), cell(2)})) << c.firstScale;
    }
}

TEST_F(FocusScaleTest, PassesFollowLoadsAndRefreshesOnTheClock) {
    strip(3, 100, 0);
    auto resetScale = [this] { cell(0)->setScaleX(1); };
    cell(0)->dispatchEventWith(engine::events::Event::COMPLETE);
    // The second report comes at 200 ms and starts the wait anew, so the pass is due at 500 ms and
    // not at 300.
    wait(200);
    cell(1)->dispatchEventWith(engine::events::Event::COMPLETE);
    wait(299);
    EXPECT_EQ(cell(0)->scaleX(), 1);  // one pass, 300 ms after the last report
    wait(1);
    EXPECT_EQ(cell(0)->scaleX(), 1.5);
    cell(1)->dispatchEventWith(engine::events::Event::COMPLETE);  // heard once only
    // Held here so that the cell outlives its removal and can still send its report. The repeat
    // from cell 1 doesn't count, which leaves three.
    auto gone = cell(2);
    help->removeChild(gone);
    gone->dispatchEventWith(engine::events::Event::COMPLETE);  // still counted after leaving
    EXPECT_EQ(help->resCompleteNum(), 3);

    resetScale();
    // Measuring again puts the pass off by 1 ms instead of running it within the call; the scale
    // was set back to 1 by hand so that the pass shows.
    help->updateViewArg();
    wait(0);
    EXPECT_EQ(cell(0)->scaleX(), 1);
    wait(1);
    EXPECT_EQ(cell(0)->scaleX(), 1.5);

    help->setCorrectScale(1);
    resetScale();
    help->adjustOffset(-10);
    EXPECT_EQ(cell(0)->scaleX(), 1);  // scale 1: no more passes

    help->setCorrectScale(1.5);
    help->updateViewArg();
    // Fetched before dispose, so the check at the end doesn't go through the helper's list of
    // cells.
    auto first = cell(0);
    help->dispose();  // drops the pending pass
    wait(10);
    EXPECT_EQ(first->scaleX(), 1);
}

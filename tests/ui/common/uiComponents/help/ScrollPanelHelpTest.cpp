// Drag, the drag threshold and the release at the next frame, the overshoot
// range, the glide and fling on the juggler, snapping and the last full page.
#include <gtest/gtest.h>

#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

using common::uiComponents::help::ScrollPanelHelp;
using engine::display::Quad;
using engine::display::Sprite;

namespace {

class ScrollPanelHelpTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        sprite = std::make_shared<Sprite>();
        stage().addChild(sprite);
    }
    void TearDown() override {
        if (help) help->dispose();
        help.reset();
        UiFixture::TearDown();
    }
    // `count` cells of `side` points stacked from 0 along the axis.
    void make(int count, double side, std::optional<runtime::Point> point = {}, double clipLength = 400,
              const char* direction = ScrollPanelHelp::VERTICAL) {
        bool vertical = std::string(direction) == ScrollPanelHelp::VERTICAL;
        runtime::Rectangle clip(0, 0, vertical ? 300 : clipLength, vertical ? clipLength : 300);
        help = std::make_shared<ScrollPanelHelp>(sprite.get(), clip, point, direction);
        for (int i = 0; i < count; ++i) {
            auto cell = std::make_shared<Quad>(vertical ? 300 : side, vertical ? side : 300);
            vertical ? cell->setY(i * side) : cell->setX(i * side);
            help->appendChild(cell);
        }
        help->updateViewArg();
        for (const char* type : {ScrollPanelHelp::SCROLL_END, ScrollPanelHelp::SCROLL_BOTTOM,
                                 ScrollPanelHelp::CORRECT_TARGET})
            mSubs += help->addEventListener(type, engine::events::EventListener([this](engine::events::Event* e) {
                events.push_back(e->type());
            }));
    }
    double cellY(int i) { return help->touchTargets()[i]->y(); }
    void frame() {
        sprite->dispatchEventWith("enterFrame");
        engine().getJuggler()->advanceTime(0.02);
    }
    int count(const char* type) { return static_cast<int>(std::count(events.begin(), events.end(), type)); }

    runtime::ScopedManualClock clock;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<ScrollPanelHelp> help;
    std::vector<std::string> events;
};

TEST_F(ScrollPanelHelpTest, SmallMoveIsATapAndADragEndsAtTheNextFrame) {
    make(10, 100);
    auto cell = help->touchTargets()[1];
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

    touch("began", 10, 200);
    touch("moved", 10, 188);
    EXPECT_TRUE(help->isDrag());
    touch("ended", 10, 188);
    EXPECT_TRUE(ScrollPanelHelp::onDrag(cell.get()));  // the tap of this touch is ignored
    EXPECT_EQ(count(ScrollPanelHelp::SCROLL_END), 0);
    frame();
    EXPECT_FALSE(ScrollPanelHelp::onDrag(cell.get()));
    EXPECT_EQ(count(ScrollPanelHelp::SCROLL_END), 1);

    ScrollPanelHelp::GlobalScrollEnabled = false;
    double before = cellY(0);
    touch("began", 10, 200);
    touch("moved", 10, 100);
    ScrollPanelHelp::GlobalScrollEnabled = true;
    EXPECT_EQ(cellY(0), before);
}

TEST_F(ScrollPanelHelpTest, MovesStayInsideTheOvershootRange) {
    make(10, 100);  // clip 400, content 1000, BOUND 50: offset must stay in (-950, 350)
    struct Case {
        double start, delta, end;
    };
    for (Case c : {Case{0, 349, 349}, Case{0, 350, -350}, Case{0, 360, -360}, Case{-900, -40, -940},
                   Case{-940, -20, -920}, Case{300, 100, 200}, Case{340, 700, -360}, Case{340, 1300, 340}}) {
        help->adjustOffset(c.start - help->offset());
        help->adjustOffset(c.delta);
        EXPECT_EQ(help->offset(), c.end) << c.start << " + " << c.delta;
        EXPECT_EQ(cellY(1) - cellY(0), 100);
    }
    help->adjustOffset(-help->offset());
    EXPECT_FALSE(help->touchTargets()[5]->visible());  // below the clip
    EXPECT_TRUE(help->touchTargets()[4]->visible());  // its top edge touches the clip's
}

TEST_F(ScrollPanelHelpTest, GlideAndFlingRunOnFrames) {
    make(20, 100);
    help->setIsTween(true);
    help->scrollOffset(0, -100);
    std::vector<double> steps;
    for (double last = help->offset(); help->toOffset() != 0; last = help->offset()) {
        engine().getJuggler()->advanceTime(0.02);
        steps.push_back(last - help->offset());
    }
    EXPECT_EQ(steps, (std::vector<double>{33, 22, 15, 10, 6, 4, 3, 2, 5}));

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

    help->adjustOffset(-100 - help->offset());
    help->correctPosition();
    EXPECT_EQ(help->currentIndex, 1);
    EXPECT_EQ(cellY(1), 0);
}

TEST_F(ScrollPanelHelpTest, LastFullPageAndMeasuredCellSide) {
    make(11, 50, runtime::Point(0, 0), 150);
    help->setGridArgs(3, 2);
    for (int i = 0; i < 11; ++i) help->moveTargetTo(help->touchTargets()[i], (i % 2) * 100, (i / 2) * 50, false);
    help->updateViewArg();
    EXPECT_EQ(help->fullFistIndex(), 5);
    help->moveViewToBottom();
    EXPECT_EQ(help->touchTargets()[6]->y(), 0);

    struct Case {
        std::vector<double> heights;
        double side;
    };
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
    make(3, 50);
    help->adjustOffset(5);
    EXPECT_EQ(count(ScrollPanelHelp::SCROLL_BOTTOM), 1);
    EXPECT_TRUE(help->isBottom());

    help->dispose();
    sprite = std::make_shared<Sprite>();
    stage().addChild(sprite);
    make(10, 100);
    help->adjustOffset(-900);
    help->removeChild(help->touchTargets()[9]);  // the content shrank under the view: back to the top
    EXPECT_EQ(help->offset(), 0);
}

}  // namespace

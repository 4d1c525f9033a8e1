// The list scroller under injected touches and frames: the drag flag, the
// overshoot band, the throw with its speed limit and deceleration, the snap back
// at the ends, and the list data's two events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/LMListFixture.h"
#include "ui/common/uiComponents/SimpleScrollBar.h"

namespace {

// Tests place the content with setY, drive it with finger(), and run frames() so that a throw or
// snap ends before the next case. The optional third argument of finger() is the time in seconds
// that the move takes into account for its speed.
class LMScrollerTest : public testui::LMListFixture {};

TEST_F(LMScrollerTest, DragFlagNeedsAStepThatStartsMoreThanFivePointsAway) {
    make();
    show(100);
    struct Case {
        std::vector<double> steps;
        bool moved;
    };
    // What counts is the distance already covered when a step begins. After -4 the next step
    // starts only 4 points away, so the flag stays off even though the finger ends 7 away. After
    // -6, or after 3 + 3, the following step starts 6 away and sets it.
    for (const Case& c : {Case{{-4, -3}, false}, Case{{-6}, false}, Case{{-6, -1}, true}, Case{{3, 3, 1}, true}}) {
        // A position far from both ends keeps the overshoot rules out of this test.
        list->spItemsContainer()->setY(-1000);
        double y = 300;
        finger("began", y);
        for (double step : c.steps) finger("moved", y += step);
        EXPECT_EQ(LMScroller::IsMoved(), c.moved) << c.steps.size() << " steps, first " << c.steps[0];
        finger("ended", y);
        EXPECT_EQ(LMScroller::IsMoved(), c.moved) << "kept after the release";
        frames(30);
    }
}

TEST_F(LMScrollerTest, DragStepsLeavingTheBandAreDroppedWhole) {
    make();
    show(100);  // content 5004 high; the band is 242 (60 % of 404)
    struct Case {
        double start, step, end;
    };
    // The content may be pulled down to y 242, or up until its lower edge is at 242, which is 242
    // - 5004 = -4762. A step that would pass either limit is ignored, not shortened: 243 leaves
    // the content at 0. Fractions are cut towards zero, so -130.7 becomes -130.
    for (Case c : {Case{0, 242, 242}, Case{0, 243, 0}, Case{-4762, -1, -4762}, Case{-4700, -62, -4762},
                   Case{-100, -30.7, -130}}) {
        list->spItemsContainer()->setY(c.start);
        finger("began", 300);
        finger("moved", 300 + c.step);
        EXPECT_EQ(contentY(), c.end) << c.start << " + " << c.step;
        finger("ended", 300 + c.step);
        frames(60);
    }

    list->setDataProvider(entries(2));  // 104 high: it never covers the 60 % line
    finger("began", 40);
    // The lower edge would be at 114, still above the line at 242, so the step is dropped.
    finger("moved", 50);
    EXPECT_EQ(contentY(), 0);
    finger("ended", 50);
}

TEST_F(LMScrollerTest, ThrowIsCappedAndSlowsToAStop) {
    make();
    show(1000);
    list->spItemsContainer()->setY(-10000);
    finger("began", 300);
    finger("moved", 200, 0.01);  // 10,000 points a second
    // The sign follows the finger: moving up gives a negative speed.
    EXPECT_EQ(scroller().speed(), -LMScroller::HUMAN_MAX_SPEED);
    ASSERT_NE(scroller().scrollBar(), nullptr);
    EXPECT_TRUE(scroller().scrollBar()->visible());
    finger("ended", 200);
    EXPECT_EQ(scroller().State(), LMScroller::STATE_FLYING);
    double released = contentY();
    int flying = 0;
    // The limit of 100 frames ends the loop if a flight never stops, so that the test fails at the
    // checks below instead of hanging.
    while (scroller().State() == LMScroller::STATE_FLYING && flying < 100) {
        frames(1);
        ++flying;
    }
    // 1500 / 1800 s at 30 frames a second, over about 1500² / (2 × 1800) points.
    EXPECT_NEAR(flying / 30.0, 0.85, 0.05);
    // The formula gives 625 points; the tolerance leaves room for motion in whole frames.
    EXPECT_NEAR(released - contentY(), 600, 30);
    EXPECT_EQ(contentY(), static_cast<int>(contentY()));
    EXPECT_FALSE(scroller().scrollBar()->visible());

    // A press stops a flight where it is, without snapping.
    finger("began", 300);
    // 100 points in 0.05 s is 2000 a second, over the limit again, so the list is still flying
    // three frames later.
    finger("moved", 200, 0.05);
    finger("ended", 200);
    frames(3);
    double flown = contentY();
    finger("began", 300, 0.01);
    frames(5);
    EXPECT_EQ(contentY(), flown);
    EXPECT_EQ(scroller().State(), LMScroller::STATE_DRAGING);
    finger("ended", 300);
}

TEST_F(LMScrollerTest, EndsSnapBackOnTheNextFrame) {
    make();
    show(100);
    double bottom = 404 - 5004;
    struct Case {
        const char* what;
        double start, throwBy, end;
    };
    // The bottom position is -4600. The second case goes from -4500 to -4700, which is past the
    // end but inside the overshoot band, so the step is accepted and then undone by the snap.
    for (Case c : {Case{"pulled below the top", 0, 200, 0}, Case{"thrown past the bottom", bottom + 100, -200, bottom},
                   Case{"released without movement", -123.5, 0, -123}}) {
        list->spItemsContainer()->setY(c.start);
        finger("began", 300);
        // The last case skips the move entirely, to cover a release with no speed; its fraction is
        // cut off on the next frame.
        if (c.throwBy != 0) finger("moved", 300 + c.throwBy, 0.2);
        finger("ended", 300 + c.throwBy);
        frames(1);
        EXPECT_EQ(contentY(), c.end) << c.what;
        EXPECT_EQ(scroller().State(), LMScroller::STATE_READY) << c.what;
    }

    list->setDataProvider(entries(3));  // shorter than the viewport: always back to the top
    // Three entries are 154 high, so the end position would be 404 - 154 = 250; short content must
    // return to 0 instead.
    list->spItemsContainer()->setY(-20);
    finger("began", 100);
    finger("ended", 100);
    frames(1);
    EXPECT_EQ(contentY(), 0);
}

TEST_F(LMScrollerTest, ProviderAnnouncesAddingAndClearingButKeepsItsEntries) {
    std::vector<std::string> heard;
    auto record = runtime::Listener([&](runtime::Event* e) { heard.push_back(e->type()); });
    // A provider built without an array announces nothing when an item is added.
    LMDataProvider none;
    none.addEventListener(LMDataProvider::EVENT_ADD_ITEM, record);
    none.AddItem(1);
    EXPECT_TRUE(heard.empty());

    auto provider = entries(2);
    provider->addEventListener(LMDataProvider::EVENT_ADD_ITEM, record);
    provider->addEventListener(LMDataProvider::EVENT_CLEAR, record);
    provider->AddItem(7);
    // removeAll only sends the clear event. The two first entries and the added 7 all remain in
    // the array.
    provider->removeAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"add_item", "evt_clr"}));
    EXPECT_EQ(provider->data()->size(), 3u);
    EXPECT_EQ((*provider->data())[2].toInt(), 7);
}

}  // namespace

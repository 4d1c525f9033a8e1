/*
 * Tests the announcement bar that shows queued texts in place instead of running them across the
 * screen. The fixture writes a small layout to load, and idle() lets that load finish before a
 * skin exists. After that two clocks matter: frames() counts down how long a text stays, and
 * tweens() moves a text that is wider than its window. The tests follow both through queueing,
 * two-row texts and a bar the player has collapsed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/common/Consts/ColorTxt.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "tests/ui/Module/sysTips/support/TipsFixture.h"
#include "ui/Module/sysTips/tips/SysNoticTop.h"
#include "ui/common/uiComponents/BitmapEx.h"

using GameBase::LayerMgr::LayerMgr;
using Module::sysTips::tips::SysNoticTop;

namespace {

// The text window is 200 wide at size 24 (12 per character).
class SysNoticTopTest : public testui::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before writing files.
        if (IsSkipped()) return;
        writeAtlas("main/main");
        // The label's width of 200 becomes the text window, which the tests expect back from
        // textWindow().
        writeView(SysNoticTop::LAYOUT, bitmap("_N_canvas_bg", 0, 0, 240) + label("_N_label_text", 20, 10, 200) +
                                           bitmap("_N_bitmap_close", 250, 0) + bitmap("_N_bitmap_lb", 290, 0));
    }
    void TearDown() override {
        // Dropping the singleton here keeps its queue and its collapsed state out of the next
        // test.
        SysNoticTop::resetInstance();
        TipsFixture::TearDown();
    }

    static void frames(SysNoticTop& bar, int n) {
        for (int i = 0; i < n; ++i) bar.skin()->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    }
    // Before the layout has loaded there is no skin, which counts as not being on the layer.
    static bool onLayer(SysNoticTop& bar) { return bar.skin() && bar.skin()->parent() == LayerMgr::TopLayer.get(); }
    // A wrapped text is spread over several fields, so they are joined in child order.
    static std::string shown(SysNoticTop& bar) {
        std::string out;
        for (int32_t i = 0; i < bar.text()->numChildren(); ++i)
            out += dynamic_cast<engine::text::TextField*>(bar.text()->getChildAt(i))->text();
        return out;
    }
};

TEST_F(SysNoticTopTest, WaitsForItsLayoutThenCyclesWithStaysByQueueLength) {
    auto& bar = *SysNoticTop::getInstance();
    bar.stackNotic("one");
    bar.stackNotic("two");
    bar.stackNotic("three");
    // Texts stacked before the layout arrives only wait; the first appears once the load is done.
    EXPECT_FALSE(bar.running());
    ASSERT_TRUE(idle());
    ASSERT_NE(bar.skin(), nullptr);
    EXPECT_EQ(bar.textWindow(), 200);

    // Shown at once: two wait behind "one", so it stays 120 frames.
    EXPECT_TRUE(onLayer(bar));
    EXPECT_EQ(bar.skin()->x(), 5);
    EXPECT_EQ(bar.skin()->y(), 115);
    EXPECT_EQ(shown(bar), "one");
    EXPECT_EQ(bar.showFrames(), 120);
    frames(bar, 120);
    EXPECT_EQ(shown(bar), "one");
    // The stay covers 120 full frames and the next one switches, so a stay of 200 takes 201
    // frames.
    frames(bar, 1);
    EXPECT_EQ(shown(bar), "two");
    EXPECT_EQ(bar.showFrames(), 200);  // one left behind it
    frames(bar, 201);
    EXPECT_EQ(shown(bar), "three");
    // Nothing waits behind the last text, and the stay is the same as with one waiting.
    EXPECT_EQ(bar.showFrames(), 200);
    // A text that fits does not move.
    tweens(3);
    EXPECT_EQ(bar.text()->x(), 0);
    frames(bar, 201);
    EXPECT_FALSE(bar.running());
    EXPECT_FALSE(onLayer(bar));

    for (int i = 0; i < 7; ++i) bar.stackNotic("n" + std::to_string(i));
    // The layout is already loaded, so n0 shows at once and n1 to n5 fill the queue.
    EXPECT_EQ(shown(bar), "n0");
    EXPECT_EQ(bar.waiting(), 5u);  // n6 dropped
}

TEST_F(SysNoticTopTest, TwoRowTextRaisesTheBarAndScrollsToItsEnd) {
    auto& bar = *SysNoticTop::getInstance();
    ASSERT_TRUE(idle());
    // The line's 641-unit limit is not measured: a run breaks after 800 characters.
    bar.stackNotic(std::string(801, 'w'));
    bar.stackNotic("short");
    EXPECT_GE(bar.text()->_row, 2);
    EXPECT_EQ(bar.background()->height(), 76);
    EXPECT_EQ(bar.skin()->y(), 105);
    double width = bar.text()->_width;
    ASSERT_GT(width, 200);
    tweens(1.5);  // one waits behind: scrolls for 1.5 s, then back for 1.5 s
    // The end of the text meets the window's right edge: a width of 500 would give x = -300.
    EXPECT_DOUBLE_EQ(bar.text()->x(), 200 - width);
    tweens(1.5);
    EXPECT_DOUBLE_EQ(bar.text()->x(), 0);

    frames(bar, 201);
    EXPECT_EQ(shown(bar), "short");
    // The one-row text must undo both the taller background and the raised position.
    EXPECT_EQ(bar.background()->height(), 44);
    EXPECT_EQ(bar.skin()->y(), 115);
}

TEST_F(SysNoticTopTest, CollapsedBarKeepsCyclingUnseenAndStaysCollapsed) {
    auto& bar = *SysNoticTop::getInstance();
    ASSERT_TRUE(idle());
    bar.stackNotic("first");
    bar.stackNotic("second");
    touchOn(bar.skin()->getChildByName("_N_bitmap_close"), engine::events::TouchPhase::BEGAN);
    // Pressing alone changes nothing; the bar collapses when the touch ends.
    EXPECT_TRUE(bar.opened());
    touchOn(bar.skin()->getChildByName("_N_bitmap_close"), engine::events::TouchPhase::ENDED);
    EXPECT_FALSE(bar.opened());
    EXPECT_FALSE(bar.background()->visible());
    EXPECT_FALSE(bar.text()->visible());
    frames(bar, 201);
    EXPECT_EQ(shown(bar), "second");
    frames(bar, 201);
    EXPECT_FALSE(onLayer(bar));

    bar.stackNotic("third");  // a later announcement finds the bar collapsed
    EXPECT_FALSE(bar.text()->visible());
    touchOn(bar.skin()->getChildByName("_N_bitmap_lb"), engine::events::TouchPhase::ENDED);
    EXPECT_TRUE(bar.opened());
    EXPECT_TRUE(bar.background()->visible());
    EXPECT_TRUE(bar.text()->visible());
    EXPECT_EQ(shown(bar), "third");
}

}  // namespace

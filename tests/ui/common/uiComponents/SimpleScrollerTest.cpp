// The scroller in a placeholder's slot, the bar's thumb against the content and
// both ends, and the text panel locked while its text fits.
#include <gtest/gtest.h>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Error.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/SimpleScrollBar.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/TextScrollPanel.h"

using common::uiComponents::SimpleScrollBar;
using common::uiComponents::SimpleScroller;
using common::uiComponents::TextScrollPanel;
using common::uiComponents::help::ScrollPanelHelp;
using engine::display::Quad;
using engine::display::Sprite;

namespace {

// Gives each scroller a parent on the stage. The scroll bar is put into that parent beside the
// scroller, not inside it, so a scroller needs one before its bar can be checked.
class SimpleScrollerTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        view = std::make_shared<Sprite>();
        stage().addChild(view);
    }
    std::shared_ptr<Sprite> view;
};

TEST_F(SimpleScrollerTest, TakesThePlaceholdersSlot) {
    view->addChild(std::make_shared<Quad>(5, 5));
    auto placeholder = std::make_shared<Quad>(5, 5);
    placeholder->setX(12);
    placeholder->setY(34);
    view->addChild(placeholder);
    view->addChild(std::make_shared<Quad>(5, 5));
    // The scroller takes over index, x and y, and the placeholder leaves the parent. The quads on
    // either side show that it lands between them and is not appended at the end.
    auto scroller = SimpleScroller::create(placeholder.get(), runtime::Rectangle(0, 0, 100, 400));
    EXPECT_EQ(view->getChildIndex(scroller.get()), 1);
    EXPECT_EQ(scroller->x(), 12);
    EXPECT_EQ(scroller->y(), 34);
    EXPECT_EQ(placeholder->parent(), nullptr);
    scroller->dispose();
}

TEST_F(SimpleScrollerTest, ThumbFollowsTheContent) {
    auto scroller = SimpleScroller::create(nullptr, runtime::Rectangle(0, 0, 100, 400));
    view->addChild(scroller);
    EXPECT_EQ(scroller->pscale(), 1);  // nothing to measure yet
    for (int i = 0; i < 10; ++i) {
        auto cell = std::make_shared<Quad>(100, 100);
        cell->setY(i * 100);
        scroller->addChild(cell);
    }
    // Ten cells of 100 make 1000 of content in a window of 400, so the share in view is 0.4.
    EXPECT_DOUBLE_EQ(scroller->pscale(), 0.4);
    scroller->scrollHelp()->adjustOffset(-250);
    auto* bar = scroller->scrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), view.get());
    // The bar stands 20 to the right of the 100 wide clip and is as high as the clip. The thumb is
    // 0.4 * 400 = 160 long, and 250 of scrolling moves it 250 * 0.4 = 100.
    EXPECT_EQ(bar->x(), 120);
    EXPECT_EQ(bar->height(), 400);
    EXPECT_EQ(bar->sliderHeight(), 160);
    EXPECT_EQ(bar->position(), 100);
    // From -250 this ends at +30. The thumb stays at 0 and loses 30 * 0.4 = 12 of its 160.
    scroller->scrollHelp()->adjustOffset(280);  // pulled 30 past the start
    EXPECT_EQ(bar->position(), 0);
    EXPECT_EQ(bar->sliderHeight(), 148);

    scroller->autoShowScollBar = true;
    // Sent by hand, so the hiding can be checked without playing a scroll to its end.
    scroller->scrollHelp()->dispatchEventWith(ScrollPanelHelp::SCROLL_END);
    EXPECT_FALSE(bar->visible());
    scroller->dispose();
}

TEST_F(SimpleScrollerTest, MoveStepsFromTheSnappedCell) {
    auto scroller = SimpleScroller::create(nullptr, runtime::Rectangle(0, 0, 100, 200), runtime::Point(0, 0));
    view->addChild(scroller);
    for (int i = 0; i < 10; ++i) {
        auto cell = std::make_shared<Quad>(100, 50);
        cell->setY(i * 50);
        scroller->addChild(cell);
    }
    scroller->moveTo(4);
    // The step counts from the index moveTo left behind, 4 + 1 = 5. Cell 5 can reach the top
    // because 500 of content in a window of 200 allows 300 of scrolling, and it needs 250.
    scroller->move(1);
    EXPECT_EQ(scroller->scrollHelp()->currentIndex, 5);
    EXPECT_EQ(scroller->scrollHelp()->touchTargets()[5]->y(), 0);
    scroller->dispose();
}

TEST_F(SimpleScrollerTest, ThumbStaysAtLeastMinimumAndShrinksAtTheEnds) {
    SimpleScrollBar bar;
    bar.setHeight(400);
    // Lengths under the minimum of 28 are raised to it.
    bar.setSliderHeight(10);
    EXPECT_EQ(bar.sliderHeight(), 28);
    bar.setSliderHeight(160);
    struct Case {
        double position, thumbY, thumbLength;
    };
    // The order matters, since one bar takes all positions. At 300 only 100 of the 400 is left, so
    // the thumb shrinks to that, and 390 gives the same result. At -12 the length is 160 - 12 =
    // 148, counted from the length set above and not from the shortened 100. At -150 only 10 would
    // remain, so the minimum applies.
    for (Case c : {Case{100, 100, 160}, Case{300, 300, 100}, Case{390, 300, 100}, Case{-12, 0, 148},
                   Case{-150, 0, 28}}) {
        bar.setPosition(c.position);
        EXPECT_EQ(bar.position(), c.thumbY) << c.position;
        EXPECT_EQ(bar.sliderHeight(), c.thumbLength) << c.position;
    }
}

TEST_F(SimpleScrollerTest, TextPanelScrollsOnlyTextAtLeastItsHeight) {
    // createView throws for a font name it cannot find, so a font is registered before the first
    // panel is built.
    engine::text::TextField::registerBitmapFont(std::make_shared<engine::text::BitmapFont>(), "QV_Font");
    std::string text = "line\nline\nline\nline";
    // Far higher than the text, so this panel is locked. It serves to measure the text height that
    // the two panels below are sized from.
    auto measure = SimpleScroller::create<TextScrollPanel>(200, 2000);
    view->addChild(measure);
    measure->createView(text);
    double textHeight = measure->textView()->height();
    ASSERT_GT(textHeight, 0);
    EXPECT_TRUE(measure->scrollHelp()->isLock);
    auto* shown = measure->textView();
    measure->createView(text, 30, "other", 0);  // the same text: nothing rebuilt, the font not even looked up
    EXPECT_EQ(measure->textView(), shown);
    // New text gets past the early return, so this time the font is looked up and its absence
    // throws.
    EXPECT_THROW(measure->createView("new", 14, "no such font"), runtime::Error);

    // With a text height of 56.4 the panels would be 56 and 57 high: the first is not higher than
    // the text and scrolls, the second is and stays locked. A whole height tests equality, which
    // still scrolls. The bar exists only for the panel that scrolls.
    for (auto [extra, locked] : {std::pair{0, false}, std::pair{1, true}}) {
        auto panel = SimpleScroller::create<TextScrollPanel>(200, static_cast<int32_t>(std::floor(textHeight)) + extra);
        view->addChild(panel);
        panel->createView(text);
        EXPECT_EQ(panel->scrollHelp()->isLock, locked) << textHeight << " + " << extra;
        EXPECT_EQ(panel->scrollBar() != nullptr, !locked);
        panel->dispose();
    }
    // The panel goes before the font its text was built with.
    measure->dispose();
    engine::text::TextField::unregisterBitmapFont("QV_Font", false);
}

}  // namespace

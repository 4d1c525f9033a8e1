/*
 * Fills a war report list with lines and checks their layout, the clip rectangle in the closed and
 * open state and the test for being scrolled to the end. The fixture registers the list's font,
 * then creates the list from a placeholder, whose parent and position it takes over. Cells appear
 * over several frames, so a test has to let time pass after adding reports before it looks at
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/scene/report/WarReportList.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "tests/battle/support/SceneFixture.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace {

using common::uiComponents::SimpleScroller;
using scene::report::WarReportList;

class ReportLists : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::text::TextField::registerBitmapFont(std::make_shared<engine::text::BitmapFont>(), WarReportList::FONT);
        panel = std::make_shared<engine::display::Sprite>();
        auto placeholder = std::make_shared<engine::display::Sprite>();
        placeholder->setX(12);
        placeholder->setY(40);
        panel->addChild(placeholder);
        list = SimpleScroller::create<WarReportList>(placeholder.get());
    }
    void TearDown() override {
        list->dispose();
        engine::text::TextField::unregisterBitmapFont(WarReportList::FONT, false);
        SceneFixture::TearDown();
    }
    void report(int count) {
        for (int i = 0; i < count; ++i) list->addReport("line " + std::to_string(i), 0xFF0000);
        // Five reports wait 5 / 30 + 0.1 s, about 0.27 s: a frame for each cell and three to
        // spare.
        step(count / 30.0 + 0.1);  // one cell per frame
    }

    std::shared_ptr<engine::display::Sprite> panel;
    std::shared_ptr<WarReportList> list;
};

TEST_F(ReportLists, FourLinesFillTheClosedPanel) {
    EXPECT_EQ(list->parent(), panel.get());
    EXPECT_EQ(list->x(), 12);
    EXPECT_EQ(list->barGap, 0);
    // Four rows of 30 with three gaps of 5 make 135. Cells therefore start 35 apart, the fourth at
    // 3 * 35 = 105.
    EXPECT_EQ(*list->clipRect(), runtime::Rectangle(0, 0, 335, 135));

    report(5);
    ASSERT_EQ(list->getCells().size(), 5u);
    EXPECT_EQ(list->getCellAt(3)->y(), 105);  // the fourth ends at 135, the clip's bottom
    EXPECT_EQ(list->getCellAt(4)->y(), 140);  // below the visible area until scrolled

    auto* line = dynamic_cast<engine::text::TextField*>(list->getCellAt(0).get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "line 0");
    EXPECT_EQ(line->color(), 0xFF0000u);
    EXPECT_EQ(line->width(), 350);  // wider than the cell: the clip cuts it
    EXPECT_EQ(line->height(), 30);
    EXPECT_EQ(line->fontSize(), 20);
    EXPECT_EQ(line->hAlign(), "left");
    EXPECT_EQ(line->vAlign(), "center");
}

TEST_F(ReportLists, TheOpenPanelShowsEightLines) {
    // Eight rows and seven gaps: 240 + 35 = 275.
    list->changeGirdArgs(WarReportList::ROWS_OPEN, 1, 30, 335, 5, 0);
    EXPECT_EQ(*list->clipRect(), runtime::Rectangle(0, 0, 335, 275));
    list->changeGirdArgs(WarReportList::ROWS_CLOSED, 1, 30, 335, 5, 0);
    EXPECT_EQ(*list->clipRect(), runtime::Rectangle(0, 0, 335, 135));
}

TEST_F(ReportLists, KnowsWhenItIsScrolledToTheEnd) {
    report(10);
    EXPECT_FALSE(list->isButtom());
    // Offsets add up: after -100 and -110 the list stands at -210, exactly the 345 - 135 that lie
    // outside the clip.
    list->scrollHelp()->adjustOffset(-100);
    EXPECT_FALSE(list->isButtom());
    list->scrollHelp()->adjustOffset(-110);  // ten lines are 345 high, 135 of them visible
    EXPECT_TRUE(list->isButtom());
}

}  // namespace

// Tabs from labels: layout sizes, selection only when a touch ends, the colours
// of selected and deselected tabs, and label positions with empty labels.
#include <gtest/gtest.h>

#include "display/display/Sprite.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/TabBar.h"

using common::uiComponents::Scale9Button;
using common::uiComponents::TabBar;
using common::uiComponents::TabBarEvent;

namespace {

// Holds one bar on the stage and a log of its click events. Tests set the labels themselves, after
// the size, colour and style are in place, then drive the bar through touches and compare the log
// with the state of the tabs.
class TabBarTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        bar = std::make_shared<TabBar>();
        bar->setWidth(300);
        bar->setHeight(40);
        bar->setColor(0x123456);
        bar->setStyle("TabBarNo");
        stage().addChild(bar);
        bar->addEventListener(TabBarEvent::TabBarItemClick, engine::events::EventListener([this](engine::events::Event* e) {
            // The index and label are copied out, so the log does not depend on the event after
            // the handler returns.
            auto* click = static_cast<TabBarEvent*>(e);
            clicks.push_back({click->index(), *click->data().getString()});
        }));
    }

    // Both phases are needed, because a tab is selected only by the second.
    void tap(double x, double y) {
        touch("began", x, y);
        touch("ended", x, y);
    }

    std::shared_ptr<TabBar> bar;
    std::vector<std::pair<int32_t, std::string>> clicks;
};

}  // namespace

TEST_F(TabBarTest, LaysOutAndSelectsOnEndedTouches) {
    bar->setLabels({"a", "b", "c"});
    for (int i = 0; i < 3; ++i) {
        // Tabs are 99 wide with 2 between them, so each starts 101 after the one before.
        EXPECT_EQ(bar->getBtn(i)->x(), std::vector<double>({0, 101, 202})[i]);
        EXPECT_EQ(bar->getBtn(i)->width(), 99);
        EXPECT_EQ(bar->getBtn(i)->fontColor(), 0x123456u) << "nothing selected yet";
    }

    // x = 150 falls in tab 1, which covers 101 to 200.
    touch("began", 150, 20);
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_TRUE(clicks.empty());
    touch("ended", 150, 20);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_TRUE(bar->getBtn(1)->selected());
    EXPECT_EQ(bar->getBtn(1)->fontColor(), TabBar::SELECTED_COLOR);

    tap(250, 20);
    tap(250, 20);  // the selected tab again reports again
    EXPECT_EQ(clicks, (std::vector<std::pair<int32_t, std::string>>{{1, "b"}, {2, "c"}, {2, "c"}}));
    // Tab 1 was selected and then left, so it has the deselected colour. Tab 0 was never selected
    // and keeps the bar's own colour.
    EXPECT_EQ(bar->getBtn(1)->fontColor(), TabBar::DESELECTED_COLOR);
    EXPECT_EQ(bar->getBtn(0)->fontColor(), 0x123456u);
    EXPECT_TRUE(bar->getBtn(2)->selected());

    // No tab has index 7, so the current selection is dropped and nothing replaces it.
    bar->setSelectedIndex(7);
    EXPECT_FALSE(bar->getBtn(2)->selected());
    EXPECT_EQ(bar->getBtn(2)->fontColor(), TabBar::DESELECTED_COLOR);
}

TEST_F(TabBarTest, LabelPositionsNameTheirOwnTabs) {
    bar->setDirection(TabBar::VERTICAL);
    bar->setHeight(300);
    bar->setLabels({"", "x", "x"});
    EXPECT_EQ(bar->getBtn(0), nullptr) << "an empty label makes no tab";
    // The empty label takes no room: two tabs share the 300, so the second starts at 151.
    EXPECT_EQ(bar->getBtn(2)->y(), 151);
    tap(10, 200);
    // Both tabs read "x", so a search by label would find position 1. The event must carry the
    // position of the tab that was touched.
    EXPECT_EQ(clicks, (std::vector<std::pair<int32_t, std::string>>{{2, "x"}}));
    EXPECT_TRUE(bar->getBtn(2)->selected()) << "the touched tab, not its neighbour";
    EXPECT_FALSE(bar->getBtn(1)->selected());

    bar->setEnabled(false);
    tap(10, 50);
    EXPECT_EQ(clicks.size(), 1u);
}

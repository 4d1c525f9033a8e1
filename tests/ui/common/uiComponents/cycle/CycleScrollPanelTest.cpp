// Two pages taking turns: the active page comes down from above, a page at the
// bottom edge counts as out of view, the panel is ready once both pages are
// built, dragging can be locked, and tear-down leaves the pages in place.
#include <gtest/gtest.h>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/cycle/CyclePanelCell.h"
#include "ui/common/uiComponents/cycle/CycleScrollPanel.h"

using common::uiComponents::cycle::CyclePanelCell;
using common::uiComponents::cycle::CycleScrollPanel;
using common::uiComponents::help::ScrollPanelHelp;
using engine::display::Quad;
using engine::display::Sprite;

namespace {

constexpr int32_t kWidth = 200;
constexpr int32_t kHeight = 300;

// A page whose layout is one page-sized quad; `built` stands for its layout arriving.
class Page : public CyclePanelCell {
public:
    Page() { addChild(std::make_shared<Quad>(kWidth, kHeight)); }
    void built(bool active) {
        _dataActive = active;
        dispatchEventWith(engine::events::Event::COMPLETE);
    }
    void setActive(bool active) { _dataActive = active; }
    void removeEvent() override { ++removed; }
    int removed = 0;
};

class CycleScrollPanelTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        view = std::make_shared<Sprite>();
        stage().addChild(view);
        panel = CycleScrollPanel::create(kWidth, kHeight);
        view->addChild(panel);
        mSubs += panel->addEventListener(engine::events::Event::COMPLETE,
                                         engine::events::EventListener([this] { ++completes; }));
        panel->setCellClass<Page>();
    }
    void TearDown() override {
        panel->removeEvent();
        panel.reset();
        UiFixture::TearDown();
    }
    Page& page(int i) { return static_cast<Page&>(i == 0 ? *panel->cell1() : *panel->cell2()); }
    // Frames until the eased move has ended.
    void settle() {
        for (int i = 0; i < 30 && panel->scrollHelp()->toOffset() != 0; ++i) engine().advanceTime(0.033);
    }
    std::pair<double, double> places() { return {page(0).y(), page(1).y()}; }

    std::shared_ptr<Sprite> view;
    std::shared_ptr<CycleScrollPanel> panel;
    int completes = 0;
};

TEST_F(CycleScrollPanelTest, ActivePageComesDownFromAbove) {
    EXPECT_EQ(page(0).index(), 0);
    EXPECT_EQ(page(1).index(), 1);
    EXPECT_EQ(places(), std::make_pair(0.0, 300.0));
    panel->judgeFocus();  // no page is built, so none is active yet
    EXPECT_EQ(panel->scrollHelp()->toOffset(), 0);

    page(1).built(true);
    EXPECT_EQ(completes, 0);
    page(0).built(false);
    EXPECT_EQ(completes, 1);
    engine().advanceTime(0.033);  // a third of the page: page 1 drops below and goes on top
    EXPECT_EQ(places(), std::make_pair(100.0, -200.0));
    settle();
    EXPECT_EQ(places(), std::make_pair(300.0, 0.0));  // page 0 waits exactly at the edge

    page(0).built(false);  // later reports change nothing
    EXPECT_EQ(completes, 1);

    page(1).setActive(false);
    page(0).setActive(true);  // at the bottom edge: out of view
    panel->judgeFocus();
    settle();
    EXPECT_EQ(places(), std::make_pair(0.0, 300.0));

    panel->judgeFocus();  // the active page is in view: nothing moves
    EXPECT_EQ(panel->scrollHelp()->toOffset(), 0);
}

// A page's data arriving while the active page still glides in asks again: the
// glide keeps its goal instead of turning a further page from where it is.
TEST_F(CycleScrollPanelTest, AskingAgainDuringTheGlideKeepsItsGoal) {
    page(1).built(true);
    page(0).built(false);
    engine().advanceTime(0.033);
    EXPECT_EQ(places(), std::make_pair(100.0, -200.0));
    panel->judgeFocus();
    settle();
    EXPECT_EQ(places(), std::make_pair(300.0, 0.0));
}

TEST_F(CycleScrollPanelTest, LockedPanelMovesOnlyByItself) {
    panel->setIsLockTouchMove(true);
    touch("began", 100, 100);
    touch("moved", 100, 40);
    touch("ended", 100, 40);
    settle();
    EXPECT_EQ(places(), std::make_pair(0.0, 300.0));
    panel->moveNext();
    settle();
    EXPECT_EQ(places(), std::make_pair(300.0, 0.0));
}

TEST_F(CycleScrollPanelTest, TearDownReleasesTheControllerAndKeepsThePages) {
    auto* help = panel->scrollHelp();
    panel->removeEvent();
    EXPECT_EQ(page(0).removed, 1);
    EXPECT_EQ(page(1).removed, 1);
    EXPECT_EQ(help->length(), 0);
    EXPECT_EQ(std::count(ScrollPanelHelp::registerScroll.begin(), ScrollPanelHelp::registerScroll.end(), help), 0);
    EXPECT_EQ(page(0).parent(), panel.get());
    auto before = places();
    panel->moveNext();  // no controller steps any more
    engine().advanceTime(0.033);
    EXPECT_EQ(places(), before);
}

TEST_F(CycleScrollPanelTest, StandsInThePlaceholdersSlot) {
    view->addChild(std::make_shared<Quad>(5, 5));
    auto placeholder = std::make_shared<Quad>(5, 5);
    placeholder->setX(12);
    placeholder->setY(34);
    view->addChild(placeholder);
    view->addChild(std::make_shared<Quad>(5, 5));
    auto other = CycleScrollPanel::create(kWidth, kHeight, placeholder.get());
    EXPECT_EQ(view->getChildIndex(other.get()), 2);  // the first panel is child 0
    EXPECT_EQ(other->x(), 12);
    EXPECT_EQ(other->y(), 34);
    EXPECT_EQ(placeholder->parent(), nullptr);
    EXPECT_EQ(*other->clipRect(), runtime::Rectangle(0, 0, kWidth, kHeight));
    other->removeEvent();
}

}  // namespace

// The virtualised list: its viewport and grid, renderers only for the window and
// one page around it, recycled through the pool while a 10,000-row list scrolls,
// pooled and spare renderers released, taps, and which provider may clear it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/ui/support/LMListFixture.h"

using testui::TestList;

namespace {

class LMListTest : public testui::LMListFixture {
protected:
    // Every row that shows in the viewport has a visible renderer holding its own entry.
    void expectWindowCovered(int32_t firstEntry = 0, int32_t rowHeight = 50, int32_t viewport = 404) {
        auto top = static_cast<int32_t>(-contentY());
        for (int32_t row = std::max(0, (top - 2) / rowHeight); row * rowHeight + 2 < top + viewport; ++row) {
            TestCell* cell = cellOf(row);
            ASSERT_NE(cell, nullptr) << "row " << row << " at scroll " << top;
            EXPECT_EQ(cell->entry, firstEntry + row);
            EXPECT_EQ(cell->y(), 2 + row * rowHeight);
            EXPECT_TRUE(cell->visible()) << row;
        }
    }
    using TestCell = testui::TestCell;
};

TEST_F(LMListTest, ViewportAndGridFollowTheConstructorArguments) {
    struct Case {
        int32_t w, h, page, col, rowGap, colGap;
        double width, height;
    };
    // The width includes the bar's 20 points.
    for (Case c : {Case{167, 69, 7, 1, -8, 0, 190, 439}, Case{97, 97, 20, 5, 25, 13, 560, 467},
                   Case{100, 100, 9, 2, 0, 0, 223, 454}}) {
        TestList l(c.w, c.h, c.page, 0, c.col, 1, c.rowGap, c.colGap);
        EXPECT_EQ(l.viewport().width, c.width) << c.w;
        EXPECT_EQ(l.viewport().height, c.height) << c.w;
        EXPECT_EQ(l.clipRect()->width, c.width);
        l.dispose();
    }

    make(6, 3);
    list->setDataProvider(entries(7));
    EXPECT_EQ(list->contentHeight(), 2 + 3 * 50 + 2);
    EXPECT_EQ(list->contentWidth(), 3 * 100 + 3);
    EXPECT_EQ(cellOf(4)->x(), 100);
    EXPECT_EQ(cellOf(4)->y(), 52);
    list->setDataProvider(entries(0));
    EXPECT_EQ(list->contentHeight(), 4);
    EXPECT_TRUE(list->onStageItems().empty());
}

TEST_F(LMListTest, TenThousandRowsRecycleAFewRenderersWhileScrolling) {
    make();
    list->setDataProvider(entries(10000));
    list->AddTouchableLayer();
    // The window (404 points) and one page (400) below it, created at once.
    EXPECT_EQ(list->created, 17);
    expectWindowCovered();

    finger("began", 390);
    double y = 390;
    for (int frame = 0; frame < 600; ++frame) {
        finger("moved", y -= 20);
        size_t before = list->onStageItems().size();
        frames(1);
        EXPECT_LE(list->onStageItems().size(), before + 1) << "one renderer a frame";
    }
    finger("ended", y);
    frames(40);  // the release throws at the last move's speed
    EXPECT_LT(contentY(), -12000);
    expectWindowCovered();
    EXPECT_LE(list->created, 40);
    EXPECT_GT(list->updated, 200);
    EXPECT_LE(list->onStageItems().size(), 26u);
    EXPECT_EQ(list->disposed, 0);

    // A throw at full speed fills in the rows it lands on.
    double before = contentY();
    finger("began", 300);
    finger("moved", 200, 0.05);
    finger("moved", 100, 0.05);
    finger("ended", 100);
    frames(60);
    EXPECT_EQ(scroller().State(), LMScroller::STATE_READY);
    EXPECT_LT(contentY(), before - 200 - 500);
    expectWindowCovered();
    EXPECT_LE(list->created, 40);
}

TEST_F(LMListTest, RenderersBeyondThePoolAreReleased) {
    make(20, 1, 10);  // 41 rows on stage at first
    list->setDataProvider(entries(1000));
    ASSERT_EQ(list->created, 41);
    list->MoveToBottom();  // the refresh takes all 41 off
    EXPECT_EQ(list->poolSize(), 20u);
    EXPECT_EQ(list->disposed, 21);
    EXPECT_TRUE(list->onStageItems().empty());
    frames(1);
    EXPECT_EQ(list->onStageItems().size(), 1u);
    EXPECT_EQ(list->poolSize(), 19u);
    frames(40);
    EXPECT_EQ(list->poolSize(), 0u);
    EXPECT_EQ(list->created, 41 + 20);  // the window and the page above it: 40 rows
    EXPECT_EQ(list->onStageItems().size(), 40u);

    // Clearing with a full pool releases the rest too, and so does disposing the list.
    list->setDataProvider(entries(1000, 5000));
    int before = list->disposed;
    auto shown = static_cast<int>(list->onStageItems().size());
    list->ClearItems();
    EXPECT_EQ(list->poolSize(), 20u);
    EXPECT_EQ(list->disposed, before + shown - 20);
    list->dispose();
    EXPECT_EQ(list->disposed, before + shown);
    list.reset();
}

TEST_F(LMListTest, NewEntriesRebindTheRenderersOnStage) {
    make(20, 1, 10);  // 41 rows on stage: more than the pool holds
    list->setDataProvider(entries(1000));
    std::vector<TestCell*> shown;
    for (int32_t row = 0; row < 41; ++row) shown.push_back(cellOf(row));

    list->setDataProvider(entries(1000, 5000));
    EXPECT_EQ(list->created, 41);
    EXPECT_EQ(list->disposed, 0);
    for (int32_t row = 0; row < 41; ++row) {
        ASSERT_EQ(cellOf(row), shown[static_cast<size_t>(row)]) << row;
        EXPECT_EQ(cellOf(row)->entry, 5000 + row);
        EXPECT_EQ(cellOf(row)->parent(), list->spItemsContainer());
    }

    // From the middle back to the top: the renderers of rows out of range serve the new rows.
    list->MoveToIndex(0);
    list->spItemsContainer()->setY(-5000);
    frames(90);
    ASSERT_GT(list->onStageItems().size(), 41u);
    const int created = list->created;
    list->setDataProvider(entries(1000, 7000));
    EXPECT_EQ(list->created, created);
    expectWindowCovered(7000, 10, 204);

    // Fewer entries: the renderers left over fill the pool, and those beyond it are released.
    const auto shownBefore = static_cast<int>(list->onStageItems().size());
    const auto room = 20 - static_cast<int>(list->poolSize());
    const int disposed = list->disposed;
    list->setDataProvider(entries(5, 9000));
    EXPECT_EQ(list->onStageItems().size(), 5u);
    EXPECT_EQ(list->poolSize(), 20u);
    EXPECT_EQ(list->disposed, disposed + shownBefore - 5 - room);
    EXPECT_EQ(list->spItemsContainer()->numChildren(), 5 + 2);  // and the two corners
    for (int32_t row = 0; row < 5; ++row) EXPECT_EQ(cellOf(row)->entry, 9000 + row);
}

TEST_F(LMListTest, TapsSelectUnlessTheyDraggedOrHitTheTouchLayer) {
    make();
    std::vector<int> selected;
    list->addEventListener(TestList::SELECT,
                           engine::events::EventListener([&](engine::events::Event*, const runtime::Value& data) {
                               selected.push_back(data.toInt());
                           }));
    list->setDataProvider(entries(100));
    finger("began", 130);  // row 2
    finger("ended", 131);
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(list->LastTouchedItem().get(), cellOf(2));

    finger("began", 130);
    for (int i = 1; i <= 3; ++i) finger("moved", 130 - 4 * i);
    finger("ended", 118);
    frames(5);
    EXPECT_EQ(selected, std::vector<int>{2}) << "a drag is no tap";

    // The layer lies over the renderers made so far; later ones lie over it.
    list->spItemsContainer()->setY(0);
    list->AddTouchableLayer();
    finger("began", 130);
    finger("ended", 130);
    EXPECT_EQ(selected, std::vector<int>{2});
    list->setDataProvider(entries(100, 1000));  // the pooled renderers come back on top
    finger("began", 130);
    finger("ended", 130);
    EXPECT_EQ(selected, (std::vector<int>{2, 1002}));
}

TEST_F(LMListTest, OnlyTheProviderShownCanClearTheList) {
    make();
    auto first = entries(100);
    auto second = entries(100, 1000);
    list->setDataProvider(first);
    list->setDataProvider(second);
    first->removeAll();
    EXPECT_EQ(list->onStageItems().size(), 17u);
    EXPECT_EQ(cellOf(0)->entry, 1000);

    // Equal elements in another provider only refresh the renderers on stage.
    auto same = std::make_shared<LMDataProvider>(std::make_shared<runtime::Array>(*second->data()));
    int updated = list->updated;
    list->setDataProvider(same);
    EXPECT_EQ(list->DataProvider(), second);
    EXPECT_EQ(list->updated, updated + 17);

    second->removeAll();
    EXPECT_TRUE(list->onStageItems().empty());
    list->setDataProvider(second);
    EXPECT_TRUE(list->onStageItems().empty());
    for (int i = 0; i < 6; ++i) list->spItemsContainer()->setY(-i);  // the sixth change refreshes
    frames(30);
    EXPECT_EQ(list->onStageItems().size(), 17u);

    list->RemoveListener();
    second->removeAll();
    EXPECT_EQ(list->onStageItems().size(), 17u);
    list->AddListener();
    second->removeAll();
    EXPECT_TRUE(list->onStageItems().empty());
}

TEST_F(LMListTest, KeepingTheScrollPositionUnlessABlankWouldShow) {
    make();
    list->setDataProvider(entries(100));
    list->spItemsContainer()->setY(-1000);
    list->IsResetScrollPos = false;
    list->setDataProvider(entries(100, 200));
    EXPECT_EQ(contentY(), -1000);
    expectWindowCovered(200);
    EXPECT_EQ(cellOf(20)->entry, 220);

    list->setDataProvider(entries(20, 500));  // 1004 high (1008 with the corner): a blank would show
    EXPECT_EQ(contentY(), 404 - 1008);
    list->IsResetScrollPos = true;
    list->setDataProvider(entries(30, 600));
    EXPECT_EQ(contentY(), 0);
    EXPECT_EQ(list->GetVisibleItems(3).size(), 3u);
    EXPECT_TRUE(list->GetVisibleItems(0).empty());
}

}  // namespace

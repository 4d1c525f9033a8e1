/*
 * Gives scrolling tests a real list whose cells can be told apart and counted. make() puts the
 * list on the stage, show() fills it and adds its touch layer, and then finger() and frames() each
 * move a clock of their own: touch processing in one, juggler animation in the other. The list
 * holds the counters and its cells point back into it, so the cells must be disposed while the
 * list is alive.
 */
#pragma once
// A virtualised list of quads that remember their entry, on the test stage, with
// touches whose time stamps the test chooses and frames on the engine juggler.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/events/TouchProcessor.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace testui {

class TestCell : public engine::display::Quad {
public:
    TestCell(double width, double height, int32_t entry, int* disposed)
        : Quad(width, height), entry(entry), mDisposed(disposed) {}
    void dispose() override {
        // Counted on each call, so disposing the same cell twice shows up as two.
        ++*mDisposed;
        Quad::dispose();
    }
    int32_t entry;

private:
    // Not owned: it points at the `disposed` counter inside the TestList that made the cell.
    int* mDisposed;
};

class TestList : public common::uiComponents::LMList::LMList {
public:
    using LMList::LMList;
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        ++created;
        return std::make_shared<TestCell>(ItemWidth_, ItemHeight_, data.toInt(), &disposed);
    }
    // The reuse path: the cell object stays and takes a new entry, so `updated` rises while
    // `created` does not. The unchecked cast relies on fillCell() making nothing but TestCells.
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        ++updated;
        static_cast<TestCell*>(renderer.get())->entry = data.toInt();
    }
    int created = 0, updated = 0, disposed = 0;
};

class LMListFixture : public UiFixture {
protected:
    using LMDataProvider = common::uiComponents::LMList::LMDataProvider;
    using LMScroller = common::uiComponents::LMList::LMScroller;

    void SetUp() override { startUi(true, 640, 960); }
    void TearDown() override {
        // The list goes before the engine does; it is null when a test never called make().
        if (list) list->dispose();
        list.reset();
        UiFixture::TearDown();
    }

    // Rows of 100 x 50 with eight to a page: a 404-point viewport.
    void make(int32_t pageSize = 8, int32_t col = 1, int32_t itemHeight = 50) {
        list = std::make_shared<TestList>(100, itemHeight, pageSize, 0, col, 1, 0, 0);
        stage().addChild(list);
    }
    // Entries are consecutive integers: entries(3, 10) holds 10, 11 and 12, and a count of 0 gives
    // an empty provider.
    static std::shared_ptr<LMDataProvider> entries(int32_t count, int32_t from = 0) {
        auto data = std::make_shared<runtime::Array>();
        for (int32_t i = 0; i < count; ++i) data->emplace_back(from + i);
        return std::make_shared<LMDataProvider>(data);
    }
    void show(int32_t count) {
        list->setDataProvider(entries(count));
        list->AddTouchableLayer();
    }
    // One touch update, `dt` seconds after the previous one.
    void finger(const char* phase, double y, double dt = 1.0 / 30, double x = 50) {
        // The id is fixed at 0, so successive calls describe one finger. Moving y by 10 at the
        // default dt is a speed of 300 points a second.
        engine().touchProcessor()->enqueue(0, phase, x, y);
        engine().touchProcessor()->advanceTime(dt);
    }
    void frames(int n, double dt = 1.0 / 30) {
        // Time passes in n separate steps, not one jump; 30 default frames make one second.
        for (int i = 0; i < n; ++i) engine().getJuggler()->advanceTime(dt);
    }
    double contentY() { return list->spItemsContainer()->y(); }
    LMScroller& scroller() { return *list->scroller(); }
    TestCell* cellOf(int32_t entry) {
        // Matches the item's Index, not the cell's own entry, so a test can compare the two. Gives
        // null when the entry has no cell on stage.
        for (const auto& item : list->onStageItems())
            if (item.Index == entry) return static_cast<TestCell*>(item.DisplayItem.get());
        return nullptr;
    }

    std::shared_ptr<TestList> list;
};

}  // namespace testui

// A layout cell builds its skin at once but starts only after staying visible
// for 100 ms; in a list, only the cells the list rests on are started.
#include <gtest/gtest.h>

#include "display/events/Event.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/SimpleListCell.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using common::uiComponents::SimpleList;
using common::uiComponents::SimpleListCell;
using common::uiComponents::SimpleScroller;

namespace {

constexpr const char* kRowLayout =
    R"(<view textureAtlsName="ui"><component type="Sprite" name="row">)"
    R"(<component type="BitmapEx" name="bg" texture="CanvasSkin" width="200" height="60"/></component></view>)";

runtime::ByteArray rowLayout() {
    std::string text(kRowLayout);
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return bytes;
}

class RowCell : public SimpleListCell {
public:
    using SimpleListCell::initView;
    int starts = 0;

protected:
    void onInitView() override { ++starts; }
};

// Two rows of 60 in view; every cell gets its layout as it is made.
class RowList : public SimpleList {
public:
    using SimpleList::SimpleList;
    void initGirdArgs() override {
        _row = 2, _col = 1, _rowSide = 60, _colSide = 200;
        SimpleList::initGirdArgs();
    }
    DisplayObjectPtr fillCell(const runtime::Value&) override {
        auto cell = std::make_shared<RowCell>();
        cell->initView(rowLayout());
        return cell;
    }
};

class SimpleListCellTest : public testui::UiFixture {
protected:
    void SetUp() override { startUi(); }
    void wait(double ms) {
        clock->advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    runtime::ScopedManualClock clock;
};

TEST_F(SimpleListCellTest, StartsOnceItHasStayedVisible) {
    auto cell = std::make_shared<RowCell>();
    int completes = 0;
    mSubs += cell->addEventListener(engine::events::Event::COMPLETE,
                                    engine::events::EventListener([&completes] { ++completes; }));
    EXPECT_TRUE(cell->inInit());  // no skin yet
    cell->initView(rowLayout());
    EXPECT_EQ(completes, 1);
    ASSERT_NE(cell->skin(), nullptr);
    EXPECT_EQ(cell->skin()->parent(), cell.get());
    wait(500);
    EXPECT_EQ(cell->starts, 0);  // shown before its layout came: waits for the next showing

    cell->setVisible(true);
    wait(60);
    cell->setVisible(false);
    wait(60);
    EXPECT_EQ(cell->starts, 0);  // hidden within the wait
    cell->setVisible(true);
    wait(99);
    EXPECT_EQ(cell->starts, 0);
    wait(1);
    EXPECT_EQ(cell->starts, 1);
    EXPECT_FALSE(cell->inInit());
    cell->setVisible(true);
    wait(200);
    EXPECT_EQ(cell->starts, 1);

    auto other = std::make_shared<RowCell>();
    other->initView(rowLayout());
    other->setVisible(true);
    bool loaded = false;
    other->loadTextures({"Assets/x.png"}, [&loaded] { loaded = true; });  // a cell loads nothing
    other->dispose();                                                     // drops the pending start
    wait(200);
    EXPECT_EQ(other->starts, 0);
    EXPECT_FALSE(loaded);
}

TEST_F(SimpleListCellTest, OnlyTheCellsTheListRestsOnStart) {
    auto list = SimpleScroller::create<RowList>(nullptr);
    list->setIsShowScrollBar(false);
    stage().addChild(list);
    list->data()->addItems(runtime::Value::array({1, 2, 3, 4, 5, 6, 7, 8}));
    for (int i = 0; i < 8; ++i) engine().advanceTime(0.033);
    auto starts = [&list] {
        std::vector<int> result;
        for (const auto& cell : list->getCells()) result.push_back(static_cast<RowCell&>(*cell).starts);
        return result;
    };
    wait(100);
    EXPECT_EQ(starts(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0}));  // a cell touching the edge counts

    list->scrollHelp()->adjustOffset(-180);  // cells 2 to 5 in view
    wait(50);
    list->scrollHelp()->adjustOffset(-180);  // cells 5 to 7: 3 and 4 only passed by
    wait(100);
    EXPECT_EQ(starts(), (std::vector<int>{1, 1, 1, 0, 0, 1, 1, 1}));
    list->dispose();
}

}  // namespace

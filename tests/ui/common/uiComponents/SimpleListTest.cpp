// The grid and its clip, one cell per frame from the sorted queue, pages on
// request, removals and redraws that wait for the queue, taps against drags,
// scrolling to a cell that does not exist yet, and lookups by field.
#include <gtest/gtest.h>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using common::uiComponents::SimpleList;
using common::uiComponents::SimpleScroller;
using engine::display::DisplayObject;
using engine::display::Quad;
using engine::display::Sprite;
using runtime::Value;

namespace {

// The layout a test asks for. Zeros are left for the base to replace: a list made from an empty
// Grid places its cells 72 apart. A pageSize of -1 means no paging, so every added item is queued
// without a request.
struct Grid {
    int32_t row = 0, col = 0, rowSide = 0, colSide = 0, rowGap = 0, colGap = 0, pageSize = -1;
};

// Cells are quads of the grid's size; what the list asks of them is logged.
class QuadList : public SimpleList {
public:
    // Only stores the grid. A virtual call made from the base constructor would not reach the
    // override below, so initGirdArgs has to run after construction, when mGrid is set.
    QuadList(DisplayObject* sp, Grid grid) : SimpleList(sp), mGrid(grid) {}

    // The fields are filled before the base call because the base works out the clip from them.
    void initGirdArgs() override {
        _row = mGrid.row, _col = mGrid.col, _rowSide = mGrid.rowSide, _colSide = mGrid.colSide;
        _rowGap = mGrid.rowGap, _colGap = mGrid.colGap;
        pageSize = mGrid.pageSize;
        SimpleList::initGirdArgs();
    }
    // Quad takes width first, hence column side before row side. Both are read after initGirdArgs
    // has run, so defaults put in by the base count too.
    DisplayObjectPtr fillCell(const Value&) override { return std::make_shared<Quad>(_colSide, _rowSide); }
    void updateCell(const DisplayObjectPtr& cell, const Value& item) override { updated.emplace_back(cell, item); }
    void unfillCell(const DisplayObjectPtr& cell) override {
        // The log holds a strong reference, so a test can still ask about a cell by its pointer
        // after the list has let it go.
        released.push_back(cell);
        SimpleList::unfillCell(cell);
    }
    int32_t pending() const { return static_cast<int32_t>(_cacheDatas.size()); }
    // Copies the positions out in queue order, so a later frame that shortens the queue does not
    // change a result already taken.
    std::vector<int32_t> queued() const {
        std::vector<int32_t> result;
        for (const auto& r : cacheDatas()) result.push_back(r.index);
        return result;
    }

    std::vector<std::pair<DisplayObjectPtr, Value>> updated;
    std::vector<DisplayObjectPtr> released;

private:
    Grid mGrid;
};

Value item(int id, const std::string& kind = "") { return Value::object({{"id", id}, {"kind", kind}}); }

// Ids run on from first: items(2, 100) gives ids 100 and 101. With first left at 0, an item's id
// equals its position, which the selection and redraw checks rely on.
Value items(int count, int first = 0) {
    runtime::Array result;
    for (int i = 0; i < count; ++i) result.push_back(item(first + i));
    return Value::array(std::move(result));
}

// Both ends are included: range(0, 6) has seven entries. It is empty when from is greater than to.
std::vector<int32_t> range(int32_t from, int32_t to) {
    std::vector<int32_t> result;
    for (int32_t i = from; i <= to; ++i) result.push_back(i);
    return result;
}

class SimpleListTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        view = std::make_shared<Sprite>();
        stage().addChild(view);
    }
    void TearDown() override {
        // The list is null if make was not called. A test may have disposed it already, so dispose
        // has to bear a second call. It runs before the base tears the UI down.
        if (list) list->dispose();
        list.reset();
        UiFixture::TearDown();
    }
    // Listeners go on before any item is added, so no completion is missed. A second call replaces
    // the list pointer but keeps the counters, so the caller disposes the old list first.
    void make(Grid grid) {
        list = SimpleScroller::create<QuadList>(nullptr, grid);
        view->addChild(list);
        mSubs += list->addEventListener(SimpleList::CACHECELL_COMPLETE,
                                        engine::events::EventListener([this] { ++completes; }));
        mSubs += list->addEventListener(engine::events::Event::SELECT,
                                        engine::events::EventListener([this](engine::events::Event* e) {
                                            // Stores the item's id, not the cell's position.
                                            selected.push_back(e->data().get("id").toInt());
                                        }));
    }
    // One step stands for one frame and makes at most one cell, so n queued records need
    // frames(n).
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine().advanceTime(0.033);
    }
    int cells() { return static_cast<int>(list->getCells().size()); }

    std::shared_ptr<Sprite> view;
    std::shared_ptr<QuadList> list;
    int completes = 0;
    std::vector<int> selected;
};

TEST_F(SimpleListTest, GridGivesTheClipAndTheCellPlaces) {
    make({3, 2, 55, 220, 25, 3});
    // Width is 2 * 220 + 3 = 443 and height 3 * 55 + 2 * 25 = 215: gaps count only between cells.
    EXPECT_EQ(*list->clipRect(), runtime::Rectangle(0, 0, 443, 215));
    list->data()->addItems(items(6));
    frames(6);
    // Position 5 in two columns is row 2, column 1: x = 220 + 3 = 223 and y = 2 * (55 + 25) = 160.
    EXPECT_EQ(list->getCellAt(5)->x(), 223);
    EXPECT_EQ(list->getCellAt(5)->y(), 160);
    EXPECT_EQ(list->getCellAt(6), nullptr);

    // Scrolling moves the cells themselves, so a cell made later must take over the current
    // offset: row 3 starts at 3 * 80 = 240 and lands on 210.
    list->scrollHelp()->adjustOffset(-30);
    list->data()->addItem(item(6));
    frames();
    EXPECT_EQ(list->getCellAt(6)->x(), 0);
    EXPECT_EQ(list->getCellAt(6)->y(), -30 + 240);  // joins the content where it is scrolled to

    list->changeGirdArgs(2, 1, 40, 100, 0, 0);
    EXPECT_EQ(*list->clipRect(), runtime::Rectangle(0, 0, 100, 80));

    auto plain = SimpleScroller::create<SimpleList>();
    EXPECT_EQ(*plain->clipRect(), runtime::Rectangle(0, 0, 72, 72));
    plain->data()->addItem(item(0));
    frames();
    EXPECT_EQ(plain->getCells().size(), 0u);  // the base makes no cells
    plain->dispose();
}

TEST_F(SimpleListTest, CellsComeOnePerFrameInItemOrder) {
    make({});
    list->data()->addItems(items(30));
    // Adding items only queues them; the first cell needs a frame.
    EXPECT_EQ(cells(), 0);
    frames();
    EXPECT_EQ(cells(), 1);
    frames(28);
    EXPECT_EQ(cells(), 29);
    EXPECT_EQ(completes, 0);
    frames();
    EXPECT_EQ(cells(), 30);
    EXPECT_EQ(completes, 1);  // with the last cell

    // The queue had run empty, so this single record fills and empties it again, which is why the
    // completion count rises to 2.
    list->data()->addItemAt(item(99), 0);  // a new first item gets the first cell
    frames();
    EXPECT_EQ(list->getCellAt(0)->y(), 0);
    EXPECT_EQ(list->getCellAt(1)->y(), 72);
    EXPECT_EQ(completes, 2);

    list->data()->addItems(items(2, 100));
    Value waiting = list->cacheDatas().front().item;
    // An item that is already queued is refused instead of being queued twice.
    EXPECT_THROW(list->apendItem(waiting, 31), runtime::Error);
    list->data()->removeItem(waiting);  // a queued item that leaves gets no cell
    // 31 cells exist and one of the two queued records is gone, so the count ends at 32, not 33.
    frames(2);
    EXPECT_EQ(cells(), 32);
}

TEST_F(SimpleListTest, PagesLoadWhenThePlayerPullsPastTheEnd) {
    make({.pageSize = 6});
    list->data()->addItems(items(22));
    EXPECT_EQ(list->queued(), range(0, 6));  // p + k <= 6
    // Each batch is turned into cells before the next pull, so queued() then shows the new page
    // alone. Seven cells come first, then 6 and 6, which leaves 22 - 19 = 3 for the last page.
    frames(7);
    list->scrollBottomHandler();
    EXPECT_EQ(list->queued(), range(7, 12));
    frames(6);
    list->scrollBottomHandler();
    EXPECT_EQ(list->queued(), range(13, 18));
    frames(6);
    list->scrollBottomHandler();
    EXPECT_EQ(list->queued(), range(19, 21));  // the short last page
    frames(3);
    list->scrollBottomHandler();
    EXPECT_TRUE(list->queued().empty());
    EXPECT_EQ(list->page(), 3);
}

TEST_F(SimpleListTest, MoveToACellThatDoesNotExistYet) {
    make({.pageSize = 6});
    list->data()->addItems(items(22));
    frames(7);
    list->moveTo(15);  // beyond the cells and the queue: asks for pages until it is reached
    EXPECT_EQ(list->queued(), range(7, 12));
    // Six frames use up positions 7 to 12, then the next page is queued without another call, and
    // three more frames reach 15: 7 + 9 = 16 cells.
    frames(9);
    ASSERT_EQ(cells(), 16);
    EXPECT_EQ(list->getCellAt(15)->y(), 0);
    EXPECT_EQ(list->scrollHelp()->currentIndex, 15);

    // TearDown reaches only the latest list, so the first one is disposed before make replaces it.
    list->dispose();
    make({});
    list->data()->addItems(items(3));
    frames(3);
    list->moveTo(5);  // without paging it is only remembered
    EXPECT_TRUE(list->queued().empty());
    // Positions 3 to 5 arrive, and once the cell for 5 exists the remembered move puts it at the
    // top.
    list->data()->addItems(items(3, 3));
    frames(3);
    EXPECT_EQ(list->getCellAt(5)->y(), 0);
}

TEST_F(SimpleListTest, RemovalsTakeTheCellsAtTheirPosition) {
    make({});
    list->data()->addItems(items(4));
    frames(4);
    auto third = list->getCellAt(2);
    list->data()->removeItemAt(1);
    // The same cell object moves up from 2 * 72 = 144 to 72; it is not made anew.
    EXPECT_EQ(list->getCellAt(1), third);
    EXPECT_EQ(third->y(), 72);
    // The removed cell must also leave the scroll helper, or it would still be measured and moved
    // with the rest.
    EXPECT_FALSE(list->scrollHelp()->isTouchTarget(list->released.at(0).get()));

    // A copy, because removeAll empties the list's own cells. Clearing the log drops the earlier
    // removal, so the two can be compared entry by entry.
    auto all = list->getCells();
    list->released.clear();
    list->removeAll();
    EXPECT_EQ(list->released, all);  // first to last
    EXPECT_EQ(cells(), 0);
    EXPECT_EQ(list->scrollHelp()->length(), 0);
    EXPECT_EQ(list->length(), 0);
}

TEST_F(SimpleListTest, RedrawsAtOrAfterTheQueueWaitForIt) {
    make({});
    list->data()->addItems(items(21));
    frames(10);  // cells 0 ... 9, records 10 ... 20 queued
    list->data()->invalidateItemAt(12);
    EXPECT_TRUE(list->updated.empty());
    // Position 4 lies before the first queued record, 10, so its redraw is not held back.
    list->data()->invalidateItemAt(4);
    ASSERT_EQ(list->updated.size(), 1u);
    EXPECT_EQ(list->updated[0].first, list->getCellAt(4));
    EXPECT_EQ(list->updated[0].second.get("id").toInt(), 4);

    Value fresh = item(50);
    // Replacing an item keeps the cell and hands it the new value through updateCell.
    list->data()->replaceItemAt(fresh, 2);
    ASSERT_EQ(list->updated.size(), 2u);
    EXPECT_EQ(list->updated[1].second, fresh);

    // Eleven records were left. After ten frames cell 12 has long existed, but record 20 is still
    // queued and holds the redraw back until the next frame.
    frames(10);
    EXPECT_EQ(list->updated.size(), 2u);
    frames();
    ASSERT_EQ(list->updated.size(), 3u);  // once the queue is empty
    EXPECT_EQ(list->updated[2].first, list->getCellAt(12));
}

TEST_F(SimpleListTest, ATapSelectsAndADragDoesNot) {
    make({4, 1, 60, 300});
    list->data()->addItems(items(8));
    frames(8);
    touch("began", 10, 70);
    touch("ended", 10, 70);
    EXPECT_EQ(selected, std::vector<int>{1});

    // Both ends of this drag lie in cell 1, which spans 60 to 120, so only the distance moved
    // keeps it from selecting.
    touch("began", 10, 100);
    touch("moved", 10, 88);  // 13.2 points after the factor: a drag
    touch("ended", 10, 88);
    EXPECT_EQ(selected, std::vector<int>{1});
    frames();
    touch("began", 10, 10);
    touch("ended", 10, 10);
    EXPECT_EQ(selected.size(), 2u);
}

TEST_F(SimpleListTest, CellsByFieldMakeTheNextQueuedCellAtOnce) {
    make({});
    list->data()->addItems(Value::array({item(1, "a"), item(2, "b"), item(3, "a")}));
    frames();
    // Positions 0 and 2 match, but the next queued record is position 1, so nothing is made ahead
    // of its turn.
    auto found = list->getCells("kind", "a");
    EXPECT_EQ(found, std::vector{list->getCellAt(0)});  // position 2 has no cell and is skipped
    found = list->getCells("id", "2");                  // loose equality
    // Position 1 matches and heads the queue, so its cell appears without a frame.
    ASSERT_EQ(cells(), 2);
    EXPECT_EQ(found, std::vector{list->getCellAt(1)});
    EXPECT_EQ(list->getCells("kind").size(), 2u);  // no value: every cell
}

TEST_F(SimpleListTest, DisposedListIgnoresItsProvider) {
    make({});
    // Taken before dispose, so the items can go on changing without the list. Two records are
    // still queued at that point and must not lead to a completion.
    auto provider = list->data();
    provider->addItems(items(3));
    frames();
    list->dispose();
    provider->addItems(items(2, 3));
    frames(5);
    EXPECT_EQ(provider->length(), 5u);
    EXPECT_EQ(completes, 0);

    auto dropped = SimpleScroller::create<QuadList>(nullptr, Grid{});
    dropped->data()->addItems(items(3));
    dropped.reset();  // gone without dispose, records still queued: the juggler forgets it
    // Nothing is asserted: the frame only has to pass without touching the destroyed list.
    frames();
}

}  // namespace

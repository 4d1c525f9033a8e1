// The scroller's cells follow the provider, taps select, drags clamp; the bar
// sizes its thumb to the view's share of the content.
#include <gtest/gtest.h>

#include "display/display/Quad.h"
#include "display/events/TouchEvent.h"
#include "platform/runtime/lang/Error.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/ScrollBar.h"
#include "ui/common/uiComponents/Scroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/events/ListEvent.h"
#include "ui/common/uiComponents/listClass/CellRender.h"

using common::uiComponents::ScrollBar;
using common::uiComponents::Scroller;
using common::uiComponents::data::DataProvider;
using common::uiComponents::events::ListEvent;
using common::uiComponents::listClass::CellRender;
using runtime::Value;

namespace {

// A cell 100 wide and 50 high.
class SizedCell : public CellRender {
public:
    SizedCell() { addChild(std::make_shared<engine::display::Quad>(100, 50)); }
};

// The factory makes every cell the same size, so a position in the list tells which index a cell
// has. Items are changed through the provider alone, and the tests then read the cells the
// scroller made from them.
class ScrollerTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        scroller = std::make_shared<Scroller>();
        scroller->setRender([] { return std::make_shared<SizedCell>(); });
        stage().addChild(scroller);
        scroller->addEventListener(ListEvent::ItemTouchCell, engine::events::EventListener([this](engine::events::Event* e) {
            taps.push_back(static_cast<ListEvent*>(e)->index);
        }));
    }
    // Each call hands over a new provider; the member keeps it so that tests can edit the items
    // the scroller is showing.
    void show(std::initializer_list<const char*> names) {
        runtime::Array items;
        for (const char* n : names) items.push_back(Value::object({{"name", n}}));
        provider = std::make_shared<DataProvider>(Value::array(items));
        scroller->setDataProvider(provider);
    }
    // Names shown by the tracked cells, with their y.
    std::string cells() {
        std::string out;
        // The loop relies on getActiveItem returning null past the last cell. Every entry ends
        // with a space, so the expected strings do too.
        for (uint32_t i = 0; scroller->getActiveItem(i); ++i) {
            auto* cell = scroller->getActiveItem(i);
            out += cell->data().get("name").toString() + "@" + std::to_string(static_cast<int>(cell->y())) + " ";
        }
        return out;
    }
    std::shared_ptr<Scroller> scroller;
    std::shared_ptr<DataProvider> provider;
    std::vector<int32_t> taps;
};

TEST_F(ScrollerTest, CellsFollowTheProvider) {
    show({"a", "b", "c"});
    // Cells are 51 apart: 50 for the height and a gap of 1.
    EXPECT_EQ(cells(), "a@0 b@51 c@102 ");
    provider->addItem(Value::object({{"name", "d"}}));
    EXPECT_EQ(cells(), "a@0 b@51 c@102 d@153 ");
    provider->removeItemAt(1);
    EXPECT_EQ(cells(), "a@0 c@51 d@102 ");
    provider->addItemAt(Value::object({{"name", "e"}}), 0);
    EXPECT_EQ(cells(), "e@0 a@51 c@102 d@153 ");
    provider->replaceItemAt(Value::object({{"name", "f"}}), 2);
    EXPECT_EQ(cells(), "e@0 a@51 f@102 d@153 ");
    provider->sortOn("name");
    EXPECT_EQ(cells(), "a@0 d@51 e@102 f@153 ");
    // The child count shows that the redraws left no old cells in the list.
    EXPECT_EQ(scroller->list()->numChildren(), 4);
    provider->removeAll();
    EXPECT_EQ(cells(), "");
    EXPECT_EQ(scroller->list()->numChildren(), 0);
}

TEST_F(ScrollerTest, LookupsOfAbsentItems) {
    show({"a"});
    // An absent item gives the largest unsigned 32-bit value, which is -1 stored without a sign,
    // so callers cannot test for a negative result.
    EXPECT_EQ(scroller->getItemIndex(Value::object()), 4294967295u);
    EXPECT_EQ(scroller->toCellRender(Value::object()), nullptr);
    EXPECT_EQ(scroller->getActiveItem(1), nullptr);
    EXPECT_EQ(scroller->toCellRender(provider->getItemAt(0)), scroller->getActiveItem(0));
    EXPECT_THROW(scroller->setRender(std::string()), runtime::Error);
    // An unknown class name is accepted here and fails only when drawing needs a cell.
    scroller->setRender("no.such.Cell");
    EXPECT_THROW(scroller->drawList(), runtime::Error);
}

TEST_F(ScrollerTest, AnEmptyProviderIsNotTaken) {
    show({"a", "b"});
    auto first = provider;
    // Passing an empty provider still has effects: the old one stays in place, but it is emptied
    // and no longer listened to. Whoever shares the old provider loses its items.
    scroller->setDataProvider(std::make_shared<DataProvider>());
    EXPECT_EQ(scroller->dataProvider(), first);
    EXPECT_EQ(first->length(), 0u);
    EXPECT_EQ(scroller->list()->numChildren(), 0);
    first->addItem(Value::object({{"name", "x"}}));  // no longer heard
    EXPECT_EQ(scroller->list()->numChildren(), 0);
}

TEST_F(ScrollerTest, TapsSelectAndRaiseTheirIndex) {
    show({"a", "b", "c"});
    auto tap = [&](double y) {
        touch("began", 10, y);
        touch("ended", 10, y);
    };
    // Cell 1 covers y 51 to 101 and cell 2 covers 102 to 152. Tapping the selected cell again
    // still raises its event, so index 1 is recorded twice.
    tap(60);
    tap(60);
    tap(110);
    EXPECT_EQ(taps, (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(scroller->currentItemIndex(), 2);
    EXPECT_FALSE(scroller->getActiveItem(1)->selected());
    EXPECT_TRUE(scroller->getActiveItem(2)->selected());
    // An index beyond the three items becomes -1 and clears the selection.
    scroller->setCurrentItemIndex(9);
    EXPECT_EQ(scroller->currentItemIndex(), -1);
    EXPECT_FALSE(scroller->getActiveItem(2)->selected());
    scroller->setCurrentItemIndex(0);
    provider->sort();  // the redraw keeps the selection at its index
    EXPECT_TRUE(scroller->getActiveItem(0)->selected());
}

TEST_F(ScrollerTest, DragsScrollAndClamp) {
    show({"a", "b", "c", "d", "e", "f"});  // 305 high
    scroller->setClipRect(runtime::Rectangle(0, 0, 100, 200));
    touch("began", 10, 150);
    // The list follows the finger by -40, while the bar reports the same distance as a positive
    // value.
    touch("moved", 10, 110);
    EXPECT_EQ(scroller->list()->y(), -40);
    EXPECT_EQ(scroller->scrollbar()->scrollValue(), 40);
    // Another 110 up would lead to -150, so the lower limit of 200 - 305 applies.
    touch("moved", 10, 0);
    EXPECT_EQ(scroller->list()->y(), -105);  // clip height - content height
    // From -105 a move of 300 down would give 195; the list stops at its start.
    touch("moved", 10, 300);
    EXPECT_EQ(scroller->list()->y(), 0);
    touch("ended", 10, 300);
}

TEST_F(ScrollerTest, BarThumbStandsForTheView) {
    ScrollBar bar;
    bar.setHeight(300);
    bar.setMaxScrollPosition(1000);
    struct Case {
        int32_t position;
        double thumbY;
    };
    // The bar's height also counts as the view's, so the thumb is 300 x 300 / 1000 = 90 high. A
    // position of 350 puts it at 350 x 300 / 1000 = 105. At 950 it would be at 285, but it stops
    // at 300 - 90 = 210 to stay on the track, and a negative position stops at 0.
    for (Case c : {Case{350, 105}, Case{950, 210}, Case{-50, 0}}) {
        bar.setScrollValue(c.position);
        EXPECT_DOUBLE_EQ(bar.slider()->height(), 90) << c.position;
        EXPECT_DOUBLE_EQ(bar.slider()->y(), c.thumbY) << c.position;
    }
    bar.setWidth(40);
    EXPECT_DOUBLE_EQ(bar.track()->width(), 40);
    EXPECT_DOUBLE_EQ(bar.slider()->width(), 38);
    EXPECT_DOUBLE_EQ(bar.slider()->x(), 3);
}

}  // namespace

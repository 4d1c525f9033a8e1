// The grid's counts and places, the 2-unit step threshold, the spring-back on
// the frame clock, and a grid list built from a description node.
#include <gtest/gtest.h>

#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "platform/runtime/lang/Error.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/GridList.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/ScrollBar.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/events/ListEvent.h"
#include "ui/common/uiComponents/listClass/CellRender.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

using common::uiComponents::GridList;
using common::uiComponents::data::DataProvider;
using common::uiComponents::events::ListEvent;
using common::uiComponents::listClass::CellRender;
using runtime::Value;

namespace {

// The solid quad gives a cell a measurable size of 100 x 50. Every place expected below is a
// multiple of that size plus the gaps.
class GridCell : public CellRender {
public:
    GridCell() { addChild(std::make_shared<engine::display::Quad>(100, 50)); }
};

// Each test sets the counts, clip or policy on the grid first and then calls show(), so the draw
// sees them. Tapped indexes collect in taps over the whole test, so later checks include the
// earlier taps.
class GridListTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        grid = std::make_shared<GridList>();
        grid->setRender([] { return std::make_shared<GridCell>(); });
        stage().addChild(grid);
        grid->addEventListener(ListEvent::ItemTouchCell, engine::events::EventListener([this](engine::events::Event* e) {
            taps.push_back(static_cast<ListEvent*>(e)->index);
        }));
    }
    // Each call replaces the provider and so redraws the grid. The provider is kept as a member so
    // that a test can change its items afterwards.
    void show(int count) {
        runtime::Array items;
        for (int i = 0; i < count; ++i) items.push_back(Value::object({{"i", i}}));
        provider = std::make_shared<DataProvider>(Value::array(items));
        grid->setDataProvider(provider);
    }
    // The index must belong to a drawn cell, because the pointer is used without a check.
    std::string place(uint32_t i) {
        auto* cell = grid->getActiveItem(i);
        return std::to_string(static_cast<int>(cell->x())) + "," + std::to_string(static_cast<int>(cell->y()));
    }
    // A frame is 0.02 s of animation time, so frames(5) advances 0.1 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().getJuggler()->advanceTime(0.02);
    }
    std::shared_ptr<GridList> grid;
    std::shared_ptr<DataProvider> provider;
    std::vector<int32_t> taps;
};

TEST_F(GridListTest, CountsAndPlaces) {
    // With two rows, seven cells need 4 columns, since 7 / 2 is rounded up. Cell 3 closes the
    // first row at 3 x 100, and cell 4 opens the second at y 50.
    grid->setRowCount(2);
    show(7);
    EXPECT_EQ(grid->colCount(), 4);
    EXPECT_EQ(place(3), "300,0");
    EXPECT_EQ(place(4), "0,50");

    grid->setRowCount(0);
    grid->setColCount(2);
    // The vertical gap separates columns and the horizon gap separates rows. Cell 5 is therefore
    // at x = 100 + 10 and y = 2 x (50 + 4).
    grid->setVerticalGap(10);
    grid->setHorizonGap(4);
    show(7);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(place(5), "110,108");  // row 2, column 1

    grid->setColCount(3);
    // Zero asks for the row count to be derived again: seven cells in 3 columns give 3 rows. The
    // derived count then stays set, which is why the following show(10) does not raise it to 4.
    // Cell 9 still lands in row 3, at 3 x 54 = 162.
    grid->setRowCount(0);
    show(7);
    EXPECT_EQ(grid->rowCount(), 3);
    show(10);  // keeps 3 x 3: cell 9 stays where the draw put it
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(place(9), "0,162");

    grid->setRowCount(2147483647);  // a count from a file: the layout stops with the cells
    // With 3 columns, walking through every row of that count would mean over six billion places.
    provider->addItem(Value::object());
    EXPECT_EQ(place(0), "0,0");
}

TEST_F(GridListTest, StepsOfTwoUnitsMoveNothingAndReleaseIsATap) {
    grid->setClipRect(runtime::Rectangle(0, 0, 100, 100));
    grid->setScrollBarPolicy(GridList::VERTICAL);
    grid->setColCount(1);
    show(10);
    // Cells are 50 high, so a press at y 60 is on cell 1. Both moves are exactly 2 units and
    // neither counts, although together they make 4: a step is measured from the previous touch
    // point, not from the press.
    touch("began", 10, 60);
    touch("moved", 10, 58);
    touch("moved", 10, 56);
    EXPECT_EQ(grid->list()->y(), 0);
    touch("ended", 10, 56);
    EXPECT_EQ(taps, std::vector<int32_t>{1});

    touch("began", 10, 60);
    // Three units pass the threshold, and the list then moves by the whole step, not just by the
    // part above 2.
    touch("moved", 10, 57);
    EXPECT_EQ(grid->list()->y(), -3);
    touch("ended", 10, 57);
    EXPECT_EQ(taps, std::vector<int32_t>{1});  // a drag's release selects nothing
}

TEST_F(GridListTest, SpringsBackIntoRange) {
    grid->setClipRect(runtime::Rectangle(0, 0, 100, 300));
    grid->setScrollBarPolicy(GridList::VERTICAL);
    grid->setColCount(1);
    show(10);  // 500 high
    struct Case {
        double releasedAt;
        double springsTo;
    };
    // The valid range runs from 300 - 500 = -200 to 0. The cases lie below it, above it and inside
    // it; the last must stay where it is.
    for (Case c : {Case{-250, -200}, Case{40, 0}, Case{-100, -100}}) {
        grid->list()->setY(c.releasedAt);
        touch("began", 10, 200);
        touch("moved", 10, 195);
        // The move is only there to make the touch a drag, and it shifts the list by -5. Setting
        // the position again makes the release start from the exact value; without this the case
        // inside the range would end at -105.
        grid->list()->setY(c.releasedAt);
        touch("ended", 10, 195);
        frames(5);
        EXPECT_DOUBLE_EQ(grid->list()->y(), c.springsTo) << c.releasedAt;
    }
    show(4);  // 200 high: always back to the start
    grid->list()->setY(-30);
    // Clip height minus content height would be 300 - 200 = 100 here, which must not be taken as a
    // resting place. The reset is called directly, without a touch.
    grid->resetPosition();
    frames(5);
    EXPECT_DOUBLE_EQ(grid->list()->y(), 0);
}

TEST_F(GridListTest, PolicyPlacesTheBar) {
    // The clip comes before the policy because the horizontal bar is placed at the clip's lower
    // edge, y 300.
    grid->setClipRect(runtime::Rectangle(0, 0, 200, 300));
    grid->setScrollBarPolicy(GridList::HORIZON);
    EXPECT_EQ(grid->scrollbar()->y(), 300);
    EXPECT_EQ(grid->scrollbar()->direct(), "horizon");
    grid->setScrollBarPolicy(GridList::NONE);
    EXPECT_FALSE(grid->showBar());
    EXPECT_EQ(grid->scrollbar()->parent(), nullptr);
    show(3);
    touch("began", 10, 20);
    // A step of 20 is far over the drag threshold, yet the list stays still under this policy.
    touch("moved", 10, 0);
    EXPECT_EQ(grid->list()->y(), 0);
}

TEST_F(GridListTest, BuiltFromADescription) {
    using common::uiComponents::manager::CreatePanel;
    // The extra attributes are appended to one fixed description, so the cases differ only in what
    // is passed in.
    auto build = [](const std::string& attrs) {
        return CreatePanel::getComponent2(runtime::XML::parse(
            "<view textureAtlsName=\"ui\"><component type=\"Sprite\" name=\"root\">"
            "<component type=\"GridList\" name=\"g\" x=\"4.6\" y=\"2\" width=\"200\" height=\"100\" colCount=\"2\" horizonGap=\"3\" "
            "scrollBarPolicy=\"vertical\" visible=\"true\" enabled=\"true\" " + attrs + "/></component></view>"));
    };
    auto view = build("cellRender=\"common.uiComponents.listClass.CellRender\" upTexture=\"Button_upSkin\"");
    // This local hides the fixture's grid. It is a plain pointer into the tree that view owns, so
    // view has to outlive its use.
    auto* grid = dynamic_cast<GridList*>(view->getChildByName("g"));
    ASSERT_NE(grid, nullptr);
    // The x of 4.6 is rounded to 5, not cut to 4.
    EXPECT_EQ(grid->x(), 5);
    EXPECT_EQ(grid->width(), 200);
    EXPECT_EQ(grid->clipRect()->height, 100);
    EXPECT_EQ(grid->colCount(), 2);
    EXPECT_EQ(grid->horizonGap(), 3);
    EXPECT_EQ(grid->scrollBarPolicy(), "vertical");
    EXPECT_NE(grid->upTexture(), nullptr);
    EXPECT_EQ(grid->selectTexture(), nullptr);
    // Every case must end in the same error text. ADD_FAILURE records a case that did not throw
    // and lets the loop go on to the next.
    for (const char* bad : {"", "cellRender=\"\"", "cellRender=\"some.Other\""}) {
        try {
            build(bad);
            ADD_FAILURE() << bad;
        } catch (const runtime::Error& e) {
            EXPECT_STREQ(e.what(), "cell item renderStyle class error !");
        }
    }
}

TEST_F(GridListTest, CellShowsTheSkinOfItsState) {
    CellRender cell;
    cell.setWidth(80);  // no background yet: nothing to size
    EXPECT_EQ(cell.backGround(), nullptr);
    auto up = std::make_shared<common::uiComponents::Scale9Textures>(atlas->getTexture("Button_upSkin"),
                                                                     runtime::Rectangle(2, 2, 2, 2));
    cell.setStyle(up, nullptr);
    ASSERT_NE(cell.backGround(), nullptr);
    // Index 0 keeps the background behind whatever else the cell holds.
    EXPECT_EQ(cell.getChildIndex(cell.backGround()), 0);
    // No skin was given for the selected state, so selecting takes the background off the cell but
    // keeps the object. The second pass selects an already selected cell, which must work with the
    // background already detached.
    for (bool twice : {false, true}) {
        cell.setSelected(true);
        EXPECT_EQ(cell.backGround()->parent(), nullptr) << twice;
    }
    cell.setSelected(false);
    EXPECT_EQ(cell.backGround()->parent(), &cell);
    EXPECT_EQ(cell.backGround()->textures(), up);
}

}  // namespace

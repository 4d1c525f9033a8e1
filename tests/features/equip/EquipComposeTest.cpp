// The composition page: which recipes a slot kind and a level band keep, how
// many material conditions each meets and the order that gives, the rows'
// counts, buttons and taps, the selectors, and the page's pooling.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/events/TouchProcessor.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeItem.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeList.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeView.h"
#include "features/equip/Module/EquipCompose/vo/EquipComposeCfg.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/equip/support/EquipEnv.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

using namespace equiptest;
using Module::EquipCompose::manager::EquipComposeMrg;
using Module::EquipCompose::view::EquipComposeItem;
using Module::EquipCompose::view::EquipComposeView;
using Cfg = std::shared_ptr<Module::EquipCompose::vo::EquipComposeCfg>;
using Frames = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;

namespace {

// The page stays null in tests that build a row by hand or go through the controller, so teardown
// checks it before disposing of it.
class EquipCompose : public EquipEnv {
protected:
    // The page is disposed of and released first, so that its clean-up runs while the environment
    // of the base class is still up.
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        EquipEnv::TearDown();
    }
    // Waits until the layout is there, then calls OnGetFromPool by hand, because no controller
    // takes this page out of a pool. Tests reach the same page afterwards through the page field.
    EquipComposeView& open() {
        page = std::make_shared<EquipComposeView>();
        EXPECT_TRUE(until([&] { return page->skin() != nullptr; }));
        page->OnGetFromPool();
        return *page;
    }
    // Line-up 1 of heroes at these levels.
    void team(std::initializer_list<int32_t> levels) {
        Socket::MercId id = 20;
        int32_t pos = 1;
        for (int32_t lv : levels) hero(id++, KNIGHT, lv, 1, pos++);
    }
    // Keeps the order of the rows, so a comparison with a literal list checks the sorting as well
    // as the filtering.
    std::vector<int32_t> products() {
        std::vector<int32_t> ids;
        for (const auto& row : page->rows()) ids.push_back(row->item_id);
        return ids;
    }
    // Fills in just the product and the count of met conditions. That is enough for sortStuff,
    // which has to find the level through the product, since no level is set here.
    static Cfg recipe(int32_t item, int32_t enough) {
        auto cfg = std::make_shared<Module::EquipCompose::vo::EquipComposeCfg>();
        cfg->item_id = item;
        cfg->isEnough = enough;
        return cfg;
    }
    std::shared_ptr<EquipComposeView> page;
};

// The expected bands reach 20 levels to either side of the line-up's level, which counts as at
// least 120. Heroes of 120 and 140 give 130, so 110 to 150; a single 161 gives 141 to 181; a 119
// or an empty line-up gives 100 to 140.
TEST_F(EquipCompose, TheLineUpsLevelChoosesTheBand) {
    struct Case {
        std::vector<int32_t> team;
        int32_t low, high;
        bool greave;  // level 140
    };
    const Case cases[] = {
        {{}, 100, 140, true},
        {{119}, 100, 140, true},
        {{120, 140}, 110, 150, true},
        {{161}, 141, 181, false},
    };
    // One page serves all the cases, so updateList has to follow a changed line-up without the
    // page being opened again.
    open();
    for (const auto& c : cases) {
        // Without this the heroes of the case before would still stand in the line-up and shift
        // the level.
        Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic().clear();
        Socket::MercId id = 20;
        int32_t pos = 1;
        for (int32_t lv : c.team) hero(id++, KNIGHT, lv, 1, pos++);
        EXPECT_EQ(page->levelBand(), std::make_pair(c.low, c.high)) << c.low;
        page->updateList();
        const auto ids = products();
        // The product of level 140 shows that the upper end belongs to the band: 100 to 140 lists
        // it once, while 141 to 181 drops it.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), GREAVE), c.greave ? 1 : 0) << c.low;
    }
}

// The two button captions are themselves the filter that updateList reads, so setting the texts is
// all it takes to change the selection. Under t291 both products of 131~170 appear, which t720 and
// t721 then show one at a time. A kind without recipes gives an empty list.
TEST_F(EquipCompose, CaptionsChooseTheSlotKindAndTheBand) {
    struct Case {
        const char* kind;
        const char* band;
        std::vector<int32_t> products;  // in order, nothing held
    };
    const Case cases[] = {
        {"t291", "171~200", {SABRE, LANCE}},  // one condition met (the empty slot) against none
        {"t291", "131~170", {CAP, GREAVE}},  {"t720", "131~170", {CAP}},
        {"t721", "131~170", {GREAVE}},       {"t718", "131~170", {}},
        {"t291", "201~230", {PIKE}},
    };
    open();
    for (const auto& c : cases) {
        page->btn1()->setText(c.kind);
        page->btn2()->setText(c.band);
        page->updateList();
        EXPECT_EQ(products(), c.products) << c.kind << " " << c.band;
    }
    // The recipe whose product has no definition is never listed.
    for (const auto& row : page->rows()) EXPECT_NE(row->item_id, 9999);
}

// A result of -1 puts the first recipe ahead. More conditions met wins whatever the level; at
// equal counts the higher level comes first, so SABRE at 171 precedes GREAVE at 140. Two equal
// recipes give -1 and not 0.
TEST_F(EquipCompose, RowsOrderByMaterialsMetThenLevel) {
    struct Case {
        int32_t a, aLevelItem, b, bLevelItem, result;
    };
    const Case cases[] = {
        {3, GREAVE, 1, SABRE, -1}, {1, SABRE, 3, GREAVE, 1}, {1, GREAVE, 0, SABRE, -1}, {0, SABRE, 2, GREAVE, 1},
        {1, GREAVE, 2, SABRE, 1},  {3, GREAVE, 3, SABRE, 1}, {3, SABRE, 3, GREAVE, -1}, {2, SABRE, 2, SABRE, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EquipComposeView::sortStuff(recipe(c.aLevelItem, c.a), recipe(c.bLevelItem, c.b)), c.result)
            << c.a << " " << c.b;

    // The last argument is the stack size: five stones and two ores, just what the first recipe
    // asks for.
    own(1, STONE, 0, 0, 0, 5);
    own(2, ORE, 0, 0, 0, 2);
    open();
    page->btn2()->setText("171~200");
    page->updateList();
    ASSERT_EQ(products(), (std::vector<int32_t>{SABRE, LANCE}));
    EXPECT_EQ(page->rows()[0]->isEnough, 3);  // two materials met, the empty third counts
    // With the same stock this recipe rises from no condition met to one, so it still comes
    // second.
    EXPECT_EQ(page->rows()[1]->isEnough, 1);
}

// Text 1 is the product's level, and texts 2 to 4 are held against needed for the three materials.
// An empty material slot leaves both its text and its picture empty and does not block composing.
TEST_F(EquipCompose, ARowCountsItsMaterialsAndComposesOnlyWhenAllAreThere) {
    auto recipe1 = EquipComposeMrg::getInstance()->get_cfg().front();
    // The record is kept so that its stack can be lowered in place further down.
    auto stone = own(1, STONE, 0, 0, 0, 5);
    own(2, ORE, 0, 0, 0, 2);
    auto row = std::make_shared<EquipComposeItem>(recipe1);
    // ASSERT stops the test here if the layout does not come, because the checks below read parts
    // of it.
    ASSERT_TRUE(until([&] { return row->skin() != nullptr; }));
    EXPECT_EQ(row->numText(1), "Lv.171");
    EXPECT_EQ(row->numText(2), "5/5");
    EXPECT_EQ(row->numText(3), "2/2");
    EXPECT_EQ(row->numText(4), "");
    EXPECT_EQ(row->iconPath(4), "");
    EXPECT_TRUE(row->button()->touchable());
    EXPECT_EQ(row->button()->fontColor(), EquipComposeItem::FONT_ON);

    // Slot 1 is the product and opens the comparison; the slots after it are materials and open
    // the source pop-up. The row passes the item on through a manager field, and the event itself
    // names no item.
    row->itemTouch(1);
    EXPECT_EQ(EquipComposeMrg::getInstance()->_cp_target, SABRE);
    row->itemTouch(3);
    EXPECT_EQ(EquipComposeMrg::getInstance()->_show_id, ORE);
    row->itemTouch(4);  // an empty material slot
    // Two events for three taps: the empty slot raised none.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"only_show_ui_equip_compare", "only_show_ui_equip_trace"}));
    // Exactly one request goes out, command 1216 with the two payload bytes 0 and 1.
    row->onTouchHandler();
    EXPECT_EQ(sent(1), (Frames{{1216, {0, 1}}}));

    // One stone short of five. Passing the same recipe to setInfo again makes the row recount,
    // which turns the button off and changes its colour.
    stone->stack_num = 4;
    row->setInfo(recipe1);
    EXPECT_EQ(row->numText(2), "4/5");
    EXPECT_FALSE(row->button()->touchable());
    EXPECT_EQ(row->button()->fontColor(), EquipComposeItem::FONT_OFF);
}

TEST_F(EquipCompose, TapsOnTheListOpenPopUpsButADragDoesNothing) {
    std::string rows;  // more rows than the list shows, so a drag scrolls it
    for (int id = 1; id <= 8; ++id)
        rows += "<item id=\"" + std::to_string(id) + "\" item_id=\"1008\" stuff1=\"6001\" num1=\"1\"/>";
    // Written before the page opens, so that its list is built from these eight recipes. One stone
    // is enough for each of them.
    writeXml(EquipComposeMrg::TABLE_FILE, rows);
    own(1, STONE, 0, 0, 0, 5);
    open();
    stage().addChild(page);
    page->btn2()->setText("171~200");
    page->updateList();
    // The list makes its cells while time advances and their layouts arrive later, so the list is
    // driven by hand until the front cell has its layout.
    ASSERT_TRUE(until([&] {
        page->list()->advanceTime(0.1);
        const auto& rows = page->list()->onStageItems();
        return !rows.empty() && static_cast<EquipComposeItem*>(rows.front().DisplayItem.get())->skin();
    }));
    auto* first = page->list()->onStageItems().front().DisplayItem.get();
    // Stage coordinates, summed from the list's place, the row's place in it, the slot's place in
    // the row and 40 to land well inside. A row at 0, 0 gives 65, 137.
    const double x = 15 + first->x() + 10 + 40, y = 82 + first->y() + 15 + 40;  // the product slot
    // The finger goes down on a slot that would answer a tap, then travels 60 downwards in two
    // steps before it lifts.
    touch("began", x, y);
    touch("moved", x, y + 30);
    touch("moved", x, y + 60);
    touch("ended", x, y + 60);
    engine().touchProcessor()->advanceTime(1);
    EXPECT_TRUE(takeEvents().empty());
    // Three seconds in steps of 0.1. The bounds read below would be stale if the list were still
    // moving at the tap.
    for (int i = 0; i < 30; ++i) page->list()->advanceTime(0.1);  // the list comes to rest
    for (const auto& item : page->list()->onStageItems()) {
        auto at = static_cast<EquipComposeItem*>(item.DisplayItem.get())->slot(1)->getBounds(&stage());
        // A slot scrolled out above or below the list's window cannot be hit, so the first one
        // inside it is tapped. The break keeps it to a single tap and so to a single event.
        if (at.y < 82 || at.y > 400) continue;
        tapAt(at.x + 20, at.y + 20);
        break;
    }
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"only_show_ui_equip_compare"}));
}

TEST_F(EquipCompose, AnOptionSetsItsCaptionAndThePanelClosesWithThatTouch) {
    open();
    stage().addChild(page);
    ASSERT_NE(page->panel1(), nullptr);
    auto* option = dynamic_cast<common::uiComponents::Scale9Button*>(
        static_cast<engine::display::DisplayObjectContainer*>(page->panel1())->getChildByName("_btn2"));
    ASSERT_NE(option, nullptr);  // the options are direct children of the panel
    option->setText("t720");
    // Opens the panel through the handler, without a touch of its own, which is why the end of
    // that touch is played separately.
    page->_N_btn_1TouchHandler();
    tapAt(1, 1);  // the end of the opening touch
    EXPECT_TRUE(page->panel1()->visible());
    // Drops whatever the first tap raised, so that the exact comparison below covers the option's
    // tap alone.
    takeEvents();
    const auto at = option->getBounds(&stage());
    tapAt(at.x + 5, at.y + 5);
    EXPECT_EQ(page->btn1()->text(), "t720");
    // The filter follows from the new caption; nothing else was set.
    EXPECT_EQ(page->kindFilter(), 4);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"PlaySoundEffect Mouse_Click"}));
    EXPECT_FALSE(page->panel1()->visible());
    // Opened again, the panel marks the option its selector reads, and only that one.
    page->_N_btn_1TouchHandler();
    auto* all = dynamic_cast<common::uiComponents::Scale9Button*>(
        static_cast<engine::display::DisplayObjectContainer*>(page->panel1())->getChildByName("_btn0"));
    ASSERT_NE(all, nullptr);
    // The mark is worked out when the panel opens, from the caption of its selector, so it moves
    // away from the entry for all kinds.
    EXPECT_TRUE(option->selected());
    EXPECT_FALSE(all->selected());
}

// No page is opened through the fixture here: the controller makes it on the event and keeps it
// while it is in use.
TEST_F(EquipCompose, TheControllerPoolsThePageAndListensWhileItIsInUse) {
    auto ctrl = Module::EquipCompose::controller::EquipComposeCtrl::getInstance();
    common::Events::GameDispatcher::sendNotify("evt_show_ui_57");
    auto first = ctrl->composeView();
    ASSERT_NE(first, nullptr);
    // A second event while the page is in use must not replace it.
    common::Events::GameDispatcher::sendNotify("evt_show_ui_57");
    EXPECT_EQ(ctrl->composeView(), first);
    first->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);  // arrived: kept
    EXPECT_EQ(ctrl->composeView(), first);
    EXPECT_TRUE(first->listening());
    // Listening follows active and inactive as well as the pool, so a page that was only
    // deactivated has to take its listeners up again.
    first->onDeactive();
    EXPECT_FALSE(first->listening());
    first->onActive();  // active again without leaving the pool: listens again
    EXPECT_TRUE(first->listening());
    // Going back hands the page to the pool: the controller lets go of it and its listeners are
    // off. The next event brings the same object back and not a new one.
    first->splitBack();
    EXPECT_EQ(ctrl->composeView(), nullptr);
    EXPECT_FALSE(first->listening());
    common::Events::GameDispatcher::sendNotify("evt_show_ui_57");
    EXPECT_EQ(ctrl->composeView(), first);
    EXPECT_TRUE(first->listening());
}

}  // namespace

// The equipment panel: the bag order, the cells, the better/worse arrow, the
// action pop-up, and the actions with the exact request bytes the server gets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/equip/Module/Equip/view/EquipList.h"
#include "features/equip/Module/Equip/view/EquipMer.h"
#include "features/equip/Module/Equip/view/EquipView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/equip/support/EquipEnv.h"
#include "tests/support/ScopedTexts.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace equiptest;
using common::uiComponents::Alert;
using common::uiComponents::CloseEvent;
using common::uiComponents::manager::TipsManager;
using Module::Equip::manager::EquipMgr;
using Module::Equip::view::EquipItem;
using Module::Equip::view::EquipMer;
using Module::Equip::view::EquipView;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Bytes = std::vector<uint8_t>;

namespace {

class EquipPanel : public EquipEnv {
protected:
    // The null check covers tests that never open the panel, or that have already released it
    // themselves.
    void TearDown() override {
        if (view) view->dispose();
        view.reset();
        EquipEnv::TearDown();
    }
    // The panel with its layout and its four slot cells built.
    EquipView& open() {
        // A new panel on every call, so a test that opens it again must dispose of the one before.
        // The slots count from 1 and are null until they are built, hence the check of the pointer
        // before its layout.
        view = std::make_shared<EquipView>();
        EXPECT_TRUE(until([&] {
            if (!view->skin()) return false;
            for (int i = 1; i <= 4; ++i)
                if (!view->slot(i) || !view->slot(i)->skin()) return false;
            return true;
        }));
        view->OnGetFromPool();
        // Fills the panel from the records that exist now. Items added after open() need another
        // updateAll to show.
        view->updateAll();
        return *view;
    }
    // A missing field gives "?", so the comparison fails with a readable text instead of reading
    // through a null pointer.
    std::string text(const char* name) { return view->field(name) ? view->field(name)->text() : "?"; }
    std::shared_ptr<Module::Item::Record::ItemBase> item(int32_t worldId) {
        return ItemManager::getInstance()->get_item_by_id(worldId);
    }
    std::shared_ptr<EquipView> view;
};

// A result of -1 puts the first item ahead. The keys apply in the order of the cases, and a later
// one decides only when those before it are equal.
TEST_F(EquipPanel, TheBagOrder) {
    // A world id of -1 marks a filler for an empty cell, not an item.
    auto placeholder = std::make_shared<Module::Item::Record::ItemBase>();
    placeholder->world_id = -1;
    struct Case {
        const char* what;
        std::pair<int32_t, int32_t> a, b;  // world id, definition
        int32_t result;
    };
    const Case cases[] = {
        {"a treasure before equipment", {1, RELIC}, {2, SWORD}, -1},
        {"higher quality first", {1, DAGGER}, {2, BLADE}, 1},
        {"higher level first", {1, MAIL}, {2, HELM}, -1},
        {"lower part first", {1, AXE}, {2, BLADE}, 1},
        {"lower career first", {1, BLADE}, {2, SWORD}, -1},
        {"higher definition first", {1, BLADE}, {2, CLUB}, 1},
        {"higher world id first", {1, BLADE}, {2, BLADE}, 1},
        {"the same record: 1", {3, BLADE}, {3, BLADE}, 1},
    };
    // sort_equip sees just the two records handed to it, so what earlier cases left in the bag
    // does not matter.
    for (const auto& c : cases) {
        auto a = own(c.a.first, c.a.second), b = own(c.b.first, c.b.second);
        EXPECT_EQ(EquipView::sort_equip(a, b), c.result) << c.what;
    }
    auto sword = own(9, SWORD);
    // Both argument orders are checked, so the filler goes last whichever side it is on.
    EXPECT_EQ(EquipView::sort_equip(placeholder, sword), 1);
    EXPECT_EQ(EquipView::sort_equip(sword, placeholder), -1);
}

// The worn blade leaves the bag for slot 1 and the relic goes to the treasure list, so of four
// records two remain in the bag, followed by fillers.
TEST_F(EquipPanel, TheListsShowUnwornItemsInOrderWithPlaceholdersLast) {
    hero(KNIGHT_ID, KNIGHT, 100);
    own(1, DAGGER);
    own(2, SWORD);
    own(3, BLADE, KNIGHT_ID);
    own(4, RELIC);
    open();
    // The list holds its rows boxed; unbox gives the record back, fillers included, which appear
    // as -1.
    auto ids = [](Module::Equip::view::EquipList* list) {
        std::vector<int32_t> out;
        for (const auto& v : *list->DataProvider()->data())
            out.push_back(Module::Equip::view::EquipList::unbox(v)->world_id);
        return out;
    };
    auto bag = ids(view->list());
    // ASSERT, because the next line steps three elements into the vector.
    ASSERT_GE(bag.size(), 3u);
    EXPECT_EQ(std::vector<int32_t>(bag.begin(), bag.begin() + 3), (std::vector<int32_t>{2, 1, -1}));
    EXPECT_EQ(ids(view->treasureList()).front(), 4);
    EXPECT_EQ(view->slot(1)->vo()->world_id, 3);
    // An empty slot shows the picture of its own part: b for slot 2, and c for slot 3 in the cell
    // test below.
    EXPECT_EQ(view->slot(2)->iconPath(), "Assets/GoodsIcon/b.png");
}

// The value of _jt is 1 for better, 2 for worse and 0 for no arrow. Equal values keep the number
// but give no arrow, and an empty slot counts as 0, so even 80 is a gain.
TEST_F(EquipPanel, TheArrowTellsWhetherTheItemBeatsWhatTheHeroWears) {
    hero(KNIGHT_ID, KNIGHT, 100);
    open();
    struct Case {
        const char* what;
        int32_t worn;  // definition worn in slot 1, 0 for none
        int32_t picked;
        int32_t jt;
        const char* value;
    };
    const Case cases[] = {
        {"120 against 100", BLADE, SWORD, 1, "120"},
        {"80 against 100", BLADE, DAGGER, 2, "80"},
        {"100 against 100", BLADE, BLADE, 0, "100"},
        {"nothing worn", 0, DAGGER, 1, "80"},
        {"a part outside 1-4: no value, no arrow", BLADE, RING, 0, ""},
    };
    for (const auto& c : cases) {
        // Drops the worn piece and the bag of the case before; otherwise the case with nothing
        // worn would still find a blade in slot 1.
        ItemManager::getInstance()->baseDic().clear();
        if (c.worn) own(1, c.worn, KNIGHT_ID);
        auto picked = own(2, c.picked);
        view->updateAll();
        // Puts 120 and an arrow on display first, so an item without a value has something to
        // clear. A panel that merely skipped it would still show 120.
        view->clickCard(own(3, SWORD));  // a value shown before
        view->clickCard(picked);
        EXPECT_EQ(view->_jt, c.jt) << c.what;
        EXPECT_EQ(view->hasArrow(), c.jt != 0) << c.what;
        EXPECT_EQ(view->arrowPath(), c.jt == 1   ? EquipView::GREEN_ARROW
                                     : c.jt == 2 ? EquipView::RED_ARROW
                                                 : "")
            << c.what;
        EXPECT_EQ(text("_value"), c.value) << c.what;
    }
    // The hero's own piece: no arrow.
    view->clickCard(item(1));
    EXPECT_EQ(view->_jt, 0);
}

// Two ids have to agree after a touch: the manager's, from which the cells take their tick, and
// the panel's own, which stands for the item in the details.
TEST_F(EquipPanel, ATouchedBagItemKeepsItsTickWhateverTheDetailsShowedBefore) {
    hero(KNIGHT_ID, KNIGHT, 100);
    struct Case {
        const char* what;
        int32_t shownBefore;  // world id in the details before the touch, 0 for none
    };
    const Case cases[] = {{"nothing shown yet", 0}, {"another bag item shown", 3}, {"an item that left the bag", 9}};
    for (const auto& c : cases) {
        ItemManager::getInstance()->baseDic().clear();
        own(1, BLADE, KNIGHT_ID);
        auto picked = own(2, SWORD);
        own(3, DAGGER);
        open();
        // Set directly, past clickCard, to put the panel in the state under test. Id 9 belongs to
        // no record, as after an item has left the bag.
        view->ITEM_ID = c.shownBefore;
        view->clickCard(picked);
        EXPECT_EQ(EquipMgr::getInstance()->_ItemID, 2) << c.what;
        EXPECT_EQ(view->ITEM_ID, 2) << c.what;
        // Keeps the result outside the wait, so that a cell without a tick is told apart from a
        // cell that did not appear.
        bool ticked = false;
        ASSERT_TRUE(until([&] {
            for (const auto& cell : view->list()->GetVisibleItems(100))
                if (auto* equip = dynamic_cast<EquipItem*>(cell.get());
                    equip && equip->skin() && equip->vo() && equip->vo()->world_id == 2)
                    return (ticked = equip->tickShown()) || true;
            return false;
        })) << c.what;
        EXPECT_TRUE(ticked) << c.what;
        // The next case opens its own panel, and the reset keeps teardown from disposing of this
        // one a second time.
        view->dispose();
        view.reset();
    }
}

TEST_F(EquipPanel, ATreasureValueCountsItsStrengtheningLevels) {
    hero(KNIGHT_ID, KNIGHT, 100);
    // Two rows share the id and differ in quality. The first one's 99 is already more than the
    // expected 80, so the row must be matched by quality as well as by id.
    writeXml("treasure_attri.xml", R"(<item id="1" quality="2" value="99"/><item id="1" quality="3" value="10"/>)");
    auto relic = own(5, RELIC, 0, 0, 3);
    EXPECT_EQ(EquipView::mainValue(*relic), 80);
    open();
    // Switches to the treasure list before the relic is picked.
    view->setListType(2);
    view->clickCard(relic);
    EXPECT_EQ(text("_value"), "80");
    EXPECT_EQ(text("_itemName"), "Relic +3");
}

// A cover lies over a bag item whose level is above the hero's or whose career is another one;
// career 0 suits every hero. Worn slots show neither cover nor new mark.
TEST_F(EquipPanel, CellsShowCoversBadgesMarksAndTicks) {
    auto knight = hero(KNIGHT_ID, KNIGHT, 100);  // career 1
    auto mage = hero(8, MAGE, 130);              // career 2
    struct Case {
        const char* what;
        int32_t cfg, state, strong, isEquip;
        std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> hero;
        bool selected, cover, tick, mark;
        const char* badge;
    };
    const Case cases[] = {
        {"level 120 over a hero of 100", MAIL, 0, 0, 0, knight, false, true, false, false, "Lv.120"},
        {"the same in a worn slot", MAIL, 0, 0, 1, knight, false, false, false, false, "Lv.120"},
        {"career 1 for a hero of career 2", SWORD, 0, 0, 0, mage, false, true, false, false, "Lv.100"},
        {"career 0", BLADE, 0, 0, 0, mage, false, false, false, false, "Lv.100"},
        {"no hero: no cover", MAIL, 0, 0, 0, nullptr, false, false, false, false, "Lv.120"},
        {"a gem: its strengthening", GEM, 0, 3, 0, knight, false, false, false, false, "+3"},
        {"new in the bag", BOOTS, 1, 0, 0, knight, false, false, false, true, "Lv.35"},
        {"new in a worn slot", BOOTS, 1, 0, 2, knight, false, false, false, false, "Lv.35"},
        {"the selected item", BOOTS, 0, 0, 0, knight, true, false, true, false, "Lv.35"},
    };
    // One cell is used for all the cases, so each setInfo must also take away what the case before
    // had shown.
    auto cell = std::make_shared<EquipItem>();
    ASSERT_TRUE(until([&] { return cell->skin() != nullptr; }));
    auto equip = EquipMgr::getInstance();
    for (const auto& c : cases) {
        // The cell reads the hero and the selected id from the manager, and both it and _isEquip
        // have to be set before setInfo, which works the marks out from them.
        equip->_mercBase = c.hero;
        auto record = own(11, c.cfg, 0, c.state, c.strong);
        equip->_ItemID = c.selected ? 11 : 0;
        cell->_isEquip = c.isEquip;
        cell->setInfo(record);
        EXPECT_EQ(cell->hasMask(), c.cover) << c.what;
        EXPECT_EQ(cell->tickShown(), c.tick) << c.what;
        EXPECT_EQ(cell->newShown(), c.mark) << c.what;
        EXPECT_EQ(cell->badgeText(), c.badge) << c.what;
        // The badge is aligned to the right: its left edge moves with the width of the text, so
        // "Lv.35" and "Lv.120" end at the same place.
        EXPECT_DOUBLE_EQ(cell->badge()->x() + cell->badgeWidth(), cell->badgeRight()) << c.what;
    }
    cell->setInfo(own(12, GEM, 0, 0, 3));
    // The badge for strengthening has a fixed width.
    EXPECT_DOUBLE_EQ(cell->badgeWidth(), EquipItem::STRONG_BADGE_WIDTH);
    auto placeholder = std::make_shared<Module::Item::Record::ItemBase>();
    placeholder->world_id = -1;
    // Both ids are -1 now, so a plain comparison would tick the filler. The cell must rule it out
    // by itself.
    equip->_ItemID = -1;
    cell->_isEquip = 0;
    cell->setInfo(placeholder);
    EXPECT_FALSE(cell->tickShown());
    EXPECT_EQ(cell->iconPath(), "");
    // No record in a worn slot: the cell falls back to that slot's own picture and the frame of
    // the lowest tab.
    cell->_isEquip = 3;
    cell->setInfo(nullptr);
    EXPECT_EQ(cell->iconPath(), "Assets/GoodsIcon/c.png");
    EXPECT_EQ(cell->frameStyle(), common::Consts::Color::StarHeadTab(1));
}

TEST_F(EquipPanel, HeroCellsShowRankAndTheTickOfTheirPurpose) {
    auto knight = hero(KNIGHT_ID, KNIGHT, 100);
    auto mage = hero(8, MAGE, 100);
    // Puts hero 8 into the selection of purpose 20 and leaves purpose 1 without it.
    YLSelectManager::getInstance()->setSelectArr(20, {8});
    struct Case {
        std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> merc;
        int32_t selection;
        bool rank, tick;
        const char* head;
    };
    const Case cases[] = {
        {knight, 1, false, false, "Assets/ModelPic/Player/Head/11.png"},
        {mage, 20, true, true, "Assets/ModelPic/Player/Head/22.png"},
        {mage, 1, true, false, "Assets/ModelPic/Player/Head/22.png"},
    };
    // The hero and the purpose go in through the constructor, so each case needs a cell of its
    // own. The mage keeps the rank under both purposes, but has the tick just where the selection
    // holds it.
    for (const auto& c : cases) {
        auto cell = std::make_shared<EquipMer>(c.merc, c.selection);
        ASSERT_TRUE(until([&] { return cell->skin() != nullptr; }));
        EXPECT_EQ(cell->rankShown(), c.rank) << c.merc->mercId;
        EXPECT_EQ(cell->rankStyle(), c.rank ? "Canvas105" : "") << c.merc->mercId;
        EXPECT_EQ(cell->tickShown(), c.tick) << c.merc->mercId;
        EXPECT_EQ(cell->headPath(), c.head) << c.merc->mercId;
    }
}

}  // namespace

// The treasure pages built from the sample layouts against the loopback peer:
// strengthening (choice, preview, blink, questions, 1241, results), washing
// (locks and their price, the question, 1242) and composition (rows, 1215,
// the award tip and the tab count).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeItem.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeView.h"
#include "features/treasure/Module/treasure/treasureStrong/TBStrongItem.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongView.h"
#include "features/treasure/Module/treasure/treasureWash/TWashItem.h"
#include "features/treasure/Module/treasure/treasureWash/TWashView.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/treasure/support/TreasureEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace treasuretest {
namespace {

using Module::treasure::controller::TreasureCtrl;
using Module::treasure::manager::TreasureMgr;
using Module::treasure::treasureCompose::TComposeView;
using Module::treasure::treasureStrong::TStrongView;
using Module::treasure::treasureWash::TWashView;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;

std::string textIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->text() : "<none>";
}

// Fixture for the page tests. A typical test fills the bag and picks the hero, opens a page
// through its window event, calls the page's methods directly and then reads the outcome from its
// fields, the open alert, the warning tip and the frames the peer received.
class TreasurePagesTest : public TreasureEnv {
protected:
    void SetUp() override {
        TreasureEnv::SetUp();
        // The base SetUp() returns early when the stage is not ready, so the question is asked
        // again here before connecting.
        if (!ready()) return;
        connect();
    }
    static TreasureMgr& model() { return *TreasureMgr::getInstance(); }
    static std::vector<int32_t> chosen() { return model().StrongItems; }
    // Plays the server's side for strengthening and washing alike, since both pages take their
    // result from 1222. The emblem controller turns it into an event, so success 1 is heard as
    // "EMBLEM_ITEM_ADVANCE_RESULT true".
    void answer1222(int32_t success) {
        auto msg = std::make_shared<Socket::itemCmd::SCMD1222>();
        msg->is_success = Socket::Int8(success);
        ASSERT_TRUE(session.serverSends(1222, msg));
    }
    // The strengthening world: the Knight wears a sword (level 1, 5 experience)
    // and an orb; the bag holds two cards, a piece of gear and a shield.
    void strengthWorld() {
        // The numbers after the definition are count, strengthening level, experience and wearer;
        // without a wearer the item lies in the bag. The sword has type_2 1 and the orb 3, so they
        // fill cells 1 and 3 and leave cell 2 empty.
        own(61, SWORD3, 1, 1, 5, KNIGHT);
        own(62, ORB4, 1, 1, 0, KNIGHT);
        own(71, CARD2);
        own(72, CARD);
        own(73, GEAR);
        own(74, SHIELD4, 1, 2, 0);
        // The hero has to be picked before openStrong(), because the page starts from this
        // selection.
        YLSelectManager::getInstance()->setSelectArr(TStrongView::MERC_SELECT_EQUIP, {Socket::MercId(KNIGHT)});
    }
    // Skins arrive over later turns of the loop, so the page is filled by updateAll() only after
    // its own skin and those of cells 1 and 4 are there. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value. The reference stays valid after the local
    // pointer is gone, as the controller keeps the page.
    TStrongView& openStrong() {
        raise("evt_show_ui_118");
        auto page = std::dynamic_pointer_cast<TStrongView>(TreasureCtrl::getInstance()->strongView());
        EXPECT_TRUE(page);
        EXPECT_TRUE(testsupport::runLoopUntil(
            [&] { return page->skin() && page->cell(4) && page->cell(4)->skin() && page->cell(1)->skin(); }));
        page->updateAll();
        return *page;
    }
    // Waits for the skins as openStrong() does. The hero must already be picked, here under
    // selection key 22.
    TWashView& openWash() {
        raise("evt_show_ui_119");
        auto page = std::dynamic_pointer_cast<TWashView>(TreasureCtrl::getInstance()->washView());
        EXPECT_TRUE(page);
        EXPECT_TRUE(testsupport::runLoopUntil(
            [&] { return page->skin() && page->cell(4) && page->cell(4)->skin() && page->cell(1)->skin(); }));
        page->updateAll();
        return *page;
    }
};

TEST_F(TreasurePagesTest, StrengtheningChoosesPreviewsAsksTwiceAndSendsInChoiceOrder) {
    strengthWorld();
    auto& page = openStrong();
    EXPECT_EQ(model().StrongItem, 61) << "the first worn treasure by slot";
    auto shown = Module::Equip::manager::EquipMgr::getInstance()->_mercBase;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->mercId, Socket::MercId(KNIGHT)) << "the equipment screens show the hero picked here";
    EXPECT_TRUE(page.cell(1)->checked());
    EXPECT_EQ(page.cell(2)->iconPath(), "Assets/GoodsIcon/b.png");
    std::vector<int32_t> grid;
    for (const auto& item : page.gridItems()) grid.push_back(item ? item->world_id : 0);
    // The cards have qualities 2 and 4, and so have the gear 73 and the shield 74, so each group
    // runs upwards. The worn 61 and 62 are absent, and id -1 fills the grid up to nine cells.
    EXPECT_EQ(grid, (std::vector<int32_t>{71, 72, 73, 74, -1, -1, -1, -1, -1}))
        << "cards first, then by quality; placeholders last";

    page.clickCard(Module::Item::Main::ItemManager::getInstance()->get_item_by_id(71));
    // Level 1 needs 10 experience and the sword has 5, hence the old scale 5/10 = 0.5. The card's
    // 10 make 15; 10 of them pay for level 2, and the 5 left over against the 20 needed there give
    // 0.25.
    EXPECT_EQ(page._eatExp, 10);
    EXPECT_EQ(page._newLv, 2);
    EXPECT_DOUBLE_EQ(page._oldScale, 0.5);
    EXPECT_DOUBLE_EQ(page._newScale, 0.25);
    // The experience that still fits before the top level: 10 + 20 for levels 1 and 2, less the 5
    // already held. The card's 10 stay below it, so the choice is not full yet.
    EXPECT_EQ(page._maxExp, 25);
    EXPECT_FALSE(page._isFull);
    EXPECT_TRUE(page._needBlick);
    // The sword's base attack is 100 and each level adds 12, so level 1 gives 112 and level 2
    // gives 124.
    EXPECT_EQ(page._oldValue, 112);
    EXPECT_EQ(page._newValue, 124);

    page.clickCard(Module::Item::Main::ItemManager::getInstance()->get_item_by_id(74));
    EXPECT_TRUE(page._hasHight) << "a quality-4 item that is no card";
    page.clickCard(Module::Item::Main::ItemManager::getInstance()->get_item_by_id(72));
    // Card 71 gives 10, the shield 3 and card 72 another 50. The sum passes the 25 that fit, which
    // sets _isFull and leads to the overflow question below.
    EXPECT_EQ(page._eatExp, 63);
    EXPECT_TRUE(page._isFull);
    // Drops what was sent while the page opened, so the frames read later come from qianghua()
    // alone.
    session.takeSent();

    ::common::uiComponents::manager::TipsManager::hide();
    // Two questions are due here, overflow and valuable items. They come one after the other, and
    // the command leaves only after the second is accepted.
    page.qianghua();
    EXPECT_EQ(alertText(), "t1627");
    ASSERT_TRUE(pressAlert("t1210"));
    EXPECT_EQ(alertText(), "t1626") << "the valuable items are asked about after the overflow";
    EXPECT_TRUE(frames({1241}).empty());
    ASSERT_TRUE(pressAlert("t1210"));
    // 00 14 is the length of the 20 bytes that follow, 04 D9 is 1241 and 3D is treasure 61. Then
    // come the count 3 and the ids 71, 74 and 72 in the order they were clicked, not in grid
    // order.
    EXPECT_EQ(frames({1241}), (std::vector<std::string>{
                                  "00 14 04 D9 00 00 00 3D 00 03 00 00 00 47 00 00 00 4A 00 00 00 48",
                              }));
    EXPECT_TRUE(chosen().empty()) << "the choice empties at once";

    // Cancel on the first question sends nothing.
    page.clickCard(Module::Item::Main::ItemManager::getInstance()->get_item_by_id(72));
    // Card 72 alone gives 50, still more than the 25 that fit, so the overflow question opens
    // again.
    page.qianghua();
    ASSERT_TRUE(pressAlert("t52"));
    EXPECT_TRUE(frames({1241}).empty());
}

TEST_F(TreasurePagesTest, StrengtheningRefusalsAndTheAutomaticChoice) {
    strengthWorld();
    auto& page = openStrong();
    ::common::uiComponents::manager::TipsManager::hide();
    page.qianghua();
    // A treasure is selected but no item has been chosen to feed it, which has its own refusal
    // text.
    EXPECT_EQ(warning(), "t1624");
    // Earlier hand choices are replaced; the shield (quality 4, no card) is left.
    page.clickCard(Module::Item::Main::ItemManager::getInstance()->get_item_by_id(74));
    page.autoSelect();
    EXPECT_EQ(chosen(), (std::vector<int32_t>{71, 72, 73}));
    // A chosen item that leaves the bag drops out at the next preview.
    Module::Item::Main::ItemManager::getInstance()->baseDic().erase(73);
    // The item was erased straight from the store without an event, so it is updateExp() that has
    // to notice the loss and clean the list.
    page.updateExp();
    EXPECT_EQ(chosen(), (std::vector<int32_t>{71, 72}));

    own(61, SWORD3, 1, 3, 5, KNIGHT);  // at the table's top
    page.updateExp();
    // The experience table has no row for level 3, and a need of 0 marks the top. There is nothing
    // to preview, and qianghua() refuses with t1625 although 71 and 72 are still chosen.
    EXPECT_EQ(page._needExp, 0);
    EXPECT_FALSE(page._needBlick);
    ::common::uiComponents::manager::TipsManager::hide();
    page.qianghua();
    EXPECT_EQ(warning(), "t1625");

    own(61, SWORD3, 1, 1, 5, 0);  // taken off: the Knight wears only the orb
    own(62, ORB4, 1, 1, 0, 0);
    ::common::Events::GameDispatcher::sendNotify("item_change");
    // The page picks its treasure anew on item_change. With neither sword nor orb worn it ends at
    // 0, which is refused with t1623 although items are still in the bag.
    EXPECT_EQ(model().StrongItem, 0);
    ::common::uiComponents::manager::TipsManager::hide();
    page.qianghua();
    EXPECT_EQ(warning(), "t1623");
    EXPECT_TRUE(frames({1241}).empty());
}

TEST_F(TreasurePagesTest, StrengtheningCellsShowLevelsMarksAndMasks) {
    using Module::treasure::treasureStrong::TBStrongItem;
    using Module::treasure::treasureStrong::TStrongItem;
    auto placeholder = std::make_shared<Module::Item::Record::ItemBase>();
    placeholder->world_id = -1;
    // The placeholder's id -1 is put into the list on purpose: its cell must stay unchecked even
    // then.
    model().StrongItems = {-1, 72};
    model().StrongItem = 61;
    // Slot 0 stands for a cell of the grid, any other number for a worn slot. Treasures and cards
    // are labelled with their strengthening level, as "+3", while gear shows the level 5 of its
    // definition. Gear is masked in a slot but not in the grid.
    struct Case {
        const char* what;
        std::shared_ptr<Module::Item::Record::ItemBase> item;
        int32_t slot;
        const char* label;
        bool checked, masked;
        const char* icon;
    } cases[] = {
        {"a placeholder", placeholder, 0, "<hidden>", false, false, ""},
        {"a chosen card", own(72, CARD, 1, 3), 0, "+3", true, false, "Assets/GoodsIcon/7101.png"},
        {"gear", own(73, GEAR), 0, "Lv.5", false, false, "Assets/GoodsIcon/1001.png"},
        {"the raised treasure", own(61, SWORD3, 1, 2, 0, KNIGHT), 1, "+2", true, false, "Assets/GoodsIcon/7001.png"},
        {"an empty slot 3", nullptr, 3, "<hidden>", false, false, "Assets/GoodsIcon/c.png"},
        {"gear in a slot", own(74, GEAR, 1, 1, 0, KNIGHT), 2, "Lv.5", false, true, "Assets/GoodsIcon/1001.png"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<TStrongItem> cell =
            c.slot ? std::make_shared<TBStrongItem>(c.item) : std::make_shared<TStrongItem>(c.item);
        // The constructor gets only the item, so the slot is written afterwards and setInfo() must
        // follow it. The empty slot 3, for instance, needs its number to find c.png.
        cell->_isEquip = c.slot;
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; })) << c.what;
        cell->setInfo(c.item);
        auto* label = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(cell.get(), "_lv"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->visible() ? label->text() : "<hidden>", c.label) << c.what;
        EXPECT_EQ(cell->checked(), c.checked) << c.what;
        EXPECT_EQ(cell->hasMask(), c.masked) << c.what;
        EXPECT_EQ(cell->iconPath(), c.icon) << c.what;
        // Success (1) places its clip at x 40 in the results test and failure (0) at -22, so the
        // final x tells which clip is left.
        cell->PlayEffect(1);
        cell->PlayEffect(0);
        ASSERT_TRUE(cell->effect());
        EXPECT_EQ(cell->effect()->x(), -22) << "one clip at a time: the second replaces the first";
        cell->dispose();
    }
}

TEST_F(TreasurePagesTest, TheControllerShowsOnePageOfEachKey) {
    strengthWorld();
    raise("evt_show_ui_118");
    auto strong = TreasureCtrl::getInstance()->strongView();
    raise("evt_show_ui_118");
    EXPECT_EQ(TreasureCtrl::getInstance()->strongView(), strong);
    raise("evt_show_ui_119");
    auto wash = TreasureCtrl::getInstance()->washView();
    raise("evt_show_ui_121");
    auto compose = TreasureCtrl::getInstance()->cpView();
    // All three pages exist by now, so these events must bring back the same objects instead of
    // making new ones.
    raise("evt_show_ui_119");
    raise("evt_show_ui_121");
    ASSERT_TRUE(wash && compose && strong);
    EXPECT_EQ(TreasureCtrl::getInstance()->washView(), wash) << "made once and kept";
    EXPECT_EQ(TreasureCtrl::getInstance()->cpView(), compose);
}

TEST_F(TreasurePagesTest, StrengtheningBlinksBetweenNowAndAfter) {
    strengthWorld();
    auto& page = openStrong();
    auto* label = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(page.skin().get(), "_N_label_lv"));
    ASSERT_TRUE(label);
    page.startBlick();
    EXPECT_EQ(label->text(), "1") << "still: the bare level";
    page.clickCard(Module::Item::Main::ItemManager::getInstance()->get_item_by_id(71));
    std::vector<std::string> seen;
    // Each call of startBlick() is one blink step, made by hand here. The text stays the same over
    // many steps, so only its changes are collected.
    for (int frame = 0; frame < 300; ++frame) {
        page.startBlick();
        if (seen.empty() || seen.back() != label->text()) seen.push_back(label->text());
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "Lv.1/300");
    EXPECT_EQ(seen[1], "Lv.2/300");
    EXPECT_EQ(seen[2], "Lv.1/300");
    // The list starts with the present level in 0xF8AD02 and every change flips the state. An odd
    // number of entries therefore ends on the present level, an even one on the green level to
    // come.
    EXPECT_EQ(label->color(), seen.size() % 2 ? 0xF8AD02u : 0x00FF00u);
}

TEST_F(TreasurePagesTest, ResultsPlayOnTheChosenSlotOnlyWhileThePageIsActive) {
    strengthWorld();
    auto& page = openStrong();
    // Discards events from opening the page, so that the next list holds the result's events only.
    events();
    answer1222(1);
    ASSERT_TRUE(page.cell(1)->effect());
    EXPECT_EQ(page.cell(1)->effect()->x(), 40);
    EXPECT_FALSE(page.cell(3)->effect());
    EXPECT_EQ(events(), (std::vector<std::string>{"EMBLEM_ITEM_ADVANCE_RESULT true", "FlutterWordEffect t1205"}));
    answer1222(0);
    ASSERT_TRUE(page.cell(1)->effect());
    EXPECT_EQ(page.cell(1)->effect()->x(), -22) << "the second result replaces the first clip";
    // Ends the failure clip by hand. Otherwise the cell would still hold it, and the check after
    // the hidden result could not show that no new clip was started.
    page.cell(1)->OnCircleEffEnd();
    events();

    page.onDeactive();
    answer1222(1);
    EXPECT_FALSE(page.cell(1)->effect()) << "a hidden page shows no one's result";
    // The emblem controller still announces the result; what an inactive page leaves out is the
    // clip and the word t1205.
    EXPECT_EQ(events(), (std::vector<std::string>{"EMBLEM_ITEM_ADVANCE_RESULT true"}));
}

TEST_F(TreasurePagesTest, WashingLocksPricesAsksAndSends) {
    auto sword = own(61, SWORD3, 1, 2, 0, KNIGHT);
    // The arguments are type, value and quality, and touchWashAttri(n) later means the nth
    // attribute added. Type 3 appears twice, with 48 and 20, to try two locks on one type.
    attri(*sword, 3, 48, 4);
    attri(*sword, 1, 210, 3);
    attri(*sword, 4, 12, 2);
    attri(*sword, 3, 20, 5);
    // Quality 2 is the orb's best, so washing it later needs no question.
    attri(*own(62, ORB4, 1, 1, 0, KNIGHT), 1, 100, 2);
    own(80, WASHSTONE, 8);
    YLSelectManager::getInstance()->setSelectArr(22, {Socket::MercId(KNIGHT)});
    auto& page = openWash();
    auto* skin = page.skin().get();
    auto emblems = Module::emblem::Manager::EmblemMgr::getInstance();
    // The treasure to wash is kept in EmblemMgr, both in T_Wash_Item and under key 7 of
    // select_dic.
    EXPECT_EQ(emblems->T_Wash_Item, 61);
    EXPECT_EQ(emblems->select_dic[7], 61);
    EXPECT_TRUE(page.cell(1)->checked());
    // Eight wash stones are in the bag, 50 is system value 144, and no lock costs 0.
    EXPECT_EQ(textIn(skin, "_N_label_itemnum"), "(t349:8)");
    EXPECT_EQ(textIn(skin, "_N_label_diamond_2"), "50");
    EXPECT_EQ(textIn(skin, "_N_label_lock_2"), "0");
    EXPECT_TRUE(testsupport::namedIn(skin, "_N_canvas_choose")->visible());
    EXPECT_FALSE(testsupport::namedIn(skin, "_N_canvas_choose_2")->visible());

    ::common::uiComponents::manager::TipsManager::hide();
    // Locks the second attribute, type 1 with 210. The tip names the extra 10 diamonds that one
    // lock costs.
    page.touchWashAttri(2, "ended");
    EXPECT_TRUE(model().checkIsLock(61, 1, 210));
    EXPECT_EQ(warning(), "锁定后本次洗练额外花费10钻石");
    EXPECT_EQ(textIn(skin, "_N_label_lock_2"), "10");
    page.touchWashAttri(4, "ended");  // the second attack moves the lock of the first
    page.touchWashAttri(1, "ended");
    EXPECT_TRUE(model().checkIsLock(61, 3, 48));
    EXPECT_FALSE(model().checkIsLock(61, 3, 20));
    // Three attributes were touched, but the fourth and the first share type 3, so two locks
    // remain and the table's price for two is 30.
    EXPECT_EQ(textIn(skin, "_N_label_lock_2"), "30") << "two locks a wash would send";
    ::common::uiComponents::manager::TipsManager::hide();
    // A second touch on the same attribute releases it, which leaves only the lock on type 3 with
    // 48.
    page.touchWashAttri(2, "ended");
    EXPECT_EQ(warning(), "") << "no tip after an unlock";
    EXPECT_EQ(textIn(skin, "_N_label_lock_2"), "10");

    // The unlocked quality-5 attack asks; OK sends with the confirmation.
    page.touch2();
    EXPECT_FALSE(testsupport::namedIn(skin, "_N_canvas_choose")->visible());
    session.takeSent();
    page.wash();
    EXPECT_EQ(alertText(), "t1662");
    ASSERT_TRUE(pressAlert("t1663"));
    // After the length 13 and the command 1242 (04 DA) come treasure 61, the 02 sent after
    // touch2() and 01 for the confirmation. One lock follows: count 00 01, type 3, value 48 (00
    // 30).
    EXPECT_EQ(frames({1242}), (std::vector<std::string>{"00 0D 04 DA 00 00 00 3D 02 01 00 01 03 00 30"}));

    // Cancel sends nothing; a treasure with nothing above quality 3 is washed unasked.
    page.wash();
    ASSERT_TRUE(pressAlert("t52"));
    EXPECT_TRUE(frames({1242}).empty());
    page.touchEquip(3);
    EXPECT_EQ(emblems->T_Wash_Item, 62);
    EXPECT_TRUE(page.cell(3)->checked());
    EXPECT_FALSE(page.cell(1)->checked());
    page.wash();
    EXPECT_EQ(alertText(), "");
    // Treasure 62 goes out with 00 for no confirmation and a lock count of 0: the sword's lock is
    // not carried over to the orb.
    EXPECT_EQ(frames({1242}), (std::vector<std::string>{"00 0A 04 DA 00 00 00 3E 02 00 00 00"}));

    events();
    answer1222(1);
    // The clip belongs to the treasure chosen at the time of the answer, which is now the orb in
    // cell 3.
    ASSERT_TRUE(page.cell(3)->effect());
    EXPECT_FALSE(page.cell(1)->effect());
    EXPECT_EQ(events(), (std::vector<std::string>{"EMBLEM_ITEM_ADVANCE_RESULT true", "FlutterWordEffect t1654"}));

    own(62, ORB4, 1, 1, 0, 0);  // taken off: the sword is chosen again
    ::common::Events::GameDispatcher::sendNotify("item_change");
    EXPECT_EQ(emblems->T_Wash_Item, 61);
    own(61, SWORD3, 1, 2, 0, 0);
    ::common::Events::GameDispatcher::sendNotify("item_change");
    EXPECT_EQ(emblems->T_Wash_Item, 0);
    EXPECT_EQ(textIn(skin, "_N_label_sx"), "");
    ::common::uiComponents::manager::TipsManager::hide();
    page.wash();
    EXPECT_EQ(warning(), "t1652");
    EXPECT_TRUE(frames({1242}).empty());
}

TEST_F(TreasurePagesTest, CompositionListsHeldPiecesComposesAllAndCountsTheTab) {
    own(90, PIECE, 25);
    own(91, SHARD, 1);
    raise("evt_show_ui_121");
    auto page = std::dynamic_pointer_cast<TComposeView>(TreasureCtrl::getInstance()->cpView());
    ASSERT_TRUE(page);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() && page->list(); }));
    ASSERT_EQ(page->rows().size(), 2u);
    // 25 pieces cover the 10 needed, while one shard does not cover 5.
    EXPECT_EQ(page->rows()[0]->id, PIECE) << "enough pieces first";
    EXPECT_EQ(page->rows()[1]->id, SHARD);

    Module::treasure::treasureCompose::TComposeItem cell(page->rows()[0]);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell.skin() != nullptr; }));
    EXPECT_EQ(textIn(&cell, "_L_num"), "25/10");
    // The attack of the sword to be made, at level 1: 100 from its definition plus 12.
    EXPECT_EQ(textIn(&cell, "_L_label_mainatt"), "112");
    EXPECT_EQ(textIn(&cell, "_L_label_random"), "t366");
    // 25 pieces at 10 each make two swords and leave 5 pieces over.
    EXPECT_EQ(cell.cpNum(), 2);
    EXPECT_TRUE(cell.canCompose());
    Module::treasure::treasureCompose::TComposeItem few(page->rows()[1]);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return few.skin() != nullptr; }));
    EXPECT_EQ(textIn(&few, "_L_num"), "1/5");
    EXPECT_FALSE(few.canCompose());

    session.takeSent();
    cell.compose();
    // One command composes all that is possible: 04 BF is 1215, 1C 21 is the piece 7201 and 00 02
    // the number 2.
    EXPECT_EQ(frames({1215}), (std::vector<std::string>{"00 06 04 BF 1C 21 00 02"}));
    events();
    ::common::Events::GameDispatcher::sendNotify("merc_stuff_cp_success");
    // The last number counts compositions, not products. Only the sword piece suffices, so it is 1
    // although two swords could be made. The bag still holds all 25 pieces, as the test raises the
    // success event itself.
    EXPECT_EQ(events(), (std::vector<std::string>{"MAIN_TAB_MSG_CHANGE 8,121,1"}));
    auto& tip = ::Module::sysTips::tips::AwardTip::getInstance();
    EXPECT_EQ(tip.type(), 1);
    EXPECT_EQ(tip.cfgId(), SWORD3);
    EXPECT_EQ(tip.value(), 2);
    EXPECT_EQ(tip.des(), "t89");
    EXPECT_EQ(
        ::Module::mainpage::controller::MainpageMrg::ask(::Module::mainpage::controller::MainpageQuery::TreasureEnough),
        1)
        << "the home page counts the compositions whose pieces suffice";
}

}  // namespace
}  // namespace treasuretest

// The panel's actions against the loopback peer: wear, take off, sell, the
// one-key sale by quality and the lock send their requests with the exact
// bytes; the action pop-up opens where the touched cell is and closes on the
// next touch; the panel follows the bus while it is in use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "features/equip/Module/Equip/controller/EquipCtrl.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/equip/Module/Equip/view/EquipList.h"
#include "features/equip/Module/Equip/view/EquipView.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/equip/support/EquipEnv.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace equiptest;
using common::uiComponents::Alert;
using common::uiComponents::CloseEvent;
using common::uiComponents::manager::TipsManager;
using Module::Equip::view::EquipView;
using Module::Item::Main::ItemManager;
using Bytes = std::vector<uint8_t>;
using Frames = std::vector<std::pair<uint16_t, Bytes>>;

namespace {

// Keeps the panel in a member so that TearDown can dispose of it even after a failed assertion has
// ended a test early.
class EquipActions : public EquipEnv {
protected:
    void SetUp() override {
        EquipEnv::SetUp();
        hero(KNIGHT_ID, KNIGHT, 100);
    }
    void TearDown() override {
        // The view is null in a test that never called open. Otherwise it is disposed of while the
        // environment below it still stands.
        if (view) view->dispose();
        view.reset();
        EquipEnv::TearDown();
    }
    // Items and heroes should be owned before this call, since its closing updateAll fills the
    // panel. Later changes need a bus event or another update. A skin that never arrives is
    // reported as a failure, but the method still goes on.
    EquipView& open() {
        view = std::make_shared<EquipView>();
        EXPECT_TRUE(until([&] {
            if (!view->skin()) return false;
            // The four slots get skins of their own, so a finished panel skin alone is not enough
            // to start touching slots.
            for (int i = 1; i <= 4; ++i)
                if (!view->slot(i) || !view->slot(i)->skin()) return false;
            return true;
        }));
        stage().addChild(view);
        // Puts the panel in use as the pool would, which is what makes it listen to the bus.
        view->OnGetFromPool();
        view->updateAll();
        return *view;
    }
    std::shared_ptr<Module::Item::Record::ItemBase> item(int32_t worldId) {
        return ItemManager::getInstance()->get_item_by_id(worldId);
    }
    // Joins kind and text, as in "WarnTip: t1600", so one comparison checks both. No tip gives "".
    std::string tip() {
        const auto& shown = TipsManager::showing();
        return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
    }
    // Calls the alert's handler directly with a made-up close event, so no button has to be found
    // and pressed. The detail, OK or CANCEL, is the whole answer.
    static void answer(void (EquipView::*handler)(CloseEvent*), EquipView& v, int32_t detail) {
        CloseEvent event("close", false, detail);
        (v.*handler)(&event);
    }
    std::shared_ptr<EquipView> view;
};

TEST_F(EquipActions, WearTakeOffSellAndLockSendTheirBytes) {
    own(21, BLADE, KNIGHT_ID);
    own(22, DAGGER);
    own(28, SWORD);
    own(25, MAIL);
    open();

    view->touchEquip(1);  // the worn blade
    // Button 1 depends on the selected piece: "t734" for the worn blade, where it sends 1205, and
    // "t733" for a bag piece, where it sends 1203.
    EXPECT_EQ(view->btn1()->text(), "t734");
    view->onTouchBtn1();
    view->clickCard(item(22));
    EXPECT_EQ(view->btn1()->text(), "t733");
    view->onTouchBtn1();
    view->clickCard(item(28));  // quality 3: sold at once
    view->onTouchBtn2();
    view->clickCard(item(22));
    // The lock is a toggle on the selected dagger. The tip and the texture are expected right
    // after the touch, with no wait for an answer from the peer.
    view->touchlock();
    EXPECT_EQ(tip(), std::string("WarnTip: ") + EquipView::LOCKED_TIP);
    EXPECT_EQ(view->lockTexture(), "equip_icon_lock01");
    view->touchlock();
    EXPECT_EQ(tip(), std::string("WarnTip: ") + EquipView::UNLOCKED_TIP);

    view->clickCard(item(25));  // quality 4: asks first
    view->onTouchBtn2();
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    EXPECT_EQ(Alert::openAlerts().back()->text(), "t722");
    // Cancelling comes first. The list below holds a single 1204 for piece 25, so only the OK may
    // have sent it.
    answer(&EquipView::dosell, *view, Alert::CANCEL);
    answer(&EquipView::dosell, *view, Alert::OK);

    // Numbers travel with the highest byte first. 1205 carries 7 and 21 in four bytes each; 1204
    // starts with a two-byte count, so 0, 1 then 0, 0, 0, 28 means one piece, 28. In 1214 the last
    // byte is 2 for locking and 0 for unlocking. The order of the frames is the order of the
    // touches above.
    EXPECT_EQ(sent(6), (Frames{
                           {1205, {0, 0, 0, 7, 0, 0, 0, 21}},
                           {1203, {0, 0, 0, 7, 0, 0, 0, 22, 0, 0, 0, 0}},
                           {1204, {0, 1, 0, 0, 0, 28}},
                           {1214, {0, 0, 0, 22, 2}},
                           {1214, {0, 0, 0, 22, 0}},
                           {1204, {0, 1, 0, 0, 0, 25}},
                       }));
}

TEST_F(EquipActions, OneKeySaleTakesUnwornUnlockedEquipmentOfTheQuality) {
    own(22, DAGGER);
    own(23, HELM);
    own(24, BOOTS);
    own(27, DAGGER, 0, Module::Item::Record::ItemBase::STATE_LOCKED);  // locked: sold one by one only
    own(29, HELM, KNIGHT_ID);                                          // worn
    own(30, RELIC);                                                    // a treasure
    open();
    // No owned piece qualifies for quality 1, so a tip appears and no question is asked.
    view->onekeySell(1);
    EXPECT_EQ(tip(), "WarnTip: t1600");
    EXPECT_TRUE(Alert::openAlerts().empty());

    view->onekeySell(2);
    // Of the six pieces, 27 is locked, 29 is worn and 30 is a treasure, which leaves three.
    EXPECT_EQ(view->_sellIds, (std::vector<int32_t>{22, 23, 24}));
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    // The text is put together from 728, 726 and 729, then the number 30, then text 730.
    EXPECT_EQ(Alert::openAlerts().back()->text(), "t728t726t72930t730");
    answer(&EquipView::onkeySellFun, *view, Alert::CANCEL);
    answer(&EquipView::onkeySellFun, *view, Alert::OK);
    // All three pieces go in one request: the count 3, then each id in four bytes. The cancelled
    // answer adds no frame.
    EXPECT_EQ(sent(1), (Frames{{1204, {0, 3, 0, 0, 0, 22, 0, 0, 0, 23, 0, 0, 0, 24}}}));
}

TEST_F(EquipActions, TheActionPopUpOpensByTheCellAndClosesOnTheNextTouch) {
    own(21, BLADE, KNIGHT_ID);
    own(24, CAP, KNIGHT_ID);  // part 4: the slot at x 495
    own(25, MAIL);            // career 2: the knight cannot wear it
    own(28, SWORD);
    open();
    auto* pop = view->btnTab();
    // A negative x means the position is not checked. Those cases call clickCard directly, without
    // touching a cell in the list.
    struct Case {
        const char* what;
        std::function<void()> touch;
        bool shown;
        bool wear;
        bool sell;
        double x, y;
    };
    // A worn piece can be taken off but not sold. The mail the knight cannot wear leaves the
    // pop-up hidden, while its sell button stays touchable.
    const Case cases[] = {
        {"slot 1", [&] { view->touchEquip(1); }, true, true, false, 260, 225},
        {"slot 4 on the right", [&] { view->touchEquip(4); }, true, true, false, 485, 225},
        {"a bag piece the hero cannot wear", [&] { view->clickCard(item(25)); }, false, false, true, -1, -1},
        {"a bag piece", [&] { view->clickCard(item(28)); }, true, true, true, -1, -1},
    };
    for (const auto& c : cases) {
        c.touch();
        EXPECT_EQ(pop->visible(), c.shown) << c.what;
        EXPECT_EQ(view->btn1()->touchable(), c.wear) << c.what;
        EXPECT_EQ(view->btn1()->fontColor(), c.wear ? EquipView::FONT_ON : EquipView::FONT_OFF) << c.what;
        EXPECT_EQ(view->btn2()->touchable(), c.sell) << c.what;
        if (c.x >= 0) {
            EXPECT_EQ(std::make_pair(pop->x(), pop->y()), std::make_pair(c.x, c.y)) << c.what;
        }
    }
    // The end of the touch that opened it counts first; the next one closes it.
    tapAt(5, 950);
    EXPECT_TRUE(pop->visible());
    tapAt(5, 950);
    EXPECT_FALSE(pop->visible());

    // Without a hero nothing can be worn.
    Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic().clear();
    view->updateAll();
    // With no hero left the selection falls back to 0, and the sword that opened the pop-up in the
    // last case above no longer does.
    EXPECT_EQ(view->MER_ID, 0);
    view->clickCard(item(28));
    EXPECT_FALSE(pop->visible());
    EXPECT_FALSE(view->btn1()->touchable());
}

TEST_F(EquipActions, ABagCellTouchPlacesThePopUpBesideIt) {
    // Twelve pieces are enough to fill cells in the third row and the fourth column, which the
    // cases below touch.
    for (int32_t i = 0; i < 12; ++i) own(40 + i, BLADE);
    open();
    // The list builds its cells as time advances, so the test drives it by hand until twelve cells
    // exist and each has its skin. Tapping earlier could miss them.
    ASSERT_TRUE(until([&] {
        view->list()->advanceTime(0.1);
        const auto& cells = view->list()->onStageItems();
        if (cells.size() < 12) return false;
        for (const auto& c : cells)
            if (!static_cast<Module::Equip::view::EquipItem*>(c.DisplayItem.get())->skin()) return false;
        return true;
    }));
    struct Case {
        int col, row;
        bool left, up;  // placed left of the cell (x past 550), above it (y past 450)
    };
    // Cells are 92 x 97 with a column gap of 7, the list at (213, 252).
    const Case cases[] = {{0, 0, false, false}, {3, 0, true, false}, {1, 2, false, true}};
    for (const auto& c : cases) {
        // Aims 40 points into the cell. A column step is 99, the width 92 plus the gap 7; rows
        // follow each other without a gap.
        tapAt(213 + c.col * 99 + 40, 252 + c.row * 97 + 40);
        auto* cell = dynamic_cast<Module::Equip::view::EquipItem*>(view->list()->LastTouchedItem().get());
        ASSERT_NE(cell, nullptr) << c.col << "," << c.row;
        const double x = 213 + cell->x(), y = 252 + cell->y();  // the container has not scrolled
        // With columns 99 apart, the cell in column 3 starts at 213 + 297 = 510 and the pop-up
        // goes left to 390. In row 2 the cell starts at 252 + 194 = 446 and the pop-up goes up to
        // 396. The first cell gives 293 and 332.
        EXPECT_EQ(view->btnTab()->x(), c.left ? x - 120 : x + 80) << c.col << "," << c.row;
        EXPECT_EQ(view->btnTab()->y(), c.up ? y - 50 : y + 80) << c.col << "," << c.row;
        EXPECT_TRUE(view->btnTab()->visible());
        // Taps outside the list to end this case before the next cell is touched.
        tapAt(5, 950);
    }
}

TEST_F(EquipActions, ThePanelFollowsTheBusWhileInUse) {
    own(21, BLADE, KNIGHT_ID);
    open();
    auto stats = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(KNIGHT_ID);
    auto atk = [&] { return view->field("_atk")->text(); };
    EXPECT_EQ(atk(), "107");
    // This changes the record held by the manager, and the panel learns of it only through the
    // event on the next line.
    stats->h_att = 140;  // a wear changes the hero's stats
    common::Events::GameDispatcher::sendNotify("merc_exinfo_change");
    EXPECT_EQ(atk(), "140");

    struct Step {
        const char* what;
        void (EquipView::*call)();
        bool listening;
    };
    // The steps act on one panel in sequence, so each starts from the state the previous one left.
    // Reordering them changes what is tested.
    const Step steps[] = {
        {"left", &EquipView::onDeactive, false},
        {"active again without leaving the pool", &EquipView::onActive, true},
        {"pooled", &EquipView::OnPutIntoPool, false},
        {"taken from the pool", &EquipView::OnGetFromPool, true},
    };
    for (const auto& s : steps) {
        (view.get()->*s.call)();
        EXPECT_EQ(view->listening(), s.listening) << s.what;
        // The new sword should lead the list only if the panel heard the event; a panel that is
        // not listening still shows the old data.
        own(60, SWORD);
        common::Events::GameDispatcher::sendNotify("item_change");
        const auto& list = *view->list()->DataProvider()->data();
        const bool shown = Module::Equip::view::EquipList::unbox(list.front())->world_id == 60;
        EXPECT_EQ(shown, s.listening) << s.what;
        // Takes the sword out again and refreshes by hand, which works whether or not the panel
        // listens, so the next step starts without piece 60.
        ItemManager::getInstance()->baseDic().erase(60);
        view->updateList();
    }
}

TEST_F(EquipActions, TheControllerPoolsThePanel) {
    auto ctrl = Module::Equip::controller::EquipCtrl::getInstance();
    common::Events::GameDispatcher::sendNotify("evt_show_ui_36");
    // Holding the pointer here keeps the panel comparable after the controller has let go of it.
    auto first = ctrl->view();
    ASSERT_NE(first, nullptr);
    common::Events::GameDispatcher::sendNotify("evt_show_ui_36");
    EXPECT_EQ(ctrl->view(), first);  // shown again, no second panel
    // Sends the arrival event by hand instead of waiting for the movement to end.
    first->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);  // arrived: kept
    EXPECT_EQ(ctrl->view(), first);
    // Going back clears the controller's view, and the next show event must bring back the same
    // object, not build a new one.
    first->splitBack();
    EXPECT_EQ(ctrl->view(), nullptr);
    common::Events::GameDispatcher::sendNotify("evt_show_ui_36");
    EXPECT_EQ(ctrl->view(), first);  // out of the pool again
}

}  // namespace

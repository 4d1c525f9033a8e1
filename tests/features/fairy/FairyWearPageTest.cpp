// The fairy wear page over the sample folder's layouts: the hero kept chosen,
// the six slots by rank, the grid's order and padding, the panel, the action
// button's caption, place and hiding, and the wear and take-off requests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "tests/features/fairy/support/FairyEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace fairytest {
namespace {

using Module::Fairy::controller::FairyCtrl;
using Module::Fairy::view::FairyItem;
using Module::Fairy::view::wear::FairyWearView;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
// Drives the wear page by taps on grid cells, slots and the action button, then compares its
// fields and the requests it sends. The hero shown comes from the selection kept under this
// purpose, which tests write directly and follow with updateAll() when the page is already open.
// open() puts the page on the stage and waits until its cells exist, which grid() and gridCell()
// rely on because they read the cells themselves. sent() takes the waiting requests away, so each
// call tells only what happened since the last one.
constexpr int32_t PURPOSE = 17;

std::string textIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->text() : "<none>";
}

class FairyWearPageTest : public FairyEnv {
protected:
    void SetUp() override {
        FairyEnv::SetUp();
        if (!ready()) return;
        connect();
        // Wearing changes the hero's stats record, which must be there.
        auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        stats->a_mercId = KNIGHT;
        // Registered before any page opens, so the record is there at the first wear request.
        Module::YingLingNew::Start::controller::YLStartController::getInstance()->setMercEx({stats});
    }
    FairyWearView& open() {
        raise("evt_show_ui_108");
        auto page = FairyCtrl::getInstance()->wearView();
        EXPECT_TRUE(page);
        EXPECT_TRUE(testsupport::runLoopUntil(
            [&] { return page->skin() && page->slot(6) && page->slot(6)->skin() && page->list(); }));
        // On the stage, so that its touches reach the stage's watcher.
        if (!page->stage()) stage().addChild(page);
        // The page may be one opened before, with the items changed since, so it is filled again
        // before its cells are awaited.
        page->updateAll();
        settle(*page);
        return *page;
    }
    static void settle(FairyWearView& page) {
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            engine::core::Engine::juggler()->advanceTime(1.0 / 30);
            const auto cells = page.list()->getCells();
            for (const auto& c : cells)
                if (!static_cast<FairyItem*>(c.get())->skin()) return false;
            // Cells are made over several frames. Until there is one for each row of data, grid()
            // would return too short a list.
            return !cells.empty() && cells.size() == page.list()->data()->length();
        }));
    }
    static std::vector<int32_t> grid(FairyWearView& page) {
        std::vector<int32_t> ids;
        for (const auto& c : page.list()->getCells()) {
            auto* cell = dynamic_cast<FairyItem*>(c.get());
            // A blank cell has an item with world id -1; 0 appears only for a cell without an
            // item.
            ids.push_back(cell && cell->vo() ? cell->vo()->world_id : 0);
        }
        return ids;
    }
    static std::vector<int32_t> slots(FairyWearView& page) {
        std::vector<int32_t> ids;
        // Slots are counted from 1 to 6, and an empty one reads as 0.
        for (int32_t n = 1; n <= 6; ++n) ids.push_back(page.slot(n)->vo() ? page.slot(n)->vo()->world_id : 0);
        return ids;
    }
    static FairyItem* gridCell(FairyWearView& page, int32_t worldId) {
        for (const auto& c : page.list()->getCells()) {
            auto* cell = dynamic_cast<FairyItem*>(c.get());
            if (cell && cell->vo() && cell->vo()->world_id == worldId) return cell;
        }
        return nullptr;
    }
    // Gives the first selected hero, or -1 if nothing is selected, which differs from a selection
    // holding hero 0.
    static int32_t picked() {
        auto picks = YLSelectManager::getInstance()->getSelections(PURPOSE);
        return picks.empty() ? -1 : static_cast<int32_t>(picks.front());
    }
    std::vector<std::string> sent() { return session.takeSentText(); }
};

TEST_F(FairyWearPageTest, TheFirstHeroIsChosenWhenNoneIsAndSlotsFollowRank) {
    // Seven worn by the mage (line-up first by place: the knight leads the strip).
    int32_t rank = 70;
    // The rank is lowered before it is passed, so 31 gets 60, 32 gets 50 and so on down to 37 with
    // 0. The slots fill from the lowest rank, and 31 is the one left over.
    for (int32_t id = 31; id <= 37; ++id) own(id, SPRITE, MAGE, 1, rank -= 10);
    own(41, WISP, KNIGHT, 2, 888);
    own(42, SPRITE, KNIGHT, 1, 5);
    auto& page = open();
    EXPECT_EQ(picked(), KNIGHT) << "the first hero of the sorted strip";
    EXPECT_EQ(page.MER_ID, KNIGHT);
    // Ranks 5 and 888 show that only their order counts: the two fairies take slots 1 and 2 with
    // no gap.
    EXPECT_EQ(slots(page), (std::vector<int32_t>{42, 41, 0, 0, 0, 0}));
    YLSelectManager::getInstance()->setSelectArr(PURPOSE, {Socket::MercId(MAGE)});
    page.updateAll();
    EXPECT_EQ(slots(page), (std::vector<int32_t>{37, 36, 35, 34, 33, 32})) << "the six lowest ranks";

    // A pick no longer owned is replaced by the first hero.
    YLSelectManager::getInstance()->setSelectArr(PURPOSE, {Socket::MercId(99)});
    page.updateAll();
    EXPECT_EQ(picked(), KNIGHT);
}

TEST_F(FairyWearPageTest, NoHeroesLeavesThePickAtZeroAndTheSlotsEmpty) {
    Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic().clear();
    own(21, SPRITE);
    auto& page = open();
    auto info = YLSelectManager::getInstance()->getSelectInfo(PURPOSE);
    ASSERT_TRUE(info);
    // The selection is not left empty: it holds the single id 0.
    EXPECT_EQ(info->selectIds, (std::vector<Socket::MercId>{0}));
    EXPECT_EQ(page.MER_ID, 0);
    EXPECT_EQ(slots(page), (std::vector<int32_t>(6, 0)));
    tap(gridCell(page, 21));
    EXPECT_EQ(page.ITEM_ID, 21) << "highlighted and shown";
    EXPECT_FALSE(page.actionButton()->visible()) << "no hero: no button";
}

TEST_F(FairyWearPageTest, TheGridSortsAndPadsTheUnwornFairies) {
    struct Case {
        int32_t count;
        size_t length;
    };
    // Seven is padded to eight, nine to ten, and an empty bag still shows eight blanks.
    for (const Case& c : std::vector<Case>{{7, 8}, {9, 10}, {0, 8}}) {
        // The bag is emptied in each round, since otherwise the fairies of the round before would
        // be counted too.
        Module::Item::Main::ItemManager::getInstance()->baseDic().clear();
        for (int32_t n = 0; n < c.count; ++n) own(100 + n, n % 2 ? WISP : SPRITE);
        own(90, FEED);         // experience fairies are never offered
        own(91, SHADE, MAGE);  // worn
        auto& page = open();
        // The two extra items must not count: with them, seven would become nine and the grid
        // would grow to ten.
        EXPECT_EQ(page.list()->data()->length(), c.length) << c.count;
    }
    Module::Item::Main::ItemManager::getInstance()->baseDic().clear();
    own(21, SPRITE);
    own(22, WISP);
    own(23, GLOW);
    own(24, SHADE);
    own(25, SPRITE);
    auto& page = open();
    // Quality 5, 4, then the two of quality 3 by world id downwards, then 2; blanks last.
    EXPECT_EQ(grid(page), (std::vector<int32_t>{24, 22, 25, 21, 23, -1, -1, -1}));
}

TEST_F(FairyWearPageTest, ThePanelShowsNameLevelOfTheTopAndTheLevelsText) {
    own(21, SPRITE, 0, 3);
    own(22, GLOW, 0, 2);
    auto& page = open();
    tap(gridCell(page, 21));
    EXPECT_EQ(textIn(page.skin().get(), "_N_label_name"), "Sprite（Lv.3/10）");
    EXPECT_EQ(textIn(page.skin().get(), "_N_label_skill"), "Sprite 3");
    EXPECT_EQ(page.shownItem()->world_id, 21);
    EXPECT_TRUE(gridCell(page, 21)->checked());
    tap(gridCell(page, 22));
    // Without level rows the top level is 0, hence 2/0.
    EXPECT_EQ(textIn(page.skin().get(), "_N_label_name"), "Glow（Lv.2/0）");
    EXPECT_EQ(textIn(page.skin().get(), "_N_label_skill"), "Sprite 3") << "no level row keeps the text";
    EXPECT_FALSE(gridCell(page, 21)->checked());
}

TEST_F(FairyWearPageTest, TheButtonSitsBesideTheFairyAndTheNextTapAnywhereHidesIt) {
    own(21, SPRITE);
    own(42, WISP, KNIGHT, 1, 1);
    YLSelectManager::getInstance()->setSelectArr(PURPOSE, {Socket::MercId(KNIGHT)});
    auto& page = open();
    auto* button = page.actionButton();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->visible());
    auto* cell = gridCell(page, 21);
    tap(cell);
    // The page watches the stage for the next tap, and the tap that opened the button also reaches
    // that watcher. It has to be let through, or the button would vanish at once.
    ASSERT_TRUE(button->visible()) << "the tap that showed it is the watcher's first";
    EXPECT_EQ(button->text(), "装备");
    // A cell's position is relative to the list, so the list's own is added. A slot's position,
    // further down, is used as it is; the offsets of 60 and -10 are the same.
    EXPECT_EQ(button->x(), page.list()->x() + cell->x() + 60);
    EXPECT_EQ(button->y(), page.list()->y() + cell->y() - 10);
    // The last child is drawn over the others, so the button is not covered by cells or slots.
    EXPECT_EQ(button->parent()->getChildIndex(button), button->parent()->numChildren() - 1) << "on top";
    tap(StageManager::StageProxy::GStage());
    EXPECT_FALSE(button->visible()) << "hidden by the next tap";
    // Once the button is hidden the watcher is gone as well.
    EXPECT_FALSE(page.watchingTouches());

    tap(page.slot(1));
    ASSERT_TRUE(button->visible());
    EXPECT_EQ(button->text(), "卸下");
    EXPECT_EQ(button->x(), page.slot(1)->x() + 60);
    EXPECT_EQ(button->y(), page.slot(1)->y() - 10);
    tap(gridCell(page, 21));
    // This tap is at once the one that hides the old button and the one that asks for a new one;
    // showing has to win.
    EXPECT_TRUE(button->visible()) << "another fairy moves it";
    EXPECT_EQ(button->text(), "装备");
    tap(page.slot(2));
    EXPECT_FALSE(button->visible()) << "an empty slot does nothing, the tap hides the button";
}

TEST_F(FairyWearPageTest, WearingAndTakingOffReachTheItemController) {
    own(21, SPRITE);
    // State 1 marks the fairy as new; 21 above is left without the mark for comparison.
    own(22, WISP).get()->state = 1;
    own(42, SHADE, KNIGHT, 1, 3);
    YLSelectManager::getInstance()->setSelectArr(PURPOSE, {Socket::MercId(KNIGHT)});
    auto& page = open();
    // Drops whatever was sent while the page opened.
    sent();
    tap(gridCell(page, 22));
    EXPECT_EQ(sent(), std::vector<std::string>{"1214:0 0 0 22 0"}) << "the new mark is cleared";
    tap(gridCell(page, 21));
    // 21 has no mark to clear, so choosing it sends nothing.
    EXPECT_TRUE(sent().empty());
    tap(page.actionButton());
    EXPECT_EQ(sent(), std::vector<std::string>{"1203:0 0 0 1 0 0 0 21 0 0 0 0"});
    EXPECT_FALSE(page.actionButton()->visible());
    // 42 leaves slot 1 when 21 is put on, so the hero does not end up with both.
    EXPECT_EQ(slots(page), (std::vector<int32_t>{21, 0, 0, 0, 0, 0})) << "same kind: takes the old one's slot";
    // The button now belongs to the worn fairy, so the same button sends the take-off request,
    // again with world id 21.
    tap(page.slot(1));
    tap(page.actionButton());
    EXPECT_EQ(sent(), std::vector<std::string>{"1205:0 0 0 1 0 0 0 21"});
    EXPECT_EQ(slots(page), (std::vector<int32_t>(6, 0)));
}

}  // namespace
}  // namespace fairytest

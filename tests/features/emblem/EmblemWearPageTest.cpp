// The wearing page, built from the sample folder's layouts: the grid's order,
// the details and the comparison arrow, the action tab, and the wear, take-off,
// sale and sale-by-quality requests it sends through the item controller.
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
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/emblem/Module/emblem/wear/EmblemList.h"
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/emblem/support/EmblemEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace emblemtest {
namespace wearing {

using Module::emblem::Controller::EmblemCtrl;
using Module::emblem::wear::EmblemItem;
using Module::emblem::wear::EmblemWearView;

// Runs the wearing page as a player would: a touch on a grid or worn cell selects an emblem, the
// tab or sale button acts on it, and the request is compared as text. The page goes on the stage,
// because its tab and sale panel are closed by touches that arrive there. The grid fills over
// several frames, so settle() has to run after each change of the bag before cells are read.
// Reading the sent frames empties them, so each expectation covers only what happened since the
// last read.
std::string textIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->text() : "<none>";
}

class EmblemWearPageTest : public EmblemEnv {
protected:
    // Gives the knight his figures and picks him for this page's purpose before any test opens it.
    // Both need the connected session, so nothing is done when the base fixture is not ready.
    void SetUp() override {
        EmblemEnv::SetUp();
        if (!ready()) return;
        connect();
        auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        stats->a_mercId = KNIGHT;
        stats->h_att = 100;
        stats->i_def = 50;
        stats->d_hp = 900;
        Module::YingLingNew::Start::controller::YLStartController::getInstance()->setMercEx({stats});
        Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
            EmblemWearView::MERC_SELECT_EMBLEM_WEAR, {Socket::MercId(KNIGHT)});
    }
    EmblemWearView& open() {
        raise("evt_show_ui_91");
        auto page = EmblemCtrl::getInstance()->wearView();
        EXPECT_TRUE(page);
        // The worn cells, the grid and the skin are made at different times. All of them have to
        // exist before updateAll() and settle() use them.
        EXPECT_TRUE(testsupport::runLoopUntil(
            [&] { return page->skin() && page->cell(3) && page->cell(3)->skin() && page->list(); }));
        // On the stage, so that its touches reach the stage's closers.
        if (!page->stage()) stage().addChild(page);
        page->updateAll();
        settle(*page);
        return *page;
    }
    // The grid makes its cells a frame at a time, and they build their layouts.
    static void settle(EmblemWearView& page) {
        // Each turn advances the animation by one frame and then looks at the grid. It is done
        // when each cell has its layout and there are as many cells as data entries. An empty grid
        // does not count, since the loop over no cells would otherwise pass at once.
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            engine::core::Engine::juggler()->advanceTime(1.0 / 30);
            const auto cells = page.list()->getCells();
            for (const auto& c : cells)
                if (!static_cast<EmblemItem*>(c.get())->skin()) return false;
            return !cells.empty() && cells.size() == page.list()->data()->length();
        }));
    }
    // The grid's world ids, in cell order.
    static std::vector<int32_t> grid(EmblemWearView& page) {
        std::vector<int32_t> ids;
        for (const auto& c : page.list()->getCells()) {
            auto* cell = dynamic_cast<EmblemItem*>(c.get());
            ids.push_back(cell && cell->vo() ? cell->vo()->world_id : 0);
        }
        return ids;
    }
    // Gives null when the id is not in the grid. The list owns the cell, so look it up again after
    // the bag changes and do not keep the pointer.
    static EmblemItem* gridCell(EmblemWearView& page, int32_t worldId) {
        for (const auto& c : page.list()->getCells()) {
            auto* cell = dynamic_cast<EmblemItem*>(c.get());
            if (cell && cell->vo() && cell->vo()->world_id == worldId) return cell;
        }
        return nullptr;
    }
    void touchGrid(EmblemWearView& page, int32_t worldId) {
        auto* cell = gridCell(page, worldId);
        // ASSERT leaves only this helper; the calling test goes on after the failure.
        ASSERT_TRUE(cell) << worldId;
        tap(cell);
    }
    static engine::display::DisplayObject* skinOf(EmblemWearView& page) { return page.skin().get(); }
    ::common::uiComponents::Scale9Button* button(EmblemWearView& page, const std::string& name,
                                                 engine::display::DisplayObject* in = nullptr) {
        // Searches the given part if there is one, else the whole page. The action tab and the
        // sale panel both have a "_btn1", so those must be asked for by their part.
        return dynamic_cast<::common::uiComponents::Scale9Button*>(testsupport::namedIn(in ? in : skinOf(page), name));
    }
    static void answer(const std::string& caption) {
        using ::common::uiComponents::Alert;
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        // Returns straight after the tap, because the tap may close the alert whose buttons this
        // loop walks through.
        for (const auto& b : Alert::openAlerts().front()->buttons())
            if (b->text() == caption) return tap(b.get());
        FAIL() << "no button " << caption;
    }
    // An empty text means that no alert is open.
    static std::string question() {
        const auto& open = ::common::uiComponents::Alert::openAlerts();
        return open.empty() ? "" : open.front()->text();
    }
    std::vector<std::string> sent() { return session.takeSentText(); }
};

TEST_F(EmblemWearPageTest, TheGridSortsEmblemsBeforeBlanksAndTheDetailsCompareWithTheWornKind) {
    // This emblem stays out of the grid because it is worn. It is what the touched attack emblems
    // are compared with.
    own(11, ATTACK, KNIGHT, 3);  // worn attack: 21
    own(21, ATTACK2, 0, 2);      // 18, below the worn one
    own(22, HEART, 0, 1);        // 40, a kind the hero does not wear
    own(23, GUARD, 0, 0);
    own(24, ATTACK, 0, 3);  // equal to the worn one
    own(25, ATTACK, 0, 1);
    auto& page = open();
    EXPECT_EQ(grid(page), (std::vector<int32_t>{22, 21, 25, 24, 23, -1, -1, -1, -1}))
        << "quality down, then higher world id; blanks last";

    struct Case {
        int32_t id;
        int32_t arrow;
        const char* name;
    };
    // Arrow 2 is for less than the worn emblem (18 against 21), 1 for more (40 against a kind not
    // worn, which counts as nothing), and 0 for equal. GUARD at level 0 gives 0 against nothing,
    // so it has no arrow either.
    for (const auto& c : {Case{21, 2, "Blaze（Lv.2）"}, Case{22, 1, "Vigour（Lv.1）"}, Case{24, 0, "Ember（Lv.3）"},
                          Case{23, 0, "Bulwark（Lv.0）"}}) {
        touchGrid(page, c.id);
        EXPECT_EQ(page.ITEM_ID, c.id);
        EXPECT_EQ(page.jt(), c.arrow) << c.id;
        EXPECT_EQ(page.arrow() != nullptr, c.arrow != 0) << c.id;
        EXPECT_EQ(textIn(skinOf(page), "_N_label_emblemname"), c.name);
        EXPECT_TRUE(gridCell(page, c.id)->checked());
    }
    page.updateAll();
    EXPECT_FALSE(page.arrow()) << "no arrow comes back with a refresh";
    // The refresh removed the arrow while the emblem stayed selected; only a new touch compares
    // again.
    touchGrid(page, 21);
    ASSERT_TRUE(page.arrow());
    EXPECT_EQ(page.arrow()->x(), EmblemWearView::ARROW_X);
    EXPECT_EQ(textIn(skinOf(page), "_N_label_emblematk"), "18");
    EXPECT_EQ(textIn(skinOf(page), "_N_label_materialnum"), "10");
    tap(page.cell(1));
    EXPECT_EQ(page.jt(), 0) << "a worn emblem never shows an arrow";
    // The same tab button serves both ways: text 747 for a worn emblem, 746 for one from the bag.
    // The sale is shut while a worn emblem is selected.
    EXPECT_EQ(button(page, "_btn1", page.actionTab())->text(), "t747");
    EXPECT_FALSE(button(page, "_N_btn_sell")->touchable());

    // Touching a blank entry marks nothing and keeps the details.
    const auto cells = page.list()->getCells();
    // Blanks are sorted last, so the last cell is one. The mark moves to its id of -1 while
    // ITEM_ID stays on the worn emblem touched before.
    tap(cells.back().get());
    EXPECT_EQ(model().select_dic[page.mode], -1);
    EXPECT_EQ(page.ITEM_ID, 11);
}

TEST_F(EmblemWearPageTest, TheActionTabSitsBesideTheCellAndClosesAtTheEndOfTheNextTouch) {
    // Nine emblems fill the grid, which leaves no blanks and puts id 21 in the last corner.
    for (int32_t id = 21; id <= 29; ++id) own(id, GUARD, 0, 0);
    auto& page = open();
    auto* tab = page.actionTab();
    ASSERT_TRUE(tab);
    struct Case {
        int32_t id;  // sorted by world id down: 29 first, 21 last (third row, third column)
        double x, y;
    };
    // The grid starts at 280, 250. Beside the first cell the tab opens 80 to the right and 80
    // down, at 360, 330. The last cell lies 212 across and 198 down, and there the tab opens 120
    // to the left and 50 up, at 372, 398.
    for (const auto& c : {Case{29, 280 + 0 + 80, 250 + 0 + 80}, Case{21, 280 + 212 - 120, 250 + 198 - 50}}) {
        touchGrid(page, c.id);
        EXPECT_TRUE(tab->visible()) << c.id;
        EXPECT_EQ(tab->x(), c.x) << c.id;
        EXPECT_EQ(tab->y(), c.y) << c.id;
        EXPECT_EQ(button(page, "_btn1", tab)->text(), "t746");
        // Any place on the stage will do; the touch need not hit the tab.
        tap(StageManager::StageProxy::GStage());
        EXPECT_FALSE(tab->visible()) << "closed by the next touch";
    }
    // Without a hero the details show and the sale stays possible, but no tab opens.
    Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic().clear();
    page.updateAll();
    EXPECT_EQ(page.MER_ID, 0);
    touchGrid(page, 25);
    EXPECT_FALSE(tab->visible());
    EXPECT_EQ(page.ITEM_ID, 25);
    EXPECT_TRUE(button(page, "_N_btn_sell")->touchable());
}

// The wear button lies beside the touched emblem, over the neighbour's picture:
// never over the touched emblem's check mark nor another cell's level, and,
// where it opens below the emblem's top, not over another cell's grade either.
TEST_F(EmblemWearPageTest, TheWearButtonCoversNoCaption) {
    for (int32_t id = 21; id <= 29; ++id) own(id, GUARD, 0, 0);
    auto& page = open();
    auto* tab = page.actionTab();
    ASSERT_TRUE(tab);
    auto* stageSpace = StageManager::StageProxy::GStage();
    // All four comparisons are strict, so rectangles that only share an edge do not overlap.
    const auto overlap = [](const runtime::Rectangle& a, const runtime::Rectangle& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const auto textOf = [&](EmblemItem* cell, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(cell->skin().get(), name));
        EXPECT_TRUE(field) << name;
        if (!field) return runtime::Rectangle();
        // Takes the drawn text and not the whole field, which may be wider than its caption.
        // Adding its offset to the field's place on the stage is right as long as the cell is
        // drawn unscaled.
        const auto text = field->textBounds();
        const auto box = field->getBounds(stageSpace);
        return runtime::Rectangle(box.x + text.x, box.y + text.y, text.width, text.height);
    };
    for (int32_t id = 21; id <= 29; ++id) {
        touchGrid(page, id);
        ASSERT_TRUE(tab->visible()) << id;
        auto* touched = gridCell(page, id);
        const auto btn = button(page, "_btn1", tab)->getBounds(stageSpace);
        // Heights grow downwards, so a larger y means that the button starts below the top of the
        // touched cell. Only then is the neighbours' grade checked as well.
        const bool below = btn.y > touched->getBounds(stageSpace).y;
        auto* mark = testsupport::namedIn(touched->skin().get(), "_N_canvas_choose_bg3");
        ASSERT_TRUE(mark && mark->visible()) << id;
        EXPECT_FALSE(overlap(btn, mark->getBounds(stageSpace))) << "touched " << id << ", covers its check mark";
        for (const auto& c : page.list()->getCells()) {
            auto* cell = dynamic_cast<EmblemItem*>(c.get());
            if (!cell || !cell->vo() || cell == touched) continue;
            const auto other = cell->vo()->world_id;
            EXPECT_FALSE(overlap(btn, textOf(cell, "_N_label_lvnum")))
                << "touched " << id << ", covers the level of " << other;
            if (below)
                EXPECT_FALSE(overlap(btn, textOf(cell, "_N_label_ranknum")))
                    << "touched " << id << ", covers the grade of " << other;
        }
        // Closes the tab, so that the next touch starts from a closed one.
        tap(stageSpace);
    }
}

TEST_F(EmblemWearPageTest, WearingTakingOffAndSellingSendTheItemRequests) {
    own(11, ATTACK, KNIGHT, 3);
    // own() returns the stored record, so the state can still be changed before the page opens and
    // reads it.
    own(21, ATTACK2, 0, 2)->state = 1;  // new
    own(22, HEART, 0, 1);               // quality 5: asked first
    own(23, GUARD, 0, 0);               // quality 2
    own(24, ATTACK, 0, 3);
    own(25, ATTACK, 0, 1);
    auto& page = open();
    // Drops what connecting and opening sent.
    sent();
    touchGrid(page, 21);
    EXPECT_EQ(sent(), std::vector<std::string>{"1214:0 0 0 21 0"}) << "the new mark is cleared";
    touchGrid(page, 23);
    EXPECT_TRUE(sent().empty()) << "an emblem that is not new sends nothing";
    // Selects 21 again after the touch on 23, as the wear button acts on the selected emblem.
    // Whatever this touch sends is dropped.
    touchGrid(page, 21);
    sent();
    tap(button(page, "_btn1", page.actionTab()));
    EXPECT_EQ(sent(), std::vector<std::string>{"1203:0 0 0 1 0 0 0 21 0 0 0 0"});
    settle(page);
    EXPECT_EQ(page.cell(1)->vo()->world_id, 21) << "worn at once, the old one back in the bag";
    // Emblem 11 is back among those of its quality, behind 25 and 24 because of its lower id, and
    // ahead of the lower quality 23.
    EXPECT_EQ(grid(page), (std::vector<int32_t>{22, 25, 24, 11, 23, -1, -1, -1, -1}));

    tap(page.cell(1));
    tap(button(page, "_btn1", page.actionTab()));
    EXPECT_EQ(sent(), std::vector<std::string>{"1205:0 0 0 1 0 0 0 21"});
    settle(page);

    touchGrid(page, 23);
    tap(button(page, "_N_btn_sell"));
    EXPECT_EQ(question(), "") << "quality 2 sells without asking";
    // After the command come the number of emblems in two bytes and then each id in four, here one
    // emblem with id 23.
    EXPECT_EQ(sent(), std::vector<std::string>{"1204:0 1 0 0 0 23"});
    settle(page);
    touchGrid(page, 22);
    tap(button(page, "_N_btn_sell"));
    EXPECT_EQ(question(), "t735");
    answer("t737");
    EXPECT_TRUE(sent().empty()) << "kept";
    // Refusing the sale leaves the emblem selected, so the button asks again without another touch
    // on the grid.
    tap(button(page, "_N_btn_sell"));
    answer("t736");
    EXPECT_EQ(sent(), std::vector<std::string>{"1204:0 1 0 0 0 22"});
}

TEST_F(EmblemWearPageTest, SellingByQualityGathersUnwornEmblemsOfThatQualityAndAsksWithTheirTotal) {
    own(11, ATTACK, KNIGHT, 3);  // worn: never gathered
    own(24, ATTACK, 0, 3);
    own(25, ATTACK, 0, 1);
    own(23, GUARD, 0, 0);
    auto& page = open();
    sent();
    auto* panel = page.sellPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible());
    tap(button(page, "_N_btn_sellall"));
    EXPECT_TRUE(panel->visible());
    // The panel's third button stands for quality 3. It takes both ATTACK emblems from the bag and
    // leaves out 23, of quality 2, and the worn 11.
    tap(button(page, "_btn3", panel));
    EXPECT_FALSE(panel->visible()) << "the touch on a quality closes the panel after its own work";
    EXPECT_EQ(page.sellIds(), (std::vector<int32_t>{24, 25}));
    // The 20 between texts 742 and 743 is the total for both emblems; the rest is fixed text.
    EXPECT_EQ(question(), "t741t740t74220t743");
    answer("t744");
    EXPECT_EQ(sent(), std::vector<std::string>{"1204:0 2 0 0 0 24 0 0 0 25"});

    // Nothing of quality 1: nothing asked, nothing sent.
    tap(button(page, "_N_btn_sellall"));
    tap(button(page, "_btn1", panel));
    // Also shows that the alert answered above is closed, since question() reads the first open
    // one.
    EXPECT_EQ(question(), "");
    EXPECT_TRUE(sent().empty());

    // A panel left open goes with the page; shown again, the button opens it for good.
    tap(button(page, "_N_btn_sellall"));
    ASSERT_TRUE(panel->visible());
    page.OnPutIntoPool();
    EXPECT_FALSE(panel->visible());
    page.OnGetFromPool();
    // The panel was open when the page left, with its closer waiting for a touch. A closer that
    // outlived the pool would shut the panel with this very tap.
    tap(button(page, "_N_btn_sellall"));
    EXPECT_TRUE(panel->visible()) << "not closed by the touch that opened it";
    tap(StageManager::StageProxy::GStage());
    EXPECT_FALSE(panel->visible());
}

}  // namespace wearing
}  // namespace emblemtest

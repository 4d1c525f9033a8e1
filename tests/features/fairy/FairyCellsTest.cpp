// The fairy cells: what a definition cell and an item cell show, the level
// badge's fixed right edge, the two highlights, and the fly effect's path.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "tests/features/fairy/support/FairyEnv.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace fairytest {
namespace {

using ::common::Consts::Color;
using Module::Fairy::view::FairyCfgItem;
using Module::Fairy::view::FairyItem;
using Module::Item::Main::ItemManager;

class FairyCellsTest : public FairyEnv {
protected:
    // The cell type is named by the caller and the record type is deduced. The cell joins the
    // stage before the wait for its skin, and since the wait is only expected, not asserted, a
    // cell without a skin is still returned after the failure is recorded.
    template <class Cell, class Vo>
    std::shared_ptr<Cell> built(Vo vo) {
        auto cell = std::make_shared<Cell>(std::move(vo));
        stage().addChild(cell);
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
        return cell;
    }
    // A part the skin lacks counts as hidden. Only the part's own flag is read, so a hidden parent
    // goes unnoticed.
    static bool shown(const engine::display::DisplayObject* part) { return part && part->visible(); }
};

// One cell is given a non-fairy, then a fairy, then nothing. Reusing it also proves that setInfo
// clears what the previous definition left behind.
TEST_F(FairyCellsTest, ADefinitionCellNamesOnlyFairiesAndTheirFirstLevel) {
    auto rock = built<FairyCfgItem>(ItemManager::getInstance()->get_cfg(ROCK));
    const auto& p = rock->parts();
    EXPECT_TRUE(shown(p._head));
    EXPECT_EQ(p._tab->currentStyle().name, Color::StarHeadTab(1));
    EXPECT_EQ(p._name->text(), "");
    EXPECT_FALSE(shown(p._nameBg));
    EXPECT_EQ(p._lv->text(), "");

    rock->setInfo(ItemManager::getInstance()->get_cfg(WISP));
    EXPECT_EQ(p._name->text(), "Wisp");
    EXPECT_EQ(p._name->color(), Color::StarColor(4));
    EXPECT_TRUE(shown(p._nameBg));
    EXPECT_EQ(p._lv->text(), "Lv.1");
    EXPECT_EQ(p._tab->currentStyle().name, Color::StarHeadTab(4));
    EXPECT_FALSE(shown(p._gou));
    // The highlight of a definition cell is the check mark. An item cell answers the same call
    // with the frame instead, as the next test shows.
    rock->setBlick(true);
    EXPECT_TRUE(shown(p._gou)) << "the newest draw's mark";
    EXPECT_FALSE(shown(p._selectTab));

    // An empty cell hides its head picture and falls back to the quality-1 frame rather than
    // keeping the wisp's.
    rock->setInfo(nullptr);
    EXPECT_FALSE(shown(p._head));
    EXPECT_EQ(p._tab->currentStyle().name, Color::StarHeadTab(1));
}

TEST_F(FairyCellsTest, AnItemCellShowsItsLevelWithTheBadgesRightEdgeKept) {
    auto fairy = own(21, SPRITE, 0, 3);
    auto cell = built<FairyItem>(fairy);
    const auto& p = cell->parts();
    EXPECT_EQ(p._lv->text(), "Lv.3");
    EXPECT_TRUE(shown(p._lv) && shown(p._lvBg));
    // The edge is measured once at "Lv.3" and compared again after a wider and a narrower text, so
    // the badge has to shift its x by the change in width.
    const double right = p._lvBg->x() + p._lvBg->width();
    // The record is changed in place and handed over again, so setInfo must read it afresh even
    // when the pointer is the same.
    fairy->strong = 12;
    cell->setInfo(fairy);
    EXPECT_EQ(p._lv->text(), "Lv.12");
    EXPECT_DOUBLE_EQ(p._lvBg->x() + p._lvBg->width(), right);
    EXPECT_DOUBLE_EQ(p._lvBg->width(), p._lv->textBounds().width);
    fairy->strong = 1;
    cell->setInfo(fairy);
    EXPECT_DOUBLE_EQ(p._lvBg->x() + p._lvBg->width(), right);
    EXPECT_EQ(p._name->text(), "Sprite");
    EXPECT_EQ(p._name->color(), Color::StarColor(3));

    cell->setBlick(true);
    EXPECT_TRUE(shown(p._selectTab)) << "the highlight is the frame here";
    EXPECT_FALSE(shown(p._gou));
}

// The mark compares the item's world id with the entry of select_dic under the cell's mode. The
// dictionary belongs to a shared manager and is held by reference here, so writes through chosen
// reach the cell at its next setInfo.
TEST_F(FairyCellsTest, TheCheckMarkIsTheScreensChoiceAndNeverForWorldIdZero) {
    auto& chosen = Module::emblem::Manager::EmblemMgr::getInstance()->select_dic;
    auto cell = built<FairyItem>(own(21, SPRITE));
    // The mode is set after the cell was built, so the record has to be set once more before the
    // mark can follow it.
    cell->mode = 5;
    chosen[5] = 21;
    cell->setInfo(cell->vo());
    EXPECT_TRUE(shown(cell->parts()._gou));
    // Item 21 is now the choice of mode 6, while this cell's mode 5 has 22.
    chosen[6] = 21;
    chosen[5] = 22;
    cell->setInfo(cell->vo());
    EXPECT_FALSE(shown(cell->parts()._gou)) << "another screen's choice";
    // Choice and world id are both 0 and so equal, yet no mark may appear.
    chosen[5] = 0;
    cell->setInfo(own(0, SPRITE));
    EXPECT_FALSE(shown(cell->parts()._gou));

    // A definition that is missing: only the quality-1 frame, and the mark.
    chosen[5] = 23;
    // Item 9999 has no definition, but the mark needs nothing more than the matching world id 23.
    cell->setInfo(own(23, 9999));
    EXPECT_TRUE(shown(cell->parts()._gou));
    EXPECT_FALSE(shown(cell->parts()._head));
    EXPECT_FALSE(shown(cell->parts()._lv));
}

// The count runs on frame events that the test dispatches to the cell itself, so each position can
// be tied to an exact frame number.
TEST_F(FairyCellsTest, TheFlyAppearsOnFrameTenHoldsAndMovesTwentyTwoSteps) {
    auto cell = built<FairyCfgItem>(ItemManager::getInstance()->get_cfg(SPRITE));
    // The start point and the step both come from the cell's position, so it is fixed before fly
    // is called.
    cell->setX(100);
    cell->setY(200);
    auto frame = [&] { cell->dispatchEventWith(engine::events::Event::ENTER_FRAME); };
    cell->fly();
    // These are frames 1 to 9, during which no effect exists yet.
    for (int i = 1; i < 10; ++i) frame();
    EXPECT_FALSE(cell->effect());
    frame();
    // Holding the pointer keeps the effect alive after the cell lets go of it, so its parent can
    // still be checked at the end.
    auto effect = cell->effect();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->parent(), GameBase::LayerMgr::LayerMgr::TipsLayer.get());
    EXPECT_DOUBLE_EQ(effect->x(), 55);   // 100 - 45
    EXPECT_DOUBLE_EQ(effect->y(), 390);  // 200 + 220 - 30
    for (int i = 11; i < 20; ++i) frame();
    EXPECT_DOUBLE_EQ(effect->x(), 55) << "holds still through frame 19";
    // Frames 20 to 40 make 21 moves. Twenty would end at (110, 110), so the effect is already one
    // step past that point, at (112.75, 96).
    for (int i = 20; i <= 40; ++i) frame();
    // 21 steps of one twentieth of (110 - 100 + 45, 170 - 200 - 220 - 30).
    EXPECT_DOUBLE_EQ(effect->x(), 55 + 21 * 2.75);
    EXPECT_DOUBLE_EQ(effect->y(), 390 - 21 * 14.0);
    frame();
    EXPECT_FALSE(cell->effect()) << "gone after the move of frame 41";
    EXPECT_EQ(effect->parent(), nullptr);

    // Twelve frames put this effect on the layer two frames after it appears, and the next fly
    // then interrupts it.
    cell->fly();
    for (int i = 1; i <= 12; ++i) frame();
    auto second = cell->effect();
    cell->fly();
    EXPECT_EQ(cell->currentFlame(), 0) << "a new fly restarts the count";
    for (int i = 1; i <= 10; ++i) frame();
    // The old effect is checked only after the new one has appeared, so this does not fix the
    // moment at which it is removed.
    EXPECT_NE(cell->effect(), second);
    EXPECT_EQ(second->parent(), nullptr) << "one effect at a time";
    EXPECT_EQ(GameBase::LayerMgr::LayerMgr::TipsLayer->getChildIndex(cell->effect().get()) >= 0, true);
}

}  // namespace
}  // namespace fairytest

// The gem pages built from the sample folder's layouts: the controller's
// windows, the inlay page's holes, floating button and set-bonus panel, the
// cells, the set-bonus tip, and the composition page's slots and level tab.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/gem/Module/gem/composeView/GemCpView.h"
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemItem.h"
#include "features/gem/Module/gem/view/GemList.h"
#include "features/gem/Module/gem/view/GemMer.h"
#include "features/gem/Module/gem/view/GemPopupView.h"
#include "features/gem/Module/gem/view/GemView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/gem/support/GemEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace gemtest {
namespace {

using engine::display::DisplayObject;
using Module::gem::composeView::GemCpView;
using Module::gem::controller::GemCtrl;
using Module::gem::manager::GemMgr;
using Module::gem::view::GemItem;
using Module::gem::view::GemMer;
using Module::gem::view::GemPopupView;
using Module::gem::view::GemView;

std::string textIn(DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->text() : "<none>";
}
// Gives false for a missing object as well as for a hidden one, so a false result alone does not
// prove that the object exists.
bool shownIn(DisplayObject* root, const std::string& name) {
    auto* object = testsupport::namedIn(root, name);
    return object && object->visible();
}

// Runs the real pages against the loopback session. Tests set up the bag, the heroes and the
// selection first, then open a page through its event, because the page reads them while it opens.
class GemPagesTest : public GemEnv {
protected:
    World world() const override {
        World w;
        w.tipsLayer = Layer::OffStage;
        w.topLayer = Layer::OnStage;
        w.uiLayer = Layer::OffStage;
        w.tips = {"WarnTip"};
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        // Each text is the letter t and its id, so an expected string shows which text was used:
        // "30t691" is the number 30 followed by text 691.
        for (int32_t id :
             {39, 691, 692, 693, 694, 695, 696, 697, 698, 699, 700, 701, 1535, 1536, 1537, 1538, 1539, 1670})
            w.texts.emplace_back(id, "t" + std::to_string(id));
        return w;
    }
    void SetUp() override {
        GemEnv::SetUp();
        if (!ready()) return;
        // The layouts are converted from the sample XML in the source tree and stored under the
        // path the pages load from. They must be in the bundle before a page is opened, or its
        // skin would not arrive and onStage would fail.
        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        const std::string source = testsupport::sourceDir() + "/features/";
        for (const char* name : {"gem_wear", "gem_compose", "gem_popup"})
            bundle.write(ui + "gem/" + name + ".ui", uiFile(fileText(source + "gem/sample/ui/gem/" + name + ".xml")));
        for (const char* name : {"item_equip_item", "item_equip_mer"})
            bundle.write(ui + "item/" + name + ".ui",
                         uiFile(fileText(source + "equip/sample/ui/item/" + name + ".xml")));
        connect();
        // GemEnv::connect describes only 1524 and 1525 to the peer. The composition page sends
        // 1215, which has to be described too before a test can read it as text.
        session.peer().knowClientMessage(1215, Socket::itemCmd::CCMD1215::describe());
    }
    // Sends the event and then plays the opening movement to its end. It steps at most 100 times
    // by 0.1, about ten seconds of animation time, and stops early once the container is unlocked
    // with no request waiting. If the container never settles the helper still returns, and the
    // checks that follow have to show it.
    static void raise(const std::string& type, const runtime::Value& payload = runtime::Value()) {
        using GameBase::WindowMgr::view::PopContainer;
        ::common::Events::GameDispatcher::sendNotify(type, payload);
        for (int i = 0; i < 100 && (PopContainer::lock() || PopContainer::waitingRequests() > 0); ++i)
            engine::core::Engine::juggler()->advanceTime(0.1);
    }
    static void pick(int32_t hero) {
        Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
            Module::gem::view::GemInlay::SELECT_PURPOSE, {Socket::MercId(hero)});
    }
    // A tip of another kind gives an empty string, so only a WarnTip can match an expected
    // warning.
    static std::string warning() {
        const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
        return shown.kind == "WarnTip" ? shown.content.toString() : "";
    }
    static std::shared_ptr<Module::Item::Record::ItemBase> bagItem(int32_t worldId) {
        return Module::Item::Main::ItemManager::getInstance()->get_item_by_id(worldId);
    }
    // The page on the stage, so that its touches reach the stage's listeners.
    template <class Page>
    Page& onStage(const std::shared_ptr<Page>& page) {
        // The function returns a reference, and the fatal ASSERT macros work only in functions
        // returning void. A failure here is therefore recorded without leaving the function.
        EXPECT_TRUE(page);
        // The layout arrives through the event loop, so the skin is null right after the page is
        // made. Looking up children or tapping before this point would find nothing.
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
        StageManager::StageProxy::GStage()->addChild(page);
        return *page;
    }
    // The page comes from the controller after the event has been handled, so the test works on
    // the same object the controller keeps.
    GemView& inlay() {
        raise("evt_show_ui_68");
        return onStage(GemCtrl::getInstance()->view());
    }
    GemCpView& composition() {
        raise("evt_show_ui_69");
        return onStage(GemCtrl::getInstance()->cpView());
    }
    static void bagChanged() { ::common::Events::GameDispatcher::sendNotify("item_change"); }
    // Moves the session's clock first and then runs the loop, so that delays which are due at the
    // new time fire within this call.
    void wait(double ms) {
        session.clock().advance(ms);
        runtime::EventLoop::instance().runPending();
    }
};

TEST_F(GemPagesTest, TheControllerKeepsOnePageAndOneTip) {
    auto payload = runtime::Value::object();
    payload.set("level", runtime::Value(1));
    payload.set("num", runtime::Value(2));
    raise("evt_show_ui_120", payload);
    auto tip = GemCtrl::getInstance()->gemPop();
    ASSERT_TRUE(tip) << "a tip asked for before any page is made at once";
    raise("evt_show_ui_68");
    // Holding the shared pointer keeps the first page alive, so a newly made page could not take
    // its address and pass the comparison below by chance.
    auto first = GemCtrl::getInstance()->view();
    raise("evt_show_ui_68");
    EXPECT_EQ(GemCtrl::getInstance()->view(), first) << "an open page is shown again, not made again";
    EXPECT_EQ(GemCtrl::getInstance()->gemPop(), tip);
    GemCtrl::getInstance()->OnGemViewClosed();  // the opening movement's end
    EXPECT_EQ(GemCtrl::getInstance()->view(), first);
    GemCtrl::getInstance()->disposeViewResource();
    EXPECT_FALSE(GemCtrl::getInstance()->view());
    EXPECT_EQ(GemCtrl::getInstance()->gemPop(), tip) << "the tip outlives the pages";
}

TEST_F(GemPagesTest, HolesByLevelAndTheFloatingButtonInlaysAndTakesOff) {
    stats(KNIGHT, 500, 80, 2000, {RUBY1});  // level 20: holes 1 to 3 open
    own(21, RUBY3, 2);
    pick(KNIGHT);
    auto& page = inlay();
    auto* skin = page.skin().get();
    // KNIGHT is at level 20, so holes 4 to 6 show the level that opens them, 30, 40 and 50, before
    // text 691. Hole 1 shows its gem's picture, holes 2 and 3 are open and empty, and the closed
    // holes show a picture as well.
    const std::vector<std::string> texts = {"", "", "", "30t691", "40t691", "50t691"};
    const std::vector<bool> pictures = {true, false, false, true, true, true};
    for (int32_t n = 1; n <= 6; ++n) {
        auto* hole = dynamic_cast<engine::display::DisplayObjectContainer*>(page.hole(n));
        ASSERT_TRUE(hole) << n;
        EXPECT_EQ(textIn(hole, "_N_txt"), texts[n - 1]) << "hole " << n;
        EXPECT_EQ(shownIn(hole, "_N_pic"), pictures[n - 1]) << "hole " << n;
    }
    EXPECT_EQ(page.hasHole(), 2);
    EXPECT_EQ(textIn(skin, "_N_label_atk"), "500");
    EXPECT_EQ(textIn(skin, "_N_label_lv"), "20");
    ASSERT_TRUE(page.wearButton());
    EXPECT_FALSE(page.wearButton()->visible());

    page.clickGem(std::make_shared<Module::Item::Record::ItemBase>());  // a placeholder
    EXPECT_FALSE(page.wearButton()->visible());
    page.clickGem(bagItem(21));
    EXPECT_TRUE(page.wearButton()->visible());
    EXPECT_EQ(page.wearButton()->text(), "t692");
    EXPECT_EQ(textIn(skin, "_N_label_gemname"), "Ruby III");
    tap(page.wearButton());  // the first ended touch: the button stays
    // The gem id travels as two bytes: 15 * 256 + 163 = 4003, which is RUBY3. The four numbers
    // before it are hero id 1.
    EXPECT_EQ(session.takeSentText(), std::vector<std::string>{"1524:0 0 0 1 15 163"});
    EXPECT_TRUE(page.wearButton()->visible());
    // RUBY3's definition carries two stats, attack 30 and health 120, so 500 becomes 530 and 2000
    // becomes 2120.
    EXPECT_EQ(statsOf(KNIGHT)->h_att, 530);
    EXPECT_EQ(statsOf(KNIGHT)->e_maxHp, 2120);
    EXPECT_EQ(owned(RUBY3), 1);
    EXPECT_EQ(page.pendingActivates(), 1) << "the bag change schedules the set-bonus panel";
    // Advances by exactly the delay, which is enough for the scheduled refresh to run and the
    // pending count to return to 0.
    wait(GemView::ACTIVATE_DELAY_MS);
    EXPECT_EQ(page.pendingActivates(), 0);
    tap(StageManager::StageProxy::GStage());
    EXPECT_FALSE(page.wearButton()->visible()) << "the second ended touch hides it";

    // Hole 3 is open at level 20 but holds no gem, so there is nothing to take off and the button
    // must stay hidden.
    page.clickMercGem(3);  // an empty hole
    EXPECT_FALSE(page.wearButton()->visible());
    page.clickMercGem(2);  // the Ruby III just inlaid
    EXPECT_EQ(page.wearButton()->text(), "t693");
    tap(page.wearButton());
    EXPECT_EQ(session.takeSentText(), std::vector<std::string>{"1525:0 0 0 1 15 163"});
    // Taking the gem off removes its bonus again: 530 - 30 = 500. The request before it carries
    // the same hero and gem bytes as the inlay, under 1525.
    EXPECT_EQ(statsOf(KNIGHT)->h_att, 500);
}

// The floating button sits by the touched bag gem, over no other cell of the
// grid, in either column or any row.
TEST_F(GemPagesTest, TheFloatingButtonCoversNoOtherCell) {
    stats(KNIGHT, 500, 80, 2000, {});
    // Six entries with different counts, each with its own world id, so that the touched cells
    // spread over both columns and several rows.
    own(21, RUBY1, 2);
    own(22, RUBY3, 3);
    own(23, RUBY5, 4);
    own(24, JADE3, 5);
    own(25, ONYX4, 6);
    own(26, RUBY1, 7);
    pick(KNIGHT);
    auto& page = inlay();
    auto* list = page.list();
    ASSERT_TRUE(list);
    std::vector<GemItem*> cells;
    // The list fills its cells over several frames and each cell loads its own layout. Every pass
    // advances the list and collects the cells afresh, and one cell without a skin sends the loop
    // round again, so cells from an unfinished pass are not kept.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        list->advanceTime(0.1);
        cells.clear();
        for (const auto& c : list->onStageItems()) {
            auto* cell = dynamic_cast<GemItem*>(c.DisplayItem.get());
            if (!cell || !cell->skin()) return false;
            cells.push_back(cell);
        }
        return cells.size() >= 6;
    }));
    auto* stageSpace = StageManager::StageProxy::GStage();
    // The comparisons are strict, so rectangles that only share an edge do not overlap. A button
    // ending at x = 100 may stand right beside a cell that starts at 100.
    const auto overlap = [](const runtime::Rectangle& a, const runtime::Rectangle& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    int32_t touchedGems = 0;
    for (auto* touched : cells) {
        // Cells without a record, or with a world id below 1, are placeholders. They are not
        // touched themselves, yet the button must not cover them either, so they stay in the inner
        // loop.
        if (!touched->vo() || touched->vo()->world_id < 1) continue;
        ++touchedGems;
        // Bounds are taken in the stage's space because the tap uses stage coordinates and the
        // button has a different parent from the cells.
        const auto at = touched->getBounds(stageSpace);
        tapAt(at.x + at.width / 2, at.y + at.height / 2);
        ASSERT_TRUE(page.wearButton()->visible()) << touched->vo()->world_id;
        const auto btn = page.wearButton()->getBounds(stageSpace);
        for (auto* other : cells)
            if (other != touched)
                EXPECT_FALSE(overlap(btn, other->getBounds(stageSpace)))
                    << "touched " << touched->vo()->world_id << ", covers the cell at " << other->x() << ","
                    << other->y();
        // Ends the round with a touch away from the grid, in line with the rule that the second
        // ended touch hides the button, before the next gem is tried.
        tapAt(5, 950);
    }
    // Guards against a loop that skipped its cells and so passed without checking anything.
    EXPECT_EQ(touchedGems, 6);
}

TEST_F(GemPagesTest, TheSetBonusPanelAndTheTipItsButtonsOpen) {
    pick(KNIGHT);
    auto& page = inlay();
    auto* skin = page.skin().get();
    EXPECT_FALSE(shownIn(skin, "_N_btn_add")) << "no tier reached";
    EXPECT_TRUE(shownIn(skin, "_N_btn_next"));
    EXPECT_EQ(textIn(skin, "_N_label_next2"), "1");
    // This first tap makes the controller create the tip, whose layout is not there yet, so the
    // request itself is dropped. That is why the test waits for the title and taps again.
    tap(page.nextTierButton());
    auto tip = GemCtrl::getInstance()->gemPop();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return tip->titleText() != nullptr; }));
    tap(page.nextTierButton());  // the tip's layout is built now
    ASSERT_TRUE(tip->shown());
    EXPECT_EQ(tip->titleText()->text(), "1t39");
    // The first tier asks for six gems of level 3 and no hero wears a gem yet, hence 0 of 6.
    EXPECT_EQ(tip->activeText()->text(), "t1670(0/6)");
    EXPECT_EQ(tip->effectText()->color(), GemPopupView::MISSING_COLOR);

    // The heroes of line-up 1 count together: three gems each, all of level 3 or higher, make 6 of
    // 6. The second tier needs gems of level 5 and there is none, so it is shown as the next one.
    stats(KNIGHT, 500, 80, 2000, {RUBY3, RUBY3, JADE3});
    stats(MAGE, 400, 90, 1800, {RUBY3, JADE3, ONYX4});
    page.updateGemActivate();
    EXPECT_TRUE(shownIn(skin, "_N_btn_add"));
    EXPECT_EQ(textIn(skin, "_N_label_add2"), "1");
    EXPECT_EQ(textIn(skin, "_N_label_next2"), "2");
    tap(page.currentTierButton());
    EXPECT_EQ(tip->activeText()->text(), "t1670(6/6)");
    EXPECT_EQ(tip->effectText()->color(), GemPopupView::REACHED_COLOR);
    EXPECT_FALSE(tip->armed()) << "one listener, armed 100 ms after the first showing";
    // The tip does not listen for touches until this delay has passed, so the closing tap has to
    // come after it.
    wait(GemPopupView::ARM_DELAY_MS);
    EXPECT_TRUE(tip->armed());
    tap(tip->skin().get());
    EXPECT_FALSE(tip->shown());
}

TEST_F(GemPagesTest, TheNextTierShowsAgainOnceTheTopTierIsLost) {
    // A table with a single tier makes it both the first and the top one. It is written before the
    // page opens, and KNIGHT's two level 3 gems are enough to reach it.
    writeXml("gem_activate.xml", R"(<item id="1" level="3" num="2" desc="Two at 3" type="att" value="20"/>)");
    stats(KNIGHT, 500, 80, 2000, {RUBY3, JADE3});
    pick(KNIGHT);
    auto& page = inlay();
    auto* skin = page.skin().get();
    EXPECT_EQ(textIn(skin, "_N_label_add2"), "1");
    EXPECT_FALSE(shownIn(skin, "_N_btn_next")) << "tier 1 is the top tier";
    // An empty gem list drops the hero below the only tier. The next-tier button was hidden a
    // moment ago, so the refresh must actively show it again and not merely leave it alone.
    stats(KNIGHT, 500, 80, 2000, {});
    page.updateGemActivate();
    EXPECT_FALSE(shownIn(skin, "_N_btn_add"));
    EXPECT_TRUE(shownIn(skin, "_N_btn_next"));
    EXPECT_EQ(textIn(skin, "_N_label_next2"), "1");
}

TEST_F(GemPagesTest, ATipAskedForBeforeItsLayoutIsDropped) {
    GemPopupView tip;
    // A request made before the skin exists is not queued: the tip stays hidden even after its
    // layout arrives, and the caller has to ask again.
    tip.showTip(3, 1);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return tip.skin() != nullptr; }));
    EXPECT_FALSE(tip.shown());
    tip.showTip(3, 1);
    EXPECT_TRUE(tip.shown());
    auto* stage = StageManager::StageProxy::GStage();
    ASSERT_TRUE(tip.backdrop());
    EXPECT_EQ(tip.backdrop()->width(), stage->stageWidth());
    EXPECT_EQ(tip.backdrop()->height(), stage->stageHeight());
    // The cast cuts off any fraction, so the two values are equal only when x is a whole number.
    EXPECT_EQ(tip.skin()->x(), static_cast<int32_t>(tip.skin()->x())) << "centred on whole units";
    // The tip is a local object that the controller does not own, so it is disposed before it goes
    // out of scope.
    tip.dispose();
}

TEST_F(GemPagesTest, CellsShowTheirRecordOrAnEmptyFrame) {
    own(21, RUBY3, 1);
    auto cell = std::make_shared<GemItem>();
    cell->setInfo(bagItem(21));  // before the layout: kept and shown once it is built
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
    EXPECT_EQ(cell->countText(), "1");
    EXPECT_EQ(cell->iconPath(), "Assets/GoodsIcon/4003.png");
    const double right = cell->badgeRight();
    // The lookup gives the bag's own record, the one the cell already holds. Passing the same
    // pointer to setInfo again must still refresh the count, and the longer number must widen the
    // background to the left only.
    bagItem(21)->stack_num = 12345;
    cell->setInfo(bagItem(21));
    EXPECT_EQ(cell->countText(), "12345");
    EXPECT_DOUBLE_EQ(cell->badgeRight(), right) << "the count background keeps its right edge";
    EXPECT_FALSE(shownIn(cell.get(), "_gou"));
    // Both ways of having nothing to show: a record with no gem id, and an id that has no
    // definition. Each must also clear what RUBY3 left in the cell.
    for (int32_t cfg : {0, LOST}) {
        auto blank = std::make_shared<Module::Item::Record::ItemBase>();
        blank->cfg_id = cfg;
        cell->setInfo(blank);
        EXPECT_EQ(cell->countText(), "") << cfg;
        EXPECT_FALSE(shownIn(cell.get(), "_head")) << cfg;
        EXPECT_EQ(cell->frameStyle(), ::common::Consts::Color::StarHeadTab(1)) << cfg;
    }

    // A default record stands for an empty place, so the cell shows no head, no tick and no level
    // until a real hero is set.
    auto mer = std::make_shared<GemMer>(std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>());
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return mer->skin() != nullptr; }));
    EXPECT_FALSE(mer->headShown());
    EXPECT_FALSE(mer->tickShown());
    EXPECT_EQ(mer->levelText(), "");
    // MAGE is selected before the cell gets her record, so the tick is expected as soon as setInfo
    // has run.
    pick(MAGE);
    mer->setInfo(Module::YingLingNew::Start::model::YLStartManager::getInstance()->getBaseInfoByMercId(MAGE));
    EXPECT_EQ(mer->levelText(), "Lv.30");
    EXPECT_TRUE(mer->tickShown());
    EXPECT_FALSE(mer->rankShown()) << "rank 0: no badge";
}

TEST_F(GemPagesTest, CompositionSlotsMasksAndButtonsFollowTheBag) {
    own(31, RUBY1, 2);
    own(32, ONYX4, 1);
    auto& page = composition();
    EXPECT_FALSE(page.onceButton()->touchable()) << "nothing chosen";
    // ONYX4 combines into nothing, so the page refuses it with a warning and leaves CP_CFG at 0.
    page.clickGem(bagItem(32));
    EXPECT_EQ(warning(), "t697");
    EXPECT_EQ(GemMgr::getInstance()->CP_CFG, 0);
    page.clickGem(bagItem(31));
    EXPECT_EQ(GemMgr::getInstance()->CP_CFG, RUBY1);
    EXPECT_EQ(textIn(page.skin().get(), "_N_label_name"), "Ruby");
    // The states are gathered into lists so that a failure prints all four slots at once. A slot
    // without a mask counts as unmasked.
    std::vector<bool> pictures, masks;
    for (int32_t i = 1; i <= 4; ++i) {
        pictures.push_back(shownIn(page.slot(i), "_N_pic"));
        masks.push_back(page.mask(i) && page.mask(i)->visible());
    }
    EXPECT_EQ(pictures, (std::vector<bool>{true, true, true, false})) << "three make one";
    // Two of the three rubies needed are in the bag, so only the third slot is masked, and the
    // one-time button cannot be touched until the third ruby is there.
    EXPECT_EQ(masks, (std::vector<bool>{false, false, true, false})) << "two owned";
    EXPECT_FALSE(page.onceButton()->touchable());
    EXPECT_EQ(page.allButton()->fontColor(), GemCpView::OFF_COLOR);
    // Slot 5 holds the product: RUBY1 combines into RUBY3.
    ASSERT_TRUE(page.slotCfg(5));
    EXPECT_EQ(page.slotCfg(5)->id, RUBY3);

    own(31, RUBY1, 3);
    // The page follows the bag through this event, so the test sends it once the stack has grown
    // from two to three.
    bagChanged();
    EXPECT_FALSE(page.mask(3)->visible());
    EXPECT_TRUE(page.onceButton()->touchable());
    EXPECT_EQ(page.onceButton()->fontColor(), GemCpView::ON_COLOR);
    // Touching the product's slot switches the name label from the ingredient to the result.
    page.touchGem(5);
    EXPECT_EQ(textIn(page.skin().get(), "_N_label_name"), "Ruby III");
}

TEST_F(GemPagesTest, TheTapThatOpensTheLevelTabIsItsFirstStageTouch) {
    own(31, RUBY1, 3);
    auto& page = composition();
    ASSERT_TRUE(page.levelTab());
    EXPECT_FALSE(page.levelTab()->visible());
    // The button's handler opens the tab and starts listening on the stage, and then the same
    // touch travels on up to the stage. It counts as touch 1 there, so the tab closes at the
    // second touch and not at once.
    tap(testsupport::namedIn(page.skin().get(), "_L_btn_composelv"));
    EXPECT_TRUE(page.levelTab()->visible());
    EXPECT_EQ(page._touchTimes, 1) << "the opening tap ends at the stage's new listener";
    // The request goes out before the touch reaches the stage and hides the tab. 15 * 256 + 161 =
    // 4001, so the frame names RUBY1.
    tap(testsupport::namedIn(page.levelTab(), "_N_btn_1"));
    EXPECT_EQ(session.takeSentText(), std::vector<std::string>{"1215:15 161 0 1"}) << "the button's work runs first";
    EXPECT_FALSE(page.levelTab()->visible());
    EXPECT_FALSE(page.following()) << "the burst leaves the bag alone";
    // The page goes into the pool while the burst is still running. The success event then ends
    // the burst, but following the bag again has to wait until the page is taken out, or a pooled
    // page would react to bag changes.
    page.OnPutIntoPool();
    ::common::Events::GameDispatcher::sendNotify("merc_stuff_cp_success");
    EXPECT_FALSE(page.compose().inBurst());
    EXPECT_FALSE(page.following()) << "a burst ending in the pool does not listen there";
    page.OnGetFromPool();
    EXPECT_TRUE(page.following());
}

}  // namespace
}  // namespace gemtest

// The cave's grid screen over the feature's own layouts: cells from recorded
// frames (cover, hint, guard mark, overlay, head and bar), the touches' exact
// frames, the move notice, the revive check after a battle, the status line's
// gold, the hero cards' bars and the anger bar's pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/view/CaveEnterView.h"
#include "features/cave/Module/cave/view/CaveItem.h"
#include "features/cave/Module/cave/view/CaveTips.h"
#include "features/cave/Module/cave/view/CaveView.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"
#include "platform/runtime/lang/Random.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/cave/support/CaveEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace cavetest {
namespace {

using ::common::Events::GameDispatcher;
using Module::cave::controller::CaveCtrl;
using Module::cave::view::CaveItem;
using Module::cave::view::CaveView;
using Module::cave::vo::CaveInstance;
using Frames = std::vector<std::string>;
namespace msg = Socket::caveCmd;

// Both fixtures that build cave pages hand this sheet to the environment through World::css. Every
// Canvas style except "panel" has the same skin and a zero rect, so these styles differ in name
// alone.
const char* const kCss = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas">
    <style name="panel" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="Canvas0" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas2" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas12" skin="Canvas29" rect="0,0,0,0"/><style name="Canvas_frame3" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas59" skin="Canvas29" rect="0,0,0,0"/><style name="Canvas_bar" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas61" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_slot" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas62" skin="Canvas29" rect="0,0,0,0"/><style name="Canvas_bar_trail" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas81" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas102" skin="Canvas29" rect="0,0,0,0"/><style name="Canvas_bar_anger" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_circle" skin="Canvas29" rect="0,0,0,0"/><style name="Canvas79" skin="Canvas29" rect="0,0,0,0"/>
  </component>
</css>)";

// One row of the monster table. The head id is what the cell turns into a picture: row 3001 with
// head 6 gives Monster/Head/6.png on block 2.
runtime::Value monsterRow(int32_t id, int32_t head) {
    return runtime::Value::object({{"id", runtime::Value(id)},
                                   {"name", runtime::Value("M" + std::to_string(id))},
                                   {"headId", runtime::Value(head)}});
}

// The floor of the grid tests: 1, 7, 13 open and empty; 2 an open monster at
// 60%; 6 an open hero-headed monster without a bar; 14 an open axe; 15 an open
// sealed chest; 9 closed over a monster; 28 closed over a key and a monster.
std::vector<Block> floorBlocks() {
    // Ids left out, such as 25, have no record at all, which differs from a closed block. In block
    // 28 the monster comes before the key, so the key hint test can tell priority from order.
    // Changing a state here also changes the dimming and guard marks of the cells around it.
    return {{1, 1},
            {2, 1, {{MONSTER, 0, 3001, 60}}},
            {6, 1, {{MONSTER, 1, 3, 0}}},
            {7, 1},
            {13, 1},
            {14, 1, {{AXE}}},
            {15, 1, {{LOCKED_BOX}}},
            {9, 0, {{MONSTER}}},
            {28, 0, {{MONSTER}, {KEY}}},
            {3, 0},
            {19, 0},
            {30, 0},
            {16, -1, {{BOX}}}};
}

// Runs the real grid view on a fixed floor. A test calls open(), then taps elements, pushes
// further messages or advances the engine, and reads the view's parts and the frames sent.
// Floating texts are caught from the bus in floats.
class CaveGrid : public CaveEnv {
protected:
    World world() const override {
        World w = CaveEnv::world();
        w.css = kCss;
        // Texts 996 and 995 are the units of the gold line, seen in the gold test as "1W" and
        // "1Y".
        w.texts = {{995, "Y"}, {996, "W"}, {946, "Aid "}, {947, "Lead"}};
        return w;
    }
    void SetUp() override {
        CaveEnv::SetUp();
        if (!ready()) return;
        // A fixed draw of 0 makes the random pictures predictable: every closed cell is expected
        // with 4.png, and rand() of cell 1 is 1.
        runtime::Random::use([] { return 0.0; });
        const std::string source = testsupport::sourceDir() + "/features/cave/sample/ui/";
        // The sample layouts are XML and go into the bundle converted by uiFile(). They have to be
        // there before open(), which waits for pages and cells built from them.
        for (const char* name : {"cave/cave_main", "cave/cave_item", "cave/cave_tips"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + "copy_monster.cfg", amf3Table({monsterRow(3001, 6)}));
        connect();
        ctrl = CaveCtrl::getInstance();
        mBus += GameDispatcher::addNotify(::common::Events::EffectMessage::FlutterWordEffect,
                                          runtime::Listener([this](::common::Events::ParamEvent* e) {
                                              // An event without data is still recorded, as null,
                                              // so the size of floats counts every notification.
                                              floats.push_back(e ? e->data() : runtime::Value::null());
                                          }));
    }
    void TearDown() override {
        // The random source is set through a static call and would outlast this fixture, so it is
        // put back before the next test.
        runtime::Random::use(nullptr);
        mBus.clear();
        ctrl.reset();
        CaveEnv::TearDown();
    }
    // Opens the grid over the given run and floor; the toggle's 5203 is taken.
    CaveView& open(const RunState& r = {.lv = 3, .carried = {SWORD, LAMP, MONSTER_HINT, BUFF}}) {
        // The run and the floor go into the model before the view is asked for, so its first
        // showing already has heroes, items and blocks to draw.
        push(5200, run(r));
        push(5201, blocks(floorBlocks()));
        raise(CaveInstance::SHOW_CAVE_VIEW);
        auto view = ctrl->caveView();
        EXPECT_TRUE(view);
        // built() alone is not enough: each cell has a skin of its own that may arrive later, and
        // the tests tap those skins and read the parts inside. The wait ends when all cells have
        // one.
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            if (!view || !view->built()) return false;
            for (int32_t id = 1; id <= CaveView::CELLS; ++id)
                if (!view->cell(id) || !view->cell(id)->skin()) return false;
            return true;
        }));
        raise("");
        // Taking the opening frame here also empties the list, so a test compares just the frames
        // of its own actions.
        EXPECT_EQ(frames(), Frames{"5203:"});
        return *view;
    }
    static std::string text(CaveView& view, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(view.element(name));
        return field ? field->text() : "<none>";
    }
    static bool shown(engine::display::DisplayObject* object) { return object && object->visible(); }
    // Time passes in steps of 0.05 s, so tweens run through their middle values. The small margin
    // keeps rounding in the sum from adding a step: 0.25 gives five steps, not six.
    void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine().advanceTime(0.05);
    }
    std::shared_ptr<CaveCtrl> ctrl;
    std::vector<runtime::Value> floats;
    runtime::Subscriptions mBus;
};

TEST_F(CaveGrid, CellsShowCoverHintGuardOverlayHeadAndBar) {
    auto& view = open();
    struct Case {
        int32_t id;
        std::string item;  // picture of the item part, "" when hidden
        bool hint, guard, dim;
        std::string head;  // "" when hidden
        double bar;        // -1 when hidden
    };
    const std::string icons = "Assets/GoodsIcon/cave/";
    // A cell is dim when no block directly beside it is open, and guarded when one of the up to
    // eight around it is an open monster. Block 9 shows both rules: 15 below it is open, so it
    // isn't dimmed, and 2 is diagonal to it, so it is guarded. Block 28 has no records around it
    // and is dimmed, yet still shows its hint.
    const std::vector<Case> cases = {
        {1, "", false, false, false, "", -1},
        {2, "", false, false, false, "Assets/ModelPic/Monster/Head/6.png", 0.6},
        {6, "", false, false, false, "Assets/ModelPic/Player/Head/3.png", -1},
        {14, "", false, false, false, icons + "35.png", -1},
        {3, icons + "4.png", false, true, false, "", -1},    // beside the monster of 2
        {9, icons + "4.png", true, true, false, "", -1},     // diagonal to 2: guarded; beside 15
        {28, icons + "4.png", true, false, true, "", -1},    // the monster hint
        {19, icons + "4.png", false, false, false, "", -1},  // below 13
        {30, icons + "4.png", false, false, true, "", -1},
        {16, icons + "4.png", false, false, false, "", -1},  // below zero: closed, no hint
        {25, "", false, false, true, "", -1},                // no record: an empty cell
    };
    for (const auto& c : cases) {
        auto* cell = view.cell(c.id);
        ASSERT_TRUE(cell) << c.id;
        // Without a record vo() stays null, and the checks below start from a record, so this cell
        // is done here.
        if (c.id == 25) {
            EXPECT_EQ(cell->vo(), nullptr);
            continue;
        }
        ASSERT_TRUE(cell->vo()) << c.id;
        EXPECT_EQ(shown(cell->itemPic()), !c.item.empty()) << c.id;
        // Paths are compared just for visible parts; what a hidden picture last loaded doesn't
        // matter.
        if (!c.item.empty()) { EXPECT_EQ(cell->itemPath(), c.item) << c.id; }
        EXPECT_EQ(shown(cell->hintPic()), c.hint) << c.id;
        if (c.hint) { EXPECT_EQ(cell->hintPath(), icons + "20.png") << c.id; }
        EXPECT_EQ(shown(cell->guardPic()), c.guard) << c.id;
        EXPECT_EQ(shown(cell->overlay().get()), c.dim) << c.id;
        EXPECT_EQ(shown(cell->headPic()), !c.head.empty()) << c.id;
        EXPECT_EQ(shown(cell->headFrame()), !c.head.empty()) << c.id;
        if (!c.head.empty()) { EXPECT_EQ(cell->headPath(), c.head) << c.id; }
        EXPECT_EQ(shown(cell->bar()), c.bar >= 0) << c.id;
        // The bar is scaled by the monster's percentage: 60 on block 2 gives 0.6. Block 6 has 0,
        // which hides the bar instead of drawing it empty.
        if (c.bar >= 0) { EXPECT_DOUBLE_EQ(cell->bar()->scaleX(), c.bar) << c.id; }
        // The overlay covers its own cell only.
        ASSERT_TRUE(cell->overlay());
        EXPECT_EQ(cell->overlay()->width(), CaveItem::WIDTH);
        EXPECT_EQ(cell->overlay()->height(), CaveItem::HEIGHT);
    }
    EXPECT_EQ(view.cell(1)->rand(), 1);
}

// Hints have a rank: the key wins even though block 28 lists its monster first. Between box and
// monster the first event decides, as the two swapped lists show.
TEST_F(CaveGrid, AKeyHintWinsAndKindChangesPlayTheirEffect) {
    auto& view = open({.lv = 3, .carried = {MONSTER_HINT, KEY_HINT, BOX_HINT}});
    auto* cell = view.cell(28);
    EXPECT_EQ(cell->hintPath(), "Assets/GoodsIcon/cave/16.png");
    EXPECT_EQ(cell->get_tips(block({1, 0, {{BOX}, {MONSTER}}})->c_events), CaveItem::PIC_HINT_BOX);
    EXPECT_EQ(cell->get_tips(block({1, 0, {{MONSTER}, {BOX}}})->c_events), CaveItem::PIC_HINT_MONSTER);
    EXPECT_EQ(view.cell(19)->lastEffect(), "") << "the first showing plays nothing";
    struct Case {
        Block before, after;
        std::string effect;
    };
    // Each row is a change of block 19 from one message to the next. Opening, a box that
    // disappears and a door that gives way each have their effect; a door that turns into a closed
    // block has none.
    const std::vector<Case> cases = {
        {{19, 0}, {19, 1}, CaveItem::EFFECT_OPEN},
        {{19, 1, {{BOX}}}, {19, 1}, CaveItem::EFFECT_BOX},
        {{19, 1, {{DOOR}}}, {19, 1, {{KEY}}}, CaveItem::EFFECT_DOOR},
        {{19, 1, {{DOOR}}}, {19, 0}, ""},
    };
    for (const auto& c : cases) {
        push(5201, blocks({c.before}));
        // Ends by hand whatever effect the first message started, so that the second one is judged
        // alone.
        view.cell(19)->OnCircleEffEnd();
        const std::string before = view.cell(19)->lastEffect();
        push(5201, blocks({c.after}));
        const std::string played = view.cell(19)->lastEffect();
        // lastEffect() keeps its value when nothing plays, so an unchanged name counts as no
        // effect. A new row must therefore expect an effect other than the one its first message
        // leaves behind.
        EXPECT_EQ(played == before ? std::string() : played, c.effect) << c.effect;
    }
}

// Follows one tap from each kind of target to its frame. The body of 5202 is the block id and a
// second number, each in two bytes: a closed block goes out with 1, an open one with the floor,
// here 3.
TEST_F(CaveGrid, TouchesSendTheirExactFrames) {
    auto& view = open();
    // A closed block is sent at once, dimmed or not.
    for (int32_t id : {19, 30}) {
        // Block 19 lies below the open 13, while 30 has nothing open beside it and is dimmed; both
        // must send.
        tap(view.cell(id)->skin().get());
        EXPECT_EQ(frames(), Frames{"5202:0 " + std::to_string(id) + " 0 1"}) << id;
    }
    // An open weapon opens the tip; its button picks it up.
    tap(view.cell(14)->skin().get());
    EXPECT_TRUE(view.tipsShown());
    EXPECT_EQ(text(view, "_tips_name"), "Axe");
    auto* button = view.element("_tips_btn");
    // The tip has a single button whose caption changes with the item, so the caption is read
    // again after each tap.
    auto label = [button] {
        auto* b = dynamic_cast<::common::uiComponents::Scale9Button*>(button);
        return b ? b->text() : "<none>";
    };
    EXPECT_EQ(label(), "拾起");
    tap(button);
    EXPECT_FALSE(view.tipsShown());
    EXPECT_EQ(frames(), Frames{"5202:0 14 0 3"}) << "the model's floor";
    // A sealed chest asks first; only OK sends.
    tap(view.cell(15)->skin().get());
    // The question is compared in full with its two captions. After CANCEL the chest has to be
    // tapped again, as the answer closed the alert.
    EXPECT_EQ(answerAlert("CANCEL"), "是否消耗钥匙开启神秘宝箱？ [确定] [取消]");
    EXPECT_TRUE(frames().empty());
    tap(view.cell(15)->skin().get());
    answerAlert("OK");
    EXPECT_EQ(frames(), Frames{"5202:0 15 0 3"});
    // A carried weapon is dropped by its row id; a carried tool's button sends nothing.
    tap(view.element("_equip1"));
    EXPECT_EQ(text(view, "_tips_name"), "Sword");
    EXPECT_EQ(label(), "丢弃");
    tap(button);
    // The number sent is the weapon's row id, not its slot, which was 1.
    EXPECT_EQ(frames(), Frames{"5205:0 6"});
    // Of the four carried items the lamp and the monster hint are tools, so the second slot holds
    // the hint, named "Eye", and the third slot stays hidden.
    tap(view.element("_N_buff2"));
    EXPECT_EQ(text(view, "_tips_name"), "Eye");
    EXPECT_EQ(label(), "确认");
    tap(button);
    EXPECT_TRUE(frames().empty());
    EXPECT_FALSE(view.element("_N_buff3")->visible()) << "two tools carried";
    tap(view.element("_N_buff3"));
    EXPECT_FALSE(view.tipsShown());
    // Closing the grid sends 5203 again.
    tap(view.element("_N_bitmap_fh"));
    raise("");
    EXPECT_FALSE(view.isPop());
}

TEST_F(CaveGrid, MoveNoticesFloatOnlyOverAChosenBlock) {
    auto& view = open();
    auto notice = [this](const std::string& text) {
        auto m = std::make_shared<msg::SCMD5206>();
        m->a_type = Socket::Int8(3);
        m->b_des = text;
        push(5206, m);
    };
    // Cells run from 1 to 30. These values lie just outside both ends, plus a negative one, and
    // must neither float a text nor look up a cell.
    for (int32_t selection : {0, -1, 31}) {
        model()._curBlock = selection;
        notice("no cell");
    }
    EXPECT_TRUE(floats.empty());
    EXPECT_TRUE(ctrl->shownNotice()) << "the notice tip still shows";
    model()._curBlock = 19;
    notice("step");
    ASSERT_EQ(floats.size(), 1u);
    const auto at = view.cell(19)->localToGlobal(runtime::Point(0, 0));
    EXPECT_EQ(floats[0].get("txt").toString(), "step");
    // The text starts 50 left of the cell's corner and 20 below it, and ends 100 above the corner,
    // so it rises by 120.
    EXPECT_DOUBLE_EQ(floats[0].get("sx").toNumber(), at.x - 50);
    EXPECT_DOUBLE_EQ(floats[0].get("sy").toNumber(), at.y + 20);
    EXPECT_DOUBLE_EQ(floats[0].get("ty").toNumber(), at.y - 100);
}

TEST_F(CaveGrid, AFinishedBattleWithEveryHeroFallenAsksToRevive) {
    // The third number of a hero is its hit points. One hero with a single point left is enough to
    // hold back the question.
    open({.lv = 3, .heroes = {{1, 101, 0, 50}, {2, 102, 1, 50}}});
    GameDispatcher::sendNotify(CaveInstance::CAVE_BATTLE_FINISH);
    EXPECT_TRUE(frames().empty()) << "one hero still stands";
    // The check runs on the battle's finish and reads the heroes in the model, so the message with
    // both at 0 has to arrive before the second finish.
    push(5200, run({.lv = 3, .heroes = {{1, 101, 0, 50}, {2, 102, 0, 50}}}));
    GameDispatcher::sendNotify(CaveInstance::CAVE_BATTLE_FINISH);
    EXPECT_EQ(frames(), Frames{"5207:"});
    auto m = std::make_shared<msg::SCMD5207>();
    m->a_cost = Socket::Int16(0);
    // The price comes back as 0, which asks for a heart, and OK completes the chain 5207, answer,
    // 5208.
    push(5207, m);
    answerAlert("OK");
    EXPECT_EQ(frames(), Frames{"5208:"});
}

TEST_F(CaveGrid, HiddenGridIsNotRefreshedUntilShownAgain) {
    auto& view = open();
    // The same event opens and closes the grid: raised while the grid is shown, it hides it and
    // sends 5203.
    raise(CaveInstance::SHOW_CAVE_VIEW);
    EXPECT_FALSE(view.isPop());
    EXPECT_EQ(frames(), Frames{"5203:"});
    push(5201, blocks({{19, 1}}));
    // The message has already changed the model, but the hidden cell keeps its old record. Showing
    // the grid again is what brings the cell up to date.
    EXPECT_EQ(view.cell(19)->vo()->b_state->value, 0);
    raise(CaveInstance::SHOW_CAVE_VIEW);
    EXPECT_EQ(view.cell(19)->vo()->b_state->value, 1);
}

TEST_F(CaveGrid, TheRulesLabelTogglesTheRulesPopUp) {
    auto& view = open();
    tap(view.element("_N_label_tips"));
    raise("");
    auto tips = ctrl->tipsView();
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->isPop());
    // The pop-up counts as open before its layout has arrived, and the close button exists only
    // after that, so the skin is awaited first.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return tips->skin() != nullptr; }));
    raise("");
    tap(tips->element("_close"));
    raise("");
    EXPECT_FALSE(tips->isPop());
    raise(CaveInstance::SHOW_CAVE_TIPS_VIEW);
    EXPECT_TRUE(tips->isPop());
    // Closing keeps the view, and opening it again must show the same object instead of building a
    // second one.
    EXPECT_EQ(ctrl->tipsView(), tips) << "made once";
    EXPECT_TRUE(frames().empty());
}

TEST_F(CaveGrid, GoldShowsWholeTenThousandsOrHundredMillions) {
    // The amount is divided and the rest dropped, never rounded up: 12,345 / 10,000 is "1W" and
    // 99,999,999 is still "9999W". The last row is above the 32-bit range, so the amount has to
    // stay 64-bit throughout.
    const std::vector<std::pair<int64_t, std::string>> cases = {{0, "0"},
                                                                {9'999, "9999"},
                                                                {10'000, "1W"},
                                                                {12'345, "1W"},
                                                                {99'999'999, "9999W"},
                                                                {100'000'000, "1Y"},
                                                                {250'000'000, "2Y"},
                                                                {5'000'000'000, "50Y"}};
    for (const auto& [gold, shown] : cases) EXPECT_EQ(CaveView::goldText(gold), shown) << gold;
}

TEST_F(CaveGrid, HeroCardsBarsAndTheAngerPulse) {
    // The speed divides the time of the trailing bar: 0.5 / 2 = 0.25 s, which is exactly what is
    // advanced before that bar is read.
    GameBase::MinorFight::controller::StepHandOut::multiple = 2;
    // The four heroes cover the cases of the ratio: 30 of 60 is half, 90 of 60 is held at full, 0
    // of 40 is empty, and a maximum of 0 must give an empty bar instead of a division by zero.
    auto& view = open({.lv = 3, .heroes = {{1, 101, 30, 60}, {2, 102, 90, 60}, {3, 103, 0, 40}, {4, 104, 5, 0}}});
    const double full = view.bloodOriginWidth();
    ASSERT_GT(full, 0);
    auto bar = [&](int32_t n, const char* name) {
        auto* found = tour::HeadlessTap::findNamed(view.card(n), name);
        // A bar that can't be found gives -1, so it never passes for the empty bars expected
        // below.
        return found ? found->width() : -1.0;
    };
    EXPECT_DOUBLE_EQ(bar(1, "_greenline"), full / 2);
    EXPECT_DOUBLE_EQ(bar(2, "_greenline"), full) << "more than the maximum shows full";
    EXPECT_DOUBLE_EQ(bar(3, "_greenline"), 0);
    EXPECT_DOUBLE_EQ(bar(4, "_greenline"), 0) << "no maximum: an empty bar";
    EXPECT_TRUE(view.card(3)->filter()) << "greyed at once";
    EXPECT_FALSE(view.card(1)->filter());
    // Four heroes came with the run, so the fifth card has none to show.
    EXPECT_FALSE(view.card(5)->visible());
    advance(0.25);
    EXPECT_NEAR(bar(1, "_bg"), full / 2, 1e-6) << "the trailing bar in 0.5 / speed seconds";

    auto* juggler = engine::core::Engine::juggler();
    auto* glow = view.element("_N_bitmapex_max");
    view.updateAnger(50, 50);
    EXPECT_EQ(text(view, "_N_label_anger"), "50/50");
    EXPECT_TRUE(glow->visible());
    EXPECT_TRUE(juggler->containsTweens(glow));
    advance(0.1);
    // The pulse is at 0.5 after 0.2 s and back at 1 after 0.4 s, counted from the first call. A
    // pulse restarted here would be only 0.1 s old at the next reading and miss 0.5.
    view.updateAnger(50, 50);  // a second refresh starts no second pulse
    advance(0.1);
    EXPECT_NEAR(glow->alpha(), 0.5, 1e-6);
    advance(0.2);
    EXPECT_NEAR(glow->alpha(), 1, 1e-6);
    EXPECT_NEAR(view.element("_N_bitmapex_bot_1")->width(), view.angerOriginWidth(), 1e-6);
    // Above the maximum the label shows the true number and isn't cut to 50.
    view.updateAnger(75, 50);
    EXPECT_EQ(text(view, "_N_label_anger"), "75/50");
    // One point below the maximum ends the pulse. The tween must leave the juggler and alpha
    // return to 1, or the next glow would start from a half-faded picture.
    view.updateAnger(49, 50);
    EXPECT_FALSE(glow->visible());
    EXPECT_EQ(glow->alpha(), 1);
    EXPECT_FALSE(juggler->containsTweens(glow));
    advance(0.2);
    // The bar moves to its new width over time and ends on a whole number: 49/50 of the full
    // width, rounded down.
    EXPECT_NEAR(view.element("_N_bitmapex_bot_1")->width(), std::floor(view.angerOriginWidth() * 49 / 50), 1e-6);
}

TEST_F(CaveGrid, TheStatusLineFollowsTheRun) {
    auto& view = open({.lv = 4, .carried = {BUFF}, .lives = 3});
    EXPECT_EQ(text(view, "_N_label_value_cs"), "4");
    EXPECT_EQ(text(view, "_N_label_value_sm"), "3");
    EXPECT_EQ(text(view, "_N_label_value_jb"), "0");
    EXPECT_EQ(text(view, "_N_label_buff1"), "Attack +10%");
    EXPECT_EQ(text(view, "_N_label_buff2"), "");
}

}  // namespace
}  // namespace cavetest

namespace cavetest {
namespace {

// The entry page, built on its own: its counters and its two buttons, the
// cave unlocked (no rule for feature 25) or locked (a level above the player's).
class CaveEntry : public CaveEnv {
protected:
    World world() const override {
        World w = CaveEnv::world();
        w.css = kCss;
        return w;
    }
    // Just the entry page's layout is put into the bundle. The grid itself isn't checked here: the
    // counter on SHOW_CAVE_VIEW shows that the page asked for it.
    void SetUp() override {
        CaveEnv::SetUp();
        if (!ready()) return;
        const std::string source = testsupport::sourceDir() + "/features/cave/sample/ui/";
        bundle.write(Config::ConfigManager::UI_FILE_PATH + std::string("cave/cave_enter.ui"),
                     uiFile(fileText(source + "cave/cave_enter.xml")));
        connect();
        ctrl = CaveCtrl::getInstance();
        mBus += GameDispatcher::addNotify(CaveInstance::SHOW_CAVE_VIEW, runtime::Listener([this] { ++opened; }));
    }
    void TearDown() override {
        mBus.clear();
        // The page is disposed while the controller and the environment still exist. It stays null
        // in a test that never called build().
        if (page) page->dispose();
        page.reset();
        ctrl.reset();
        CaveEnv::TearDown();
    }
    // Building is left to the test, so a run can be pushed, or the unlock rule written, before the
    // page exists. The fixture owns the page, and the reference is good until TearDown.
    Module::cave::view::CaveEnterView& build() {
        page = std::make_shared<Module::cave::view::CaveEnterView>();
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return page->built(); }));
        return *page;
    }
    std::shared_ptr<CaveCtrl> ctrl;
    std::shared_ptr<Module::cave::view::CaveEnterView> page;
    int opened = 0;
    runtime::Subscriptions mBus;
};

TEST_F(CaveEntry, CountersFollowTheRunAndTheButtonsAskFirst) {
    push(5200, run({.lv = 3}));
    auto& entry = build();
    // Nothing opens the page here, so the test activates it itself; from then on it follows each
    // 5200, as the second run shows.
    entry.onActive();
    auto text = [&](const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(entry.element(name));
        return field ? field->text() : "<none>";
    };
    EXPECT_EQ(text("_N_lbl_cs1"), "3");
    EXPECT_EQ(text("_N_lbl_cs2"), "4");
    EXPECT_EQ(text("_N_lbl_monster1"), "3");
    EXPECT_EQ(text("_N_lbl_monster2"), "9");
    EXPECT_EQ(text("_N_lbl_refresh_time"), "剩余重置次数:2");
    push(5200, run({.lv = 1}));
    EXPECT_EQ(text("_N_lbl_cs1"), "1") << "the page follows every change while active";

    tap(entry.element("_N_btn_refresh"));
    EXPECT_EQ(answerAlert("CANCEL"), "确定重置到第一层？ [确定] [取消]");
    EXPECT_TRUE(frames().empty());
    tap(entry.element("_N_btn_refresh"));
    answerAlert("OK");
    EXPECT_EQ(frames(), Frames{"5204:"});
    // Entering asks no question: one tap raises the event once, while the reset above needed an
    // OK.
    tap(entry.element("_N_btn_enter"));
    EXPECT_EQ(opened, 1);
}

class CaveEntryLocked : public CaveEntry {
protected:
    void SetUp() override {
        CaveEntry::SetUp();
        if (!ready()) return;
        // The rule asks for level 99 for feature 25, more than the test's player has. It is
        // written before the page is built and before the first checkOpen().
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys_open.xml",
                     R"(<root><item id="25" lv="99" dun="0" enopen_des="Locked. "/></root>)");
    }
};

TEST_F(CaveEntryLocked, BothButtonsOnlyShowTheLockTip) {
    auto& entry = build();
    // Makes sure the rule took effect. With an open cave the taps below would test the wrong
    // branch, so the test stops here.
    ASSERT_FALSE(
        GameBase::GameMain::Model::EntryMgr::getInstance()->checkOpen(Module::cave::view::CaveEnterView::CAVE_ENTRY));
    for (const char* button : {"_N_btn_refresh", "_N_btn_enter"}) {
        tap(entry.element(button));
        EXPECT_TRUE(::common::uiComponents::Alert::openAlerts().empty()) << button;
    }
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(frames().empty());
}

}  // namespace
}  // namespace cavetest

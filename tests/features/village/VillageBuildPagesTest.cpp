// The village's grid, building choice and combo pages over their sample
// layouts: the connector and hit-box rules as tables, the slot's three looks
// and its countdown at the edges, the highlight cycle under a frame driver,
// taps, long presses and drops, the choice's refusals and order, the combo
// catalogue's two modes, and the asking for a building the client's clock finds
// finished; every request checked byte for byte at the peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/core/Engine.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/display/MovieClip.h"
#include "display/text/TextField.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildComboItem.h"
#include "features/village/Module/village/view/VillageBuildComboList.h"
#include "features/village/Module/village/view/VillageBuildSelectItem.h"
#include "features/village/Module/village/view/VillageBuildSelectList.h"
#include "features/village/Module/village/view/VillageBuildSelectView.h"
#include "features/village/Module/village/view/VillageBuildView.h"
#include "features/village/Module/village/view/VillageBuildingEffect.h"
#include "features/village/Module/village/view/VillageBuildingItem.h"
#include "features/village/Module/village/view/VillageComboBItem.h"
#include "features/village/Module/village/view/VillageComboBList.h"
#include "features/village/Module/village/view/VillageComboSItem.h"
#include "features/village/Module/village/view/VillageComboSList.h"
#include "features/village/Module/village/view/VillageComboView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageBuildComboInfo.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "platform/runtime/net/SocketPump.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/AtfBytes.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/village/support/VillageEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace villagetest {
namespace {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::manager::TipsManager;
using engine::events::TouchPhase;
using Module::sysTips::tips::SaleTip;
using Module::sysTips::tips::WarnTip;
using Module::village::controller::VillageCtrl;
using Module::village::manager::VillageMgr;
using Module::village::view::VillageBuildingEffect;
using Module::village::view::VillageBuildingItem;
using Module::village::view::VillageBuildSelectItem;
using Module::village::view::VillageBuildSelectView;
using Module::village::view::VillageBuildView;
using Module::village::view::VillageComboBItem;
using Module::village::view::VillageComboSItem;
using Module::village::view::VillageComboView;
using Module::village::vo::VillageInstance;
namespace msg = Socket::villageCmd;

// The fixture shared by the whole file: it sets up a client against a scripted peer, the sample
// layouts in the bundle, and a record of three page events. A test usually fills the model with
// setBuildings, opens a page, empties frames() and bus(), then acts and reads both again. Emptying
// first matters, because opening a page can send requests and raise events of its own.
class VillagePages : public VillageEnv {
protected:
    // Starts from the base world and changes only what pages need: styles for the sample layouts,
    // the three layers put on stage, and the two tips the tests read back by name.
    World world() const override {
        World w = VillageEnv::world();
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.tips = {WarnTip::NAME, SaleTip::NAME};
        return w;
    }
    void SetUp() override {
        VillageEnv::SetUp();
        // When the base setup is not ready the rest is skipped, so ctrl and page stay null.
        // TearDown still works then, since resetting an empty pointer does nothing.
        if (!ready()) return;
        const std::string source = testsupport::sourceDir() + "/features/village/sample/ui/";
        // Each sample XML is packed into the .ui form and stored under the path prefix of the
        // configuration manager. A view that uses a further layout needs its name in this list, or
        // its skin has no file here to come from.
        for (const char* name :
             {"village/village_build_main", "village/village_building", "village/village_build_combo_item",
              "village/village_lv0", "village/village_lv0_list", "village/village_combo",
              "village/village_combo_listbig", "village/village_combo_listsmall", "village/village_main",
              "village/village_lvup", "village/village_lvup_list"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
        // Comes after the layouts are in the bundle, so nothing that starts with the connection or
        // the controller can look for a layout too early.
        connect();
        ctrl = VillageCtrl::getInstance();
        mBus.clear();
        // The listener copies the pointer to the event's name, not the loop variable, so each
        // subscription records its own type. The order in raised is the order in which the events
        // were raised.
        for (const char* type : {VillageInstance::VILLAGE_BUILDING_INFO_OPEN,
                                 VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_OPEN, VillageInstance::BUILD_INFO_CHANGE})
            mBus += GameDispatcher::addNotify(
                type, runtime::Listener([this, type](::common::Events::ParamEvent*) { raised.push_back(type); }));
    }
    // The subscriptions go first because their listeners hold this fixture's address. The page is
    // released before the controller, and both before the base takes the environment down.
    void TearDown() override {
        mBus.clear();
        page.reset();
        ctrl.reset();
        VillageEnv::TearDown();
    }
    // A skin arrives only after some turns of the event loop, and until then there are no children
    // to find by name. The helper returns void because ASSERT_TRUE needs that; a failed wait ends
    // this helper, not the test that called it.
    template <class View>
    static void built(View& view) {
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return view.skin() != nullptr; }));
    }
    // Makes a new grid page, puts it on stage and waits for its skin. The reference stays good
    // until the next grid() call or TearDown, since page holds the view.
    VillageBuildView& grid() {
        page = std::make_shared<VillageBuildView>();
        stage().addChild(page);
        built(*page);
        return *page;
    }
    static std::string text(engine::display::DisplayObject& view, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(&view, name));
        return field ? field->text() : "<none>";
    }
    // Reads the child's own flag, not that of its parents. A missing child counts as not shown, so
    // a check for false passes for an absent name as well.
    static bool shown(engine::display::DisplayObject& view, const char* name) {
        auto* child = tour::HeadlessTap::findNamed(&view, name);
        return child && child->visible();
    }
    static std::string style(engine::display::DisplayObject& view, const char* name) {
        auto* canvas = dynamic_cast<::common::uiComponents::Canvas*>(tour::HeadlessTap::findNamed(&view, name));
        return canvas ? canvas->currentStyle().name : "<none>";
    }
    // Gives the empty string when the tip on show is of another kind or there is none, which lets
    // the case tables write "no warning" as "".
    static std::string warning() {
        const auto& tip = TipsManager::showing();
        return tip.kind == WarnTip::NAME ? tip.content.toString() : "";
    }
    // One finger on a slot: each phase moves it to a stage point, as the touch processor would.
    struct Finger {
        // The same Touch object serves every phase, so BEGAN, MOVED and ENDED are seen as one
        // finger with id 1 and not as three separate touches.
        std::shared_ptr<engine::events::Touch> touch = std::make_shared<engine::events::Touch>(1);
        void send(engine::display::DisplayObject* target, const char* phase, double x, double y) {
            touch->setTarget(target);
            touch->setPhase(phase);
            touch->setGlobalX(x);
            touch->setGlobalY(y);
            engine::events::TouchEvent event(
                engine::events::TouchEvent::TOUCH,
                std::make_shared<engine::events::TouchList>(engine::events::TouchList{touch}));
            // The event goes straight to the given target without a hit test. The coordinates
            // matter only to the code that reads them from the touch, and the target stays the
            // slot even when the finger has moved off it.
            target->dispatchEvent(event);
        }
    };
    // The 100 ms ticks of a press run on the clock.
    void wait(double ms) {
        // The clock moves by half a tick at a time and the loop runs after each step, so ticks
        // fall due one by one and not in a single jump. The time is rounded up to whole steps:
        // wait(150) makes three, wait(120) would too.
        for (double t = 0; t < ms; t += 50) {
            session.clock().advance(50);
            runtime::EventLoop::instance().runPending();
        }
    }
    // Runs 8 x 0.05 = 0.4 s of engine time in small steps, so that movements driven by the engine
    // can finish before the next touch or check.
    void slides() {
        for (int i = 0; i < 8; ++i) engine().advanceTime(0.05);
    }
    // Hands over the recorded events and leaves the record empty, so each call tells only what was
    // raised since the last one. Called as a bare statement it just discards them.
    std::vector<std::string> bus() { return std::exchange(raised, {}); }

    std::shared_ptr<VillageCtrl> ctrl;
    std::shared_ptr<VillageBuildView> page;
    std::vector<std::string> raised;

private:
    runtime::Subscriptions mBus;
};

// ---- rules

TEST_F(VillagePages, ConnectorsJoinOnlyNeighboursOfTheGrid) {
    // A connector's key is the sum of the two positions it joins: 1 + 2 = 3 in a row, 3 + 6 = 9 in
    // a column. The sum alone is not unique, as 4 + 5 is 9 too, so the direction is part of the
    // answer. With three positions to a row, 3 and 4 follow each other in number but stand in
    // different rows. 0 and 15 lie outside the grid of 1 to 12.
    constexpr int32_t ROW = VillageBuildingEffect::ROW, COL = VillageBuildingEffect::COLUMN;
    const struct {
        int32_t a, b;
        std::optional<std::pair<int32_t, int32_t>> joined;
    } cases[] = {
        {1, 2, {{ROW, 3}}},   {2, 1, {{ROW, 3}}},     {11, 12, {{ROW, 23}}}, {4, 5, {{ROW, 9}}},
        {3, 6, {{COL, 9}}},   {9, 12, {{COL, 21}}},   {1, 4, {{COL, 5}}},    {3, 4, std::nullopt},
        {6, 7, std::nullopt}, {9, 10, std::nullopt},  {1, 12, std::nullopt}, {1, 3, std::nullopt},
        {0, 1, std::nullopt}, {12, 15, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(VillageBuildView::connectorOf(c.a, c.b), c.joined) << c.a << "+" << c.b;
}

TEST_F(VillagePages, ASlotIsUnderTheCopyWhenItsCentreIsStrictlyInside) {
    // A slot 100 x 60 whose centre is (x + 50, y + 30); the copy's corner at (0, 0).
    const struct {
        double cx, cy;
        bool under;
    } cases[] = {{8, 100, false},   {8.5, 100, true},  {207.5, 100, true}, {208, 100, false},
                 {100, 8, false},   {100, 8.5, true},  {100, 208, false},  {100, 207.5, true},
                 {-50, 100, false}, {100, 300, false}, {9, 9, true},       {207, 207, true}};
    // The table gives centres, so half the slot's size is taken off to get its corner: centre 8.5
    // means x = -41.5. The edges at 8 and 208 on both axes are themselves outside, which the pairs
    // 8 / 8.5 and 207.5 / 208 pin down.
    for (const auto& c : cases)
        EXPECT_EQ(VillageBuildView::underCopy(0, 0, c.cx - 50, c.cy - 30, 100, 60), c.under) << c.cx << "," << c.cy;
}

TEST_F(VillagePages, ProgressIsCountedInMillisecondsOfSixtyFourBits) {
    constexpr int32_t T = 2'000'000'000;  // seconds whose milliseconds need 64 bits
    const struct {
        double nowMs;
        int32_t start, finish;
        double progress;
        bool finished;
    } cases[] = {
        {(T + 50.0) * 1000, T, T + 100, 0.5, false},
        {(T + 100.0) * 1000, T, T + 100, 1, true},
        {(T + 99.999) * 1000, T, T + 100, 0.99999, false},
        {(T - 10.0) * 1000, T, T + 100, 0, false},
        {(T - 10.0) * 1000, T, T, 1, false},  // no length: a full bar
        {(T + 1.0) * 1000, T, T, 1, true},
    };
    // A full bar and a finished work are separate questions. With start equal to finish the
    // progress is 1 even ten seconds before the end, while finished still says no. A clock before
    // the start gives 0 and not a negative bar.
    for (const auto& c : cases) {
        EXPECT_NEAR(VillageBuildingItem::progress(c.nowMs, c.start, c.finish), c.progress, 1e-9) << c.nowMs;
        EXPECT_EQ(VillageBuildingItem::finished(c.nowMs, c.finish), c.finished) << c.nowMs;
    }
}

TEST_F(VillagePages, TheChoiceListsOpenKindsFirstThenByType) {
    // The two farms have different levels, yet both count towards the limit of the one farm kind,
    // which is what fills it.
    setBuildings({{1, HALL1, 1}, {2, FARM1, 2}, {3, FARM2, 3}});
    auto kinds = model().getFirstBuilds();
    // The comparison gives a signed number, and only a negative one means "before". Turning it
    // into a bool with < 0 gives the sort the strict order it needs.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return VillageBuildSelectView::sortBuilding(*a, *b) < 0; });
    std::vector<int32_t> order;
    for (const auto& k : kinds) order.push_back(k->id);
    // The mill is open (0 of 1); the hall (no limit) and the farms (2 of 2) are full.
    EXPECT_EQ(order, (std::vector<int32_t>{MILL1, HALL1, FARM1}));
    // A row compared with itself gives 1, so the < 0 test above is false for equal items, as a
    // sort's comparison must be. Code that waits for 0 to mean "equal" would never see it.
    const auto& hall = *model().getBuildCfg(HALL1);
    EXPECT_EQ(VillageBuildSelectView::sortBuilding(hall, hall), 1) << "never 0";
}

// ---- the slot

TEST_F(VillagePages, TheSlotShowsItsThreeLooksAndCountsDownToTheEdge) {
    // 61 seconds are left, which gives the text of one minute and one second. The start is then
    // set 61 seconds back, so 61 of 122 seconds have passed and the bar stands at one half.
    const int32_t finish = NOW + 61;
    setBuildings({{1, FARM1, 1}, {2, FARM1, 2, 0, finish}, {3, FARM2, 3, 1, NOW + 3600}, {4, 999, 4}});
    model().getBuilding(2)->f_start_time = NOW - 61;
    auto& view = grid();
    // Drops whatever the opening sent, so that the empty and the exact lists checked later speak
    // of the countdown alone.
    frames();
    struct Look {
        int32_t pos;
        bool add, bar, speed;
        std::string name, time, barStyle;
    };
    const std::vector<Look> looks = {
        {1, false, false, false, "FarmI Lv.1", "", ""},
        {2, false, true, true, "FarmI Lv.1", "1分1秒", "Canvas12"},
        {3, false, true, true, "FarmII Lv.2", "1小时", "Canvas11"},
        {4, true, false, false, "", "", ""},  // no configuration row: an empty position
        {5, true, false, false, "", "", ""},
    };
    for (const auto& l : looks) {
        auto& slot = *view.slot(l.pos);
        SCOPED_TRACE("position " + std::to_string(l.pos));
        // The add button and the picture exclude each other, so one flag decides both. Position 4
        // holds a record whose kind 999 has no configuration, and it must look just like position
        // 5, which holds nothing.
        EXPECT_EQ(shown(slot, "_N_btn_add"), l.add);
        EXPECT_EQ(shown(slot, "_pic"), !l.add);
        EXPECT_EQ(shown(slot, "_bar"), l.bar);
        EXPECT_EQ(shown(slot, "_N_btn_speedbg"), l.speed);
        EXPECT_EQ(text(slot, "_name"), l.name);
        EXPECT_EQ(text(slot, "_des"), l.time);
        if (l.bar) {
            EXPECT_EQ(style(slot, "_bar"), l.barStyle);
        }
    }
    // The bar is looked up once and the pointer is used after later refreshes too, which relies on
    // a refresh changing the bar in place.
    auto* bar = tour::HeadlessTap::findNamed(view.slot(2), "_bar");
    EXPECT_NEAR(bar->scaleX(), 0.5, 1e-9);

    // Half a second before the end the remaining time is cut to 0 seconds, but the work is not
    // over: 121.5 of 122 seconds is less than a full bar, and no request may go out yet.
    setNow(finish - 0.5);
    view.updateInfo();
    EXPECT_EQ(text(*view.slot(2), "_des"), "0秒");
    EXPECT_LT(bar->scaleX(), 1);
    EXPECT_TRUE(frames().empty());

    // At the exact end one refresh does everything: it fills the bar, clears the finish time, sets
    // the state to 1 and sends the three requests. The bar is still there after this refresh and
    // goes with the next.
    setNow(finish);
    view.updateInfo();
    EXPECT_EQ(bar->scaleX(), 1);
    EXPECT_EQ(model().getBuilding(2)->g_finish_time, 0);
    EXPECT_EQ(model().getBuilding(2)->d_state->value, 1);
    EXPECT_EQ(frames(), (std::vector<std::string>{"5020:", "5027:", "5028:"})) << "asked once";
    // The finish time is 0 by now, so this refresh has no work to find finished and must not ask
    // again.
    view.updateInfo();
    EXPECT_FALSE(shown(*view.slot(2), "_bar")) << "standing now";
    EXPECT_TRUE(frames().empty());
}

// The grid refreshes every second: a slot takes its picture from the store
// once, not once more per refresh, so the picture goes when the page goes.
TEST_F(VillagePages, RefreshesTakeASlotsPictureOnce) {
    const std::string icon = std::string(VillageBuildingItem::ICON_PATH) + "0.png";
    // A real encoded picture, so that the slots go through the true loading and decoding path and
    // the store has something to count references to.
    const std::vector<uint8_t> png = runtime::ImageCodec::encodePng(runtime::BitmapData(8, 8, true, 0xFF336699));
    bundle.write(icon, std::string(png.begin(), png.end()));
    setBuildings({{1, FARM1, 1}, {2, FARM2, 2}});
    auto& view = grid();
    auto* store = GameBase::AssetsMgr::GAssetsMgr::getInstance().get();
    // The count is only meaningful once both slots have their pictures, since a load still under
    // way could change it later. Both the clock and the loop are moved on each turn to let the
    // loads finish.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        session.clock().advance(34);
        runtime::EventLoop::instance().runPending();
        return view.slot(1)->settled() && view.slot(2)->settled();
    }));
    const int32_t held = store->getRerenceCount(icon);
    // Without this check the test would also pass with no picture loaded at all, because 0
    // references stay 0 over any number of refreshes.
    EXPECT_GE(held, 1);
    for (int second = 0; second < 10; ++second) view.updateInfo();
    EXPECT_EQ(store->getRerenceCount(icon), held);
    EXPECT_TRUE(shown(*view.slot(1), "_pic"));
}

TEST_F(VillagePages, TheSpeedUpAsksFirstAndOnlyItsOkSends) {
    setBuildings({{7, FARM2, 1, 1, NOW + 600}, {8, FARM1, 2}});
    auto& view = grid();
    frames();
    auto* speed = tour::HeadlessTap::findNamed(view.slot(1), "_N_btn_speedbg");
    // Cancel is answered first. Anything it sent would show up in the empty check of the second
    // round, and OK is then the only source of the single frame expected after the loop.
    for (const char* answer : {SaleTip::CANCEL_BUTTON, SaleTip::OK_BUTTON}) {
        TipsManager::hide();
        tap(speed);
        const auto& tip = TipsManager::showing();
        ASSERT_EQ(tip.kind, SaleTip::NAME);
        EXPECT_EQ(tip.content.get("type").toInt(), SaleTip::DIAMOND);
        // The price depends on the time left. The clock stands still here, so asking the model
        // again for the same finish time must give the amount the tip was opened with.
        EXPECT_EQ(tip.content.get("money").toInt(), model().calSpeedCost(NOW + 600));
        EXPECT_TRUE(frames().empty());
        (*tip.content.get("callBack").unbox<SaleTip::CallBack>())(answer);
    }
    // The building's id 7 travels as four bytes with the highest first, the same form the move
    // request uses.
    EXPECT_EQ(frames(), std::vector<std::string>{"5025:0 0 0 7"});
    EXPECT_TRUE(bus().empty()) << "the button's touches never reach the grid";
    // A finished work offers nothing.
    TipsManager::hide();
    // The old tip was hidden first, otherwise the check below would see the one left from the
    // loop. The finish time is cleared in the model without a refresh, so the tap itself has to
    // look at the current record.
    model().getBuilding(7)->g_finish_time = 0;
    tap(speed);
    EXPECT_NE(TipsManager::showing().kind, SaleTip::NAME);
}

// ---- the grid page

TEST_F(VillagePages, TheIdleSquadLineCountsFreeSquads) {
    // One building is under way and takes one squad. Of two squads one is free, giving 1/2 in
    // green; of one squad none is free, giving 0/1 in red. The third run appears only in the case
    // where a further VIP level brings another squad.
    const struct {
        int32_t squads, nextLv, nextSquads;
        std::vector<std::pair<std::string, uint32_t>> runs;
    } cases[] = {
        {2, 0, 0, {{"当前空闲小队", 0xFFFFFF}, {"1/2", 0x00FF00}}},
        {1, 4, 2, {{"当前空闲小队", 0xFFFFFF}, {"0/1", 0xFF0000}, {",VIP4开启第2支建筑小队", 0xFFFFFF}}},
    };
    setBuildings({{1, FARM1, 1, 0, NOW + 60}});
    auto& view = grid();
    for (const auto& c : cases) {
        model()._curCanBuild = c.squads;
        model()._nextLv = c.nextLv;
        model()._nextCanBuild = c.nextSquads;
        view.updateInfo();
        std::vector<std::pair<std::string, uint32_t>> got;
        for (int32_t i = 0; i < view.idleLine()->numChildren(); ++i)
            if (auto* run = dynamic_cast<engine::text::TextField*>(view.idleLine()->getChildAt(i)))
                got.emplace_back(run->text(), run->color());
        EXPECT_EQ(got, c.runs);
        // The line is centred on a width of 640. Its own width changes with the runs, so the
        // position has to be worked out again whenever the counts change.
        EXPECT_NEAR(view.idleLine()->x(), (640 - view.idleLine()->_width) / 2, 1e-9);
        // The refresh of every second with the same counts lays nothing out again.
        const engine::display::DisplayObject* first = view.idleLine()->getChildAt(0);
        // The first child is compared by address: a line laid out again would have new children,
        // even if the text looked the same.
        view.updateInfo();
        EXPECT_EQ(view.idleLine()->getChildAt(0), first);
    }
}

TEST_F(VillagePages, CombosGlowTogetherThenEachAloneAndAStripTapHoldsOne) {
    // Farms at 2 and 4 beside the mill at 5: two combos in force.
    setBuildings({{1, FARM1, 2}, {2, FARM1, 4}, {3, MILL1, 5}});
    auto& view = grid();
    const auto& combos = model()._curCombos;
    // An ASSERT and not an EXPECT, because combos[0] and combos[1] are read below.
    ASSERT_EQ(combos.size(), 2u);
    // Collects the lit positions in rising order, so the result can be compared with a plain
    // sorted list.
    auto glowing = [&] {
        std::vector<int32_t> out;
        for (int32_t p = 1; p <= 12; ++p)
            if (view.slot(p)->effectPlaying()) out.push_back(p);
        return out;
    };
    // The order of the two positions inside a combo is not part of what is tested, so they are
    // sorted to match what glowing() returns.
    auto positions = [](const auto& c) {
        std::vector<int32_t> out = {c->pos_1, c->pos_2};
        std::sort(out.begin(), out.end());
        return out;
    };
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) view.updateFrame();
    };
    // The mill at 5 joins the farm at 2 through column key 2 + 5 = 7, and the farm at 4 through
    // row key 4 + 5 = 9. Column key 9 belongs to 3 and 6 and must stay still although the number
    // is the same.
    EXPECT_TRUE(view.connector(VillageBuildingEffect::COLUMN, 7)->playing());
    EXPECT_TRUE(view.connector(VillageBuildingEffect::ROW, 9)->playing());
    EXPECT_FALSE(view.connector(VillageBuildingEffect::COLUMN, 9)->playing()) << "3 and 6 are not joined";

    // Index 1 is the last of the two combos, and the step after the last one goes to -1, which
    // means all of them together.
    model()._showComboIndex = 1;  // the next step shows all
    // A stage lasts 91 calls of updateFrame: the change comes on the 91st, which is why 90 more
    // calls leave the picture as it is and one more moves it on. The cycle is all, combo 0, combo
    // 1, and all again.
    run(91);
    EXPECT_EQ(model()._showComboIndex, -1);
    EXPECT_EQ(glowing(), (std::vector<int32_t>{2, 4, 5}));
    run(90);
    EXPECT_EQ(glowing(), (std::vector<int32_t>{2, 4, 5})) << "for 91 frames";
    run(1);
    EXPECT_EQ(glowing(), positions(combos[0]));
    run(91);
    EXPECT_EQ(glowing(), positions(combos[1]));
    run(91);
    EXPECT_EQ(model()._showComboIndex, -1);

    // Choosing a combo from the strip lights it at once, without waiting for the cycle, and holds
    // it for longer than a normal stage: 120 frames pass unchanged and the next one returns to
    // all.
    view.clickCard(combos[1]);
    EXPECT_EQ(glowing(), positions(combos[1]));
    // The strip's cells follow: only the held combo's is highlighted.
    auto cellBuilt = [&](int32_t i) {
        // A cell may exist before its skin does, and its style can be read only from the skin, so
        // both are waited for.
        auto* cell = dynamic_cast<Module::village::view::VillageBuildComboItem*>(view.strip()->getCellAt(i).get());
        return cell && cell->skin();
    };
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(1.0 / 30);
        return cellBuilt(0) && cellBuilt(1);
    }));
    // Canvas109 is the highlighted background and Canvas9 the plain one. The second entry is the
    // highlighted one because combos[1] is held.
    std::vector<std::string> strip;
    for (int32_t i = 0; i < 2; ++i)
        if (auto cell = view.strip()->getCellAt(i)) strip.push_back(style(*cell, "_N_btn_bg"));
    EXPECT_EQ(strip, (std::vector<std::string>{"Canvas9", "Canvas109"}));
    run(120);
    EXPECT_EQ(model()._showComboIndex, 1) << "held 120 frames";
    run(1);
    EXPECT_EQ(model()._showComboIndex, -1) << "then the cycle goes on";
}

// The highlight moves from all combos to one: a slot lit in both keeps its loop
// clip, started again from its first frame, rather than a new clip per cycle.
TEST_F(VillagePages, ASlotLitAgainKeepsItsLoopClip) {
    const auto atf = testsupport::atfBytes(5, 5, 1);
    bundle.write(VillageBuildingItem::CIRCLE_EFFECT, std::string(atf->data().begin(), atf->data().end()));
    std::string xml = VillageBuildingItem::CIRCLE_EFFECT;
    // The atlas description lies beside the texture under the same name, so only the last three
    // letters of the path are replaced. Its two frames let a clip move off its first frame, which
    // the restart check below depends on.
    bundle.write(xml.replace(xml.size() - 3, 3, "xml"),
                 "<TextureAtlas><SubTexture name='f_00' x='0' y='0' width='16' height='16'/>"
                 "<SubTexture name='f_01' x='16' y='0' width='16' height='16'/></TextureAtlas>");
    setBuildings({{1, FARM1, 2}, {2, FARM1, 4}, {3, MILL1, 5}});
    auto& view = grid();
    const auto& combos = model()._curCombos;
    ASSERT_EQ(combos.size(), 2u);
    model()._showComboIndex = 1;  // the next step shows all
    // Finds the loop clip through the slot's children, and gives null both when there is no movie
    // yet and when the movie has not loaded its clip.
    auto clipOf = [&](int32_t pos) -> std::shared_ptr<engine::display::MovieClip> {
        for (int32_t i = 0; i < view.slot(pos)->skin()->numChildren(); ++i)
            if (auto* movie = dynamic_cast<::common::Display::EffectMovie*>(view.slot(pos)->skin()->getChildAt(i)))
                return movie->clip();
        return nullptr;
    };
    for (int i = 0; i < 91; ++i) view.updateFrame();
    // Only the clock and the loop run here, not updateFrame, so the highlight stays on "all" while
    // the clip loads, however many turns that takes.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        session.clock().advance(34);
        runtime::EventLoop::instance().runPending();
        return clipOf(5) != nullptr;
    }));
    ASSERT_EQ(model()._showComboIndex, -1);
    // Held, so a new clip could not take the address of the old one.
    const std::shared_ptr<engine::display::MovieClip> before = clipOf(5);
    // Lets the clip play on, so that frame 0 after the next step shows a restart and not a clip
    // that never moved.
    engine().advanceTime(0.1);
    for (int i = 0; i < 91; ++i) view.updateFrame();  // one combo alone now
    // The step went from all combos to the first one. Whichever of the two comes first, the mill
    // at 5 belongs to it, so its slot is lit before and after.
    ASSERT_EQ(model()._showComboIndex, 0);  // the mill is in both combos
    EXPECT_EQ(clipOf(5), before);
    EXPECT_EQ(before->currentFrame(), 0);
    EXPECT_TRUE(view.slot(5)->effectPlaying());
}

// A slot whose highlight ends keeps its loop clip hidden; lit again, it shows
// that clip from its first frame instead of making a new one.
TEST_F(VillagePages, ASlotLitAfterAPauseShowsItsFormerClip) {
    const auto atf = testsupport::atfBytes(5, 5, 1);
    bundle.write(VillageBuildingItem::CIRCLE_EFFECT, std::string(atf->data().begin(), atf->data().end()));
    std::string xml = VillageBuildingItem::CIRCLE_EFFECT;
    bundle.write(xml.replace(xml.size() - 3, 3, "xml"),
                 "<TextureAtlas><SubTexture name='f_00' x='0' y='0' width='16' height='16'/>"
                 "<SubTexture name='f_01' x='16' y='0' width='16' height='16'/></TextureAtlas>");
    setBuildings({{1, FARM1, 2}, {2, FARM1, 4}, {3, MILL1, 5}});
    auto& view = grid();
    ASSERT_EQ(model()._curCombos.size(), 2u);
    model()._showComboIndex = 1;  // the next step shows all
    // Returns the movie itself rather than its clip, since this test also checks its visibility
    // and its place among the slot's children.
    auto movieOf = [&](int32_t pos) -> ::common::Display::EffectMovie* {
        for (int32_t i = 0; i < view.slot(pos)->skin()->numChildren(); ++i)
            if (auto* movie = dynamic_cast<::common::Display::EffectMovie*>(view.slot(pos)->skin()->getChildAt(i)))
                return movie;
        return nullptr;
    };
    auto step = [&] {
        for (int i = 0; i < 91; ++i) view.updateFrame();
    };
    step();
    // Both farms need a loaded clip here, because which of them goes dark first depends on the
    // order of the combos, which this test leaves open.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        session.clock().advance(34);
        runtime::EventLoop::instance().runPending();
        return movieOf(2) && movieOf(2)->clip() && movieOf(4) && movieOf(4)->clip();
    }));
    ASSERT_EQ(model()._showComboIndex, -1);
    step();  // the first combo alone: one farm goes dark
    // The first combo holds the mill and one farm. Whichever farm still glows, the other one is
    // the dark slot to follow.
    const int32_t dark = view.slot(2)->effectPlaying() ? 4 : 2;
    ASSERT_FALSE(view.slot(dark)->effectPlaying());
    auto* hidden = movieOf(dark);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->visible());
    // Held, so a new clip could not take the address of the old one.
    const std::shared_ptr<engine::display::MovieClip> before = hidden->clip();
    engine().advanceTime(0.1);
    step();  // the second combo: the dark farm glows again
    ASSERT_EQ(model()._showComboIndex, 1);
    EXPECT_TRUE(view.slot(dark)->effectPlaying());
    ASSERT_EQ(movieOf(dark), hidden);
    EXPECT_TRUE(hidden->visible());
    EXPECT_EQ(hidden->clip(), before);
    EXPECT_EQ(before->currentFrame(), 0);
    // The last child is drawn on top, so the clip shown again must end up above the rest of the
    // slot and not stay below what was added meanwhile.
    EXPECT_EQ(view.slot(dark)->skin()->getChildIndex(hidden), view.slot(dark)->skin()->numChildren() - 1);
}

TEST_F(VillagePages, WithoutCombosTheIndexStaysAllAndNothingGlows) {
    // Positions 1 and 3 share a row but are not neighbours, so a farm and a mill there make no
    // combo.
    setBuildings({{1, FARM1, 1}, {2, MILL1, 3}});
    auto& view = grid();
    // Three full stages' worth of frames, enough for a cycle to have moved the index if it
    // advanced without combos.
    for (int i = 0; i < 3 * 91; ++i) view.updateFrame();
    EXPECT_EQ(model()._showComboIndex, -1);
    for (int32_t p = 1; p <= 12; ++p) EXPECT_FALSE(view.slot(p)->effectPlaying()) << p;
    // A pair that stands at the ends of two rows finds no connector.
    auto across = std::make_shared<Module::village::vo::VillageBuildComboInfo>();
    across->pos_1 = 3;
    across->pos_2 = 4;
    // The pair 3 and 4 is passed straight to the page, past the model that would not build it.
    // connectorOf has no answer for it, and the page must then light no connector at all rather
    // than a wrong one.
    view.showEffect(across);
    for (int32_t key : VillageBuildView::ROW_KEYS)
        EXPECT_FALSE(view.connector(VillageBuildingEffect::ROW, key)->playing()) << key;
    for (int32_t key : VillageBuildView::COLUMN_KEYS)
        EXPECT_FALSE(view.connector(VillageBuildingEffect::COLUMN, key)->playing()) << key;
}

// A building demolished or moved out of its combo loses its glow at the refresh that follows the
// change, not up to 91 frames later; the others of a combo still in force keep theirs.
TEST_F(VillagePages, AChangeThatEndsACombosDarkensItsPositionsAtOnce) {
    setBuildings({{1, FARM1, 2}, {2, FARM1, 4}, {3, MILL1, 5}});
    auto& view = grid();
    ASSERT_EQ(model()._curCombos.size(), 2u);
    // Puts the cycle on "all" first, so that both farms glow before one of them is taken away.
    model()._showComboIndex = 1;  // the next step shows all
    for (int i = 0; i < 91; ++i) view.updateFrame();
    ASSERT_TRUE(view.slot(2)->effectPlaying());
    ASSERT_TRUE(view.slot(4)->effectPlaying());
    msg::SCMD5021 gone;  // the farm at 4 is demolished
    // Building 2 is the farm at position 4. The combo of 4 and 5 ends with it, while that of 2 and
    // 5 remains, so the mill must stay lit although one of its two combos is gone.
    gone.a_list.front()->a_id = 2;
    model().deleteBuildInfo(gone);
    ASSERT_EQ(model()._curCombos.size(), 1u);
    // No updateFrame is called from here on, so the dark slot can only come from the refresh
    // itself and not from the cycle's next step.
    view.updateInfo();
    view.updateEffect();
    EXPECT_FALSE(view.slot(4)->effectPlaying());
    EXPECT_TRUE(view.slot(2)->effectPlaying());
    EXPECT_TRUE(view.slot(5)->effectPlaying());
}

// ---- touches

TEST_F(VillagePages, ATapOpensTheBuildingOrTheChoice) {
    setBuildings({{7, FARM1, 2}});
    auto& view = grid();
    bus();
    const struct {
        int32_t pos;
        const char* event;
    } cases[] = {{2, VillageInstance::VILLAGE_BUILDING_INFO_OPEN},
                 {6, VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_OPEN}};
    for (const auto& c : cases) {
        auto* slot = view.slot(c.pos);
        Finger finger;
        finger.send(slot, TouchPhase::BEGAN, slot->x() + 50, slot->y() + 50);
        // 150 ms is shorter than the press that lifts a building, so letting go now counts as a
        // tap.
        wait(150);
        finger.send(slot, TouchPhase::ENDED, slot->x() + 50, slot->y() + 50);
        EXPECT_EQ(bus(), std::vector<std::string>{c.event}) << c.pos;
    }
    // The tap on the building stores its id for the information page, and the tap on the empty
    // slot stores the position where a new building would go. Neither asks the server for
    // anything.
    EXPECT_EQ(model()._curBuilding, 7);
    EXPECT_EQ(model()._curPos, 6);
    EXPECT_TRUE(frames().empty());
}

TEST_F(VillagePages, ALongPressLiftsTheBuildingAndADropMovesIt) {
    setBuildings({{7, FARM1, 2}, {8, MILL1, 5}});
    auto& view = grid();
    bus();
    frames();
    // A free slot, a drop outside and the building's own place. Only the drop outside sends
    // nothing; dropping it back on position 2 still sends the move. The frame holds the id in four
    // bytes, then the target position.
    const struct {
        int32_t to;  // 0: dropped outside every slot
        std::vector<std::string> frames;
    } cases[] = {{9, {"5026:0 0 0 7 9"}}, {0, {}}, {2, {"5026:0 0 0 7 2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("to " + std::to_string(c.to));
        // Every round starts from the same positions, so one round's drop cannot change where the
        // next one begins.
        setBuildings({{7, FARM1, 2}, {8, MILL1, 5}});
        view.updateInfo();
        auto* from = view.slot(2);
        const double x0 = from->x() + 50, y0 = from->y() + 50;
        Finger finger;
        finger.send(from, TouchPhase::BEGAN, x0, y0);
        wait(150);
        EXPECT_FALSE(view.copyItem()->visible()) << "two ticks";
        wait(50);
        EXPECT_TRUE(view.copyItem()->visible()) << "lifted at the third tick";
        // Lifting alone is followed by a frame step, as the shaking of the grid is driven from
        // updateFrame.
        view.updateFrame();
        EXPECT_TRUE(view.isShaking());
        // For a real target the finger travels by the distance between the two slots, so the copy
        // lands right over it. For 0 it goes 600 to the left, away from the grid.
        const double dx = c.to ? view.slot(c.to)->x() - from->x() : -600;
        const double dy = c.to ? view.slot(c.to)->y() - from->y() : 0;
        // The path is made in two moves, halfway and then the end, so the drop is judged by the
        // last position and not by a slot passed on the way.
        finger.send(from, TouchPhase::MOVED, x0 + dx / 2, y0 + dy / 2);
        finger.send(from, TouchPhase::MOVED, x0 + dx, y0 + dy);
        slides();
        finger.send(from, TouchPhase::ENDED, x0 + dx, y0 + dy);
        slides();
        EXPECT_EQ(frames(), c.frames);
        const auto events = bus();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), VillageInstance::BUILD_INFO_CHANGE) << "the grid redraws";
        EXPECT_FALSE(view.copyItem()->visible());
        for (int32_t p = 1; p <= 12; ++p) EXPECT_TRUE(view.slot(p)->visible()) << p;
        // The rotation is looked at after one more frame step, because the shake is driven by
        // frames and its end shows there.
        view.updateFrame();
        EXPECT_EQ(view.slot(1)->rotation(), 0) << "the shake has ended";
    }
    EXPECT_EQ(model().getBuilding(7)->c_pos->value, 2) << "dropped on its own place";
}

TEST_F(VillagePages, NoRefreshTakesEffectWhileAFingerIsDown) {
    setBuildings({{7, FARM1, 2}});
    auto& view = grid();
    Finger finger;
    auto* slot = view.slot(2);
    finger.send(slot, TouchPhase::BEGAN, slot->x() + 50, slot->y() + 50);
    // The model changes during the press: the farm at 2 is replaced by a mill at 6. A redraw now
    // would alter the slot under the finger, so the refresh leaves the grid as it was until the
    // finger is up.
    setBuildings({{9, MILL1, 6}});
    view.updateInfo();
    EXPECT_FALSE(shown(*view.slot(6), "_pic"));
    finger.send(slot, TouchPhase::ENDED, slot->x() + 50, slot->y() + 50);
    view.updateInfo();
    EXPECT_TRUE(shown(*view.slot(6), "_pic"));
}

// ---- the building choice

TEST_F(VillagePages, TheChoiceRefusesWithAWarningOrBuildsAndCloses) {
    auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    // The place for the new building, chosen beforehand as a tap on an empty slot would do. It is
    // the 3 at the start of the expected build request.
    model()._curPos = 3;
    raise(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_OPEN);
    auto window = ctrl->selectBuildView();
    ASSERT_TRUE(window);
    built(*window);
    raise("");
    ASSERT_TRUE(window->isPop());
    frames();
    // Each case clears the obstacle of the one before and meets the next: one wood short of 850,
    // then the limit of two farms, then the only squad at work. In the last case a second squad is
    // free and everything passes.
    const struct {
        int32_t wood, squads;
        std::vector<Building> buildings;
        int32_t kind;
        std::string warning;
        std::vector<std::string> frames;
    } cases[] = {
        {849, 5, {}, FARM1, "木材不足", {}},
        {850, 5, {{1, FARM1, 1}, {2, FARM1, 2}}, FARM1, "该类建筑数量已达上限", {}},
        {850, 1, {{1, MILL1, 1, 0, NOW + 60}}, FARM1, "没有空闲的建筑小队", {}},
        {850, 2, {{1, MILL1, 1, 0, NOW + 60}}, FARM1, "", {"5022:3 0 21"}},  // exactly the wood needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        economy.build_wood = c.wood;
        model()._curCanBuild = c.squads;
        // Clears the model before the case's buildings are set, so farms from the limit case do
        // not count in the later ones.
        model().dispose();
        setBuildings(c.buildings);
        TipsManager::hide();
        // An accepted choice closes the window, so each case opens it again; otherwise the check
        // at the end would not tell which case closed it.
        window->setIsPop(true);
        raise("");
        auto row = std::make_shared<VillageBuildSelectItem>(model().getBuildCfg(c.kind));
        built(*row);
        // The label lies in the same row as the button. The tap shows that only the button
        // chooses, and the empty frames prove it before the real tap is made.
        tap(tour::HeadlessTap::findNamed(row.get(), "_N_label_name"));
        EXPECT_TRUE(frames().empty()) << "a tap beside the button does nothing";
        tap(tour::HeadlessTap::findNamed(row.get(), "_N_btn_choose"));
        EXPECT_EQ(warning(), c.warning);
        EXPECT_EQ(frames(), c.frames);
        // The window closes exactly when a request went out; with a warning it stays open for
        // another choice.
        EXPECT_EQ(window->isPop(), c.frames.empty());
    }
}

TEST_F(VillagePages, TheChoiceShowsTheHeaderAndTheKindsInOrder) {
    Module::Economy::EconomyManager::getInstance().economy().build_wood = 1234;
    setBuildings({{1, HALL2, 1}, {2, FARM1, 2}, {3, FARM1, 3}});
    raise(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_OPEN);
    auto window = ctrl->selectBuildView();
    built(*window);
    raise("");
    EXPECT_EQ(text(*window, "_N_label_info2"), "1234");
    EXPECT_EQ(text(*window, "_N_label_buildnum"), "3/6");  // four free and the hall's two
    EXPECT_EQ(text(*window, "_N_label_govlv"), "2");
    std::vector<int32_t> order;
    const auto& rows = window->list()->DataProvider();
    ASSERT_TRUE(rows);
    // The list holds configuration rows, one for each kind at its first level. That is why the
    // order below names HALL1 although the hall that stands is HALL2.
    for (const auto& item : *rows->data()) order.push_back(item.as<Module::village::vo::VillageBuildCfg>()->id);
    EXPECT_EQ(order, (std::vector<int32_t>{MILL1, HALL1, FARM1}));
    // The row is made on its own from its configuration, without the list, so its labels can be
    // read without scrolling or building cells. Two farms stand, so the limit reads 2/2.
    auto row = std::make_shared<VillageBuildSelectItem>(model().getBuildCfg(FARM1));
    built(*row);
    EXPECT_EQ(text(*row, "_N_label_limit"), "2/2");
    EXPECT_EQ(text(*row, "_N_label_wood"), "850");
    EXPECT_EQ(text(*row, "_N_label_name"), "FarmI");
}

// ---- the combo catalogue

TEST_F(VillagePages, TheCatalogueShowsTheBonusInForceAndTheLevelsOfAChosenCombo) {
    // Replaces the combo table before the page is made. The first id has two levels, each a farm
    // and a mill of that level; the second id asks for two farms.
    writeTable(VillageMgr::COMBO_FILE,
               R"(<item id="1" lv="1" builds="[2,1,3,1]" title="Pair" valDes="+1" quality="1"/>
                  <item id="1" lv="2" builds="[2,2,3,2]" title="Pair" valDes="+2" quality="4"/>
                  <item id="2" lv="1" builds="[2,1,2,1]" title="Twins" valDes="+5" quality="2"/>)");
    // A farm and a mill of level 2 side by side bring the second level of the pair into force.
    // There is only one farm, so the other combo stays out of force.
    setBuildings({{1, FARM2, 1}, {2, MILL2, 2}});
    auto view = std::make_shared<VillageComboView>();
    stage().addChild(view);
    built(*view);
    const auto families = model().getComboArrArr();
    ASSERT_EQ(families.size(), 2u);
    // The first row takes its value and its colour from the level in force: "+2" with the colour
    // for quality 4. The second shows the text and the grey for a combo not in force, and not its
    // "+5".
    const struct {
        size_t family;
        std::string title, value;
        uint32_t color;
    } rows[] = {{0, "Pair", "+2", ::common::Consts::Color::StarColor(4)},
                {1, "Twins", VillageComboBItem::NOT_IN_FORCE, VillageComboBItem::GREY}};
    for (const auto& r : rows) {
        auto row = std::make_shared<VillageComboBItem>(families[r.family].front());
        built(*row);
        EXPECT_EQ(text(*row, "_N_label_combodes"), r.title);
        EXPECT_EQ(text(*row, "_N_label_comboatt"), r.value);
        auto* value =
            dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(row.get(), "_N_label_comboatt"));
        EXPECT_EQ(value->color(), r.color);
    }
    EXPECT_EQ(view->bigList()->DataProvider()->data()->size(), 2u);

    view->clickCard(families[0].front());
    EXPECT_EQ(view->showType(), VillageComboView::LEVEL_MODE);
    EXPECT_FALSE(view->bigList()->visible());
    EXPECT_TRUE(view->levelList()->visible());
    // Kept for two uses: the rows are read from it here, and its address is compared after the
    // refresh to show that the list was not filled again.
    const auto levels = view->levelList()->DataProvider();
    ASSERT_EQ(levels->data()->size(), 2u);
    std::vector<std::string> styles;
    for (const auto& item : *levels->data()) {
        auto row = std::make_shared<VillageComboSItem>(Module::village::view::VillageComboSList::comboOf(item));
        built(*row);
        styles.push_back(style(*row, "_N_canvas_bg") + " " + text(*row, "_N_label_des"));
    }
    // The higher level comes first, and the level in force has the highlighted background.
    EXPECT_EQ(styles, (std::vector<std::string>{"Canvas109 FarmIILv.2+MillIILv.2", "Canvas9 FarmILv.1+MillILv.1"}));

    // A refresh leaves the second mode as it is.
    view->updateInfo();
    EXPECT_EQ(view->showType(), VillageComboView::LEVEL_MODE);
    EXPECT_EQ(view->levelList()->DataProvider(), levels);
    // The chosen row reacts in two ways: its button leaves the levels on show, while a tap
    // elsewhere on the row goes back to the list of combos.
    tap(tour::HeadlessTap::findNamed(view->chosenRow(), "_N_btn_choose"));
    EXPECT_EQ(view->showType(), VillageComboView::LEVEL_MODE) << "the choose button keeps the mode";
    tap(tour::HeadlessTap::findNamed(view->chosenRow(), "_N_label_combodes"));
    EXPECT_EQ(view->showType(), VillageComboView::LIST_MODE);
}

// ---- asking for finished buildings

TEST_F(VillagePages, AServerThatKeepsAFinishedBuildingUnfinishedIsAskedABoundedNumberOfTimes) {
    // The server's record stays past due: its end 100 s ago, never finished.
    session.peer().on(5020, [](testsupport::ProtocolPeer& peer, const testsupport::ProtocolPeer::Received&) {
        // Every answer puts the same overdue record back into the model. Clearing the finish time
        // once is therefore not enough to stop the asking; only a wait between requests can.
        auto m = std::make_shared<msg::SCMD5020>();
        m->a_list = {building({7, FARM1, 2, 0, NOW - 100})};
        peer.send(5020, m);
    });
    setBuildings({{7, FARM1, 2, 0, NOW - 100}});
    // Counting starts here, so requests sent while the test was set up do not reach the total.
    session.peer().clearReceived();
    raise(VillageInstance::VILLAGE_VIEW_OPEN);
    auto window = ctrl->mainView();
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return window->skin() != nullptr; }));
    raise("");
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return window->buildView() && window->buildView()->skin(); }));
    // Ten seconds of frames at 30 a second.
    for (int f = 0; f < 300; ++f) {
        // 300 frames of 1000 / 30 ms make ten seconds on the test's clock. The frame event is sent
        // to the window directly, so its updates follow this clock and not real time.
        session.clock().advance(1000.0 / 30);
        window->dispatchEventWith(engine::events::Event::ENTER_FRAME);
        // The request out, the peer's answer back.
        for (int turn = 0; turn < 3; ++turn) {
            // Several turns within one frame let the answer arrive before the next frame. This is
            // the hardest case for the limit, as the record is overdue again almost at once after
            // each request.
            runtime::pumpSockets(2);
            runtime::EventLoop::instance().runPending();
        }
    }
    int asks = -1;  // the window's first opening asks once by itself
    for (uint16_t id : session.peer().receivedIds()) asks += id == 5020;
    // Asked at once, then again each time the back-off has passed, never at the rate of the answers.
    EXPECT_GE(asks, 2);
    // One request at the start and one more for each whole waiting time that fits into the ten
    // seconds. The lower bound of 2 shows that the asking does go on and does not stop after the
    // first answer.
    EXPECT_LE(asks, 1 + static_cast<int>(10'000 / VillageCtrl::FINISHED_RETRY_MS));
}

}  // namespace
}  // namespace villagetest

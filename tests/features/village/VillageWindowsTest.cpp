// The village windows over their sample layouts: the building information
// window's states and actions, the main window's status bar and closing, the
// expedition hero choice's filter, order, refusals and action button, and the
// award window's merging; every request checked byte for byte at the peer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildInfoView.h"
#include "features/village/Module/village/view/VillageDunAwardList.h"
#include "features/village/Module/village/view/VillageDunAwardView.h"
#include "features/village/Module/village/view/VillageDunChooseView.h"
#include "features/village/Module/village/view/VillageMainList.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/village/support/VillageEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace villagetest {
namespace {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::manager::TipsManager;
using Module::sysTips::tips::SaleTip;
using Module::sysTips::tips::WarnTip;
using Module::village::controller::VillageCtrl;
using Module::village::manager::VillageMgr;
using Module::village::view::VillageBuildInfoView;
using Module::village::view::VillageDunAwardView;
using Module::village::view::VillageDunChooseView;
using Module::village::view::VillageMainView;
using Module::village::vo::VillageInstance;
namespace msg = Socket::villageCmd;

// Heroes: identity 10 at stars 3 and 5, identity 20, identity 30 at stars 2 and 4, identity 40.
constexpr int32_t A3 = 101, A5 = 105, B4 = 204, C2 = 302, C4 = 304, D4 = 404, E1 = 501, F1 = 601;

const char* const kCss = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas">
    <style name="panel" skin="CanvasSkin" rect="10,10,10,10"/><style name="Canvas79" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="Canvas_circle" skin="Canvas29" rect="0,0,0,0"/>
    <style name="clear" skin="Canvas29" rect="0,0,0,0"/>
  </component>
</css>)";

// One row of the hero table. Forms of one hero share mainId and differ in star, and resId is the
// last digit of the id, so 105 gets 5.
runtime::Value hero(int32_t id, int32_t mainId, int32_t star, int32_t state = 0) {
    return runtime::Value::object({{"id", runtime::Value(id)},
                                   {"name", runtime::Value("H" + std::to_string(id))},
                                   {"mainId", runtime::Value(mainId)},
                                   {"star", runtime::Value(star)},
                                   {"state", runtime::Value(state)},
                                   {"resId", runtime::Value(id % 10)}});
}

// Runs the real controller and windows on a headless stage with a connected peer. Tests choose a
// building or mine in the model, raise the event that opens its window, and read back fields by
// their layout names. frames() hands over the requests sent since it was last called, so a call
// whose result is dropped clears earlier traffic before a check.
class VillageWindows : public VillageEnv {
protected:
    World world() const override {
        World w = VillageEnv::world();
        w.css = kCss;
        // The three layers are put on the stage so that windows, alerts and tips can be shown and
        // tapped.
        w.uiLayer = Layer::OnStage;
        w.topLayer = Layer::OnStage;
        w.tipsLayer = Layer::OnStage;
        w.tips = {WarnTip::NAME, SaleTip::NAME};
        // Each text holds its own id, so an expected string such as "10t998" shows which text the
        // code looked up.
        w.texts = {{46, "t46"}, {997, "t997"}, {998, "t998"}, {1722, "t1722"}, {1725, "t1725"}, {1726, "t1726"}};
        return w;
    }
    void SetUp() override {
        VillageEnv::SetUp();
        // The rest needs the bundle and the connection of the base fixture, so nothing more is
        // done when that did not come up.
        if (!ready()) return;
        const std::string source = testsupport::sourceDir() + "/features/village/sample/ui/";
        // The sample layouts are stored as XML and have to be converted to the form the windows
        // load. They are written before the controller is fetched, so that no window is opened
        // without its layout.
        for (const char* name :
             {"village/village_lvup", "village/village_lvup_list", "village/village_main", "village/village_choose_yl",
              "village/village_choose_yl_list", "village/village_dun_award", "village/village_dun_award_item"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
        // B4 has state 1 and D4 state 2 while the other rows have 0; the order test needs these to
        // separate heroes with equal stars.
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + "yl_cs.cfg",
                     amf3Table({hero(A3, 10, 3), hero(A5, 10, 5), hero(B4, 20, 4, 1), hero(C2, 30, 2), hero(C4, 30, 4),
                                hero(D4, 40, 4, 2), hero(E1, 50, 1), hero(F1, 60, 1)}));
        connect();
        ctrl = VillageCtrl::getInstance();
    }
    void TearDown() override {
        // Lets go of the test's hold on the controller before the base fixture takes down what the
        // controller works with.
        ctrl.reset();
        VillageEnv::TearDown();
    }
    template <class View>
    View& opened(const std::shared_ptr<View>& view) {
        // This must be EXPECT: the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        EXPECT_TRUE(view);
        // The skin arrives later than the window object, so the loop runs until the layout has
        // been built and the fields can be found by name.
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return view && view->skin() != nullptr; }));
        raise("");  // lets the opening effect finish
        return *view;
    }
    VillageBuildInfoView& openInfo(int32_t building) {
        // The choice goes into the model before the event, because the window reads _curBuilding
        // when it opens.
        model()._curBuilding = building;
        raise(VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
        return opened(ctrl->buildInfoView());
    }
    VillageDunChooseView& openChoose(int32_t dun) {
        model()._curDun = dun;
        raise(VillageInstance::VILLAGE_CHOOSE_YL_VIEW_OPEN);
        return opened(ctrl->chooseYLView());
    }
    template <class View>
    static std::string text(View& view, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(&view, name));
        return field ? field->text() : "<none>";
    }
    template <class View>
    static uint32_t color(View& view, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(&view, name));
        // 0xDEAD stands for a missing field and matches none of the colours the tests expect.
        return field ? field->color() : 0xDEAD;
    }
    template <class View>
    static ::common::uiComponents::Scale9Button* button(View& view, const char* name) {
        // Gives null when the name is missing or belongs to another kind of object, so callers
        // check it before use.
        return dynamic_cast<::common::uiComponents::Scale9Button*>(tour::HeadlessTap::findNamed(&view, name));
    }
    // Answers the spend tip on screen with a button.
    static void answerTip(const char* button) {
        const auto& shown = TipsManager::showing();
        ASSERT_EQ(shown.kind, SaleTip::NAME);
        // The tip carries its answer function boxed in its content. Calling it takes the place of
        // a tap on the tip's own button.
        const auto* callBack = shown.content.get("callBack").unbox<SaleTip::CallBack>();
        ASSERT_TRUE(callBack);
        (*callBack)(button);
    }
    // Taps the button of that name on the one open alert.
    static void answerAlert(const std::string& name) {
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        // The loop is left together with the tap, so the button list is not walked on after the
        // alert has acted. Reaching the end means that no button had the name.
        for (const auto& b : Alert::openAlerts().back()->buttons())
            if (b->name() == name) return tap(b.get());
        ADD_FAILURE() << "no button " << name;
    }
    static std::string warning() {
        const auto& shown = TipsManager::showing();
        // A tip of another kind, or none, reads as an empty string, so an empty result means that
        // no warning is on screen.
        return shown.kind == WarnTip::NAME ? shown.content.toString() : "";
    }
    static void tick(engine::display::DisplayObject& view, int n) {
        // This moves the window's frame counter and not the time; tests that need a later time
        // call setNow as well.
        for (int i = 0; i < n; ++i) view.dispatchEventWith(engine::events::Event::ENTER_FRAME);
    }

    std::shared_ptr<VillageCtrl> ctrl;
};

// ---- building information window

TEST_F(VillageWindows, TheInformationWindowFollowsTheBuildingsState) {
    constexpr uint32_t W = VillageBuildInfoView::WHITE, G = VillageBuildInfoView::GREEN, R = VillageBuildInfoView::RED;
    const int32_t busyEnd = NOW + 600;
    // Building 2 is under construction: not standing, with an end ahead. Building 3 stands and has
    // an end ahead, so it is upgrading. Building 4 is idle and building 5 has no next level.
    setBuildings({{1, HALL2, 1},
                  {2, FARM1, 2, 0, busyEnd},
                  {3, FARM2, 3, 1, busyEnd},
                  {4, FARM1, 4},
                  {5, FARM3, 5},
                  {6, HALL3, 6}});
    struct Case {
        int32_t building;
        std::string costDes, cost, timePrefix, label, newLv, newAtt, pros, gov;
        uint32_t prosColor, timeColor, labelColor;
        bool touchable, speed;
    };
    // HALL2's next level needs the main building at level 0 and prosperity 0, both met.
    const std::vector<Case> cases = {
        {2, "建造消耗:", "850", "建造剩余时间：", "马上完成", "Lv.2", "", "升级增加繁荣度: 1", "市政厅需求: 0级", G, W,
         W, true, true},
        {3, "升级消耗:", "0", "升级剩余时间：", "马上完成", "Lv.3", "", "升级增加繁荣度: 1", "市政厅需求: 0级", G, W, W,
         true, true},
        {4, "升级消耗:", "0", "升级时间：", "升级", "Lv.2", "", "升级增加繁荣度: 1", "市政厅需求: 0级", G, W, W, true,
         false},
        {5, "升级消耗:", "0", "该建筑已达到最高等级", "升级", "", "0", "", "", W, R, VillageBuildInfoView::GREY, false,
         false},
        {1, "升级消耗:", "0", "升级时间：", "升级", "Lv.3", "", "繁荣度需求: 0", "市政厅需求: 0级", G, W, W, true,
         false},
        {2, "建造消耗:", "850", "建造剩余时间：", "马上完成", "Lv.2", "", "升级增加繁荣度: 1", "市政厅需求: 0级", G, W,
         W, true, true},
    };
    auto& window = openInfo(cases[0].building);
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // The same window is switched from building to building without being reopened. The first
        // building comes back as the last case, which shows that nothing set for the idle or
        // top-level states, such as the grey label or the hidden price, stays behind.
        model()._curBuilding = c.building;
        window.updateInfo();
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(text(window, "_N_label_cost_des"), c.costDes);
        // Under construction the window shows the price of the building itself, 850 for FARM1. The
        // idle FARM1 shows 0 instead, which is the price of its next level.
        EXPECT_EQ(text(window, "_N_label_cost"), c.cost);
        // This compares the beginning alone, since the remaining time follows the label.
        EXPECT_EQ(text(window, "_N_label_time").rfind(c.timePrefix, 0), 0u) << text(window, "_N_label_time");
        EXPECT_EQ(color(window, "_N_label_time"), c.timeColor);
        EXPECT_EQ(text(window, "_N_label_lvnew"), c.newLv);
        // An empty expectation means that the field is not compared in this case, unlike newLv,
        // where empty is the expected text.
        if (!c.newAtt.empty()) {
            EXPECT_EQ(text(window, "_N_label_newatt"), c.newAtt);
        }
        EXPECT_EQ(text(window, "_N_label_desfrd"), c.pros);
        if (!c.pros.empty()) {
            EXPECT_EQ(color(window, "_N_label_desfrd"), c.prosColor);
        }
        EXPECT_EQ(text(window, "_N_label_desgov"), c.gov);
        auto* up = button(window, "_N_btn_yes");
        ASSERT_TRUE(up);
        EXPECT_EQ(up->text(), c.label);
        EXPECT_EQ(up->fontColor(), c.labelColor);
        EXPECT_EQ(up->touchable(), c.touchable);
        EXPECT_EQ(text(window, "_N_speed_des"), c.speed ? "加速花费:" : "");
        EXPECT_EQ(text(window, "_N_speed_diamond").empty(), !c.speed);
        // The picture of the next level goes with its text: at the top level both are gone.
        EXPECT_EQ(tour::HeadlessTap::findNamed(&window, "_N_bitmap_buildnew")->visible(), !c.newLv.empty());
    }
    // The top-level main building: no requirement texts; a building under construction counts its own prosperity.
    EXPECT_EQ(text(window, "_name"), "FarmI Lv.1");
    EXPECT_EQ(text(window, "_N_label_break_get"), "0");
}

TEST_F(VillageWindows, TheRequirementsTurnRedBelowTheNextLevelsNeeds) {
    writeTable(VillageMgr::BUILD_FILE,
               R"(<r id="1" name="Hall" type="1" level="1" next_id="2" land="1" pros="10"/>
                  <r id="2" name="Hall" type="1" level="2" next_id="0" pros_need="50" main_lv_need="2" pros="20"/>
                  <r id="21" name="Farm" type="2" level="1" next_id="22" pros="5"/>
                  <r id="22" name="Farm" type="2" level="2" next_id="0" main_lv_need="1" pros="9"/>)");
    // The village has 10 + 5 = 15 prosperity and main level 1, while the hall's next level wants
    // 50 and level 2, so both of its lines are red.
    setBuildings({{1, 1, 1}, {2, 21, 2}});
    auto& window = openInfo(1);
    EXPECT_EQ(text(window, "_N_label_desgov"), "市政厅需求: 2级");
    EXPECT_EQ(color(window, "_N_label_desgov"), VillageBuildInfoView::RED);
    EXPECT_EQ(text(window, "_N_label_desfrd"), "繁荣度需求: 50");
    EXPECT_EQ(color(window, "_N_label_desfrd"), VillageBuildInfoView::RED);
    model()._curBuilding = 2;
    // An open window answers this notice by reading _curBuilding again, so it now shows the farm.
    // The farm's next level wants main level 1, which is met, and its prosperity line shows the
    // gain, 9 - 5 = 4.
    GameDispatcher::sendNotify(VillageInstance::BUILD_INFO_CHANGE);
    EXPECT_EQ(color(window, "_N_label_desgov"), VillageBuildInfoView::GREEN);
    EXPECT_EQ(text(window, "_N_label_desfrd"), "升级增加繁荣度: 4");
    // Even with red requirements the upgrade goes to the server, which decides.
    model()._curBuilding = 1;
    frames();
    tap(tour::HeadlessTap::findNamed(&window, "_N_btn_yes"));
    // A frame is written as the command, a colon and the body's bytes. The building id takes four
    // bytes, highest first.
    EXPECT_EQ(frames(), std::vector<std::string>{"5023:0 0 0 1"});
}

TEST_F(VillageWindows, SpeedingUpAsksFirstAndOnlyOkSends) {
    setBuildings({{7, FARM2, 1, 1, NOW + 600}});
    auto& window = openInfo(7);
    frames();
    // CANCEL goes first: anything it sent would be found by the empty check after the second tap,
    // or would stand beside the one expected frame at the end.
    for (const char* button : {SaleTip::CANCEL_BUTTON, SaleTip::OK_BUTTON}) {
        tap(tour::HeadlessTap::findNamed(&window, "_N_btn_yes"));
        EXPECT_TRUE(frames().empty()) << "the tip comes first";
        answerTip(button);
    }
    EXPECT_EQ(frames(), std::vector<std::string>{"5025:0 0 0 7"});
}

TEST_F(VillageWindows, DemolitionNeedsAnExplicitOkAndTellsTheWoodWhenTheServerDidIt) {
    writeTable(VillageMgr::BUILD_FILE, R"(<r id="1" name="Hall" type="1" level="1" next_id="0" land="2"/>
                                          <r id="21" name="Farm" type="2" level="1" next_id="0" get_wood="40"/>)");
    setBuildings({{1, 1, 1}, {8, 21, 2}});
    auto& hall = openInfo(1);
    tap(tour::HeadlessTap::findNamed(&hall, "_N_btn_break"));
    // The main building is refused before a question is asked, so no alert opens.
    EXPECT_EQ(warning(), "市政厅不能被拆除");
    EXPECT_TRUE(Alert::openAlerts().empty());

    model()._curBuilding = 8;
    frames();
    // Closed by CANCEL, or with no event at all: nothing goes.
    tap(tour::HeadlessTap::findNamed(&hall, "_N_btn_break"));
    answerAlert("CANCEL");
    // This is the alert's close handler without an event. It must count as a refusal, not as
    // consent, and must not fail on the null.
    hall.do_destory(nullptr);
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(hall.isPop());

    tap(tour::HeadlessTap::findNamed(&hall, "_N_btn_break"));
    answerAlert("OK");
    EXPECT_EQ(frames(), std::vector<std::string>{"5024:0 0 0 8"});
    // The window closes as soon as the request is sent, without waiting for the answer.
    EXPECT_FALSE(hall.isPop());
    // The refusal for the hall may still be on screen; it is taken down so that the next check
    // sees new warnings alone.
    TipsManager::hide();
    EXPECT_EQ(warning(), "") << "nothing is told before the server answers";

    auto gone = std::make_shared<msg::SCMD5021>();
    // The reply is given the id alone, so the 40 in the message comes from the get_wood column of
    // row 21.
    gone->a_list.front()->a_id = 8;
    push(5021, gone);
    EXPECT_EQ(warning(), "拆除成功!获得40木头");
    EXPECT_EQ(model().getBuilding(8), nullptr);
}

TEST_F(VillageWindows, TheInformationWindowReadsNewMarksAndRefreshesOnlyWhileOpen) {
    auto marked = building({9, FARM1, 1, 0, NOW + 90});
    // The short form of a building has no place for the new mark, so it is set by hand and the
    // list message is built here instead of through setBuildings.
    marked->e_new = Socket::Int8(1);
    msg::SCMD5020 list;
    list.a_list = {marked, building({10, FARM1, 2})};
    model().setBuildInfo(list);
    auto& window = openInfo(9);
    // Opening a marked building reports it as read. The body is a count in two bytes, here 1,
    // followed by the building id in four.
    EXPECT_EQ(frames(), std::vector<std::string>{"5029:0 1 0 0 0 9"});
    const std::string before = text(window, "_N_label_time");
    setNow(NOW + 30);
    // Opening has already used up some frames, so the count starts from window.frame() and stops
    // one short of the refresh. The time has moved on by then, but the text must not have.
    tick(window, VillageBuildInfoView::REFRESH_FRAMES - 1 - window.frame());
    EXPECT_EQ(text(window, "_N_label_time"), before);
    tick(window, 1);
    EXPECT_NE(text(window, "_N_label_time"), before) << "the 30th frame refreshes";

    // Raising the open event while the window is up closes it.
    raise(VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
    ASSERT_FALSE(window.isPop());
    model()._curBuilding = 10;
    setNow(NOW + 60);
    // Both ways to a refresh, the notice and the frame counter, are tried on the closed window.
    // Building 10 stands, so a refresh would have changed the cost label.
    GameDispatcher::sendNotify(VillageInstance::BUILD_INFO_CHANGE);
    tick(window, 2 * VillageBuildInfoView::REFRESH_FRAMES);
    EXPECT_EQ(text(window, "_N_label_cost_des"), "建造消耗:") << "a closed window keeps still";
    raise(VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
    EXPECT_EQ(text(window, "_N_label_cost_des"), "升级消耗:");
    // Building 10 carries no mark, so opening it sends no report.
    EXPECT_TRUE(frames().empty()) << "no new mark";
}

// The information window drawn over the sample bundle in the states the tour
// does not reach: under construction, upgrading and at the top level.
// VELMORA_SCREENS=<folder> writes them.
class VillageInfoPictures : public VillageWindows {
protected:
    // The door at the foot of every sample building picture.
    static constexpr uint32_t kDoor = 0xFF3A2410;
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        // In blue this colour is 48 away from kDoor, twice the 24 that pictureAt allows, so a bare
        // area of this colour is not taken for a building.
        w.color = 0x203040;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.tips = {WarnTip::NAME, SaleTip::NAME};
        return w;
    }
    // Whether a building picture stands on its slot's anchor (the slots where the sample layout puts them).
    static bool pictureAt(const runtime::BitmapData& shot, bool newSlot) {
        const int x = static_cast<int>((newSlot ? 400 : 60) + VillageBuildInfoView::ANCHOR_X);
        // The probe sits 10 pixels above the anchor, inside the picture's foot and not on its
        // edge.
        const int y = static_cast<int>(236 + VillageBuildInfoView::ANCHOR_Y - 10);
        const uint32_t got = shot.getPixel32(x, y);
        // Compares blue, green and red in turn and leaves out alpha. A channel may be up to 24 off
        // before the pixel counts as something else.
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((kDoor >> shift) & 0xFF)) > 24)
                return false;
        return true;
    }
};

TEST_F(VillageInfoPictures, TheOtherStatesOfTheInformationWindow) {
    // The sample tables: a farm at levels 1 and 2, the town hall at its top level 3.
    setBuildings({{1, 21, 1, 0, NOW + 600}, {2, 22, 2, 1, NOW + 3700}, {3, 3, 3}});
    const struct {
        int32_t building;
        const char* name;
        bool next;
    } cases[] = {
        {1, "village-info-building", true}, {2, "village-info-upgrading", true}, {3, "village-info-top", false}};
    auto& window = openInfo(1);
    for (const auto& c : cases) {
        model()._curBuilding = c.building;
        window.updateInfo();
        // The asset store's loads wait on its clock.
        ASSERT_TRUE(testsupport::runLoopUntil([&] {
            if (window.picturesShown()) return true;
            // The clock moves one step per poll, so pictures that wait on it can finish while the
            // loop runs.
            session.clock().advance(1);
            return false;
        })) << c.name;
        // Gives the stage a few frames after the pictures arrive, before it is drawn.
        for (int i = 0; i < 4; ++i) engine().advanceTime(0.1);
        auto shot = stage().drawToBitmapData();
        ASSERT_TRUE(shot);
        keepPicture(*shot, c.name);
        EXPECT_TRUE(pictureAt(*shot, false)) << c.name;
        // At the top level the second slot must be empty. A picture still there would be left over
        // from the case before.
        EXPECT_EQ(pictureAt(*shot, true), c.next) << c.name;
    }
}

// ---- main window

TEST_F(VillageWindows, WoodShowsInTenThousandsAndHundredMillions) {
    // Below 100,000 the number is shown in full, so 99,999 is not shortened although it exceeds
    // ten thousand. From there it is divided by 10,000 and cut, not rounded: 99,999,999 gives
    // 9999. From 100,000,000 the larger unit takes over, and 123,456,789 gives 1.
    const struct {
        int64_t wood;
        const char* shown;
    } cases[] = {{0, "0"},
                 {99'999, "99999"},
                 {100'000, "10t998"},
                 {99'999'999, "9999t998"},
                 {100'000'000, "1t997"},
                 {123'456'789, "1t997"}};
    for (const auto& c : cases) EXPECT_EQ(VillageMainView::woodText(c.wood), c.shown) << c.wood;
}

TEST_F(VillageWindows, TheMainWindowsBarFollowsTheVillageAndStopsWhenClosed) {
    auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    economy.build_wood = 123'456'789;
    model()._miner_num = 2;
    model()._curCanBuild = 2;
    setBuildings({{1, HALL1, 1}, {2, FARM1, 2, 0, NOW + 60}});  // the hall's one land plus the four free
    setMines({{1, NOW + 60, 0, {A3}}, {2, NOW - 5, 0, {}}});
    raise(VillageInstance::VILLAGE_VIEW_OPEN);
    auto& window = opened(ctrl->mainView());
    EXPECT_EQ(text(window, "_N_wood"), "1t997");
    // Heroes out on the mines against the crew limit: mine 1 has one hero, mine 2 none, and the
    // limit is 2.
    EXPECT_EQ(text(window, "_N_label_member"), "1/2");
    EXPECT_EQ(color(window, "_N_label_member"), VillageMainView::GREEN);
    // Both buildings count, the farm under construction included, against five pieces of land.
    EXPECT_EQ(text(window, "_N_label_buildnum"), "2/5");
    EXPECT_EQ(text(window, "_N_label_newnum1"), "1");
    EXPECT_EQ(text(window, "_N_label_newnum2"), "1");

    ctrl->add_miner(B4);  // _curDun is 0: no mine, nothing changes
    model()._curDun = 1;
    // The controller adds the hero to mine 1 and the open window follows at once. At 2 of 2 the
    // crew is full, and the number turns from green to red.
    ctrl->add_miner(B4);
    EXPECT_EQ(text(window, "_N_label_member"), "2/2");
    EXPECT_EQ(color(window, "_N_label_member"), VillageMainView::RED);

    std::vector<std::string> order;
    // Declared after order, so the listeners are removed before the vector they write to is
    // destroyed.
    runtime::Subscriptions bus;
    for (const char* type : {VillageInstance::VILLAGE_MAIN_CLOSE, VillageMainView::MAINPAGE_OPEN_CHANGE})
        bus += GameDispatcher::addNotify(
            type, runtime::Listener([&order, type](::common::Events::ParamEvent*) { order.push_back(type); }));
    tap(tour::HeadlessTap::findNamed(&window, "_N_return"));
    raise("");
    EXPECT_FALSE(window.isPop());
    // The closing notice must come before the change of the main page.
    EXPECT_EQ(order, (std::vector<std::string>{"VILLAGE_MAIN_CLOSE", "mainpage_open_change"}));
    economy.build_wood = 5;
    GameDispatcher::sendNotify(VillageInstance::BUILD_INFO_CHANGE);
    EXPECT_EQ(text(window, "_N_wood"), "1t997") << "closed: no refresh";
    raise(VillageInstance::VILLAGE_VIEW_OPEN);
    // Reopening reads the wood again, so a change made while the window was closed is not lost.
    EXPECT_EQ(text(window, "_N_wood"), "5");
    EXPECT_EQ(window.pager()->scrollHelp()->isLock, true) << "only the tabs move the pager";
}

// ---- expedition hero choice

TEST_F(VillageWindows, TheHeroChoiceOffersEachIdentityOnceAndNoneOutElsewhere) {
    auto& window = openChoose(1);
    const struct {
        // The lists are the heroes collected, those on the mine shown and those out on any mine,
        // so current heroes appear in used as well. A hero in used but not in current blocks its
        // whole identity: with A3 out elsewhere, A5 is not offered.
        std::vector<int32_t> collected, current, used, offered;
    } cases[] = {
        {{A3, A5, B4}, {}, {}, {A5, B4}},  // the highest star of an identity
        {{A5, A3}, {}, {}, {A5}},          // whatever the order
        {{A3, A5}, {A3}, {A3}, {A3}},      // the form on this mine
        {{A5, B4}, {}, {A3}, {B4}},        // out on another mine
        {{B4}, {C2}, {C2}, {B4, C2}},      // this mine's heroes, collected or not
        {{C4}, {C2}, {C2}, {C2}},          // the higher form is not sent with it
        {{999, B4}, {}, {}, {B4}},         // an unknown hero
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto got = window.filtRoles(cases[i].collected, cases[i].current, cases[i].used);
        // Both sides are sorted because this test is about which heroes are offered; their order
        // is checked in the next one.
        std::sort(got.begin(), got.end());
        auto want = cases[i].offered;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "case " << i;
    }
}

TEST_F(VillageWindows, TheHeroChoiceListsThisMinesHeroesFirstThenByStarStateAndId) {
    // A limit of 10 leaves room, so that selecting D4 below is not refused.
    model()._miner_num = 10;
    setMines({{1, NOW + 60, 0, {E1}}, {2, NOW + 60, 0, {A3}}});
    Module::tujian2::manager::Tujian2Mgr::getInstance()->_hasArr = {A5, B4, C4, D4, F1, E1};
    auto& window = openChoose(1);
    // E1 leads in spite of its one star because it is on this mine. Then come the heroes with four
    // stars, the higher state first: D4 with 2, B4 with 1, C4 with 0. F1 with one star is last.
    EXPECT_EQ(window.listArr(), (std::vector<int32_t>{E1, D4, B4, C4, F1})) << "identity 10 is out on mine 2";
    // Sending a hero leaves the order, and the hero is not offered for the next mine.
    window.selectCard(D4);
    // The body is the mine and then the hero, two bytes each with the higher first: 1 * 256 + 148
    // = 404, which is D4.
    EXPECT_EQ(frames(), std::vector<std::string>{"5001:0 1 1 148"});
    EXPECT_EQ(window.listArr(), (std::vector<int32_t>{E1, D4, B4, C4, F1}));
    window.down();
    EXPECT_EQ(model()._curDun, 2);
    // On mine 2 its own A3 leads. E1 and now D4 are out on mine 1 and are no longer offered.
    EXPECT_EQ(window.listArr(), (std::vector<int32_t>{A3, B4, C4, F1}));
}

TEST_F(VillageWindows, AFullMineOrCrewIsRefusedLocally) {
    // Six heroes are out and the limit is 7, so there is crew to spare and the first refusal can
    // only come from mine 1, which holds five.
    model()._miner_num = 7;
    setMines({{1, NOW + 60, 0, {A3, B4, C2, D4, E1}}, {2, NOW + 60, 0, {F1}}});
    auto& window = openChoose(1);
    frames();
    window.selectCard(C4);
    EXPECT_EQ(warning(), "t1726");
    model()._curDun = 2;
    // Mine 2 has one hero and plenty of room, but with the limit at 6 the crew is used up, which
    // gives the other text.
    model()._miner_num = 6;
    window.selectCard(C4);
    EXPECT_EQ(warning(), "t1722");
    EXPECT_TRUE(frames().empty());
    // Selecting a hero who is already on the mine takes it off, and that is allowed with a full
    // crew. The bytes 2 and 89 make 2 * 256 + 89 = 601, which is F1.
    window.selectCard(F1);
    EXPECT_EQ(frames(), std::vector<std::string>{"5002:0 2 2 89"});
}

TEST_F(VillageWindows, TheActionButtonTakesFinishesOrWaits) {
    // Mine 1 is running, mine 2 has neither crew nor end, and mine 3 ends ten seconds from now.
    setMines({{1, NOW + 600, 0, {A3}}, {2, 0, 0, {}}, {3, NOW + 10, 0, {B4}}});
    auto& window = openChoose(1);
    frames();
    auto* action = button(window, "_N_btn_speed");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), "马上完成");
    EXPECT_EQ(text(window, "_N_speed_des"), "加速花费:");
    window.speed();
    // The window moves to mine 2 while the tip is still open, so the request has to use the mine
    // remembered when the tip was raised, not _curDun.
    window.down();  // the tip's answer still finishes the mine shown at the touch
    answerTip(SaleTip::OK_BUTTON);
    EXPECT_EQ(frames(), std::vector<std::string>{"5005:0 1"});

    EXPECT_EQ(model()._curDun, 2);
    EXPECT_EQ(text(window, "_N_time"), "t1725");
    // A mine without a crew has nothing to finish or collect, so the button is grey and takes no
    // touch.
    EXPECT_FALSE(action->touchable());
    EXPECT_EQ(action->fontColor(), VillageDunChooseView::GREY);

    window.down();
    // One second past the end of mine 3. The window notices at its next refresh, so a full
    // interval of frames follows.
    setNow(NOW + 11);
    tick(*ctrl->chooseYLView(), VillageDunChooseView::REFRESH_FRAMES);
    EXPECT_EQ(action->text(), "领取奖励");
    EXPECT_EQ(text(window, "_N_time"), "探索完成");
    EXPECT_EQ(frames(), std::vector<std::string>{"5000:0 3"}) << "the end is reported";
    tick(*ctrl->chooseYLView(), VillageDunChooseView::REFRESH_FRAMES);
    // The server has not answered yet, but a second refresh must not send the report again.
    EXPECT_TRUE(frames().empty()) << "once";
    tap(action);
    EXPECT_EQ(frames(), std::vector<std::string>{"5003:0 3"});
}

TEST_F(VillageWindows, UpAndDownStepThroughTheMines) {
    // Number 3 is missing on purpose. Stepping up from 1 wraps to the last mine, 4, and down from
    // 4 back to 1. A step that would land on the gap, down from 2 or up from 4, goes to mine 1.
    setMines({{1}, {2}, {4}});
    auto& window = openChoose(1);
    const struct {
        int32_t from;
        bool up;
        int32_t to;
    } cases[] = {{1, true, 4}, {4, false, 1}, {2, false, 1}, {2, true, 1}, {4, true, 1}, {1, false, 2}};
    for (const auto& c : cases) {
        model()._curDun = c.from;
        c.up ? window.up() : window.down();
        EXPECT_EQ(model()._curDun, c.to) << c.from << (c.up ? " up" : " down");
        // The row's texts follow the step and stay through a refresh; a mine
        // without a row leaves the last row's.
        tick(window, VillageDunChooseView::REFRESH_FRAMES);
        // Finds the row the texts should come from: the mine stepped to or, if it has none, the
        // mine before it. Mine 4 has no row, so after the step from 1 up to 4 the texts are still
        // those of mine 1.
        for (int32_t dun : {c.to, c.from, 1}) {
            if (auto row = model().getDunCfg(dun)) {
                EXPECT_EQ(text(window, "_N_label_dgname"), std::to_string(row->id) + "." + row->name) << c.from;
                EXPECT_EQ(text(window, "_N_wood"), std::to_string(row->wood)) << c.from;
                break;
            }
        }
    }
}

// ---- award window

std::shared_ptr<msg::SCMD5006Info> record(int32_t dun, int32_t turns, std::vector<std::array<int32_t, 3>> awards) {
    auto info = std::make_shared<msg::SCMD5006Info>();
    info->a_id = Socket::Int16(dun);
    info->b_turns = Socket::Int16(turns);
    // Empties whatever list a new record starts with, so that record(2, 1, {}) really has no
    // awards.
    info->c_awards.clear();
    for (const auto& [type, cfg, num] : awards) {
        auto award = std::make_shared<msg::SCMD5006Award>();
        award->a_type = Socket::Int8(type);
        award->b_cfg = Socket::Int16(cfg);
        award->c_num = num;
        info->c_awards.push_back(award);
    }
    return info;
}

// Writes a record as mine x turns, then type/item=count for its awards, in the order the view
// holds them. Both the sorting and the merging can be read from one string.
std::string describe(const VillageDunAwardView::Awards& list) {
    std::string out;
    for (const auto& r : list) {
        out += std::to_string(r->a_id->value) + "x" + std::to_string(r->b_turns->value) + ":";
        for (const auto& a : r->c_awards)
            out += " " + std::to_string(a->a_type->value) + "/" + std::to_string(a->b_cfg->value) + "=" +
                   std::to_string(a->c_num);
        out += "; ";
    }
    return out;
}

TEST_F(VillageWindows, AwardMessagesMergeByMineUntilClosed) {
    auto view = VillageDunAwardView::getInstance();
    // Before the layout: kept and shown once it is built.
    auto first = std::make_shared<msg::SCMD5006>();
    first->a_list = {record(3, 1, {{1, 7, 10}, {2, 7, 1}})};
    push(5006, first);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return view->shown(); }));
    EXPECT_EQ(text(*view->skin(), "_des"), VillageCtrl::AWARD_TITLE);

    // Mine 3 comes again: its turns become 1 + 2 = 3 and item 7 of type 1 becomes 10 + 5 = 15.
    // Item 9 is named twice within one message and is added up to 5, while item 7 of type 2 stays
    // separate. Mine 1 arrives later but is listed first.
    view->showTip({record(1, 2, {{1, 8, 4}}), record(3, 2, {{1, 7, 5}, {1, 9, 2}, {1, 9, 3}})}, "other");
    EXPECT_EQ(describe(view->records()), "1x2: 1/8=4; 3x3: 1/7=15 2/7=1 1/9=5; ");
    // While the window is open it keeps the heading it was first shown with; "other" is ignored.
    EXPECT_EQ(view->heading(), VillageCtrl::AWARD_TITLE);

    tap(tour::HeadlessTap::findNamed(view->skin().get(), "_close"));
    EXPECT_FALSE(view->shown());
    view->showTip({record(2, 1, {})}, "next");
    // Closing dropped the earlier records, so this list starts anew and takes its own heading. A
    // mine without awards is still listed.
    EXPECT_EQ(describe(view->records()), "2x1:; ");
    EXPECT_EQ(view->heading(), "next");
    EXPECT_TRUE(view->shown());
}

// Counts and turns of one mine added up across answers once wrapped negative
// (a signed overflow for the counts).
TEST_F(VillageWindows, AwardTotalsStopAtTheLargestTheFieldsShow) {
    auto view = VillageDunAwardView::getInstance();
    view->showTip({record(4, 32000, {{1, 7, INT32_MAX - 1}, {1, 8, INT32_MIN + 1}})}, "big");
    // The turns would reach 64,000 and stop at 32,767, the largest a signed 16-bit field holds.
    // Both counts would leave the 32-bit range, one above and one below, and stop at its ends.
    view->showTip({record(4, 32000, {{1, 7, 5}, {1, 8, -5}})}, "big");
    // Adds to totals that already stand at their limit, which must keep them there.
    view->showTip({record(4, 1, {{1, 7, INT32_MAX}})}, "big");
    EXPECT_EQ(describe(view->records()), "4x32767: 1/7=2147483647 1/8=-2147483648; ");
}

// An answer naming thousands of mines once kept the list resorting for minutes.
TEST_F(VillageWindows, AnAwardListNamingTooManyMinesIsCut) {
    auto view = VillageDunAwardView::getInstance();
    std::vector<std::shared_ptr<msg::SCMD5006Info>> many;
    for (int32_t mine = 1; mine <= 3000; ++mine) many.push_back(record(mine, 1, {}));
    view->showTip(many, "many");
    // The 3000 mines are all different, so nothing merges and the list has to be cut at its limit.
    EXPECT_EQ(view->records().size(), VillageDunAwardView::MAX_RECORDS);
    view->showTip({record(1, 2, {})}, "again");  // a kept mine still merges
    // The full list refuses new mines but still adds to those it holds: mine 1 had 1 turn and gets
    // 2 more.
    EXPECT_EQ(view->records().front()->b_turns->value, 3);
}

}  // namespace
}  // namespace villagetest

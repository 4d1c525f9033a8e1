// The main window over a small layout, fed through its event centre: the
// currency forms, stamina and experience bars, VIP digits, badges and tab
// counts from the bus, and the taps of the bottom buttons and the top bar.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgrUiAsks.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenter.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/Main/view/MainViewBattleAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewBossAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewContentAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildBossAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewTitleAsks.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "mainscreen/GameBase/Main/view/map/TabInfo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyControal.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2501.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/MainScreenFakes.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/CssManager.h"

using Config::AccountInfo;
using GameBase::GameMain::Model::EntryMgr;
using GameBase::Main::controller::MainViewEventCenter;
using GameBase::Main::event::MainStatusEvent;
using GameBase::Main::view::MainContent;
using GameBase::Main::view::MainView;
using GameBase::vip::model::VipManager;
using Module::Economy::EconomyControal;
using Module::Economy::EconomyManager;
using runtime::Value;
namespace economymsg = Socket::economyCmd;
namespace mainview = GameBase::Main::view;
using common::Seams::Seam;

namespace {

// What the window asks of the battle, bosses, guild, titles and its content
// area, answered by the test's functions (none: nothing there).
struct Neighbourhood : mainview::MainViewBattleAsks,
                       mainview::MainViewBossAsks,
                       mainview::MainViewGuildBossAsks,
                       mainview::MainViewGuildAsks,
                       mainview::MainViewTitleAsks,
                       mainview::MainViewContentAsks {
    // The getters test their function first, because calling an empty `std::function` throws. The
    // fallback -1 stands for no dungeon under way.
    int32_t sceneCopyType() override { return copyType ? copyType() : -1; }
    bool worldBossInScene() override { return worldBoss && worldBoss(); }
    bool guildBossInScene() override { return guildBoss && guildBoss(); }
    bool guildExists() override { return guild && guild(); }
    runtime::Array myTitles() override { return titles ? titles() : runtime::Array(); }
    // Without a function the request is dropped, so the window can be built and tapped with no
    // content area behind it. The same holds for the two calls below.
    void setType(MainContent& content, int32_t type, int32_t key) override {
        if (shown) shown(content, type, key);
    }
    void activeCurrentPanel(MainContent& content) override {
        if (refreshed) refreshed(content);
    }
    void updateTabMsgNum(MainContent& content, int32_t type, int32_t index) override {
        if (redrawn) redrawn(content, type, index);
    }
    // Tests fill these with lambdas that hold references to their own locals. Those locals are
    // gone when TearDown starts, so the seams are withdrawn there before the window is disposed.
    std::function<int32_t()> copyType;
    std::function<bool()> worldBoss, guildBoss, guild;
    std::function<runtime::Array()> titles;
    std::function<void(MainContent&, int32_t, int32_t)> shown;
    std::function<void(MainContent&)> refreshed;
    std::function<void(MainContent&, int32_t, int32_t)> redrawn;
};

// The fold provides the same object once for each interface. All the seams share ownership of it,
// so a function set on it later is seen through whichever seam the window asks.
template <class... Asks>
void provideAll(const std::shared_ptr<Neighbourhood>& answers) {
    (Seam<Asks>::provide(answers), ...);
}
// The bottom button test withdraws in the middle of its body and TearDown withdraws again, so this
// has to work on seams that are already empty.
template <class... Asks>
void withdrawAll() {
    (Seam<Asks>::withdraw(), ...);
}
// One list for both templates, so that what is provided is also withdrawn. An interface added to
// `Neighbourhood` has to be added here too, or the window's question never reaches it.
#define MAIN_VIEW_ASKS                                                                         \
    mainview::MainViewBattleAsks, mainview::MainViewBossAsks, mainview::MainViewGuildBossAsks, \
        mainview::MainViewGuildAsks, mainview::MainViewTitleAsks, mainview::MainViewContentAsks

// The styles the VIP digits pick from. Their numbers do not run on: the digit cases below expect
// Canvas92 for 7 but Canvas97 for 8, so a digit cannot be turned into a style by adding a fixed
// offset.
constexpr const char* kCss = R"(<css>
  <component name="Canvas">
    <canvas name="CanvasNo" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas86" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas87" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas88" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas89" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas90" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas91" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas92" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas97" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas98" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas99" skin="CanvasSkin" rect="0,0,0,0"/>
  </component>
</css>)";

// Builds one layout element. The name and `extra` go in unescaped, so they must not hold
// characters that would break the XML, and `extra` has to be whole attributes.
std::string node(const std::string& type, const std::string& name, int x, int y, int w, int h,
                 const std::string& extra = "") {
    return "<component type=\"" + type + "\" name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" scaleX=\"1\" scaleY=\"1\" visible=\"true\" enabled=\"true\" " + extra + "/>";
}
// The text starts empty, so whatever a test reads from a label was put there by the window.
std::string label(const std::string& name, int x, int y) {
    return node("Label", name, x, y, 120, 24, "text=\"\" size=\"12\"");
}
// CanvasNo is none of the digit styles, so a digit style read back from such a canvas was set by
// the window.
std::string canvas(const std::string& name, int x, int y, int w, int h) {
    return node("Canvas", name, x, y, w, h, "styleName=\"CanvasNo\"");
}
// The "bar" picture has a "bar_on" partner in the atlas, which is what lets a bottom button built
// from it light up.
std::string picture(const std::string& name, int x, int y, int w, int h) {
    return node("BitmapEx", name, x, y, w, h, "texture=\"bar\"");
}

// The children the window looks up; bottom buttons along the bottom edge, 100 apart.
std::string layoutXml() {
    // The tests tap by coordinates, so moving or resizing an element here changes what they hit.
    // The widths of the two bars count as well: 200 and 100 are what the window reports as
    // `expMax` and `powerMax`.
    std::string c = canvas("_T_cvs_bg", 0, 0, 400, 80) + label("_T_txt_name", 10, 5) + label("_T_txt_title", 10, 30) +
                    label("_T_txt_level", 150, 5) + picture("_T_exp_bar", 150, 40, 200, 10) +
                    picture("_T_power_bar", 420, 40, 100, 10) + canvas("_T_cvs_power", 420, 100, 40, 40) +
                    label("_T_txt_power", 420, 10) + label("_T_txt_money", 420, 200) +
                    canvas("_T_cvs_d", 540, 100, 40, 40) + label("_T_txt_diamond", 540, 10) +
                    label("_T_txt_c", 540, 200) + picture("_T_btn_add_diamond", 300, 150, 30, 30) +
                    picture("_T_btn_add_power", 300, 200, 30, 30) + picture("_T_btn_add_gold", 300, 250, 30, 30) +
                    picture("_T_vip_bg", 10, 300, 60, 40) + canvas("_T_vip_num", 80, 300, 20, 30) +
                    canvas("_T_vip_num_l", 110, 300, 20, 30) + canvas("_T_vip_num_r", 140, 300, 20, 30) +
                    picture("_T_vip_new", 170, 300, 20, 20) + picture("_N_btn_setting", 10, 400, 40, 40) +
                    node("EmptyContainer", "_M_container", 0, 110, 640, 700);
    // Button 4's picture has no lit picture in the atlas.
    for (int n = 1; n <= 6; ++n)
        c += n == 4 ? node("BitmapEx", "_B_m_btn_4", 300, 880, 80, 80, "texture=\"plain\"")
                    : picture("_B_m_btn_" + std::to_string(n), (n - 1) * 100, 880, 80, 80);
    // Badges exist for buttons 1 and 2 and a count circle for button 2 alone, so the window also
    // meets buttons that lack these parts.
    c += picture("_N_cvs_new_mainbt_1", 60, 870, 16, 16) + picture("_N_cvs_new_mainbt_2", 160, 870, 16, 16) +
         canvas("_N_canvas_circle_bg2", 140, 860, 20, 20) + label("_N_label_circle_num2", 140, 860);
    return R"(<view textureAtlsName="main"><component type="Sprite" name="mainView">)" + c + "</component></view>";
}

// The layout file is stored compressed. `compress` works in place, so the string returned is
// binary data and must be written with its full length.
std::string compressed(const std::string& text) {
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return bytes.toString();
}

// A real PNG in one opaque colour, so the pictures go through the ordinary decoding when the
// window loads them.
std::string pngOf(int w, int h) {
    runtime::BitmapData bitmap(w, h, true, 0xFF80A0C0);
    auto bytes = runtime::ImageCodec::encodePng(bitmap);
    return std::string(bytes.begin(), bytes.end());
}

// Carries all the currencies at once, unlike the 2501 message, which lists single changes. The
// stamina travels as 16 bits, so test values have to fit that.
std::shared_ptr<economymsg::SCMD2500> fullRecord(int32_t power, uint32_t gold, uint32_t crystal, uint32_t diamond) {
    auto m = std::make_shared<economymsg::SCMD2500>();
    m->a_power = Socket::Int16(power);
    m->b_gold = gold;
    m->c_crystal = crystal;
    m->d_diamond = diamond;
    return m;
}

// Both privilege lists are emptied first, so the message holds exactly one privilege: type 5,
// whose limit the window uses as the stamina maximum. `vipState(3, 120)` turns the stamina text
// into "130/120".
std::shared_ptr<Socket::vipCmd::SCMD500> vipState(int32_t level, int32_t powerLimit) {
    auto m = std::make_shared<Socket::vipCmd::SCMD500>();
    m->a_vipLev = Socket::Int8(level);
    m->d_curPrivilege.clear();
    m->e_nextPrivilege.clear();
    auto cap = std::make_shared<Socket::vipCmd::SCMDVIPPrivilege>();
    cap->a_type = Socket::Int8(5);
    cap->b_limit = powerLimit;
    m->d_curPrivilege.push_back(cap);
    return m;
}

// Builds the real window from files in a temporary folder, with a loopback server for messages,
// recorded events for what it raises and `Neighbourhood` for what it asks. SetUp ends when the
// window reports "complete", so a test body starts with the layout in place.
class MainWindow : public testui::UiFixture {
protected:
    void SetUp() override {
        // The folders come before the loader is reset and the files are written, since everything
        // loaded later is looked up in them.
        testsupport::enterGameFolders(bundle, user);
        ASSERT_TRUE(session.connect());
        // The unit texts end in a different letter for gold, diamond and crystal, so a label that
        // used another currency's unit would not match.
        texts = std::make_unique<testsupport::ScopedTexts>(std::initializer_list<std::pair<int32_t, std::string>>{
            {995, "|Yg"}, {996, "|Wg"}, {997, "|Yd"}, {998, "|Wd"}, {999, "|Yc"}, {1000, "|Wc"}, {1155, " locked"}});
        GameBase::LoadMgr::FileLoader::resetInstance();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        startUi(true, 640, 960);
        // A skip in SetUp leaves out the test body, but TearDown still runs. The window has not
        // been made at this point, which is why TearDown tests `view` before disposing it.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no engine context";
        auto& css = common::uiComponents::manager::CssManager::instance();
        // The styles have to be known before the window is built, because the canvases in the
        // layout refer to them by name.
        css.initCss(runtime::XML::parse(kCss));
        bundle.write("Assets/Ui/main/main.png", pngOf(8, 8));
        // "bar" has a "bar_on" beside it and "plain" has no "plain_on". Button 4 uses "plain", and
        // the last part of the bar test depends on that difference.
        bundle.write("Assets/Ui/main/main.xml",
                     R"(<TextureAtlas imagePath="main.png"><SubTexture name="bar" x="0" y="0" width="8" height="8"/>)"
                     R"(<SubTexture name="plain" x="0" y="0" width="8" height="8"/>)"
                     R"(<SubTexture name="bar_on" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
        bundle.write("Assets/Ui/main/mainView.ui", compressed(layoutXml()));
        bundle.write(MainView::MAIN_BG, pngOf(64, 96));
        // Entry 7 is the stamina maximum used while no VIP state has arrived, so 130 stamina first
        // shows as "130/150".
        bundle.write("Assets/Config/LoadJIT/sys.xml", R"(<data><item id="7" value="150"/></data>)");
        // With the account at level 5 further down, feature 10 is locked and feature 11 is open,
        // so the rows lie on both sides of the level check.
        bundle.write("Assets/Config/LoadJIT/sys_open.xml",
                     R"(<sys_open><item id="10" lv="30" enopen_des="locked"/><item id="11" lv="1"/></sys_open>)");
        bundle.write("Assets/Config/LoadJIT/main_role_index.xml", "<data/>");
        AccountInfo::level = 5;
        // Tips go onto the same list as the recorded events, with "tip " in front, so one
        // comparison shows that a locked button gave its tip and raised no content event. The
        // object refers to the fixture's list and is therefore withdrawn in TearDown.
        struct Tips : GameBase::GameMain::Model::EntryMgrUiAsks {
            explicit Tips(std::vector<std::string>& bus) : bus(bus) {}
            void showTip(const std::string& name, const Value&, bool, double, double) override {
                bus.push_back("tip " + name);
            }
            std::vector<std::string>& bus;
        };
        common::Seams::Seam<GameBase::GameMain::Model::EntryMgrUiAsks>::provide(std::make_shared<Tips>(bus));
        economy = EconomyControal::getInstance();
        provideAll<MAIN_VIEW_ASKS>(neighbours);
        // The lambda reads `view` at the moment of the question. It can thus be provided before
        // the window exists, and it answers null until then.
        Seam<GameBase::Main::controller::MainViewEventCenterAsks>::provide(
            std::make_shared<testsupport::WindowIs>([this] { return view.get(); }));
        center.startListeners();
        // Content types above 27 are not recorded, so events such as the one for type 30 leave no
        // entry on the bus.
        for (int n = 1; n <= 27; ++n) record("evt_show_content_" + std::to_string(n));
        record("evt_show_ui_70");

        view = std::make_shared<MainView>();
        bool complete = false;
        // Added before the window goes on the stage, so the event cannot pass unheard.
        mSubs += view->addEventListener(
            engine::events::Event::COMPLETE,
            engine::events::EventListener([&complete](engine::events::Event*) { complete = true; }));
        stage().addChild(view);
        // The load queue's steps come due on the clock.
        ASSERT_TRUE(testsupport::runLoopUntil([&] {
            // The clock is the test's own and stands still unless moved, so each turn of the loop
            // advances it to let the next loading step come due.
            session.clock().advance(1);
            return complete;
        })) << testing::PrintToString(traces);
    }
    void TearDown() override {
        GameBase::Main::controller::MainContentCtrl::resetInstance();
        Seam<GameBase::Main::controller::MainContentCtrlAsks>::withdraw();
        // The event centre stops before its seam is withdrawn and before the window goes, so no
        // late event is passed on to a window being taken down.
        center.dispose();
        Seam<GameBase::Main::controller::MainViewEventCenterAsks>::withdraw();
        withdrawAll<MAIN_VIEW_ASKS>();
        common::Seams::Seam<GameBase::GameMain::Model::EntryMgrUiAsks>::withdraw();
        EntryMgr::resetInstance();
        // By now the seams are withdrawn, so nothing the window does while it is disposed reaches
        // a lambda of the finished test.
        if (view) view->dispose();
        view.reset();
        MainContent::resetInstance();
        GameBase::Main::view::map::ContentPopDic::resetTable();
        economy.reset();
        EconomyControal::resetInstance();
        EconomyManager::resetInstance();
        VipManager::resetInstance();
        GameBase::GameMain::Model::EnergyBuyMgr::resetInstance();
        AccountInfo::level = 0;
        // The account record is static, so its values would otherwise be carried into the next
        // test.
        AccountInfo::currExp = AccountInfo::totalExp = 0;
        AccountInfo::nickName.clear();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        testui::UiFixture::TearDown();
        // Texts and folders go after the window and the engine, the reverse of SetUp, so they are
        // there for as long as something may still look them up.
        texts.reset();
        testsupport::leaveGameFolders();
    }

    // An event without a parameter is listed by its name alone, one with a parameter as name,
    // space, value: "evt_show_content_4 102". The cast relies on the recorded types being sent as
    // `ParamEvent`.
    void record(const std::string& type) {
        mSubs += common::Events::GameDispatcher::addNotify(
            type, runtime::Listener([this, type](runtime::Event* e) {
                auto* event = static_cast<common::Events::ParamEvent*>(e);
                bus.push_back(event->param.isNull() ? type : type + " " + event->param.toString());
            }));
    }
    // Empties the list while returning it, so a call gives what has come in since the previous
    // call.
    std::vector<std::string> takeBus() { return std::exchange(bus, {}); }

    // A failed ASSERT returns from this helper and not from the test, so the test runs on and its
    // own checks fail as well.
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        ASSERT_TRUE(session.serverSends(id, body)) << id;
    }

    // Press and release at one point, in stage coordinates. `tap(15, 305)` lands on the VIP badge,
    // which starts at (10, 300).
    void tap(double x, double y) {
        touch(engine::events::TouchPhase::BEGAN, x, y);
        touch(engine::events::TouchPhase::ENDED, x, y);
    }

    // A missing field, or an object of another kind, gives a text that matches no expected value,
    // so the check fails readably instead of following a null pointer.
    std::string text(const std::string& name) const {
        auto* field = dynamic_cast<engine::text::TextField*>(find(name));
        return field ? field->text() : "<missing>";
    }
    engine::display::DisplayObject* find(const std::string& name) const { return findIn(view.get(), name); }
    // Goes depth first and looks at a child before the child's own children. The first match wins,
    // so names in the layout have to be unique for a test to reach the intended object.
    static engine::display::DisplayObject* findIn(engine::display::DisplayObjectContainer* in,
                                                  const std::string& name) {
        for (int32_t i = 0; i < in->numChildren(); ++i) {
            auto* child = in->getChildAt(i);
            if (child->name() == name) return child;
            if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(child))
                if (auto* hit = findIn(box, name)) return hit;
        }
        return nullptr;
    }
    // Finds a field by what it shows, for texts whose field has no name the test could look up,
    // such as the titles.
    static bool hasText(engine::display::DisplayObjectContainer* in, const std::string& wanted) {
        for (int32_t i = 0; i < in->numChildren(); ++i) {
            auto* child = in->getChildAt(i);
            if (auto* field = dynamic_cast<engine::text::TextField*>(child); field && field->text() == wanted)
                return true;
            if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(child); box && hasText(box, wanted))
                return true;
        }
        return false;
    }
    // An empty bar is hidden.
    double barWidth(const std::string& name) const { return visible(name) ? find(name)->width() : 0; }
    // A name that is not found counts as not visible. The badge test relies on this for the circle
    // of button 1, which the layout does not have; a false result therefore does not tell hidden
    // from absent.
    bool visible(const std::string& name) const { return find(name) && find(name)->visible(); }
    std::string style(const std::string& name) const {
        auto* c = dynamic_cast<common::uiComponents::Canvas*>(find(name));
        return c ? c->currentStyle().name : "<missing>";
    }

    // Members are destroyed in reverse order, so the folders declared first outlast the session,
    // the window and the rest.
    testsupport::TempDir bundle, user;
    testsupport::ServerSession session;
    std::unique_ptr<testsupport::ScopedTexts> texts;
    std::shared_ptr<EconomyControal> economy;
    MainViewEventCenter center;
    std::shared_ptr<MainView> view;
    // Made with the fixture and shared with the seams, so a test can set a function after the
    // window is built and it answers from the next question on.
    std::shared_ptr<Neighbourhood> neighbours = std::make_shared<Neighbourhood>();
    std::vector<std::string> bus;
};

}  // namespace

TEST_F(MainWindow, BuildsFromItsLayoutWithBadgesHiddenAndTheContentAreaInPlace) {
    EXPECT_EQ(view->key(), 1111);
    EXPECT_EQ(view->popEffectID, MainView::POP_EFFECT);
    EXPECT_EQ(view->nominalWidth(), 640);
    EXPECT_EQ(view->nominalHeight(), 960);
    EXPECT_EQ(view->expMax(), 200);
    EXPECT_EQ(view->powerMax(), 100);
    for (const char* hidden :
         {"_N_cvs_new_mainbt_1", "_N_cvs_new_mainbt_2", "_N_canvas_circle_bg2", "_N_label_circle_num2", "_T_vip_new"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    // The placeholder from the layout is gone from the window. The shared content area stands in
    // its place and has taken over its position, y = 110.
    EXPECT_EQ(find("_M_container"), nullptr);
    auto& area = MainContent::getInstance().container();
    EXPECT_NE(area.parent(), nullptr);
    EXPECT_EQ(area.y(), 110);
}

TEST_F(MainWindow, CurrenciesFromTheServerShowInTheirForms) {
    // The rows sit at the edges of each form. Gold and crystal are shortened from 10000 and
    // diamonds from 100000, and the division drops the remainder: 99999 gold is 9 units of ten
    // thousand, and 4294967295 is 42 units of a hundred million.
    struct Case {
        uint32_t gold, crystal, diamond;
        const char *money, *c, *diamonds;
    } cases[] = {
        {9999, 9999, 99999, "9999", "9999", "99999"},
        {10000, 10000, 100000, "1|Wg", "1|Wc", "10|Wd"},
        {99999, 99'999'999, 99'999'999, "9|Wg", "9999|Wc", "9999|Wd"},
        {100'000'000, 100'000'000, 100'000'000, "1|Yg", "1|Yc", "1|Yd"},
        {std::numeric_limits<uint32_t>::max(), 0, 0, "42|Yg", "0", "0"},
    };
    for (const auto& k : cases) {
        serverSends(2500, fullRecord(10, k.gold, k.crystal, k.diamond));
        EXPECT_EQ(text("_T_txt_money"), k.money) << k.gold;
        EXPECT_EQ(text("_T_txt_c"), k.c) << k.crystal;
        EXPECT_EQ(text("_T_txt_diamond"), k.diamonds) << k.diamond;
    }
    // A partial change of gold alone.
    auto change = std::make_shared<economymsg::SCMD2501>();
    // Emptied first so that the message lists gold and nothing else.
    change->change_list.clear();
    auto gold = std::make_shared<economymsg::SCMD2501Info>();
    gold->type = Socket::Int8(EconomyManager::GOLD);
    gold->value = 12345;
    change->change_list.push_back(gold);
    serverSends(2501, change);
    // 12345 is one whole unit of ten thousand. The crystal text keeps the "0" of the last row,
    // because a change message touches just the currencies it lists.
    EXPECT_EQ(text("_T_txt_money"), "1|Wg");
    EXPECT_EQ(text("_T_txt_c"), "0");
}

TEST_F(MainWindow, StaminaMaximumIsTheSystemValueUntilTheVipStateArrives) {
    auto vip = VipManager::getInstance();
    // No VIP state has been sent yet, so the maximum comes from the system table.
    serverSends(2500, fullRecord(130, 0, 0, 0));
    EXPECT_EQ(text("_T_txt_power"), "130/150");
    serverSends(500, vipState(3, 120));
    EXPECT_EQ(text("_T_txt_power"), "130/120");
    EXPECT_DOUBLE_EQ(barWidth("_T_power_bar"), 100);  // beyond the maximum: full

    // The bar is 100 wide, so 60 of 120 gives 50. A maximum of zero shows a full bar instead of
    // dividing by it, and a negative amount shows an empty one.
    struct Case {
        int64_t current, maximum;
        double width;
    } bars[] = {{0, 0, 100}, {60, 120, 50}, {-5, 120, 0}, {120, 120, 100}};
    for (const auto& b : bars) {
        view->updatePower(b.current, b.maximum);
        EXPECT_NEAR(barWidth("_T_power_bar"), b.width, 1e-9) << b.current << "/" << b.maximum;
    }
}

TEST_F(MainWindow, LevelExperienceAndNameFollowTheAccountRecord) {
    // The bar is 200 wide, so 50 of 200 gives 50. Unlike stamina, a total of zero gives an empty
    // bar, and 300 of 200 stops at the full width. The last row would overflow if the product were
    // formed in 32 bits: 4000000000 / 4294967295 * 200 is about 186.26.
    struct Case {
        uint32_t curr, total;
        double width;
    } cases[] = {{50, 200, 50}, {0, 0, 0}, {7, 0, 0}, {300, 200, 200}, {4'000'000'000u, 4'294'967'295u, 186.264514923}};
    AccountInfo::level = 27;
    AccountInfo::nickName = "Aldren";
    for (const auto& k : cases) {
        AccountInfo::currExp = k.curr;
        AccountInfo::totalExp = k.total;
        // Writing the account record changes nothing on the screen by itself; this event makes the
        // window read it again.
        common::Events::GameDispatcher::sendNotify(MainViewEventCenter::USER_DATA_UPDATE);
        EXPECT_NEAR(barWidth("_T_exp_bar"), k.width, 1e-6) << k.curr << "/" << k.total;
    }
    EXPECT_EQ(text("_T_txt_level"), "27");
    EXPECT_EQ(text("_T_txt_name"), "Aldren");
}

TEST_F(MainWindow, VipDigitsBadgeAndNewMark) {
    auto vip = VipManager::getInstance();
    // The order of the rows matters, since the mark depends on the level before: 3 to 4 sets it,
    // 12 to 0 clears it and 0 to 8 sets it again. Level 0 shows the same digit style as a 1, but
    // with the badge greyed.
    struct Case {
        int32_t level;
        const char *single, *tens, *units;
        bool grey, newMark;
    } cases[] = {
        // The first display never sets the mark.
        {4, "Canvas89", nullptr, nullptr, false, false},    {3, "Canvas88", nullptr, nullptr, false, false},
        {4, "Canvas89", nullptr, nullptr, false, true},     {7, "Canvas92", nullptr, nullptr, false, true},
        {12, nullptr, "Canvas86", "Canvas87", false, true}, {0, "Canvas86", nullptr, nullptr, true, false},
        {8, "Canvas97", nullptr, nullptr, false, true},
    };
    for (const auto& k : cases) {
        serverSends(500, vipState(k.level, 100));
        // One digit uses the middle canvas and two digits the left and right ones. The unused
        // canvases must be hidden, or the digits of the previous level would stay beside the new
        // ones.
        EXPECT_EQ(visible("_T_vip_num"), k.single != nullptr) << k.level;
        EXPECT_EQ(visible("_T_vip_num_l"), k.tens != nullptr) << k.level;
        EXPECT_EQ(visible("_T_vip_num_r"), k.units != nullptr) << k.level;
        if (k.single) {
            EXPECT_EQ(style("_T_vip_num"), k.single) << k.level;
        }
        if (k.tens) {
            EXPECT_EQ(style("_T_vip_num_l"), k.tens) << k.level;
        }
        if (k.units) {
            EXPECT_EQ(style("_T_vip_num_r"), k.units) << k.level;
        }
        EXPECT_EQ(find("_T_vip_bg")->filter() != nullptr, k.grey) << k.level;
        EXPECT_EQ(visible("_T_vip_new"), k.newMark) << k.level;
    }
    // A level beyond two digits shows the highest the canvases hold.
    view->updateVipLev(150);
    // 150 is held to 99, so both canvases show the style of the digit 9.
    EXPECT_EQ(style("_T_vip_num_l"), "Canvas98");
    EXPECT_EQ(style("_T_vip_num_r"), "Canvas98");

    // Drops whatever was recorded so far, so the check below sees the tap alone.
    takeBus();
    tap(15, 305);  // the VIP badge
    EXPECT_FALSE(visible("_T_vip_new"));
    EXPECT_EQ(takeBus(), std::vector<std::string>{"evt_show_ui_70"});
}

TEST_F(MainWindow, BadgesAndCountCirclesFromStatusEvents) {
    // A positive number goes into the circle and `true` lights the badge, and either one removes
    // the other. The rows build on one another: the second has to clear the circle left by the
    // first, and the last has to remove the badge set just before it.
    struct Case {
        int32_t type;
        Value show;
        bool badge, circle;
        const char* count;
    } cases[] = {
        {2, Value(3), false, true, "3"},      {2, Value(true), true, false, nullptr},
        {2, Value(0), false, false, nullptr}, {1, Value(true), true, false, nullptr},
        {1, Value(5), false, false, nullptr},  // no circle in the layout: only the badge goes
    };
    for (const auto& k : cases) {
        common::Events::GameDispatcher::sendNotify(MainStatusEvent::NEW_TIP_STATUS_CHANGE,
                                                   Value::object({{"type", k.type}, {"show", k.show}}));
        const std::string n = std::to_string(k.type);
        EXPECT_EQ(visible("_N_cvs_new_mainbt_" + n), k.badge) << n << " " << k.show.toString();
        EXPECT_EQ(visible("_N_canvas_circle_bg" + n), k.circle) << n << " " << k.show.toString();
        EXPECT_EQ(visible("_N_label_circle_num" + n), k.circle) << n << " " << k.show.toString();
        if (k.count) {
            EXPECT_EQ(text("_N_label_circle_num" + n), k.count);
        }
    }
}

TEST_F(MainWindow, TabCountsAreStoredOnTheSharedTabAndRedrawnOnlyForATabOfTheType) {
    std::vector<std::string> redrawn;
    neighbours->redrawn = [&redrawn](MainContent&, int32_t type, int32_t index) {
        redrawn.push_back(std::to_string(type) + "@" + std::to_string(index));
    };
    // Content type 5: summoning, free summoning, recharge, packs.
    for (int32_t key : {46, 99})
        common::Events::GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                                                   Value::object({{"type", 5}, {"key", key}, {"msgNum", 4}}));
    // Key 46 is the third tab of type 5, so index 2 is redrawn. Key 99 belongs to no tab of that
    // type, so it neither redraws nor stores anything.
    EXPECT_EQ(redrawn, std::vector<std::string>{"5@2"});
    // This is the shared table itself and not a copy belonging to the window. The count of 4 would
    // outlast the test if TearDown did not reset the table.
    auto* row = GameBase::Main::view::map::ContentPopDic::getTypeArr(5, -1);
    ASSERT_NE(row, nullptr);
    std::vector<int32_t> counts;
    for (const auto& tab : row->tabs) counts.push_back(tab->msgNum);
    EXPECT_EQ(counts, (std::vector<int32_t>{0, 0, 4, 0}));
}

TEST_F(MainWindow, BottomButtonsRaiseTheirContentUnlessLockedOrInABossScene) {
    bool guild = false;
    int32_t copyType = -1;
    bool worldBoss = false, guildBoss = false;
    neighbours->guild = [&] { return guild; };
    neighbours->copyType = [&] { return copyType; };
    neighbours->worldBoss = [&] { return worldBoss; };
    neighbours->guildBoss = [&] { return guildBoss; };
    // Taps the middle of button n: the buttons are 80 wide, 100 apart and start at y = 880, so
    // button 3 is tapped at (240, 920). Taking the bus at once keeps the result to this one tap.
    auto button = [this](int n) {
        tap((n - 1) * 100 + 40, 920);
        return takeBus();
    };
    using Bus = std::vector<std::string>;
    EXPECT_EQ(button(1), Bus{"evt_show_content_1"});
    EXPECT_EQ(button(2), Bus{"evt_show_content_2"});
    EXPECT_EQ(button(3), Bus{"tip WarnTip"});  // feature 10 needs level 30
    // The parameter is the page inside the content: 102 without a guild, and 21 once there is one.
    EXPECT_EQ(button(4), Bus{"evt_show_content_4 102"});
    guild = true;
    EXPECT_EQ(button(4), Bus{"evt_show_content_4 21"});
    EXPECT_EQ(button(6), Bus{"evt_show_content_6"});

    copyType = 6;
    EXPECT_EQ(button(1), Bus{"evt_show_content_1"});  // the world boss has not taken the player in
    worldBoss = true;
    EXPECT_EQ(button(1), Bus{});
    // `worldBoss` is still true here, yet the button works: each dungeon type looks at its own
    // boss alone, 6 at the world boss and 13 at the guild boss. Both the type and the boss's
    // answer are needed to block the buttons.
    copyType = 13;
    EXPECT_EQ(button(2), Bus{"evt_show_content_2"});
    guildBoss = true;
    EXPECT_EQ(button(2), Bus{});

    // Nothing answers: no dungeon under way, no guild.
    withdrawAll<MAIN_VIEW_ASKS>();
    EXPECT_EQ(button(1), Bus{"evt_show_content_1"});
    // `guild` is still true, but with the seams withdrawn nobody passes it on, so the button falls
    // back to the page for players without a guild.
    EXPECT_EQ(button(4), Bus{"evt_show_content_4 102"});
}

TEST_F(MainWindow, TopBarTapsBuyStaminaOpenRechargeAndSettings) {
    // The first three rows mark out the corner of the head background that reacts: at (360, 60) it
    // buys, but moving up to y = 50 or left to x = 300 does nothing, so both coordinates have to
    // be far enough.
    struct Case {
        double x, y;
        std::vector<std::string> bus;
        bool buys;
    } cases[] = {
        {360, 60, {}, true},  // the head background's lower right part
        {360, 50, {}, false},
        {300, 60, {}, false},
        {430, 110, {}, true},  // stamina canvas
        {305, 205, {}, true},  // add button ending in "power"
        {550, 110, {"evt_show_content_5 46"}, false},
        {305, 155, {"evt_show_content_5 46"}, false},
        {305, 255, {}, false},  // an add button of another kind
        {15, 405, {"evt_show_content_27"}, false},
    };
    // A frame the test sends after each tap marks where that tap's requests end.
    constexpr uint16_t kMarker = 105;
    for (const auto& k : cases) {
        // Removes the previous tap's frames along with its marker, which would otherwise end the
        // wait below at once.
        session.peer().clearReceived();
        tap(k.x, k.y);
        session.socket().sendMessage(kMarker);
        ASSERT_TRUE(testsupport::runLoopUntil(
            [&] { return !session.peer().received().empty() && session.peer().received().back().id == kMarker; }));
        // The frames arrive in the order they were sent, so a tap that buys nothing must leave the
        // marker alone in the list. This proves that no request was sent without waiting for a
        // time limit.
        std::vector<uint16_t> expected;
        if (k.buys) expected.push_back(GameBase::GameMain::Model::EnergyBuyMgr::CMD_TERMS);
        expected.push_back(kMarker);
        EXPECT_EQ(session.peer().receivedIds(), expected) << k.x << "," << k.y;
        EXPECT_EQ(takeBus(), k.bus) << k.x << "," << k.y;
    }
}

TEST_F(MainWindow, TitlesComeFromTheTitleListOnTheirChangeEvent) {
    runtime::Array titles;
    neighbours->titles = [&titles] { return titles; };
    titles.push_back(Value::object({{"text", "Warden"}, {"color", 0xFF0000}, {"size", 18}}));
    common::Events::GameDispatcher::sendNotify(MainView::TITLE_MY_CHANGE);
    // The title is drawn in a field of its own and the label from the layout stays empty, so the
    // title is looked for by its text.
    EXPECT_EQ(text("_T_txt_title"), "");
    EXPECT_TRUE(hasText(view.get(), "Warden"));
    // The lambda refers to this array, so the answer changes here, but the window asks again only
    // when the event below arrives.
    titles.clear();
    common::Events::GameDispatcher::sendNotify(MainView::TITLE_MY_CHANGE);
    EXPECT_FALSE(hasText(view.get(), "Warden"));
}

TEST_F(MainWindow, TheBackgroundLiesUnderEverythingAndComesBackAfterATextureReload) {
    // The background picture is loaded apart from the layout and may still be missing when the
    // window reports "complete".
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        session.clock().advance(1);
        return view->mainBg() != nullptr;
    }));
    EXPECT_EQ(view->getChildIndex(view->mainBg().get()), 0);
    // Hidden first so that the wait below proves something: had the background stayed visible, the
    // wait would end before the reload had done anything.
    view->showMainBgHandler(Value::object({{"data", false}}));
    EXPECT_FALSE(view->mainBg()->visible());

    int refreshed = 0;
    neighbours->refreshed = [&refreshed](MainContent&) { ++refreshed; };
    view->dispatchEventWith(MainView::ALL_TEXTUREALTAS_RELOADED);
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        session.clock().advance(1);
        return view->mainBg()->visible();
    }));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(view->getChildIndex(view->mainBg().get()), 0);
}

// Given back with the window (a full-screen window over it), the background may be
// disposed at once: it is not drawn until the window, shown again, has it back.
TEST_F(MainWindow, TheBackgroundGivenBackIsNotDrawnUntilTheWindowShowsAgain) {
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        session.clock().advance(1);
        return view->mainBg() != nullptr;
    }));
    // With the limit at zero, a texture that has been given back is disposed immediately, so the
    // test need not fill memory to reach that state.
    GameBase::AssetsMgr::GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
    // Looks the texture up anew on each call, so after the window is shown again it judges the
    // texture in use then and not the disposed one.
    auto disposed = [&] { return view->mainBg()->texture()->base()->isDisposed(); };
    view->popBack(nullptr);
    // Has to hold before the visibility check means anything: the case at hand is a background
    // whose texture is already gone.
    ASSERT_TRUE(disposed());
    EXPECT_FALSE(view->mainBg()->visible());

    view->popUp(nullptr);
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        session.clock().advance(1);
        return view->mainBg()->visible();
    }));
    EXPECT_FALSE(disposed());
}

TEST_F(MainWindow, AContentTypeGoesToTheContentArea) {
    std::vector<std::string> shown;
    neighbours->shown = [this, &shown](MainContent& content, int32_t type, int32_t key) {
        // The window must hand over its own content area, and the type and key reach it unchanged,
        // including a key of -1.
        EXPECT_EQ(&content, view->contentContainer());
        shown.push_back(std::to_string(type) + ":" + std::to_string(key));
    };
    view->setContentType(5, 46);
    view->setContentType(1, -1);
    EXPECT_EQ(shown, (std::vector<std::string>{"5:46", "1:-1"}));
}

TEST_F(MainWindow, TheBarLightsTheShownContentsButtonOrTheButtonItWasOpenedUnder) {
    // The content area itself, with its open and back events reaching the window as in the game.
    neighbours->shown = [](MainContent& content, int32_t type, int32_t key) { content.setType(type, key); };
    // Closes the loop that the other tests leave open: a content event raised by a button or by
    // `open` now comes back to the window as `setContentType`, so history and bar change together.
    Seam<GameBase::Main::controller::MainContentCtrlAsks>::provide(std::make_shared<testsupport::ContentRequestsTo>(
        [this](int32_t type, int32_t key) { view->setContentType(type, key); }));
    // Called for its effect: the controller has to exist to take the content events.
    GameBase::Main::controller::MainContentCtrl::getInstance();
    // Draws the bar as six characters, one per button: a star for lit, a dash for unlit and an
    // exclamation mark for any other picture. "-*----" thus means that button 2 alone is lit.
    auto bar = [this] {
        std::string lit;
        for (int n = 1; n <= 6; ++n) {
            auto* button = dynamic_cast<common::uiComponents::BitmapEx*>(find("_B_m_btn_" + std::to_string(n)));
            const std::string shown = button ? button->textureName() : "?";
            lit += shown == "bar_on" ? '*' : shown == "bar" || shown == "plain" ? '-' : '!';
        }
        return lit;
    };
    // Opens content by its event, with no bottom button tapped. This is how a page gets opened
    // that has to take its button from the page before it.
    auto open = [](int32_t type, int32_t key) {
        common::Events::GameDispatcher::sendNotify("evt_show_content_" + std::to_string(type), Value(key));
    };
    EXPECT_EQ(bar(), "------");  // nothing shown yet
    open(1, 35);
    EXPECT_EQ(bar(), "*-----");
    EXPECT_EQ(view->litBottomButton(), 1);
    tap(140, 920);  // the dungeons' button
    EXPECT_EQ(bar(), "-*----");
    // Types without a button of their own (the equipment, the mail) stay under the dungeons.
    open(8, 36);
    EXPECT_EQ(bar(), "-*----");
    open(26, 8);
    EXPECT_EQ(bar(), "-*----");
    EXPECT_EQ(view->litBottomButton(), 2);
    tap(310, 160);  // the diamonds' add button: the recharge page of the summoning content
    EXPECT_EQ(bar(), "----*-");
    // Going back walks the history, each page under the button it was opened under.
    MainContent::getInstance().turnBack();
    // The history at this point is 1, 2, 8, 26, 5. The steps back show 26, 8 and 2, all under
    // button 2, and then 1 under button 1.
    EXPECT_EQ(bar(), "-*----");
    EXPECT_EQ(view->litBottomButton(), 2);
    MainContent::getInstance().turnBack();
    EXPECT_EQ(bar(), "-*----");
    MainContent::getInstance().turnBack();
    EXPECT_EQ(bar(), "-*----");
    MainContent::getInstance().turnBack();
    EXPECT_EQ(bar(), "*-----");
    EXPECT_EQ(view->litBottomButton(), 1);
    // The same page opened from home now stays under home.
    open(8, 36);
    // Type 8 was under button 2 before, so the button belongs to the opening and not to the type.
    EXPECT_EQ(bar(), "*-----");
    // The dungeon pages stand under the dungeons' button wherever they come from.
    open(30, 76);
    EXPECT_EQ(bar(), "-*----");
    EXPECT_EQ(view->litBottomButton(), 2);
    // Returns to the type 8 page opened from home, which brings back button 1 although button 2
    // was lit in between.
    MainContent::getInstance().turnBack();
    EXPECT_EQ(bar(), "*-----");
    open(63, 362);  // the day's schedule, under the events
    // Type 63 is tied to button 6, so it does not take over the button lit before it.
    EXPECT_EQ(bar(), "-----*");
    open(1, 35);
    EXPECT_EQ(bar(), "*-----");
    // A type without a row opens nothing and keeps the bar as it is.
    view->setContentType(20, -1);
    EXPECT_EQ(bar(), "*-----");
    // A button without a lit picture shows no choice and reports none; what opens from it neither.
    view->setContentType(4, 102);
    // The star of button 1 has to go as well: the choice has moved to button 4, which merely has
    // no picture to show it.
    EXPECT_EQ(bar(), "------");
    EXPECT_EQ(view->litBottomButton(), -1);
    open(26, 8);
    // Type 26 has no button of its own and takes over that of the page before. Here that is button
    // 4, so the bar stays dark, whereas the same type opened under button 2 lit that one.
    EXPECT_EQ(bar(), "------");
    EXPECT_EQ(view->litBottomButton(), -1);
}

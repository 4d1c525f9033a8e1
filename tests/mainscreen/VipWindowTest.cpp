// The VIP window over a small layout, fed by the server's VIP state (500) and
// pack list (501): paging between the player's level and the top, privilege
// lines, the recharge bar, the pack strip with discounted prices, and buying
// through one confirmation into 502.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/controller/VipController.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VIPView.h"
#include "mainscreen/GameBase/vip/view/VipHeroAsks.h"
#include "mainscreen/GameBase/vip/view/VipItemAsks.h"
#include "mainscreen/GameBase/vip/view/VipLiBaoCell.h"
#include "mainscreen/GameBase/vip/view/VipLiBaoList.h"
#include "mainscreen/GameBase/vip/view/VipMemberView.h"
#include "mainscreen/GameBase/vip/view/VipWelfareAsks.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMD504.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Singletons.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/UiFixture.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/text/BitmapFontTextFormat.h"
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/CssManager.h"

using common::uiComponents::Alert;
using GameBase::vip::controller::VipController;
using GameBase::vip::model::VipManager;
using GameBase::vip::model::VIPTypeDefine;
using GameBase::vip::view::VipHeroAsks;
using GameBase::vip::view::VipItemAsks;
using GameBase::vip::view::VipLiBaoCell;
using GameBase::vip::view::VIPView;
using GameBase::vip::view::VipWelfareAsks;
namespace vipmsg = Socket::vipCmd;

namespace vipwindowtest {

// The item and hero definitions, the welfare discount and the detail windows,
// answered by the test's functions (none: the interfaces' own answers).
struct VipAnswers : VipItemAsks, VipHeroAsks, VipWelfareAsks {
    // Each answer first looks for a function set by the test and otherwise falls back to the
    // interface's own answer, so a test can also see how the window behaves when nobody provides
    // data.
    std::optional<VipItemAsks::Item> item(int32_t id) override { return items ? items(id) : VipItemAsks::item(id); }
    std::optional<VipHeroAsks::Hero> hero(int32_t cfg) override {
        return heroes ? heroes(cfg) : VipHeroAsks::hero(cfg);
    }
    double discount() override { return discounts ? discounts() : VipWelfareAsks::discount(); }
    // The two show calls have no fallback: with no function set, the request to open a detail
    // window is dropped.
    void showHero(int32_t cfg) override {
        if (heroShown) heroShown(cfg);
    }
    void showItem(int32_t id) override {
        if (itemShown) itemShown(id);
    }
    std::function<std::optional<VipItemAsks::Item>(int32_t)> items;
    std::function<std::optional<VipHeroAsks::Hero>(int32_t)> heroes;
    std::function<double()> discounts;
    std::function<void(int32_t)> heroShown, itemShown;

    // One object serves three interfaces, and each seam receives the same shared pointer,
    // converted to its own base. `self` must therefore be the pointer that owns this object.
    void provide(const std::shared_ptr<VipAnswers>& self) {
        common::Seams::Seam<VipItemAsks>::provide(self);
        common::Seams::Seam<VipHeroAsks>::provide(self);
        common::Seams::Seam<VipWelfareAsks>::provide(self);
    }
    // The functions set by the fixture capture the fixture itself. The seams are global, so they
    // must be emptied before it is destroyed.
    static void withdraw() {
        common::Seams::Seam<VipItemAsks>::withdraw();
        common::Seams::Seam<VipHeroAsks>::withdraw();
        common::Seams::Seam<VipWelfareAsks>::withdraw();
    }
};

// Holds the style names the layouts and cells refer to. The canvases can share one skin because
// the tests compare the name of the current style and not what is drawn.
constexpr const char* kCss = R"(<css>
  <component name="Canvas">
    <canvas name="CanvasNo" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas2" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas60" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas61" skin="CanvasSkin" rect="0,0,0,0"/>
  </component>
  <component name="Button">
    <style name="btn9" upSkin="Button_upSkin" downSkin="Button_downSkin" disabledSkin="Button_downSkin" rect="2,2,4,4" textFormat="normal"/>
  </component>
</css>)";

// Builds one layout element. `extra` is pasted in as raw attributes and nothing is escaped, so
// callers must pass text that is already valid XML.
std::string node(const std::string& type, const std::string& name, int x, int y, int w, int h,
                 const std::string& extra = "") {
    return "<component type=\"" + type + "\" name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" scaleX=\"1\" scaleY=\"1\" visible=\"true\" enabled=\"true\" " + extra + "/>";
}
// Labels start with empty text, so whatever a test reads from one was put there by the code under
// test.
std::string label(const std::string& name, int x, int y) {
    return node("Label", name, x, y, 120, 24, "text=\"\" size=\"12\"");
}
std::string canvas(const std::string& name, int x, int y, int w, int h) {
    return node("Canvas", name, x, y, w, h, "styleName=\"CanvasNo\"");
}
// The texture "bar" is a region of the small atlas that SetUp writes; an atlas without that name
// would leave these pictures with nothing to show.
std::string picture(const std::string& name, int x, int y, int w, int h) {
    return node("BitmapEx", name, x, y, w, h, "texture=\"bar\"");
}
// Slots stand 110 apart, from x = 20 for the first to 350 for the fourth. The child names are the
// same in each slot, so a test has to search inside one slot's container and not in the whole
// window.
std::string slot(int n) {
    const int x = 20 + (n - 1) * 110;
    return "<component type=\"Sprite\" name=\"_item_" + std::to_string(n) + "\" x=\"" + std::to_string(x) +
           "\" y=\"700\">" + picture("_N_bitmap_icon", 0, 0, 80, 80) + canvas("_N_canvas_jy", 0, 0, 20, 20) +
           canvas("_N_canvas_tab", 0, 0, 80, 80) + label("_N_label_name", 0, 80) + "</component>";
}

// Labels are stacked at one spot, since the tests find them by name and do not tap them. What must
// be right is the set of names and the sizes that are measured, such as the recharge bar.
std::string windowXml() {
    std::string c = picture("_N_bitmap_mainbgnew", 0, 0, 640, 960) + picture("_N_bitmapEx_VIP", 20, 20, 60, 40);
    for (const char* name : {"_N_label_yj", "_N_label_yj_2", "_N_label_tishi_3", "_N_label_LV_1", "_N_label_tishi_2",
                             "_N_label_tishi_1", "_N_label_vip_left_2", "_N_label_vip_right_2", "_N_label_vip_left",
                             "_N_label_vip_right", "_N_label_dqtq", "_N_label_vipTf", "_N_label_price1",
                             "_N_label_price2"})
        c += label(name, 0, 100);
    // The bar is 400 wide when full; the widths expected in the recharge test are shares of this
    // number.
    c += canvas("_N_canvas_bottom_5", 100, 60, 400, 16) + picture("_N_cb_jtleft", 0, 200, 40, 40) +
         picture("_N_cb_jtright", 600, 200, 40, 40);
    // Four privilege lines are laid out while the test table has two privileges per level, so
    // there are more lines than the window has to fill.
    for (int i = 1; i <= 4; ++i) c += label("text_" + std::to_string(i), 60, 200 + 30 * i);
    c += canvas("_item_bag", 0, 400, 540, 160);
    for (int n = 1; n <= 4; ++n) c += slot(n);
    c += node("Button", "_N_btn_buy", 400, 860, 120, 50, "styleName=\"btn9\" text=\"\"") +
         picture("_N_btn_close_1", 560, 20, 60, 60) + picture("_N_btn_charge", 20, 860, 120, 50);
    return R"(<view textureAtlsName="main"><component type="Sprite" name="vip">)" + c + "</component></view>";
}

std::string cellXml() {
    return R"(<view><component type="Sprite" name="cell">)" + picture("_N_bitmap_icon", 0, 0, 80, 80) +
           canvas("_N_canvas_tab", 0, 0, 100, 100) + label("_N_label_name", 10, 110) +
           picture("_N_choose_canvas_gou", 60, 0, 30, 30) + "</component></view>";
}

// Turns layout text into the packed form in which the .ui files are written. The string returned
// carries bytes and may hold zeros, so it must be passed on with its length and not as a C string.
std::string compressed(const std::string& text) {
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return bytes.toString();
}

// The pictures are one flat colour, since the tests need a file that decodes to a given size and
// do not look at its pixels.
std::string pngOf(int w, int h) {
    runtime::BitmapData bitmap(w, h, true, 0xFF80A0C0);
    auto bytes = runtime::ImageCodec::encodePng(bitmap);
    return std::string(bytes.begin(), bytes.end());
}

// Levels 0 to 12, each with two privileges: type 1 (limit 10) and type 2 (limit -1).
std::string levelTable() {
    // Each level has the same two limits, so a privilege line that changes between pages can do so
    // just through the player's own use. The limit of -1 covers the line that shows a name without
    // a count.
    std::string xml = "<root>";
    for (int n = 0; n <= 12; ++n)
        xml += "<item id=\"" + std::to_string(n) + "\" itemId=\"" + std::to_string(900 + n) + "\" vipTitle=\"Title " +
               std::to_string(n) + "\" talentNum=\"1\" yinglingExNum=\"1\" type1=\"10\" type2=\"-1\"/>";
    return xml + "</root>";
}

struct Cur {
    int32_t type, limit, gone;
};

// Builds message 500. `charged` and `still` feed the recharge bar and its hints, and the
// next-privilege list stays empty.
std::shared_ptr<vipmsg::SCMD500> state(int32_t level, int32_t charged, int32_t still, std::vector<Cur> cur = {}) {
    auto m = std::make_shared<vipmsg::SCMD500>();
    m->a_vipLev = Socket::Int8(level);
    m->b_hasCharge = charged;
    m->c_nextLevCharge = still;
    m->d_curPrivilege.clear();
    m->e_nextPrivilege.clear();
    for (const auto& c : cur) {
        auto r = std::make_shared<vipmsg::SCMDVIPPrivilege>();
        r->a_type = Socket::Int8(c.type);
        r->b_limit = c.limit;
        r->c_gone = c.gone;
        m->d_curPrivilege.push_back(r);
    }
    return m;
}

// A pack as the tests write it: `bought` is 1 for a pack still to buy and 2 for a bought one,
// `price` is the price before the discount, and `high` is the higher figure shown beside it.
struct Pack {
    int32_t level, bought, price, high;
    std::vector<int32_t> goods;  // item ids, count 10 + index
};

std::shared_ptr<vipmsg::SCMD501> packs(const std::vector<Pack>& list) {
    auto m = std::make_shared<vipmsg::SCMD501>();
    m->a_awards.clear();
    for (const auto& p : list) {
        auto a = std::make_shared<vipmsg::SCMDVIPAWARD>();
        a->a_id = 5000 + p.level;
        a->b_price = p.price;
        a->c_highPrice = p.high;
        a->d_lev = Socket::Int8(p.level);
        a->e_hasBuy = Socket::Int8(p.bought);
        a->e_pageGoods.clear();
        // The count is tied to the place in the given list, before anything sorts the goods. For
        // {40, 100, 30, 20} the counts are 10, 11, 12 and 13, so after sorting by id the first
        // slot shows 13 (item 20) and the last shows 11 (item 100).
        for (size_t i = 0; i < p.goods.size(); ++i) {
            auto g = std::make_shared<vipmsg::SCMD501PageGoods>();
            g->a_id = p.goods[i];
            g->b_num = 10 + static_cast<int32_t>(i);
            a->e_pageGoods.push_back(g);
        }
        m->a_awards.push_back(a);
    }
    return m;
}

// Runs the real controller, window and pop-up manager against a loopback server, with files in
// temporary folders. SetUp puts files, styles, layers and answers in place before it takes the
// controller; TearDown undoes the static parts, which would otherwise reach the next test.
class VipWindow : public testui::UiFixture {
protected:
    void SetUp() override {
        // The folders are switched first because later steps write into them and the loaders read
        // from them.
        testsupport::enterGameFolders(bundle, user);
        ASSERT_TRUE(session.connect());
        // Texts by id. The tests compare whole strings, so leading blanks such as the one in "
        // times" are part of what is expected.
        texts = std::make_unique<testsupport::ScopedTexts>(std::initializer_list<std::pair<int32_t, std::string>>{
            {845, "top"}, {1477, "next VIP"}, {1356, " (none yet)"}, {841, " times"}, {1354, "Pack {0} of VIP {1}"},
            {1473, "no pack"}, {1847, "your QQ"}, {1848, "your phone"}, {839, "Pay "}, {840, " diamonds?"}, {1359, "locked"}});
        GameBase::LoadMgr::FileLoader::resetInstance();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        startUi(true, 640, 960);
        // Without an engine context no window can be drawn and the test is skipped. The skip
        // leaves just this function: TearDown still runs, with `controller` empty, and a derived
        // SetUp has to check IsSkipped itself.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no engine context";
        StageManager::StageProxy::setGStage(&stage());
        // The layers are static pointers which the windows use as parents, so each test needs
        // fresh ones on its own stage.
        GameBase::LayerMgr::LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(GameBase::LayerMgr::LayerMgr::TipsLayer);
        // Windows open and close on the pop-up manager's layer, below the tips.
        GameBase::LayerMgr::LayerMgr::UILayer = std::make_shared<engine::display::Sprite>();
        // Inserted at index 0, this layer lies under the tips layer added before it.
        stage().addChildAt(GameBase::LayerMgr::LayerMgr::UILayer, 0);
        GameBase::WindowMgr::model::PopManager::resetInstance();
        // Styles must be known before a layout is built, because the layouts name them.
        common::uiComponents::manager::CssManager::instance().initCss(runtime::XML::parse(kCss));
        bundle.write("Assets/Ui/main/main.png", pngOf(8, 8));
        bundle.write(
            "Assets/Ui/main/main.xml",
            R"(<TextureAtlas imagePath="main.png"><SubTexture name="bar" x="0" y="0" width="8" height="8"/><SubTexture name="vip_icon_VIP" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
        bundle.write("Assets/Ui/vip/VIP.ui", compressed(windowXml()));
        bundle.write("Assets/Ui/vip/item_bag.ui", compressed(cellXml()));
        bundle.write("Assets/Ui/vip/vip_member.ui",
                     compressed(R"(<view><component type="Sprite" name="member" x="100" y="300">)" +
                                label("_N_label_QQ_info", 20, 20) + label("_N_label_tel_info", 20, 80) +
                                node("Button", "_N_btn_yes", 20, 160, 100, 50, "styleName=\"btn9\" text=\"\"") +
                                node("Button", "_N_btn_no", 200, 160, 100, 50, "styleName=\"btn9\" text=\"\"") +
                                "</component></view>"));
        bundle.write(VIPView::BACKGROUND, pngOf(64, 96));
        bundle.write("Assets/Config/LoadJIT/vip_level.xml", levelTable());
        // Item 100 is a hero item (hero 7, elite, 4 stars); others are plain items of quality 3.
        answers->items = [](int32_t id) -> std::optional<VipItemAsks::Item> {
            // Id 0 stands for no item and has no definition.
            if (id == 0) return std::nullopt;
            return VipItemAsks::Item{"", 3, id == 100 ? 7 : 0};
        };
        answers->heroes = [](int32_t) -> std::optional<VipHeroAsks::Hero> { return VipHeroAsks::Hero{1, 4}; };
        // The member is read at the time of each call, so a test can change `discount` while a
        // window is open.
        answers->discounts = [this] { return discount; };
        answers->heroShown = [this](int32_t cfg) { shown.push_back("hero " + std::to_string(cfg)); };
        answers->itemShown = [this](int32_t id) { shown.push_back("item " + std::to_string(id)); };
        answers->provide(answers);
        // Requests to open the recharge window arrive as an event and not through a seam; they are
        // written into the same `shown` list as the detail windows. mSubs keeps the subscription.
        mSubs += common::Events::GameDispatcher::addNotify(
            "evt_show_content_19", runtime::Listener([this](runtime::Event* e) {
                shown.push_back("recharge " + static_cast<common::Events::ParamEvent*>(e)->param.toString());
            }));
        controller = VipController::getInstance();
        // Whatever connecting and creating the controller sent is forgotten, so a test counts
        // requests from its own first step.
        session.peer().clearReceived();
    }
    void TearDown() override {
        // Open alerts go first, then the fixture's hold on the controller, then the singletons, so
        // that neither an alert nor this fixture keeps a window alive while the managers end.
        Alert::resetStatics();
        controller.reset();
        velmora::testing::endAllSingletons();
        VipAnswers::withdraw();
        // The layers are static shared pointers. If they were kept, they would outlive the stage
        // and hold on to the windows left on them.
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        GameBase::WindowMgr::controller::PopEffectCtr::reset();
        GameBase::WindowMgr::view::PopContainer::resetWaitQueue();
        GameBase::WindowMgr::model::PopManager::resetInstance();
        GameBase::LayerMgr::LayerMgr::UILayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        testui::UiFixture::TearDown();
        texts.reset();
        // The folders are left last, after everything that may still use them has been shut down.
        testsupport::leaveGameFolders();
    }

    // Raises the opening event; the window is shown on the stage once its layout is built.
    VIPView& open() {
        // Opens the window the way the game does, through the event; the controller creates or
        // reuses it. The pointer taken afterwards is not owned here, so the reference returned is
        // valid just as long as the controller keeps the window.
        common::Events::ParamEvent show("evt_show_ui_70");
        common::Events::GameDispatcher::getInstance()->dispatchEvent(show);
        VIPView* view = controller->vipView();
        EXPECT_NE(view, nullptr);
        // The window is added to the stage by hand if the pop-up manager has not given it a parent
        // yet; if it has, this must not move it.
        if (!view->parent()) stage().addChild(std::static_pointer_cast<engine::display::DisplayObject>(view->shared_from_this()));
        // The layout is loaded and built over several turns of the loop. Each turn moves the
        // session clock by 50, so steps that wait for time also make progress, and a set skin
        // marks the end.
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            return view->skin() != nullptr;
        })) << testing::PrintToString(traces);
        return *view;
    }
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        // ASSERT_TRUE leaves just this helper when it fails; the calling test goes on, with the
        // failure recorded under the message id.
        ASSERT_TRUE(session.serverSends(id, body)) << id;
        // A level rise brings the VIP prompt; its own test answers it.
        if (closePrompts) Alert::resetStatics();
    }
    // Lets the strip's cells build and start.
    void settle() {
        // Works in two stages: advanceTime is called until no row waits for a cell, at most 20
        // times, and then the loop runs until no cell is still initialising. Reading a cell
        // earlier could show its empty layout.
        auto* list = controller->vipView()->libaoList();
        for (int i = 0; i < 20 && !list->cacheDatas().empty(); ++i) list->advanceTime(0);
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            for (auto* cell : cells(*controller->vipView()))
                if (cell->inInit()) return false;
            return true;
        }));
    }
    // Takes the ids and clears the record, so the next call reports just what came later. Requests
    // travel over a connection, so a test waits for their arrival first.
    std::vector<uint16_t> requests() {
        std::vector<uint16_t> ids = session.peer().receivedIds();
        session.peer().clearReceived();
        return ids;
    }
    // Searches depth first and returns the first hit; a child's own name is checked before its
    // children's. For names that occur several times the result depends on the container passed
    // in.
    engine::display::DisplayObject* find(const std::string& name, engine::display::DisplayObjectContainer* in) const {
        for (int32_t i = 0; i < in->numChildren(); ++i) {
            auto* child = in->getChildAt(i);
            if (child->name() == name) return child;
            if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(child))
                if (auto* hit = find(name, box)) return hit;
        }
        return nullptr;
    }
    engine::display::DisplayObject* find(const std::string& name) const { return find(name, controller->vipView()); }
    // A label that is absent gives "<missing>", which keeps it apart from a label that is there
    // and empty.
    std::string text(const std::string& name) const {
        auto* field = dynamic_cast<engine::text::TextField*>(find(name));
        return field ? field->text() : "<missing>";
    }
    // False for a missing object as well as for a hidden one. It reads the object's own flag and
    // does not look at its parents.
    bool visible(const std::string& name) const { return find(name) && find(name)->visible(); }
    std::string style(const std::string& name, engine::display::DisplayObjectContainer* in) const {
        auto* c = dynamic_cast<common::uiComponents::Canvas*>(find(name, in));
        return c ? c->currentStyle().name : "<missing>";
    }
    // Walks the rows of the data and skips those without a built cell, so the result can be
    // shorter than the data and its index need not equal the row. After settle() the two agree in
    // these tests.
    std::vector<VipLiBaoCell*> cells(VIPView& view) const {
        std::vector<VipLiBaoCell*> out;
        for (int32_t i = 0; i < static_cast<int32_t>(view.libaoList()->data()->length()); ++i)
            if (auto cell = std::dynamic_pointer_cast<VipLiBaoCell>(view.libaoList()->getCellAt(i)))
                out.push_back(cell.get());
        return out;
    }
    // Answers the open confirmation with `flag`.
    void answer(int32_t flag) {
        // Exactly one alert must be open; that also catches a confirmation that was opened twice.
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        // Takes a shared copy, so the alert stays alive while the tap that closes it is still
        // being handled.
        auto alert = Alert::openAlerts().front();
        for (auto& button : alert->buttons()) {
            if (button->name() != (flag == Alert::YES ? "YES" : flag == Alert::OK ? "OK" : "CANCEL")) continue;
            // The tap goes to the middle of the button through real touch events. The sum is right
            // for a button that is a direct child of the alert, with no scaling and a parent that
            // starts at the stage's origin.
            const double x = alert->x() + button->x() + button->width() / 2;
            const double y = alert->y() + button->y() + button->height() / 2;
            touch("began", x, y);
            touch("ended", x, y);
            // Leaves the loop at once: the tap may have closed the alert, so its button list must
            // not be walked any further.
            return;
        }
        FAIL() << "no button " << flag;
    }
    std::string alertText() const {
        return Alert::openAlerts().empty() ? "<none>" : Alert::openAlerts().front()->text();
    }

    testsupport::TempDir bundle, user;
    testsupport::ServerSession session;
    std::unique_ptr<testsupport::ScopedTexts> texts;
    std::shared_ptr<VipController> controller;
    // 1.0 means no discount. The seam's function reads this member, so changing it takes effect at
    // the next question.
    double discount = 1.0;
    // While true, serverSends removes the alerts that a message brought up. A test that wants to
    // answer such an alert must set it to false before sending.
    bool closePrompts = true;
    std::vector<std::string> shown;
    std::shared_ptr<VipAnswers> answers = std::make_shared<VipAnswers>();
};


TEST_F(VipWindow, OpeningMakesOneWindowAndAsksForThePackListOnlyWhileNoneIsHeld) {
    VIPView& view = open();
    // Waits until both requests have arrived before the exact comparison, since they do not come
    // in the same instant as the opening.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return session.peer().receivedIds().size() >= 2; }));
    EXPECT_EQ(requests(), (std::vector<uint16_t>{500, 501}));
    EXPECT_TRUE(view.isPop());
    EXPECT_EQ(view.key(), 70);
    // Once a pack list is held, opening the window again asks for the state alone. The same
    // address also proves that the second opening reused the window.
    serverSends(501, packs({{1, 1, 100, 150, {1}}}));
    open();
    EXPECT_EQ(controller->vipView(), &view);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().receivedIds().empty(); }));
    EXPECT_EQ(requests(), (std::vector<uint16_t>{500}));
}

TEST_F(VipWindow, PagesRunFromThePlayersLevelToTheTop) {
    // Page 1 is the lowest even for a player of level 0, and the player's own level is the lower
    // end otherwise. With level 5, nine moves right would reach 14 but stop at 12, and nine moves
    // left from there stop at 5.
    struct Case {
        int32_t level;
        int32_t page;  // after the moves
        int32_t rights, lefts;
        const char *left, *right;  // numbers beside the arrows ("" for a hidden arrow)
    } cases[] = {
        {0, 1, 0, 0, "", "2"},    {0, 1, 0, 3, "", "2"},  {5, 5, 0, 1, "", "6"}, {5, 7, 2, 0, "6", "8"},
        {5, 12, 9, 0, "11", ""}, {5, 5, 9, 9, "", "6"},  {12, 12, 1, 1, "", ""},
    };
    VIPView& view = open();
    for (const auto& k : cases) {
        serverSends(500, state(k.level, 10, 0));
        for (int i = 0; i < k.rights; ++i) view.rightHandler();
        for (int i = 0; i < k.lefts; ++i) view.leftHandler();
        EXPECT_EQ(view.curVipLevel(), k.page) << k.level << " " << k.rights << " " << k.lefts;
        EXPECT_EQ(text("_N_label_vip_left_2"), k.left) << k.level;
        EXPECT_EQ(text("_N_label_vip_right_2"), k.right) << k.level;
        // The first character of the expected text tells whether an arrow is expected: an empty
        // string means the arrow is hidden along with its number.
        EXPECT_EQ(visible("_N_cb_jtleft"), *k.left != 0) << k.level;
        EXPECT_EQ(visible("_N_cb_jtright"), *k.right != 0) << k.level;
        EXPECT_EQ(text("_N_label_dqtq"), "Title " + std::to_string(k.page));
        // This label keeps showing the player's level while the title above follows the page.
        EXPECT_EQ(text("_N_label_LV_1"), "lv." + std::to_string(k.level));
    }
}

TEST_F(VipWindow, PrivilegeLinesCountWhatThePlayerHasUsed) {
    // The names are taken from the same function the window uses, so the test checks the count
    // after the name and does not depend on the name texts.
    const std::string name1 = VIPTypeDefine::getTypeStr(1), name2 = VIPTypeDefine::getTypeStr(2);
    // The line shows what is left over the limit: 10 - 4 gives 6/10. Use beyond the limit stops at
    // 0, a used count of -1 shows the bare limit, and a type without a record counts as unused.
    struct Case {
        std::vector<Cur> cur;
        const char* line1;
    } cases[] = {
        {{}, "10/10 times"},             // a type the player lacks: all left
        {{{1, 10, 4}}, "6/10 times"},
        {{{1, 10, 14}}, "0/10 times"},   // used beyond the limit
        {{{1, 10, -1}}, "10"},           // not counted
    };
    VIPView& view = open();
    for (const auto& k : cases) {
        serverSends(500, state(3, 10, 5, k.cur));
        EXPECT_EQ(text("text_1"), name1 + k.line1);
        EXPECT_EQ(text("text_2"), name2) << "a limit of -1 shows the name alone";
        view.rightHandler();
        EXPECT_EQ(text("text_1"), name1 + k.line1) << "higher pages count the player's own use";
    }
}

TEST_F(VipWindow, RechargeBarAndHints) {
    // The width is the charged share of the whole: 300 of 300 + 100 gives 300 of the 400 units.
    // With 0 and 0 there is nothing to divide by and the bar must stay empty. The hint follows the
    // amount still needed: at 0 it says "top", even for level 0, and " (none yet)" is added when
    // nothing was charged.
    struct Case {
        int32_t level, charged, still;
        double width;
        const char* hint;
    } cases[] = {
        {2, 300, 100, 300, "next VIP3"},
        {0, 0, 100, 0, "next VIP1 (none yet)"},
        {12, 500, 0, 400, "top"},
        {0, 0, 0, 0, "top (none yet)"},
    };
    open();
    for (const auto& k : cases) {
        serverSends(500, state(k.level, k.charged, k.still));
        auto* bar = find("_N_canvas_bottom_5");
        // A hidden bar counts as width 0, so the window may either hide the bar or shrink it.
        EXPECT_DOUBLE_EQ(bar->visible() ? bar->width() : 0, k.width) << k.charged;
        EXPECT_EQ(text("_N_label_tishi_2"), std::to_string(k.still));
        EXPECT_EQ(text("_N_label_tishi_1"), k.hint);
    }
}

TEST_F(VipWindow, PacksShowTheirGoodsAndDiscountedPricesAndBuyThroughOneConfirmation) {
    // Set before the window opens, so the first prices drawn already use it. Pack 2 costs 100 and
    // shows 80, while the higher figure of 150 stays without discount.
    discount = 0.8;
    VIPView& view = open();
    serverSends(500, state(3, 10, 5));
    // Three packs for a player of level 3: level 1 is bought, level 2 can be bought and level 5 is
    // still out of reach. Pack 2 has four goods with ids out of order, and its item 100 is the
    // hero good.
    serverSends(501, packs({{1, 2, 50, 60, {1}}, {2, 1, 100, 150, {40, 100, 30, 20}}, {5, 1, 99, 120, {8, 9}}}));
    settle();
    // Stops here if nothing is selected, because the next line reads the row through this pointer.
    ASSERT_NE(view.selectedRow(), nullptr);
    EXPECT_EQ(view.selectedRow()->id, 2) << "bought packs leave the strip; the first left is selected";
    EXPECT_EQ(text("_N_label_vipTf"), "Pack 2 of VIP 2");
    EXPECT_EQ(text("_N_label_price1"), "150");
    EXPECT_EQ(text("_N_label_price2"), "80");
    // Goods sorted by item id; the hero good gets its star frame and elite mark.
    auto* slot1 = dynamic_cast<engine::display::DisplayObjectContainer*>(find("_item_1"));
    auto* slot4 = dynamic_cast<engine::display::DisplayObjectContainer*>(find("_item_4"));
    EXPECT_EQ(dynamic_cast<engine::text::TextField*>(find("_N_label_name", slot1))->text(), "13");
    EXPECT_EQ(dynamic_cast<engine::text::TextField*>(find("_N_label_name", slot4))->text(), "11");
    EXPECT_EQ(style("_N_canvas_tab", slot4), common::Consts::Color::StarHeadTab(4));
    EXPECT_TRUE(find("_N_canvas_jy", slot4)->visible());
    EXPECT_FALSE(find("_N_canvas_jy", slot1)->visible());

    auto strip = cells(view);
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_TRUE(strip[0]->selected());
    EXPECT_FALSE(strip[1]->selected());
    EXPECT_EQ(style("_N_canvas_tab", strip[1]), VipLiBaoCell::LOCKED_FRAME) << "level 5 is above the player's";

    // Cancel sends nothing; Yes sends 502 with the pack's level as one byte; a
    // second tap while the confirmation is out opens nothing more. The opening
    // requests may still be on their way: let them arrive before forgetting them.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return session.peer().receivedIds().size() >= 2; }));
    // Forgets the two opening requests, so the record compared below holds just what buying has
    // sent.
    requests();
    view.buyGoods();
    EXPECT_EQ(alertText(), "Pay 80 diamonds?");
    // The window behind is dimmed: the mask sits under the confirmation.
    ASSERT_NE(Alert::modalMask(), nullptr);
    // The mask is a child of the alert itself, so it also goes away when the alert is closed.
    EXPECT_EQ(Alert::modalMask()->parent(), Alert::openAlerts().front().get());
    answer(Alert::CANCEL);
    EXPECT_TRUE(Alert::openAlerts().empty());
    // Two calls in a row must leave one confirmation, otherwise two Yes answers could pay twice.
    view.buyGoods();
    view.buyGoods();
    EXPECT_EQ(Alert::openAlerts().size(), 1u);
    answer(Alert::YES);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    // One message in total covers both answers: the cancelled confirmation sent nothing and the
    // accepted one sent a single 502.
    ASSERT_EQ(session.peer().received().size(), 1u);
    EXPECT_EQ(session.peer().received()[0].id, 502);
    // The body is the pack's level, 2, and not its id, 5002.
    EXPECT_EQ(session.peer().received()[0].body, (std::vector<uint8_t>{2}));

    // Switching to the locked pack: two goods, a warning and no confirmation.
    view.libaoList()->dispatchEventWith("select", false, view.libaoList()->data()->getItemAt(1));
    // This pack has two goods, so slots 3 and 4 must be hidden again after the previous pack
    // filled all four.
    EXPECT_TRUE(visible("_item_1") && visible("_item_2"));
    EXPECT_FALSE(visible("_item_3") || visible("_item_4"));
    EXPECT_TRUE(strip[1]->selected());
    EXPECT_FALSE(strip[0]->selected());
    // Level 5 is above the player's 3, so the purchase stops before the confirmation.
    view.buyGoods();
    EXPECT_TRUE(Alert::openAlerts().empty());
}

TEST_F(VipWindow, AnEmptyStripDisablesBuyingAndTheButtonsLeave) {
    VIPView& view = open();
    serverSends(500, state(3, 10, 5));
    // The sole pack is already bought. The strip is therefore empty although a pack list is held,
    // and no row is selected.
    serverSends(501, packs({{1, 2, 50, 60, {1}}}));
    settle();
    EXPECT_EQ(text("_N_label_vipTf"), "no pack");
    EXPECT_EQ(text("_N_label_price1"), "");
    EXPECT_FALSE(dynamic_cast<common::uiComponents::Scale9Button*>(find("_N_btn_buy"))->enabled());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(visible("_item_" + std::to_string(n)));
    // Called directly, past the disabled button: with no selected row it must return without
    // opening a confirmation.
    view.buyGoods();
    EXPECT_TRUE(Alert::openAlerts().empty());
}

}  // namespace vipwindowtest

namespace vipwindowtest {

TEST_F(VipWindow, TheLevelRisePromptOpensTheWindowOnlyOnYes) {
    std::vector<std::string> opened;
    // Records the opening event next to the controller's own listener, so the list counts how
    // often the prompt asked for the window.
    mSubs += common::Events::GameDispatcher::addNotify(
        "evt_show_ui_70", runtime::Listener([&opened](runtime::Event*) { opened.push_back("open"); }));
    closePrompts = false;
    for (int32_t flag : {Alert::CANCEL, Alert::YES}) {
        // Clears leftovers from the previous round, because answer() insists on exactly one open
        // alert.
        Alert::resetStatics();
        controller->showVipAlert();
        answer(flag);
        EXPECT_TRUE(Alert::openAlerts().empty());
    }
    // One entry after two rounds: Cancel came first and added none, and Yes added the one.
    EXPECT_EQ(opened, (std::vector<std::string>{"open"}));
}

}  // namespace vipwindowtest

namespace vipwindowtest {

// The hints are prompts: an untouched field sends nothing for itself.
TEST_F(VipWindow, TheMemberFormSendsWhatWasTypedAndNoDismissesIt) {
    using GameBase::vip::view::VipMemberView;
    // Gives the peer the layout of 503, so that the message sent by the form can be read field by
    // field below.
    session.peer().knowClientMessage(VipManager::CMD_SAVE_HIGH_VIP_INFO, vipmsg::CCMD503::describe());
    // Converts the button's centre to stage coordinates, since the form lies at an offset inside
    // its layer. The assertion leaves just the lambda; a missing button is recorded and the test
    // goes on.
    auto press = [this](engine::display::DisplayObject* button) {
        ASSERT_NE(button, nullptr);
        runtime::Point p = button->localToGlobal(runtime::Point(button->width() / 2, button->height() / 2));
        touch("began", p.x, p.y);
        touch("ended", p.x, p.y);
    };
    // Message 504 brings up the form, and the input fields exist once its layout is built. The
    // lambda returns a pointer, so it uses EXPECT and an early null return: ASSERT can be used in
    // void functions alone.
    auto showForm = [this]() -> VipMemberView* {
        serverSends(504, std::make_shared<vipmsg::SCMD504>());
        VipMemberView* form = controller->memberView();
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            return form->qqInput() != nullptr;
        }));
        EXPECT_EQ(form->parent(), GameBase::LayerMgr::LayerMgr::TipsLayer.get());
        return form;
    };
    // The hints are drawn in the game's bitmap font.
    auto font = std::make_shared<engine::text::BitmapFont>();
    // The font has to be registered before the form is first built, because the prompts look it up
    // then. It is taken out again right afterwards, and the formats must still refer to it.
    engine::text::TextField::registerBitmapFont(font, VipMemberView::PROMPT_FONT);
    requests();
    VipMemberView* form = showForm();
    engine::text::TextField::unregisterBitmapFont(VipMemberView::PROMPT_FONT);
    ASSERT_TRUE(form && form->qqInput());
    EXPECT_EQ(form->qqInput()->prompt(), "your QQ");
    EXPECT_EQ(form->telInput()->prompt(), "your phone");
    // Both inputs must use the very font object registered above; a fallback to another font would
    // still show the prompt text and pass the checks before this one.
    for (auto* input : {form->qqInput(), form->telInput()}) {
        auto format = input->promptProperties().getProperty("textFormat").as<textinput::text::BitmapFontTextFormat>();
        ASSERT_TRUE(format);
        EXPECT_EQ(format->font, font);
    }
    press(form->noButton());
    // Having no parent means the form left the screen, not that it was destroyed: the next showing
    // returns the same object.
    EXPECT_EQ(form->parent(), nullptr);

    EXPECT_EQ(showForm(), form) << "one form, shown again";
    // Just the first field is filled, which lets the second show that its hint "your phone" is not
    // sent as an answer.
    form->qqInput()->setText("12345");
    press(form->yesButton());
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    // A single 503 after two showings: the earlier No sent nothing.
    ASSERT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{503}));
    auto sent = std::dynamic_pointer_cast<vipmsg::CCMD503>(session.peer().received().back().message);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent->a_qq, "12345");
    EXPECT_EQ(*sent->b_tel, "");
    EXPECT_EQ(form->parent(), nullptr);
}

}  // namespace vipwindowtest

// ---- the award list pop-up, privilege lines, the daily award window and the level-up prompt ----

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/LoginAward/view/DailyAwardList.h"
#include "mainscreen/GameBase/LoginAward/view/DailyAwardView.h"
#include "mainscreen/GameBase/LoginAward/view/DailyawardItemView.h"
#include "mainscreen/GameBase/role/RoleGuideAsks.h"
#include "mainscreen/GameBase/role/RoleHeroAsks.h"
#include "mainscreen/GameBase/role/RoleMediator.h"
#include "mainscreen/GameBase/role/RoleRewardsAsks.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "mainscreen/GameBase/role/view/UpgradeView.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/view/VipAwardCell.h"
#include "mainscreen/GameBase/vip/view/VipAwardList.h"
#include "mainscreen/GameBase/vip/view/VipRewardListView.h"
#include "mainscreen/GameBase/vip/view/VipTextCell.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "net/Socket/welfareCmd/CCMD4206.h"
#include "net/Socket/welfareCmd/SCMD4206.h"
#include "platform/runtime/system/NativeApplication.h"

namespace vipwindowtest {

using GameBase::vip::view::VipAwardCell;
using GameBase::vip::view::VipRewardListView;

// Extends the first style sheet with the styles the award cells need. Canvas86, Canvas87 and
// Canvas88 are the pictures for the digits 1, 2 and 3 in the level badge.
constexpr const char* kAwardCss = R"(<css>
  <component name="Canvas">
    <canvas name="CanvasNo" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas2" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas59" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas60" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas61" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas81" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas105" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas86" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas87" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas88" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas99" skin="CanvasSkin" rect="0,0,0,0"/>
  </component>
  <component name="Button">
    <style name="btn9" upSkin="Button_upSkin" downSkin="Button_downSkin" disabledSkin="Button_downSkin" rect="2,2,4,4" textFormat="normal"/>
  </component>
</css>)";

// A cell with room for five goods in columns 108 apart. The one-digit badge and the left digit of
// the two-digit badge share one place, so exactly one of the two forms may be visible at a time.
std::string awardCellXml() {
    std::string c;
    for (const char* name : {"_N_label_name", "_N_label_info", "_N_label_des", "_N_label_price"}) c += label(name, 0, 0);
    c += canvas("_N_viplv", 300, 10, 13, 17) + canvas("_T_vip_num_l", 300, 10, 13, 17) +
         canvas("_T_vip_num_r", 314, 10, 13, 17) +
         node("Button", "_N_btn_buy", 420, 16, 130, 54, "styleName=\"btn9\" text=\"\"");
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        const int x = 10 + (k - 1) * 108;
        c += picture("_N_itemPiic" + n, x, 90, 60, 60) + label("_N_itemnum" + n, x, 150) +
             canvas("_N_itemTab" + n, x, 90, 64, 64) + canvas("_N_itemdk" + n, x, 90, 96, 100) +
             label("_N_itemname" + n, x, 170) + canvas("_N_itembq" + n, x + 40, 90, 20, 20);
    }
    return R"(<view><component type="Sprite" name="cell">)" + c + "</component></view>";
}

// The list container is empty here; the view puts its list of packs into it.
std::string awardListXml() {
    return R"(<view><component type="Sprite" name="awards">)" + canvas("_N_list_ctn", 37, 150, 566, 606) +
           node("Button", "_N_btn_fanhui", 240, 780, 160, 60, "styleName=\"btn9\" text=\"\"") + "</component></view>";
}

// The template row of one day: a label, the claim button, the mark for a claimed day and three
// places for goods. The names inside the places repeat, so the tests look them up through the
// place's container.
std::string dayTemplateXml() {
    std::string c = label("_B_label_cishu", 10, 8) +
                    node("Button", "_B_btn", 440, 30, 140, 56, "styleName=\"btn9\" text=\"\"") +
                    picture("_B_got", 470, 30, 60, 56) + canvas("_B_btn_dk1", 440, 30, 140, 56);
    for (int n = 1; n <= 3; ++n)
        c += "<component type=\"Sprite\" name=\"_B_item_" + std::to_string(n) + "\" x=\"" +
             std::to_string(10 + (n - 1) * 130) + "\" y=\"40\">" + picture("_itemPic", 0, 0, 48, 48) +
             label("_num", 0, 30) + label("_name", 50, 10) +
             node("Canvas", "_name_bg", 50, 10, 60, 20, "styleName=\"CanvasNo\" visible=\"false\"") + "</component>";
    return R"(<view name="welfare_qd_list"><component type="Sprite" name="row">)" + c + "</component></view>";
}

// The level-up tip needs its labels by name. They may overlap, because the tests tap just the
// button.
std::string promptXml() {
    std::string c = picture("_N_BitmapEx_img_1", 20, 60, 88, 88) +
                    node("Button", "_N_Button_ok_1", 160, 310, 160, 60, "styleName=\"btn9\" text=\"\"");
    for (const char* name : {"_N_Label_gx_1", "_N_Label_sj_1", "_N_Canvas_energy_1", "_N_Label_name_1",
                             "_N_Label_lv_1", "_N_Label_lv_2", "_N_Label_cost_2", "_N_Label_cost_3"})
        c += label(name, 120, 60);
    return R"(<view><component type="Sprite" name="tip">)" + c + "</component></view>";
}

// Builds on the window fixture and replaces its texts, styles and item answers with those the
// award list, the daily award window and the level-up tip need.
class AwardScreens : public VipWindow {
protected:
    void SetUp() override {
        VipWindow::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code below would go on without an engine.
        if (IsSkipped()) return;
        // The old texts are released before the new ones are made. A plain assignment would create
        // the new object first and destroy the old one afterwards, and its clean-up could then
        // undo the new texts.
        texts.reset();
        texts = std::make_unique<testsupport::ScopedTexts>(std::initializer_list<std::pair<int32_t, std::string>>{
            {835, "Full"}, {836, "Price "}, {837, "Locked"}, {838, "Buy"}, {839, "Pay "}, {840, " diamonds?"},
            {841, " left"}, {842, " here"}, {850, "Stamina "}, {1099, "Day "}, {1100, " award"}, {1436, "Level up"},
            {1479, "Rate us?"}, {1268, "Thanks"}});
        common::uiComponents::manager::CssManager::instance().initCss(runtime::XML::parse(kAwardCss));
        bundle.write("Assets/Ui/vip/viplibaoview.ui", compressed(awardListXml()));
        bundle.write("Assets/Ui/vip/viplibaoitem.ui", compressed(awardCellXml()));
        bundle.write("Assets/Ui/dailyaward/dailyaward.ui",
                     compressed(R"(<view><component type="Sprite" name="daily">)" +
                                canvas("container", 20, 170, 600, 680) + "</component></view>"));
        bundle.write("Assets/Ui/dailyaward/dailyawardItem.ui", compressed(dayTemplateXml()));
        bundle.write("Assets/Ui/dailyaward/dailyaward.png", pngOf(8, 8));
        bundle.write("Assets/Ui/dailyaward/dailyaward.xml",
                     R"(<TextureAtlas imagePath="dailyaward.png"><SubTexture name="bar" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
        bundle.write("Assets/Ui/role/Role_Lvup.ui", compressed(promptXml()));
        // Item 7 is a hero item of rank 2; the others plain, of quality 2.
        answers->items = [](int32_t id) -> std::optional<VipItemAsks::Item> {
            // A definition here also carries a name and a description made from the id, so a label
            // shows which id was looked up. Item 7 points to hero 70; the others have hero 0,
            // which means none.
            if (id == 0) return std::nullopt;
            return VipItemAsks::Item{"", 2, id == 7 ? 70 : 0, "item " + std::to_string(id),
                                     "about " + std::to_string(id)};
        };
        answers->heroes = [](int32_t) -> std::optional<VipHeroAsks::Hero> { return VipHeroAsks::Hero{2, 5}; };
    }
    void TearDown() override {
        // The mediator goes first because it works with the seams and singletons that are taken
        // down after it.
        GameBase::role::RoleMediator::resetInstance();
        common::Seams::Seam<GameBase::role::RoleHeroAsks>::withdraw();
        common::Seams::Seam<GameBase::role::RoleRewardsAsks>::withdraw();
        common::Seams::Seam<GameBase::role::RoleGuideAsks>::withdraw();
        velmora::testing::endAllSingletons();
        // Static channel setting, changed by the rating tests, put back to the value the other
        // tests expect.
        GameBase::platform::PlatformSDK::PLATFORM_NAME = 7;
        VipWindow::TearDown();
    }
    // Opens the award list and lets its cells build and start.
    VipRewardListView& openAwards() {
        // Raises the event for window 71. Layout, list cells and opening fade each need their own
        // wait, in this order, since the cells do not exist before the list does.
        common::Events::ParamEvent show("evt_show_ui_71");
        common::Events::GameDispatcher::getInstance()->dispatchEvent(show);
        VipRewardListView* view = controller->awardList();
        EXPECT_NE(view, nullptr);
        if (!view->parent())
            stage().addChild(std::static_pointer_cast<engine::display::DisplayObject>(view->shared_from_this()));
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            return view->list() != nullptr;
        }));
        settleList(view->list());
        runFades();
        return *view;
    }
    // Plays window fades to their end (a running fade holds the window lock).
    void runFades() {
        // At most 40 steps of 0.05, which is 2 seconds of engine time. The bound turns a fade that
        // never ends into a failed expectation instead of a hang.
        for (int i = 0; i < 40 && GameBase::WindowMgr::view::PopContainer::lock(); ++i) engine().advanceTime(0.05);
        EXPECT_FALSE(GameBase::WindowMgr::view::PopContainer::lock());
    }
    // The general form of settle() for a list of any cell type. A row without a cell does not hold
    // up the wait; just cells that are still initialising do.
    void settleList(common::uiComponents::SimpleList* list) {
        for (int i = 0; i < 40 && !list->cacheDatas().empty(); ++i) list->advanceTime(0);
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            for (int32_t i = 0; i < static_cast<int32_t>(list->data()->length()); ++i) {
                auto cell = std::dynamic_pointer_cast<common::uiComponents::SimpleListCell>(list->getCellAt(i));
                if (cell && cell->inInit()) return false;
            }
            return true;
        }));
    }
    // Collects the built cells of the wanted type in row order and skips rows without one. The
    // pointers are not owned; they hold as long as the list keeps its cells.
    template <class Cell>
    std::vector<Cell*> cellsOf(common::uiComponents::SimpleList* list) const {
        std::vector<Cell*> out;
        for (int32_t i = 0; i < static_cast<int32_t>(list->data()->length()); ++i)
            if (auto cell = std::dynamic_pointer_cast<Cell>(list->getCellAt(i))) out.push_back(cell.get());
        return out;
    }
    std::string textIn(engine::display::DisplayObjectContainer* in, const std::string& name) const {
        auto* field = dynamic_cast<engine::text::TextField*>(find(name, in));
        return field ? field->text() : "<missing>";
    }
    // Missing and hidden both give false, so an expected false says that nothing is seen, not that
    // the object exists.
    bool shownIn(engine::display::DisplayObjectContainer* in, const std::string& name) const {
        auto* child = find(name, in);
        return child && child->visible();
    }
};

TEST_F(AwardScreens, TheAwardListShowsPacksNotBoughtWithLevelDigitsGoodsAndBuyState) {
    discount = 1.0;
    serverSends(500, state(3, 10, 5));
    // The cells keep the order of the message, 12, 3, 2, once the bought pack of level 1 is
    // dropped. The pack of level 3 has six goods for five slots.
    serverSends(501, packs({{12, 1, 500, 900, {9, 8}}, {1, 2, 50, 60, {1}}, {3, 1, 100, 150, {40, 7, 30, 20, 10, 5}},
                            {2, 1, 80, 90, {3, 4}}}));
    VipRewardListView& view = openAwards();
    EXPECT_EQ(view.key(), 71);
    auto cells = cellsOf<VipAwardCell>(view.list());
    // The count is asserted because the loop below reads the cells by index.
    ASSERT_EQ(cells.size(), 3u) << "the bought pack is left out";

    // Level 12 needs two digits, shown as Canvas86 and Canvas87 for 1 and 2, while levels 3 and 2
    // use the single image. It is also above the player's level 3, which makes it the one locked
    // row.
    struct Case {
        int32_t level;
        bool one;                       // the one-digit image shown
        const char *oneStyle, *left, *right;
        std::vector<bool> slots;        // slots 1..5 shown
        bool locked;
    } cases[] = {
        {12, false, "", "Canvas86", "Canvas87", {true, true, false, false, false}, true},
        {3, true, "Canvas88", "", "", {true, true, true, true, true}, false},
        {2, true, "Canvas87", "", "", {true, true, false, false, false}, false},
    };
    for (size_t i = 0; i < 3; ++i) {
        const auto& k = cases[i];
        VipAwardCell* cell = cells[i];
        SCOPED_TRACE(k.level);
        // The pack id itself is looked up as an item, so the pack of level 12 takes the name of
        // item 5012.
        EXPECT_EQ(textIn(cell, "_N_label_name"), "item " + std::to_string(5000 + k.level));
        EXPECT_EQ(shownIn(cell, "_N_viplv"), k.one);
        EXPECT_EQ(shownIn(cell, "_T_vip_num_l"), !k.one);
        if (k.one) { EXPECT_EQ(style("_N_viplv", cell), k.oneStyle); }
        if (!k.one) { EXPECT_EQ(style("_T_vip_num_l", cell), k.left); }
        if (!k.one) { EXPECT_EQ(style("_T_vip_num_r", cell), k.right); }
        // A slot consists of five parts, and all of them must be hidden when the pack has no good
        // for it; a frame or label left behind would show an empty slot.
        for (int n = 1; n <= 5; ++n) {
            const std::string s = std::to_string(n);
            for (const char* part : {"_N_itemPiic", "_N_itemnum", "_N_itemTab", "_N_itemdk", "_N_itemname"})
                EXPECT_EQ(shownIn(cell, part + s), bool(k.slots[n - 1])) << part << n;
        }
        auto* buy = dynamic_cast<common::uiComponents::Scale9Button*>(find("_N_btn_buy", cell));
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->text(), k.locked ? "Locked" : "Buy");
        // A locked button is marked in three ways: its text, no reaction to touch, and a filter on
        // its picture.
        EXPECT_EQ(buy->touchable(), !k.locked);
        EXPECT_EQ(buy->filter() != nullptr, k.locked);
    }
    // Goods by item id; the hero good (item 7) carries its rank badge.
    EXPECT_EQ(textIn(cells[1], "_N_itemname1"), "item 5");
    // The six ids 40, 7, 30, 20, 10, 5 are sorted before they are cut to five. Cutting first would
    // drop item 5, and slot 1 would then show item 7.
    EXPECT_EQ(textIn(cells[1], "_N_itemname2"), "item 7");
    EXPECT_EQ(style("_N_itembq2", cells[1]), common::Consts::Color::rankStytle(2));
    EXPECT_TRUE(shownIn(cells[1], "_N_itembq2"));
    EXPECT_FALSE(shownIn(cells[1], "_N_itembq1"));
    EXPECT_EQ(textIn(cells[1], "_N_label_price"), "Price 100");
    EXPECT_EQ(textIn(cells[1], "_N_label_des"), "Full:150");

    // A recycled cell redraws wholly from its new pack: level 12 becomes level 3.
    cells[0]->updateView(std::dynamic_pointer_cast<vipmsg::SCMDVIPAWARD>(
        view.list()->data()->getItemAt(1).as<vipmsg::SCMDVIPAWARD>()));
    // The change from two digits to one shows whether the old images are hidden, and the change
    // from two goods to five whether hidden slots are shown again.
    EXPECT_TRUE(shownIn(cells[0], "_N_viplv"));
    EXPECT_FALSE(shownIn(cells[0], "_T_vip_num_l") || shownIn(cells[0], "_T_vip_num_r"));
    EXPECT_EQ(style("_N_viplv", cells[0]), "Canvas88");
    EXPECT_TRUE(shownIn(cells[0], "_N_itemPiic5"));

    // A discount shows on the price line and in the confirmation; Yes sends one 502.
    discount = 0.8;
    // The cells do not watch the discount; this event makes them draw their prices again. The
    // price line then shows the full price and the factor, "80 * 0.8", while the confirmation
    // names the product, 64.
    common::Events::GameDispatcher::sendNotify(VipRewardListView::WELFARE_GG_CHANGE);
    EXPECT_EQ(textIn(cells[2], "_N_label_price"), "Price 80 * 0.8");
    // Requests sent so far are dropped, so the single 502 below can be counted.
    session.peer().clearReceived();
    cells[0]->buyGoods();  // level 12: above the player
    EXPECT_TRUE(Alert::openAlerts().empty());
    // Two calls on the same cell must give one confirmation, as in the main window.
    cells[2]->buyGoods();
    cells[2]->buyGoods();
    EXPECT_EQ(Alert::openAlerts().size(), 1u);
    EXPECT_EQ(alertText(), "Pay 64 diamonds?");
    ASSERT_NE(Alert::modalMask(), nullptr);
    EXPECT_EQ(Alert::modalMask()->parent(), Alert::openAlerts().front().get());
    answer(Alert::YES);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    ASSERT_EQ(session.peer().received().size(), 1u);
    EXPECT_EQ(session.peer().received()[0].id, 502);
    EXPECT_EQ(session.peer().received()[0].body, (std::vector<uint8_t>{2}));

    // The return button closes the list once its fade has run.
    auto* back = find("_N_btn_fanhui", &view);
    ASSERT_NE(back, nullptr);
    runtime::Point p = back->localToGlobal(runtime::Point(back->width() / 2, back->height() / 2));
    touch("began", p.x, p.y);
    touch("ended", p.x, p.y);
    // The window counts as closed as soon as the button is tapped, but it stays on the stage until
    // its fade has ended; hence the two separate checks.
    EXPECT_FALSE(view.isPop());
    runFades();
    EXPECT_EQ(view.stage(), nullptr);
}

TEST_F(AwardScreens, PrivilegeLinesCountAgainstTheLimit) {
    using GameBase::vip::model::VIPPrivilege;
    // Here the remainder is not stopped at 0: 14 used of 10 gives -4/10, unlike the lines in the
    // main window. An unusable privilege shows its limit with " here" whatever was used, and a
    // limit of -1 gives an empty value.
    struct Case {
        bool canUse;
        int32_t limit, gone;
        const char* value;
    } cases[] = {
        {true, 10, -1, "10"}, {true, 10, 4, "6/10 left"}, {true, 10, 14, "-4/10 left"},
        {false, 10, 4, "10 here"}, {true, -1, 3, ""}, {false, -1, -1, ""},
    };
    for (const auto& k : cases) {
        VIPPrivilege p;
        p.canUse = k.canUse, p.type = 1, p.limit = k.limit, p.gone = k.gone;
        EXPECT_EQ(GameBase::vip::view::VipTextCell::valueText(p), k.value) << k.limit << " " << k.gone;
    }
    // The line takes the player's own use of the type, and keeps its first colour.
    serverSends(500, state(3, 10, 5, {{1, 10, 7}}));
    auto record = std::make_shared<VIPPrivilege>();
    // The record starts with gone = -1. Building the line looks up the player's own use of type 1,
    // which the state above set to 7, and writes it into this shared record.
    record->canUse = false, record->type = 1, record->limit = 10, record->gone = -1;
    GameBase::vip::view::VipTextCell line(record);
    ASSERT_NE(line.txt(), nullptr);
    EXPECT_EQ(line.txt()->text(), "Stamina 10 here");
    EXPECT_EQ(record->gone, 7);
    EXPECT_EQ(line.txt()->color(), GameBase::vip::view::VipTextCell::UNUSABLE_COLOR);
    // A copy that differs just in canUse. It has the 7 already, so the line shows 10 - 7 = 3 left,
    // while the colour chosen at construction stays.
    auto usable = std::make_shared<VIPPrivilege>(*record);
    usable->canUse = true;
    line.setData(usable);
    EXPECT_EQ(line.txt()->text(), "Stamina 3/10 left");
    EXPECT_EQ(line.txt()->color(), GameBase::vip::view::VipTextCell::UNUSABLE_COLOR);
}

}  // namespace vipwindowtest

namespace vipwindowtest {

using GameBase::LoginAward::control::DailyAwardCtr;
using GameBase::LoginAward::view::DailyawardItemView;
using GameBase::role::RoleGuideAsks;
using GameBase::role::RoleHeroAsks;
using GameBase::role::RoleRewardsAsks;

// The account cost table, the level rewards and the guide, answered by the
// test's functions (none: the interfaces' own answers).
struct RoleAnswers : RoleHeroAsks, RoleRewardsAsks, RoleGuideAsks {
    // Each answer uses the test's function if there is one and the interface's own answer if not,
    // in the same way as VipAnswers.
    std::optional<CostEntry> upgradeVo(int32_t level) override {
        return costs ? costs(level) : RoleHeroAsks::upgradeVo(level);
    }
    int32_t power(int32_t from, int32_t to) override {
        return energy ? energy(from, to) : RoleHeroAsks::power(from, to);
    }
    std::optional<int32_t> levelRewardLevel(int32_t level) override {
        return rewards ? rewards(level) : RoleRewardsAsks::levelRewardLevel(level);
    }
    // Switching the guide has no answer to fall back on; without a function the call is ignored.
    void setGuideInteractive(bool on) override {
        if (guide) guide(on);
    }
    std::function<std::optional<CostEntry>(int32_t)> costs;
    std::function<int32_t(int32_t, int32_t)> energy;
    std::function<std::optional<int32_t>(int32_t)> rewards;
    std::function<void(bool)> guide;

    // One object answers for three seams, so `self` must be the shared pointer that owns this
    // object.
    void provide(const std::shared_ptr<RoleAnswers>& self) {
        common::Seams::Seam<RoleHeroAsks>::provide(self);
        common::Seams::Seam<RoleRewardsAsks>::provide(self);
        common::Seams::Seam<RoleGuideAsks>::provide(self);
    }
    static void withdraw() {
        common::Seams::Seam<RoleHeroAsks>::withdraw();
        common::Seams::Seam<RoleRewardsAsks>::withdraw();
        common::Seams::Seam<RoleGuideAsks>::withdraw();
    }
};
using GameBase::role::view::UpgradeTip;
using GameBase::role::view::UpgradeView;

// Day d gives d gold; day 2 also diamonds, day 3 diamonds and an item.
std::string dayTable() {
    // Thirty days of turn 1. Day 1 has one good, day 2 two and day 3 three, which covers each
    // number of places a row can fill. The gold amount equals the day, so a row drawn from the
    // wrong day shows a wrong number.
    std::string xml = "<root>";
    for (int d = 1; d <= 30; ++d) {
        std::string extra = d == 2 ? "diamond=\"4\" diamondNum=\"5\"" : d == 3 ? "diamond=\"4\" diamondNum=\"6\" goodsId=\"800\" goodsNum=\"2\"" : "";
        xml += "<item turn=\"1\" id=\"" + std::to_string(d) + "\" goldId=\"1\" goldNum=\"" + std::to_string(d) + "\" " +
               extra + "/>";
    }
    return xml + "</root>";
}

// The turn is 1 to match the rows of dayTable(). `canGet` lists the days whose award can be
// claimed, which need not lie before the active day.
std::shared_ptr<Socket::dailyawardCmd::SCMD3900> dayStates(int32_t active, std::vector<int32_t> canGet) {
    auto m = std::make_shared<Socket::dailyawardCmd::SCMD3900>();
    m->a_activeDay = Socket::Int8(active);
    m->c_turn = Socket::Int8(1);
    m->b_canGet.clear();
    for (int32_t day : canGet) {
        auto entry = std::make_shared<Socket::dailyawardCmd::SCMD3900Get>();
        entry->a_day = Socket::Int8(day);
        m->b_canGet.push_back(entry);
    }
    return m;
}

TEST_F(AwardScreens, TheDailyAwardWindowShowsEachDaysStateAndRedrawsOneRowAfterAClaim) {
    // The table is written before the controller is created, so it is there whenever the
    // controller first reads it.
    bundle.write("Assets/Config/LoadJIT/login_award.xml", dayTable());
    auto daily = DailyAwardCtr::getInstance();
    std::vector<int32_t> closed;
    // Records the key of each closed panel, to show that closing the window is announced to the
    // rest of the game.
    mSubs += common::Events::GameDispatcher::addNotify("PanelClose", runtime::Listener([&closed](runtime::Event* e) {
        closed.push_back(static_cast<common::Events::ParamEvent*>(e)->param.get("PanelKey").toInt());
    }));
    // Opens window 1000 by its event and waits for the list as well as for visibility. The window
    // can have its list before it is shown.
    auto open = [&] {
        common::Events::ParamEvent show("evt_show_ui_1000");
        common::Events::GameDispatcher::getInstance()->dispatchEvent(show);
        auto view = daily->awardView();
        if (!view->parent())
            stage().addChild(std::static_pointer_cast<engine::display::DisplayObject>(view->shared_from_this()));
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            return view->awardList() != nullptr && view->visible();
        }));
        settleList(view->awardList());
        return view;
    };
    auto view = open();
    EXPECT_EQ(view->key(), 1000);
    // Before message 3900 there is nothing to show, and the list must be empty instead of
    // presenting all days as unclaimed.
    EXPECT_EQ(view->awardList()->data()->length(), 0u) << "no days before the award information";

    serverSends(3900, dayStates(6, {6, 9}));
    // The window is closed and opened again after the states have arrived, and the list then has
    // its 30 rows.
    view->setIsPop(false);
    EXPECT_EQ(closed, (std::vector<int32_t>{1000}));
    view->setIsPop(true);
    settleList(view->awardList());
    auto rows = cellsOf<DailyawardItemView>(view->awardList());
    ASSERT_EQ(rows.size(), 30u);
    // With day 6 active and 6 and 9 claimable: days 1 and 3 are past and not claimable, so they
    // count as claimed. Day 9 lies ahead but has a live button because it is in the list. Day 10
    // lies ahead and is not in it, so its button is grey and ignores touch.
    struct Case {
        int32_t day;
        bool got, button, touchable;
        uint32_t color;
        int32_t goods;
    } cases[] = {
        {1, true, false, true, 0xFFFFFF, 1}, {3, true, false, true, 0xFFFFFF, 3}, {6, false, true, true, 0xFFFFFF, 1},
        {9, false, true, true, 0xFFFFFF, 1}, {10, false, true, false, 0x999999, 1},
    };
    for (const auto& k : cases) {
        // Rows are in day order and start at day 1, hence the index day - 1.
        DailyawardItemView* row = rows[static_cast<size_t>(k.day - 1)];
        SCOPED_TRACE(k.day);
        EXPECT_EQ(textIn(row, "_B_label_cishu"), "Day " + std::to_string(k.day) + " award");
        EXPECT_EQ(shownIn(row, "_B_got"), k.got);
        auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(find("_B_btn", row));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->visible(), k.button);
        // Touch and colour matter just while the button is visible; for a claimed day they are not
        // checked.
        if (k.button) { EXPECT_EQ(button->touchable(), k.touchable); }
        if (k.button) { EXPECT_EQ(button->fontColor(), k.color); }
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(shownIn(row, "_B_item_" + std::to_string(n)), n <= k.goods) << n;
    }
    EXPECT_EQ(textIn(dynamic_cast<engine::display::DisplayObjectContainer*>(find("_B_item_1", rows[2])), "_num"), "3");

    // A claim answer turns only its own row to the claimed look.
    serverSends(3901, [] {
        // The answer names the claimed day, 6, so the window can find the one row to change.
        auto m = std::make_shared<Socket::dailyawardCmd::SCMD3901>();
        m->a_day = Socket::Int8(6);
        return m;
    }());
    settleList(view->awardList());
    // The cell pointers taken before the claim are used again here, so the row was redrawn in its
    // own cell. Day 9 keeps its button, which shows that the change did not spread.
    EXPECT_TRUE(shownIn(rows[5], "_B_got"));
    EXPECT_FALSE(find("_B_btn", rows[5])->visible());
    EXPECT_FALSE(shownIn(rows[8], "_B_got"));
    EXPECT_TRUE(find("_B_btn", rows[8])->visible());
}

// Adds the configuration and the account answers behind the level-up tip. start() registers the
// mediator, levelUp() raises the event, and pressOk() closes the tip through a real tap.
class LevelUpPrompt : public AwardScreens {
protected:
    void SetUp() override {
        AwardScreens::SetUp();
        if (IsSkipped()) return;
        // The values 10 and 20 are the levels at which the rating test expects a request. The two
        // other files are empty documents, so that they can be read without adding entries.
        bundle.write("Assets/Config/LoadJIT/sys.xml",
                     R"(<data><item id="7" value="100"/><item id="98" value="10"/><item id="182" value="20"/></data>)");
        bundle.write("Assets/Config/LoadJIT/sys_open.xml", "<data/>");
        bundle.write("Assets/Config/LoadJIT/main_role_index.xml", "<data/>");
        // Dropped so that the next use creates a new object that meets the files written above.
        GameBase::GameMain::Model::EntryMgr::resetInstance();
        // Cost is ten times the level, and energy adds up the levels from `from` up to but not
        // including `to`, so both results can be worked out by hand: from 9 to 12 the energy is 9
        // + 10 + 11 = 30.
        roles->costs = [](int32_t level) -> std::optional<RoleHeroAsks::CostEntry> {
            return RoleHeroAsks::CostEntry{level * 10, level};
        };
        roles->energy = [](int32_t from, int32_t to) {
            int32_t sum = 0;
            for (int32_t l = from; l < to; ++l) sum += l;
            return sum;
        };
        // Reads the member on each call, so a test can change the reward level between two
        // level-ups.
        roles->rewards = [this](int32_t) { return rewardLevel; };
        roles->guide = [this](bool on) { guide.push_back(on); };
        roles->provide(roles);
    }
    // Registers the mediator (channel `channel`) and waits for the tip's layout.
    UpgradeView& start(int32_t channel) {
        // The channel must be set before the mediator registers, so that everything created from
        // then on sees it.
        GameBase::platform::PlatformSDK::PLATFORM_NAME = channel;
        GameBase::role::RoleMediator::instance()->onRegist();
        auto tip = UpgradeTip::getInstance();
        // The tip's layout is built over several loop turns; until `content` is set, its texts and
        // button cannot be found.
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            return tip->content() != nullptr;
        }));
        return *UpgradeView::instance();
    }
    // Raises the same event the game uses for a level-up; both levels travel in it, so a rise over
    // several levels is one event.
    void levelUp(int32_t from, int32_t to) {
        common::Events::GameDispatcher::sendNotify(
            "Event_Role_Upgrade", runtime::Value::object({{"oldLevel", from}, {"newLevel", to}}));
    }
    std::string tipText(const std::string& name) {
        return textIn(UpgradeTip::getInstance()->content(), name);
    }
    // Taps the centre of the button in stage coordinates. If the button is missing, the assertion
    // ends just this helper and the tip stays open.
    void pressOk() {
        auto* ok = find("_N_Button_ok_1", UpgradeTip::getInstance()->content());
        ASSERT_NE(ok, nullptr);
        runtime::Point p = ok->localToGlobal(runtime::Point(ok->width() / 2, ok->height() / 2));
        touch("began", p.x, p.y);
        touch("ended", p.x, p.y);
    }
    // Empty means that no level reward exists; a number is the level the reward belongs to.
    std::optional<int32_t> rewardLevel;
    std::vector<bool> guide;
    std::shared_ptr<RoleAnswers> roles = std::make_shared<RoleAnswers>();
};

TEST_F(LevelUpPrompt, ALevelUpShowsItsGainsUnlessTheLevelHasARewardOfItsOwn) {
    UpgradeView& prompt = start(7);
    // The tip is held back just when the reward belongs to the level reached: 15 for 15 suppresses
    // it, while 16 for 15 and no reward at all let it show.
    struct Case {
        int32_t from, to;
        std::optional<int32_t> reward;
        bool shown;
    } cases[] = {{14, 15, 15, false}, {14, 15, 16, true}, {9, 12, std::nullopt, true}};
    for (const auto& k : cases) {
        rewardLevel = k.reward;
        levelUp(k.from, k.to);
        EXPECT_EQ(prompt.shown(), k.shown) << k.to;
        // Nothing is open in this case, so there is neither a text to compare nor a button to
        // press.
        if (!k.shown) continue;
        EXPECT_EQ(tipText("_N_Label_lv_1"), "Lv." + std::to_string(k.from));
        EXPECT_EQ(tipText("_N_Label_lv_2"), "Lv." + std::to_string(k.to));
        EXPECT_EQ(tipText("_N_Label_gx_1"), "Level up");
        pressOk();
        EXPECT_FALSE(prompt.shown());
    }
    // Read after the tip was closed, so these are the texts left by the last case, 9 to 12: a cost
    // of 120 less 90 is 30.
    EXPECT_EQ(tipText("_N_Label_cost_2"), "+30") << "cost at 12 less cost at 9";
    EXPECT_EQ(tipText("_N_Label_cost_3"), "+30") << "energy of levels 9, 10 and 11";
    // Off and on again for each of the two tips shown. The suppressed case adds no entry, so the
    // guide is not touched without a tip.
    EXPECT_EQ(guide, (std::vector<bool>{false, true, false, true})) << "the guide ignores taps while it shows";
    EXPECT_TRUE(session.peer().received().empty()) << "no rating request outside channel 14";
}

TEST_F(LevelUpPrompt, TheRatingIsAskedAtTheConfiguredLevelsAndReportedOnlyOnTheRatingReturn) {
    // Both layouts are made known in advance: 4206 asks for the rating state and 4205 reports a
    // rating.
    session.peer().knowClientMessage(UpgradeTip::CMD_RATING_STATE, Socket::welfareCmd::CCMD4206::describe());
    session.peer().knowClientMessage(UpgradeTip::CMD_RATED, Socket::welfareCmd::CCMD4205::describe());
    start(UpgradeTip::RATING_CHANNEL);
    // From here on serverSends must leave alerts open, because the answer to 4206 brings up the
    // very alert the test wants to tap.
    closePrompts = false;
    // A request goes out when the rise reaches or passes 10 or 20. From 8 to 12 the player jumps
    // over 10 and is still asked; from 10 to 11 the level was reached before and nothing is sent.
    struct Case {
        int32_t from, to;
        bool asks;
    } cases[] = {{9, 10, true}, {8, 12, true}, {10, 11, false}, {19, 25, true}};
    for (const auto& k : cases) {
        session.peer().clearReceived();
        levelUp(k.from, k.to);
        pressOk();
        // The wait applies just to the cases that should send; in the silent case there is nothing
        // to wait for and the record is compared at once.
        if (k.asks) { ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); })); }
        EXPECT_EQ(session.peer().receivedIds(), k.asks ? std::vector<uint16_t>{4206} : std::vector<uint16_t>{})
            << k.from << " " << k.to;
    }
    // Plays the server's answer about the rating state; the test uses 1 for not rated and 2 for
    // rated.
    auto answer4206 = [this](int32_t ret) {
        auto m = std::make_shared<Socket::welfareCmd::SCMD4206>();
        m->ret = Socket::Int8(ret);
        serverSends(4206, m);
    };
    // Simulates the system starting the game with arguments. The record is cleared first, and
    // pending loop work runs before returning, so a report caused by the call has been handed on.
    auto invoke = [this](std::vector<std::string> args) {
        session.peer().clearReceived();
        runtime::NativeApplication::instance().invoke(std::move(args));
        runtime::EventLoop::instance().runPending();
    };
    // Not rated, but asked silently: no alert.
    UpgradeTip::showCommentAlert = false;
    answer4206(1);
    // showCommentAlert decides whether an answer of "not rated" leads to the alert; with it off,
    // the answer just updates the state.
    EXPECT_FALSE(UpgradeTip::hasCommented);
    EXPECT_TRUE(Alert::openAlerts().empty());
    // Cancel in the alert leaves nothing pending.
    UpgradeTip::showCommentAlert = true;
    answer4206(1);
    EXPECT_EQ(alertText(), "Rate us?");
    answer(Alert::CANCEL);
    // testFlag says that a return from the rating page is awaited. Cancel must not set it, or a
    // later start could report a rating that was not made.
    EXPECT_FALSE(UpgradeTip::testFlag());
    // OK: a start of the game that is no return from the rating page reports nothing;
    // the return reports once.
    answer4206(1);
    answer(Alert::OK);
    EXPECT_TRUE(UpgradeTip::testFlag());
    // Neither a start without arguments nor one with another argument may use up the waiting
    // state; both leave the flag set for the real return.
    invoke({});
    invoke({"--some-start"});
    EXPECT_TRUE(UpgradeTip::testFlag());
    invoke({UpgradeTip::RATING_RETURN});
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    ASSERT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{4205}));
    auto sent = std::dynamic_pointer_cast<Socket::welfareCmd::CCMD4205>(session.peer().received()[0].message);
    ASSERT_TRUE(sent);
    // The report carries type 1. From then on the game counts the rating as done and no longer
    // waits for a return.
    EXPECT_EQ(sent->a_type->value, 1);
    EXPECT_TRUE(UpgradeTip::hasCommented);
    EXPECT_FALSE(UpgradeTip::testFlag());
    // The same argument again sends nothing, because the first return cleared the flag.
    invoke({UpgradeTip::RATING_RETURN});
    EXPECT_TRUE(session.peer().received().empty());
    // An answer of 2 agrees with what is already recorded, so the rating stays marked as done.
    answer4206(2);
    EXPECT_TRUE(UpgradeTip::hasCommented);
}

}  // namespace vipwindowtest

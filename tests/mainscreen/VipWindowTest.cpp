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
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/controller/VipController.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VIPView.h"
#include "mainscreen/GameBase/vip/view/VipLiBaoCell.h"
#include "mainscreen/GameBase/vip/view/VipLiBaoList.h"
#include "mainscreen/GameBase/vip/view/VipNeighbours.h"
#include "mainscreen/GameBase/vip/view/VipMemberView.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/vipCmd/SCMD504.h"
#include "textinput/controls/TextInput.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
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
#include "tests/support/TempDir.h"
#include "tests/ui/support/UiFixture.h"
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
using GameBase::vip::view::VIPView;
using GameBase::vip::view::VipLiBaoCell;
using GameBase::vip::view::VipNeighbours;
namespace vipmsg = Socket::vipCmd;

namespace vipwindowtest {

constexpr const char* kCss = R"(<css>
  <component name="Canvas">
    <canvas name="CanvasNo" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas2" skin="CanvasSkin" rect="0,0,0,0"/>
    <canvas name="Canvas60" skin="CanvasSkin" rect="0,0,0,0"/><canvas name="Canvas61" skin="CanvasSkin" rect="0,0,0,0"/>
  </component>
  <component name="Button">
    <style name="btn9" upSkin="Button_upSkin" downSkin="Button_downSkin" disabledSkin="Button_downSkin" rect="2,2,4,4" textFormat="normal"/>
  </component>
</css>)";

std::string node(const std::string& type, const std::string& name, int x, int y, int w, int h,
                 const std::string& extra = "") {
    return "<component type=\"" + type + "\" name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" scaleX=\"1\" scaleY=\"1\" visible=\"true\" enabled=\"true\" " + extra + "/>";
}
std::string label(const std::string& name, int x, int y) {
    return node("Label", name, x, y, 120, 24, "text=\"\" size=\"12\"");
}
std::string canvas(const std::string& name, int x, int y, int w, int h) {
    return node("Canvas", name, x, y, w, h, "styleName=\"CanvasNo\"");
}
std::string picture(const std::string& name, int x, int y, int w, int h) {
    return node("BitmapEx", name, x, y, w, h, "texture=\"bar\"");
}
std::string slot(int n) {
    const int x = 20 + (n - 1) * 110;
    return "<component type=\"Sprite\" name=\"_item_" + std::to_string(n) + "\" x=\"" + std::to_string(x) +
           "\" y=\"700\">" + picture("_N_bitmap_icon", 0, 0, 80, 80) + canvas("_N_canvas_jy", 0, 0, 20, 20) +
           canvas("_N_canvas_tab", 0, 0, 80, 80) + label("_N_label_name", 0, 80) + "</component>";
}

std::string windowXml() {
    std::string c = picture("_N_bitmap_mainbgnew", 0, 0, 640, 960) + picture("_N_bitmapEx_VIP", 20, 20, 60, 40);
    for (const char* name : {"_N_label_yj", "_N_label_yj_2", "_N_label_tishi_3", "_N_label_LV_1", "_N_label_tishi_2",
                             "_N_label_tishi_1", "_N_label_vip_left_2", "_N_label_vip_right_2", "_N_label_vip_left",
                             "_N_label_vip_right", "_N_label_dqtq", "_N_label_vipTf", "_N_label_price1",
                             "_N_label_price2"})
        c += label(name, 0, 100);
    c += canvas("_N_canvas_bottom_5", 100, 60, 400, 16) + picture("_N_cb_jtleft", 0, 200, 40, 40) +
         picture("_N_cb_jtright", 600, 200, 40, 40);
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

std::string compressed(const std::string& text) {
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return bytes.toString();
}

std::string pngOf(int w, int h) {
    runtime::BitmapData bitmap(w, h, true, 0xFF80A0C0);
    auto bytes = runtime::ImageCodec::encodePng(bitmap);
    return std::string(bytes.begin(), bytes.end());
}

// Levels 0 to 12, each with two privileges: type 1 (limit 10) and type 2 (limit -1).
std::string levelTable() {
    std::string xml = "<root>";
    for (int n = 0; n <= 12; ++n)
        xml += "<item id=\"" + std::to_string(n) + "\" itemId=\"" + std::to_string(900 + n) + "\" vipTitle=\"Title " +
               std::to_string(n) + "\" talentNum=\"1\" yinglingExNum=\"1\" type1=\"10\" type2=\"-1\"/>";
    return xml + "</root>";
}

struct Cur {
    int32_t type, limit, gone;
};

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

class VipWindow : public testui::UiFixture {
protected:
    void SetUp() override {
        testsupport::enterGameFolders(bundle, user);
        ASSERT_TRUE(session.connect());
        texts = std::make_unique<testsupport::ScopedTexts>(std::initializer_list<std::pair<int32_t, std::string>>{
            {845, "top"}, {1477, "next VIP"}, {1356, " (none yet)"}, {841, " times"}, {1354, "Pack {0} of VIP {1}"},
            {1473, "no pack"}, {1847, "your QQ"}, {1848, "your phone"}, {839, "Pay "}, {840, " diamonds?"}, {1359, "locked"}});
        GameBase::LoadMgr::FileLoader::resetInstance();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        startUi(true, 640, 960);
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no engine context";
        StageManager::StageProxy::setGStage(&stage());
        GameBase::LayerMgr::LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(GameBase::LayerMgr::LayerMgr::TipsLayer);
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
        auto& hooks = VipNeighbours::instance();
        hooks.item = [](int32_t id) -> std::optional<VipNeighbours::Item> {
            if (id == 0) return std::nullopt;
            return VipNeighbours::Item{"", 3, id == 100 ? 7 : 0};
        };
        hooks.hero = [](int32_t) -> std::optional<VipNeighbours::Hero> { return VipNeighbours::Hero{1, 4}; };
        hooks.discount = [this] { return discount; };
        hooks.showHero = [this](int32_t cfg) { shown.push_back("hero " + std::to_string(cfg)); };
        hooks.showItem = [this](int32_t id) { shown.push_back("item " + std::to_string(id)); };
        mSubs += common::Events::GameDispatcher::addNotify(
            "evt_show_content_19", runtime::Listener([this](runtime::Event* e) {
                shown.push_back("recharge " + static_cast<common::Events::ParamEvent*>(e)->param.toString());
            }));
        controller = VipController::getInstance();
        session.peer().clearReceived();
    }
    void TearDown() override {
        Alert::resetStatics();
        controller.reset();
        VipController::resetInstance();
        VipManager::resetInstance();
        VipNeighbours::instance() = {};
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        testui::UiFixture::TearDown();
        texts.reset();
        testsupport::leaveGameFolders();
    }

    // Raises the opening event; the window is shown on the stage once its layout is built.
    VIPView& open() {
        common::Events::ParamEvent show("evt_show_ui_70");
        common::Events::GameDispatcher::getInstance()->dispatchEvent(show);
        VIPView* view = controller->vipView();
        EXPECT_NE(view, nullptr);
        if (!view->parent()) stage().addChild(std::static_pointer_cast<engine::display::DisplayObject>(view->shared_from_this()));
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            return view->skin() != nullptr;
        })) << testing::PrintToString(traces);
        return *view;
    }
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        int handled = 0;
        runtime::Subscriptions subs;
        subs += session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
        session.peer().send(id, body);
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return handled == 1; })) << id;
        // A level rise brings the VIP prompt; its own test answers it.
        if (closePrompts) Alert::resetStatics();
    }
    // Lets the strip's cells build and start.
    void settle() {
        auto* list = controller->vipView()->libaoList();
        for (int i = 0; i < 20 && !list->cacheDatas().empty(); ++i) list->advanceTime(0);
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            session.clock().advance(50);
            for (auto* cell : cells(*controller->vipView()))
                if (cell->inInit()) return false;
            return true;
        }));
    }
    std::vector<uint16_t> requests() {
        std::vector<uint16_t> ids = session.peer().receivedIds();
        session.peer().clearReceived();
        return ids;
    }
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
    std::string text(const std::string& name) const {
        auto* field = dynamic_cast<engine::text::TextField*>(find(name));
        return field ? field->text() : "<missing>";
    }
    bool visible(const std::string& name) const { return find(name) && find(name)->visible(); }
    std::string style(const std::string& name, engine::display::DisplayObjectContainer* in) const {
        auto* c = dynamic_cast<common::uiComponents::Canvas*>(find(name, in));
        return c ? c->currentStyle().name : "<missing>";
    }
    std::vector<VipLiBaoCell*> cells(VIPView& view) const {
        std::vector<VipLiBaoCell*> out;
        for (int32_t i = 0; i < view.libaoList()->data()->length(); ++i)
            if (auto cell = std::dynamic_pointer_cast<VipLiBaoCell>(view.libaoList()->getCellAt(i)))
                out.push_back(cell.get());
        return out;
    }
    // Answers the open confirmation with `flag`.
    void answer(int32_t flag) {
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        auto alert = Alert::openAlerts().front();
        for (auto& button : alert->buttons()) {
            if (button->name() != (flag == Alert::YES ? "YES" : "CANCEL")) continue;
            const double x = alert->x() + button->x() + button->width() / 2;
            const double y = alert->y() + button->y() + button->height() / 2;
            touch("began", x, y);
            touch("ended", x, y);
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
    double discount = 1.0;
    bool closePrompts = true;
    std::vector<std::string> shown;
};


TEST_F(VipWindow, OpeningMakesOneWindowAndAsksForThePackListOnlyWhileNoneIsHeld) {
    VIPView& view = open();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return session.peer().receivedIds().size() >= 2; }));
    EXPECT_EQ(requests(), (std::vector<uint16_t>{500, 501}));
    EXPECT_TRUE(view.isPop());
    EXPECT_EQ(view.key(), 70);
    serverSends(501, packs({{1, 1, 100, 150, {1}}}));
    open();
    EXPECT_EQ(controller->vipView(), &view);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().receivedIds().empty(); }));
    EXPECT_EQ(requests(), (std::vector<uint16_t>{500}));
}

TEST_F(VipWindow, PagesRunFromThePlayersLevelToTheTop) {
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
        EXPECT_EQ(visible("_N_cb_jtleft"), *k.left != 0) << k.level;
        EXPECT_EQ(visible("_N_cb_jtright"), *k.right != 0) << k.level;
        EXPECT_EQ(text("_N_label_dqtq"), "Title " + std::to_string(k.page));
        EXPECT_EQ(text("_N_label_LV_1"), "lv." + std::to_string(k.level));
    }
}

TEST_F(VipWindow, PrivilegeLinesCountWhatThePlayerHasUsed) {
    const std::string name1 = VIPTypeDefine::getTypeStr(1), name2 = VIPTypeDefine::getTypeStr(2);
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
        EXPECT_DOUBLE_EQ(bar->visible() ? bar->width() : 0, k.width) << k.charged;
        EXPECT_EQ(text("_N_label_tishi_2"), std::to_string(k.still));
        EXPECT_EQ(text("_N_label_tishi_1"), k.hint);
    }
}

TEST_F(VipWindow, PacksShowTheirGoodsAndDiscountedPricesAndBuyThroughOneConfirmation) {
    discount = 0.8;
    VIPView& view = open();
    serverSends(500, state(3, 10, 5));
    serverSends(501, packs({{1, 2, 50, 60, {1}}, {2, 1, 100, 150, {40, 100, 30, 20}}, {5, 1, 99, 120, {8, 9}}}));
    settle();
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
    requests();
    view.buyGoods();
    EXPECT_EQ(alertText(), "Pay 80 diamonds?");
    answer(Alert::CANCEL);
    EXPECT_TRUE(Alert::openAlerts().empty());
    view.buyGoods();
    view.buyGoods();
    EXPECT_EQ(Alert::openAlerts().size(), 1u);
    answer(Alert::YES);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    ASSERT_EQ(session.peer().received().size(), 1u);
    EXPECT_EQ(session.peer().received()[0].id, 502);
    EXPECT_EQ(session.peer().received()[0].body, (std::vector<uint8_t>{2}));

    // Switching to the locked pack: two goods, a warning and no confirmation.
    view.libaoList()->dispatchEventWith("select", false, view.libaoList()->data()->getItemAt(1));
    EXPECT_TRUE(visible("_item_1") && visible("_item_2"));
    EXPECT_FALSE(visible("_item_3") || visible("_item_4"));
    EXPECT_TRUE(strip[1]->selected());
    EXPECT_FALSE(strip[0]->selected());
    view.buyGoods();
    EXPECT_TRUE(Alert::openAlerts().empty());
}

TEST_F(VipWindow, AnEmptyStripDisablesBuyingAndTheButtonsLeave) {
    VIPView& view = open();
    serverSends(500, state(3, 10, 5));
    serverSends(501, packs({{1, 2, 50, 60, {1}}}));
    settle();
    EXPECT_EQ(text("_N_label_vipTf"), "no pack");
    EXPECT_EQ(text("_N_label_price1"), "");
    EXPECT_FALSE(dynamic_cast<common::uiComponents::Scale9Button*>(find("_N_btn_buy"))->enabled());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(visible("_item_" + std::to_string(n)));
    view.buyGoods();
    EXPECT_TRUE(Alert::openAlerts().empty());
}

}  // namespace vipwindowtest

namespace vipwindowtest {

TEST_F(VipWindow, TheLevelRisePromptOpensTheWindowOnlyOnYes) {
    std::vector<std::string> opened;
    mSubs += common::Events::GameDispatcher::addNotify(
        "evt_show_ui_70", runtime::Listener([&opened](runtime::Event*) { opened.push_back("open"); }));
    closePrompts = false;
    for (int32_t flag : {Alert::CANCEL, Alert::YES}) {
        Alert::resetStatics();
        controller->showVipAlert();
        answer(flag);
        EXPECT_TRUE(Alert::openAlerts().empty());
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"open"}));
}

}  // namespace vipwindowtest

namespace vipwindowtest {

// The hints are prompts: an untouched field sends nothing for itself.
TEST_F(VipWindow, TheMemberFormSendsWhatWasTypedAndNoDismissesIt) {
    using GameBase::vip::view::VipMemberView;
    session.peer().knowClientMessage(VipManager::CMD_SAVE_HIGH_VIP_INFO, vipmsg::CCMD503::describe());
    auto press = [this](engine::display::DisplayObject* button) {
        ASSERT_NE(button, nullptr);
        runtime::Point p = button->localToGlobal(runtime::Point(button->width() / 2, button->height() / 2));
        touch("began", p.x, p.y);
        touch("ended", p.x, p.y);
    };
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
    requests();
    VipMemberView* form = showForm();
    ASSERT_TRUE(form && form->qqInput());
    EXPECT_EQ(form->qqInput()->prompt(), "your QQ");
    EXPECT_EQ(form->telInput()->prompt(), "your phone");
    press(form->noButton());
    EXPECT_EQ(form->parent(), nullptr);

    EXPECT_EQ(showForm(), form) << "one form, shown again";
    form->qqInput()->setText("12345");
    press(form->yesButton());
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    ASSERT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{503}));
    auto sent = std::dynamic_pointer_cast<vipmsg::CCMD503>(session.peer().received().back().message);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent->a_qq, "12345");
    EXPECT_EQ(*sent->b_tel, "");
    EXPECT_EQ(form->parent(), nullptr);
}

}  // namespace vipwindowtest

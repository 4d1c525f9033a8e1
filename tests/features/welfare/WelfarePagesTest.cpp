// The welfare hall's pages: the opener and its pool, the recharge tiers and the
// order they send byte for byte with the payment it opens once, the notice
// order and taps, the device clock, the reward and goal claims, and the
// sign-in grid with its claim.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/Welfare/components/GGCellRender.h"
#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrlAsks.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/DeviceClock.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/subView/CZItem.h"
#include "features/welfare/Module/Welfare/subView/CZList.h"
#include "features/welfare/Module/Welfare/subView/CZView.h"
#include "features/welfare/Module/Welfare/subView/DAItem.h"
#include "features/welfare/Module/Welfare/subView/DAList.h"
#include "features/welfare/Module/Welfare/subView/FLView.h"
#include "features/welfare/Module/Welfare/subView/GGPageBase.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "features/welfare/Module/Welfare/subView/HDView.h"
#include "features/welfare/Module/Welfare/subView/JLCellRender.h"
#include "features/welfare/Module/Welfare/subView/JLView.h"
#include "features/welfare/Module/Welfare/subView/NewDAView.h"
#include "features/welfare/Module/Welfare/subView/PZoltRechargeView/PZoltRechargeView.h"
#include "features/welfare/Module/Welfare/subView/SWItem.h"
#include "features/welfare/Module/Welfare/vo/WelfareCfg.h"
#include "login/GameBase/Login/controller/LoginPurchaseAsks.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/com/lumio/platformSdk/SkylarkANE.h"
#include "login/native/SkylarkANEExtension.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3900Get.h"
#include "net/Socket/welfareCmd/SCMD4105Info.h"
#include "platform/ios/LocalSKPlatform.h"
#include "platform/runtime/net/navigateToURL.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/Settings.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/welfare/support/WelfareEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Drives the welfare pages from the opener down to the bytes that reach a test server. Pages open
// by evt_show_ui_ notifications or through WelfareCtrl, are built from layouts the fixture writes
// into the bundle, and are judged by their state, events and sent frames. Rules that need no page,
// such as prices, sorting and clock text, are called directly. PlatformSDK::PLATFORM_NAME is
// shared state that decides which recharge page opens, so it is set before the step that depends
// on it. Layouts load on the event loop, so tests wait for a skin before looking inside a page.
VELMORA_FEATURE_MODULE_DECLARATION(welfare)

using namespace welfaretest;
using common::Events::GameDispatcher;
using GameBase::platform::PlatformSDK;
using Module::Welfare::controller::WelfareCtrl;
using Module::Welfare::controller::WelfareRequest;
using Module::Welfare::module::WelfareChargeVo;
using Module::Welfare::module::WelfareManager;
using Module::Welfare::module::WelfareNoticeVo;
using testsupport::runLoopUntil;
namespace sub = Module::Welfare::subView;
using Bytes = std::vector<uint8_t>;

namespace {

const ios::UserInfomation kMember{"mid-1", "tester", "Tester", "tok-1", 0};

// Recharge tiers: 1, 2 and 3 double (2 and 3 at the top price 30); 4 and 5 have extra-diamond offers.
constexpr const char* kTiers = R"(<root>
  <item id="1" diamond="60" money="6" is_double="1" value="1"/>
  <item id="2" diamond="300" money="30" is_double="1" value="1.5"/>
  <item id="3" diamond="310" money="30" is_double="1"/>
  <item id="4" diamond="120" money="12" ex_diamond="150" hd_id="32"/>
  <item id="5" diamond="200" money="20" ex_diamond="200" hd_id="32"/>
</root>)";

// The styles of the welfare layouts over the fixture skin's pictures.
constexpr const char* kCss = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas">
    <style name="panel" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="Canvas0" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas2" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas81" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_check" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_frame5" skin="Canvas29" rect="0,0,0,0"/>
  </component>
</css>)";

// Adds what the pages need to the base environment: tiers, styles, layouts, a server session and,
// only for a test that calls sdk(), a channel SDK. The channel, the URL opener and the device
// clock are global, so TearDown puts them back before the next test can see them.
class WelfarePages : public WelfareEnv {
protected:
    World world() const override {
        World w;
        w.css = kCss;
        w.tipsLayer = Layer::OnStage;
        w.tips = {"WarnTip"};
        // Each text from 180 to 205 spells its own id, so an expected string shows which text went
        // where: "T180 30" is text 180 followed by 30.
        w.texts = {{180, "T180 "}, {202, "T202 "}, {203, "T203 "}, {204, "T204 "},
                   {205, "T205 "}, {248, "Buy "},  {249, " gems"}};
        return w;
    }
    void SetUp() override {
        WelfareEnv::SetUp();
        if (!ready()) return;
        systemValues();
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "welfare_cz.xml", kTiers);
        // The samples are XML files, and uiFile turns each into what is stored under the .ui name.
        // They have to be in the bundle before the first page asks for its layout.
        const std::string source = testsupport::sourceDir() + "/features/welfare/sample/ui/";
        for (const char* name :
             {"welfare/welfare_cz", "welfare/welfare_cz_list", "welfare/welfare_cz_tw", "welfare/welfare_jl",
              "welfare/welfare_jl_list", "welfare/welfare_gg", "welfare/welfare_content_item", "qd/qd", "qd/qd_item"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
        // PLATFORM_NAME is static and the tests overwrite it with 7, 17 or 58, so the value found
        // here is kept for TearDown.
        mChannel = PlatformSDK::PLATFORM_NAME;
        velmora::features::install_welfare();
    }
    void TearDown() override {
        PlatformSDK::PLATFORM_NAME = mChannel;
        // The opener and clock source that tests install refer to their local variables, which are
        // gone by now, so both are replaced with empty functions.
        runtime::setUrlOpener({});
        Module::Welfare::module::DeviceClock::setSource({});
        // Runs only when sdk() made the SDK. The facade is reset first because its log function
        // points into this fixture. Pending deliveries are waited for before the platform stops
        // being the default, and mSdk still holds the object meanwhile.
        if (mSdk) {
            PlatformSDK::resetInstance();
            com::lumio::platformSdk::SkylarkANE::resetInstance();
            native::resetSkylarkANE();
            mSdk->waitForDeliveries();
            ios::SKPlatform::setDefaultSKPlatform(nullptr);
            runtime::Settings::reset();
        }
        WelfareEnv::TearDown();
    }
    // The channel SDK stand-in behind the facade; its log lines are kept.
    ios::LocalSKPlatform& sdk() {
        // Made at the first call and reused after that. The platform becomes the default and the
        // native side is registered before createSDK(), so both are in place when the facade
        // starts. The log function is attached last, so sdkLog holds no lines from the creation
        // itself.
        if (!mSdk) {
            runtime::Settings::clear();
            mSdk = std::make_shared<ios::LocalSKPlatform>(kMember);
            ios::SKPlatform::setDefaultSKPlatform(mSdk);
            native::registerSkylarkANE();
            PlatformSDK& facade = PlatformSDK::getInstance();
            facade.createSDK();
            facade.setLogFunc([this](const std::string& line) { sdkLog.push_back(line); });
        }
        return *mSdk;
    }
    // The controller is made once the connection stands. ASSERT_TRUE needs a void function and,
    // when it fails, leaves only this helper and not the calling test.
    void connect() {
        ASSERT_TRUE(session.connect());
        Module::Welfare::controller::WelfareController::getInstance();
    }
    // The frames the peer got since the last call, once `count` have come.
    std::vector<Bytes> framesSent(size_t count) { return WelfareEnv::framesSent(session, count); }
    // Gives null for an id that is not in the table. Several callers dereference the result at
    // once, so they have to use ids from kTiers, 1 to 5.
    static std::shared_ptr<WelfareChargeVo> tier(int32_t id) {
        for (const auto& row : WelfareManager::getInstance()->getCZCfgs())
            if (row->id == id) return row;
        return nullptr;
    }
    // Runs the event loop until the page has a skin and hands the page back, so the call can be
    // used inline. A null page fails the check without running the loop and is returned as null.
    // EXPECT_TRUE is used because ASSERT_TRUE cannot leave a function that returns a value.
    template <class Page>
    static Page* built(Page* page) {
        EXPECT_TRUE(page && runLoopUntil([&] { return page->skin() != nullptr; }));
        return page;
    }

    testsupport::ServerSession session;
    std::vector<std::string> sdkLog;

private:
    std::shared_ptr<ios::LocalSKPlatform> mSdk;
    int32_t mChannel = 0;
};

}  // namespace

TEST_F(WelfarePages, OpenerShowsEachKeyFromThePoolAndTheChannelsRechargePage) {
    struct LoginRewards : Module::Welfare::controller::WelfareCtrlAsks {
        void showLoginRewardView() override { ++views; }
        int views = 0;
    };
    // The scoped provider answers this seam with the counter below until the test ends, so key 40
    // can be checked without a real rewards view.
    auto loginRewards = std::make_shared<LoginRewards>();
    common::Seams::ScopedProvider<Module::Welfare::controller::WelfareCtrlAsks> provider(loginRewards);
    WelfareCtrl& ctrl = *WelfareCtrl::getInstance();
    auto open = [](int32_t key) { GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key)); };
    auto close = [](GameBase::WindowMgr::view::SplitBaseView& page) { page.splitBack(); };

    open(43);
    open(44);
    open(45);
    open(61);
    // Key 46 leads to a different recharge page on different channels, so the channel has to be
    // set before the notification: 7 gives czView here, 17 gives zoltView further down.
    PlatformSDK::PLATFORM_NAME = 7;
    open(46);
    ASSERT_TRUE(ctrl.daView() && ctrl.jlView() && ctrl.hdView() && ctrl.flView() && ctrl.czView());
    EXPECT_EQ(ctrl.czView()->key(), 46);
    EXPECT_FALSE(ctrl.zoltView());

    // An opening's completion keeps the page; its closing gives it to the pool, whence it comes back.
    auto* sign = ctrl.daView().get();
    sign->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);
    EXPECT_EQ(ctrl.daView().get(), sign);
    close(*sign);
    EXPECT_FALSE(ctrl.daView());
    // The controller let go of the page when it closed. Comparing addresses after the reopening
    // shows that the pool gave back the same object and that no second page was made.
    open(43);
    EXPECT_EQ(ctrl.daView().get(), sign);

    // The pool holds the recharge page under 46; channel 17 does not take it for its own page.
    auto normal = ctrl.czView();
    // The local shared pointer keeps the page alive through its own closing, when the controller
    // drops it.
    close(*normal);
    PlatformSDK::PLATFORM_NAME = 17;
    open(46);
    ASSERT_TRUE(ctrl.zoltView());
    EXPECT_FALSE(ctrl.czView());
    // A filled pointer alone would not show that the object behind it is the edition's page and
    // not the pooled one, so the class name is checked too.
    EXPECT_EQ(ctrl.zoltView()->className(), "PZoltRechargeView");

    // Key 40 only asks the consecutive-login rewards for their view.
    open(40);
    EXPECT_EQ(loginRewards->views, 1);
}

// Once the loader holds the layouts, a notice page made again builds at once: it must
// still be built as that page, with its notice list.
TEST_F(WelfarePages, ANoticePageMadeAgainOverTheLayoutsTheLoaderHoldsHasItsList) {
    WelfareCtrl& ctrl = *WelfareCtrl::getInstance();
    GameDispatcher::sendNotify("evt_show_ui_45");
    GameDispatcher::sendNotify("evt_show_ui_61");
    ASSERT_TRUE(built(ctrl.hdView().get()) && built(ctrl.flView().get()));
    // Made directly and not through the opener, so no pooled page can come back. A virtual call
    // made while a base constructor runs does not reach the derived class, so a page built at that
    // moment could get its skin and still lack its list. That is why the list is checked besides
    // the skin.
    auto hd = std::make_shared<Module::Welfare::subView::HDView>();
    auto fl = std::make_shared<Module::Welfare::subView::FLView>();
    ASSERT_TRUE(built(hd.get()) && built(fl.get()));
    EXPECT_TRUE(hd->list());
    EXPECT_TRUE(fl->list());
    // The controller never held these two pages, so the test disposes of them itself.
    hd->dispose();
    fl->dispose();
}

TEST_F(WelfarePages, ANoticePageOpenedAgainListsFromTheTop) {
    WelfareCtrl& ctrl = *WelfareCtrl::getInstance();
    GameDispatcher::sendNotify("evt_show_ui_45");
    GameDispatcher::sendNotify("evt_show_ui_61");
    ASSERT_TRUE(built(ctrl.hdView().get()) && built(ctrl.flView().get()));
    const std::shared_ptr<sub::GGPageBase> pages[] = {std::make_shared<sub::HDView>(), std::make_shared<sub::FLView>()};
    for (const auto& page : pages) {
        ASSERT_TRUE(built(page.get()) && page->list() && page->list()->scroller());
        auto* rows = page->list()->spItemsContainer();
        ASSERT_NE(rows, nullptr);
        // Left scrolled down, as a player's swipe leaves it.
        rows->setY(-120);
        // The pool hooks are called by hand in the order of a close and a reopening. If the offset
        // of -120 survived them, the list would open partway down.
        page->OnPutIntoPool();
        page->OnGetFromPool();
        EXPECT_EQ(rows->y(), 0) << page->className();
        page->dispose();
    }
}

TEST_F(WelfarePages, RechargeTiersPricesAndTheLargestDoubleTier) {
    using Item = sub::CZItem;
    const auto rows = WelfareManager::getInstance()->getCZCfgs();
    auto ids = [](const sub::CZList::Rows& list) {
        std::vector<int32_t> out;
        for (const auto& r : list) out.push_back(r->id);
        return out;
    };
    // The flag narrows the list to the rows marked is_double. Without it all five show, and both
    // results keep the order of the table.
    EXPECT_EQ(ids(sub::CZList::shownRows(rows, true)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ids(sub::CZList::shownRows(rows, false)), (std::vector<int32_t>{1, 2, 3, 4, 5}));

    // offer doubles the tiers marked is_double, and open lists the running activities. Tier 1
    // gives 60 x 2 = 120. Tier 4 is not a double tier, but while activity 32 runs it shows its
    // ex_diamond of 150, of which 150 - 120 = 30 is the extra part.
    struct Case {
        int32_t id;
        bool offer;
        std::vector<int32_t> open;
        int32_t diamonds, extra;
        bool doubled;
    } cases[] = {
        {1, true, {32}, 120, 0, true},    // doubled during the offer
        {4, true, {32}, 150, 30, false},  // extras while its activity runs
        {4, false, {}, 120, 0, false},    // not without it
        {5, false, {32}, 200, 0, false},  // extras equal to the diamonds add nothing
        {2, false, {32}, 300, 0, false},  // no offer: no doubling
    };
    for (const auto& c : cases) {
        const auto shown = Item::shownOf(*tier(c.id), c.offer, c.open);
        EXPECT_EQ(shown.diamonds, c.diamonds) << c.id;
        EXPECT_EQ(shown.extra, c.extra) << c.id;
        EXPECT_EQ(shown.doubled, c.doubled) << c.id;
    }
    // Only the currency sign depends on the channel. The amount is not converted, so 30 stays 30
    // in each row.
    struct Price {
        int32_t channel;
        const char* text;
    } prices[] = {{7, "￥30"}, {17, "NT$30"}, {43, "NT$30"}, {58, "￥30"}};
    for (const auto& p : prices) EXPECT_EQ(Item::priceText(p.channel, 30), p.text) << p.channel;

    // Two double tiers at the top price: the lower id; a tier without its factor counts its diamonds.
    const auto largest = Item::largestDouble(rows);
    // The double tiers count their diamonds times their factor: 60 x 1 = 60 for tier 1, 300 x 1.5
    // = 450 for tier 2, and a plain 310 for tier 3. So 450 is the best, although tier 3 has more
    // diamonds before the factor.
    EXPECT_EQ(largest.maxDouble, 30);
    EXPECT_EQ(largest.maxDoubleId, 2);
    EXPECT_EQ(largest.bestDiamonds, 450);
}

TEST_F(WelfarePages, ActivityColumnsAlternateByListIndexAndPrizesNeedTheirActivity) {
    auto notice = [](const char* title, uint32_t end) {
        auto n = std::make_shared<WelfareNoticeVo>();
        n->title = title;
        n->endTime = end;
        return n;
    };
    // The second has ended: the third still goes to the first column.
    const auto columns = sub::CZViewBase::activityColumns(
        {notice("A", 1030), notice("B", 1000), notice("C", 1010), notice("D", 1020)}, 1000, "|");
    // The column follows the index in the list as handed in, before ended notices are dropped: A
    // is 0 and C is 2, so both go to the first column, and D is 3, so it goes to the second. B
    // ends at 1000, exactly the current second, and that already counts as ended.
    EXPECT_EQ(columns.first.find("A|"), 0u);
    EXPECT_NE(columns.first.find("\nC|"), std::string::npos);
    EXPECT_EQ(columns.second.find("D|"), 0u);
    EXPECT_EQ(columns.second.find("B|"), std::string::npos);
    EXPECT_EQ(std::count(columns.first.begin(), columns.first.end(), '\n'), 2);

    auto prize = [](int32_t id, int32_t activity, int32_t item) {
        auto p = std::make_shared<Socket::welfareCmd::SCMD4105Info>();
        p->a_id = Socket::Int8(id);
        p->b_hd_id = Socket::Int16(activity);
        p->c_cfg = Socket::Int16(item);
        return p;
    };
    WelfareManager::getInstance()->setCZAwardInfo({prize(1, 32, 501), prize(2, 32, 0), prize(4, 29, 502)});
    // What counts is the activity named in the prize row, not the tier's own. Tier 4 has hd_id 32,
    // which is open, but its prize belongs to 29, so the answer is 0. Tier 2 has a row with item 0
    // and tier 3 has no row, and both give 0 as well.
    struct Case {
        int32_t tier;
        std::vector<int32_t> open;
        int32_t item;
    } cases[] = {{1, {32}, 501}, {1, {}, 0}, {2, {32}, 0}, {4, {32}, 0}, {3, {32}, 0}};
    for (const auto& c : cases) EXPECT_EQ(sub::CZItem::prizeOf(*tier(c.tier), c.open), c.item) << c.tier;
}

TEST_F(WelfarePages, ATierOrdersItsPriceAndTheLoginPaysThatOrderOnceWithItsGoods) {
    using GameBase::Login::controller::LoginPurchaseAsks;
    connect();
    auto& request = *WelfareRequest::getInstance();
    auto& login = common::Seams::Seam<LoginPurchaseAsks>::ask();
    EXPECT_TRUE(login.pendingPurchase().isNull());  // a pay code now pays nothing

    std::make_shared<sub::CZItem>(tier(4))->buy();
    // The first two bytes are the length of the rest, 6: two for the command, 0x106C or 4204, and
    // four for the price, 0x0C or 12. The tier's id is not in the frame, so the order kept on this
    // side has to carry it to the payment.
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x06, 0x10, 0x6C, 0x00, 0x00, 0x00, 0x0C}}));
    const runtime::Value order = login.pendingPurchase();
    EXPECT_EQ(order.get("id"), runtime::Value(4));
    EXPECT_EQ(order.get("money"), runtime::Value(12));
    EXPECT_EQ(order.get("desc"), runtime::Value(tier(4)->desc()));
    // Handing the order over clears it, so a second pay code finds null and cannot pay the same
    // order again.
    login.purchaseHandedOver();
    EXPECT_TRUE(login.pendingPurchase().isNull());

    // The channel edition's fixed amount carries no goods of an order before it.
    request.setGoods(runtime::Value::object({{"id", 9}, {"desc", "stale"}}));
    // Leaves tier 5's order of 20 pending, so the edition's charge below has real goods to replace
    // besides the ones set by hand.
    std::make_shared<sub::CZItem>(tier(5))->buy();
    sub::PZoltRechargeView::PZoltRechargeView edition;
    edition.charge();
    // Two frames came since the last look, tier 5's 20 and then the fixed 6, so the last one is
    // the edition's.
    EXPECT_EQ(framesSent(2).back(), (Bytes{0x00, 0x06, 0x10, 0x6C, 0x00, 0x00, 0x00, 0x06}));
    const runtime::Value fixed = login.pendingPurchase();
    EXPECT_EQ(fixed.get("money"), runtime::Value(6));
    // money has to be the only field. An id or desc here would be left over from tier 5 or from
    // the goods set above.
    EXPECT_EQ(fixed.getMap()->size(), 1u);
}

TEST_F(WelfarePages, DuringTheOfferASmallerDoubleTierOffersTheLargestEitherButtonOrders) {
    connect();
    WelfareManager::getInstance()->_is_first_charge = true;
    auto& request = *WelfareRequest::getInstance();
    auto small = std::make_shared<sub::CZItem>(tier(1));
    // With the flag set, tier 1 is cheaper than the largest double tier, so buy() opens a question
    // and sends nothing. It also leaves that tier's price, 30, in maxDouble.
    small->buy();
    EXPECT_TRUE(session.peer().received().empty());
    EXPECT_EQ(small->maxDouble, 30);
    ASSERT_FALSE(common::uiComponents::Alert::openAlerts().empty());

    // The buttons work against their names: OK keeps the tapped tier, id 1, while CANCEL orders
    // the largest, id 2. Both answers are given to the same item in turn, in place of tapping the
    // alert.
    small->do_charge(common::uiComponents::Alert::OK);
    EXPECT_EQ(request.pendingOrder().get("id"), runtime::Value(1));
    small->do_charge(common::uiComponents::Alert::CANCEL);
    EXPECT_EQ(request.pendingOrder().get("id"), runtime::Value(2));
    EXPECT_EQ(request.pendingOrder().get("money"), runtime::Value(30));
    EXPECT_EQ(request.pendingOrder().get("desc"), runtime::Value("T180 30"));

    // The largest double tier itself orders at once.
    std::make_shared<sub::CZItem>(tier(2))->buy();
    // Three orders are awaited: 6 from OK, 30 from CANCEL and 30 from tier 2 bought directly. The
    // last frame ends in 0x1E, which is 30.
    auto frames = framesSent(3);
    EXPECT_EQ(frames.back(), (Bytes{0x00, 0x06, 0x10, 0x6C, 0x00, 0x00, 0x00, 0x1E}));
}

TEST_F(WelfarePages, RechargePageAsksForTheBindingViewEachShowingButTheEditionDoesNot) {
    // Called for its effect only: it sets up the SDK whose log lines are counted below.
    sdk();
    PlatformSDK::PLATFORM_NAME = 7;
    WelfareCtrl::getInstance()->showCZView();
    auto* page = built(WelfareCtrl::getInstance()->czView().get());
    // The skin alone does not show that the tier list has been made, so the list is waited for
    // separately.
    ASSERT_TRUE(runLoopUntil([&] { return page->list() != nullptr; }));
    EXPECT_EQ(std::count(sdkLog.begin(), sdkLog.end(), "quokkasdk:special call->showBindingView"), 1);
    page->splitBack();
    PlatformSDK::PLATFORM_NAME = 17;
    WelfareCtrl::getInstance()->showCZView();
    built(WelfareCtrl::getInstance()->zoltView().get());
    // The log is not cleared between the two pages, so a count that is still 1 means the edition's
    // page added no call.
    EXPECT_EQ(std::count(sdkLog.begin(), sdkLog.end(), "quokkasdk:special call->showBindingView"), 1);

    // Channel 58 has its SDK get the data ready before a tier list is made.
    const auto ready = [&] {
        return std::count(sdkLog.begin(), sdkLog.end(), "quokkasdk:special call->preGettingData");
    };
    EXPECT_EQ(ready(), 0);
    PlatformSDK::PLATFORM_NAME = 58;
    // Constructing the list is enough, without putting it on a page. The count was still 0 after
    // channel 7's page had made its own list, so the call depends on the channel.
    sub::CZList list;
    EXPECT_EQ(ready(), 1);
}

TEST_F(WelfarePages, NoticesSortByCountsTagsAndLastKey) {
    struct Rewards : Module::Welfare::module::WelfareManagerRewardsAsks {
        int32_t loginRewardsLeft() override { return 2; }
        int32_t achievementsCanGet() override { return 5; }
    };
    common::Seams::ScopedProvider<Module::Welfare::module::WelfareManagerRewardsAsks> rewards(
        std::make_shared<Rewards>());
    auto notice = [](int32_t id, bool tag, int32_t tips, int32_t sort) {
        auto n = std::make_shared<WelfareNoticeVo>();
        n->id = id;
        n->isShowTip = tag;
        n->tips = tips;
        n->sort = sort;
        return n;
    };
    // 7 counts 2, 17 counts 5, the others 0.
    Module::Welfare::components::GGList::Notices notices{
        notice(50, false, 9, 1), notice(7, false, 0, 0), notice(41, true, 1, 9), notice(17, false, 0, 0),
        notice(40, true, 3, 9),  notice(43, true, 3, 2), notice(42, true, 3, 2)};
    // Sorts a copy, so both calls start from the same given order. That matters for ties.
    auto order = [&](bool byId) {
        auto list = notices;
        Module::Welfare::components::GGList::sortNotices(list, byId);
        std::vector<int32_t> ids;
        for (const auto& n : list) ids.push_back(n->id);
        return ids;
    };
    // The keys apply in turn: the count, higher first; the tag; the tips, higher first; then sort
    // or id, lower first. Notice 50 has the most tips, 9, but comes last for want of a tag. 43 and
    // 42 tie on sort 2 and keep the order they were given in, so the sort has to be stable. By id,
    // 40 comes before 42 and 43.
    EXPECT_EQ(order(false), (std::vector<int32_t>{17, 7, 43, 42, 40, 41, 50}));
    EXPECT_EQ(order(true), (std::vector<int32_t>{17, 7, 40, 42, 43, 41, 50}));
}

TEST_F(WelfarePages, NoticeTapsOpenTheirTargetAndOnlyWebAddresses) {
    std::vector<std::string> events, opened;
    runtime::Subscriptions subs;
    // The listener copies type, because the loop variable is gone when an event arrives. The two
    // content events are expected by no case and are listened to so that an unwanted opening would
    // show up.
    for (std::string type : {"evt_show_ui_40", "evt_show_content_6", "evt_show_content_2"})
        subs += GameDispatcher::addNotify(
            type, runtime::Listener([&events, type](common::Events::ParamEvent* e) {
                // The parameter is added only when there is one, so the bare event name in the
                // table also demands that none came with it.
                events.push_back(type + (e->param.isNullish() ? "" : " " + e->param.toString()));
            }));
    runtime::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The first target that is filled decides: popkey, then url, then click_tips. The first row
    // has all three and opens only page 40. An address that is not opened still ends the tap: the
    // third row has a tip too, yet nothing is shown.
    struct Case {
        double popkey;
        const char* url;
        const char* tip;
        std::vector<std::string> events, opened;
        const char* shownTip;
    } cases[] = {
        {40, "https://a.example/", "tip", {"evt_show_ui_40"}, {}, ""},
        {0, "https://velmora.example/news", "tip", {}, {"https://velmora.example/news"}, ""},
        {0, "javascript:alert(1)", "tip", {}, {}, ""},
        {0, "file:///etc/passwd", "", {}, {}, ""},
        {0, "", "Come back tomorrow", {}, {}, "Come back tomorrow"},
        {0, "", "", {}, {}, ""},
    };
    for (const auto& c : cases) {
        events.clear();
        opened.clear();
        // The shown tip is shared by all rows, so one left from an earlier case would be read as
        // this one's.
        common::uiComponents::manager::TipsManager::hide();
        Module::Welfare::components::GGCellRender row;
        auto n = std::make_shared<WelfareNoticeVo>();
        n->id = 9;
        n->popkey = c.popkey;
        n->url = c.url;
        n->click_tips = c.tip;
        row.setCellInfo(runtime::Value(n));
        row.tap();
        EXPECT_EQ(events, c.events) << c.url;
        EXPECT_EQ(opened, c.opened) << c.url;
        const auto& tip = common::uiComponents::manager::TipsManager::showing();
        // An empty kind means that no tip is showing, whatever the content holds, and is compared
        // as an empty string.
        EXPECT_EQ(tip.kind.empty() ? std::string() : tip.content.toString(), c.shownTip) << c.url;
    }
}

TEST_F(WelfarePages, NoticeClockShowsTheDevicesLocalTimeWithTwoDigitFields) {
    using Module::Welfare::module::DeviceClock;
    // 2026-03-04 23:09:05 UTC.
    const double instant = 1772665745000.0;
    // The offset is in minutes, positive to the east. 23:09:05 plus 60 crosses midnight to
    // 00:09:05 on the 5th, and minus 330 gives 17:39:05, still on the 4th.
    struct Case {
        int32_t offset;
        const char* text;
    } cases[] = {
        {0, "T205 2026T202 03T203 04T204 23:09:05"},
        {60, "T205 2026T202 03T203 05T204 00:09:05"},
        {-330, "T205 2026T202 03T203 04T204 17:39:05"},
    };
    for (const auto& c : cases) {
        DeviceClock::setSource([&] { return DeviceClock::Reading{instant, c.offset}; });
        EXPECT_EQ(sub::HDView::clockText(DeviceClock::now()), c.text) << c.offset;
    }
}

#ifdef VELMORA_SAMPLE_BUNDLE
// With the sample texts the clock reads as a date, not "2026-12-19Sunday14:04:07".
TEST(WelfareSampleTexts, NoticeClockReadsAsADate) {
    testsupport::ScopedTexts texts(testsupport::ScopedTexts::ofBundle(VELMORA_SAMPLE_BUNDLE));
    Module::Welfare::module::DeviceClock::LocalTime time;
    // The fields are filled by hand, with the month counted from 1, because only the joining of
    // texts and numbers is checked. The labels around the numbers come from the bundle's texts.
    time.year = 2026, time.month = 12, time.day = 19, time.hours = 14, time.minutes = 4, time.seconds = 7;
    EXPECT_EQ(sub::HDView::clockText(time), "当前时间：2026年12月19日14:04:07");
}
#endif

TEST_F(WelfarePages, ActivityPageClockRunsWhileShownAndStopsWhenDeactivated) {
    using Module::Welfare::module::DeviceClock;
    // The source reads this variable by reference, so raising it moves the time the page shows
    // without installing a new source.
    double now = 1772665745000.0;
    DeviceClock::setSource([&] { return DeviceClock::Reading{now, 0}; });
    WelfareCtrl::getInstance()->showHDView();
    auto* page = built(WelfareCtrl::getInstance()->hdView().get());
    ASSERT_TRUE(page);
    auto clockText = [&] {
        // A missing field reads as "(none)", which fails the comparison instead of following a
        // null pointer.
        auto* field = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(page, "_N_time"));
        return field ? field->text() : std::string("(none)");
    };
    // The page's refresh waits on the main loop's timers, which run on the test's still clock.
    auto& loopClock = dynamic_cast<runtime::ManualClock&>(runtime::clock());
    // Both clocks move on together: the loop's clock makes the timer due, and the device clock
    // gives the text something new to show. The repeated passes let work queued by one pass run in
    // the next.
    auto half = [&] {
        now += 500;
        loopClock.advance(500);
        for (int i = 0; i < 3; ++i) runtime::EventLoop::instance().runPending();
    };
    EXPECT_EQ(clockText(), "T205 2026T202 03T203 04T204 23:09:05");
    // Four halves make two seconds, so the text goes from 23:09:05 to 23:09:07.
    for (int i = 0; i < 4; ++i) half();
    EXPECT_EQ(clockText(), "T205 2026T202 03T203 04T204 23:09:07");
    page->onDeactive();
    EXPECT_FALSE(page->clockRuns());
    half();  // the refresh already scheduled still runs once
    const std::string stopped = clockText();
    // Another two seconds would bring the text to 23:09:09 if the refresh were still being
    // scheduled.
    for (int i = 0; i < 4; ++i) half();
    EXPECT_EQ(clockText(), stopped);
}

TEST_F(WelfarePages, RewardRowsClaimOnlyWhatCanBeTakenAndKeepTheirOwnIcon) {
    connect();
    auto award = [](int32_t id, int32_t status, int32_t icon) {
        auto a = std::make_shared<Module::Welfare::module::WelfareAwardVo>();
        a->id = id;
        a->getStatus = status;
        a->icon = icon;
        return a;
    };
    std::vector<int32_t> claims;
    runtime::Subscriptions subs;
    subs += GameDispatcher::addNotify(
        Module::Welfare::controller::WelfareEvent::WELFARE_JL_GET,
        runtime::Listener([&](common::Events::ParamEvent* e) { claims.push_back(e->param.toInt()); }));
    auto row = std::make_shared<sub::JLCellRender>();
    // Only status 1 can be claimed. One row is reused for all four, and the claims must be a
    // single 12, so a claim from 0, 2 or 3 would show as an extra entry.
    for (int32_t status : {0, 2, 3, 1}) {
        row->setCellInfo(award(12, status, 1));
        row->_R_btnTouchHandler();
    }
    EXPECT_EQ(claims, std::vector<int32_t>{12});
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x04, 0x0F, 0xA1, 0x00, 0x0C}}));  // 4001

    // A load for the award the row showed before is not put into it.
    built(row.get());
    row->setCellInfo(award(13, 1, 2));
    // A picture may finish loading after the row has moved on to another award. The row now shows
    // 13, so the icon for 12 is turned down and the one for 13 is taken.
    EXPECT_FALSE(row->iconLoaded(12, sub::JLCellRender::iconPath(*award(12, 1, 1))));
    EXPECT_TRUE(row->iconLoaded(13, sub::JLCellRender::iconPath(*award(13, 1, 2))));

    // Goal rows claim with 4005 while their award can be taken.
    auto goal = std::make_shared<Module::Welfare::vo::WelfareCfg>();
    goal->id = 201;
    goal->type = Module::Welfare::vo::WelfareCfg::GOLD;
    auto sw = std::make_shared<sub::SWItem>(goal);
    built(sw.get());
    // The same goal object is changed and handed in again, and only state 1 sends a claim. In the
    // single frame 0x0FA5 is 4005 and 0x00C9 is goal 201.
    for (int32_t state : {0, 2, 1}) {
        goal->state = state;
        sw->setInfo(goal);
        sw->onTouchHandler();
    }
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x04, 0x0F, 0xA5, 0x00, 0xC9}}));
}

TEST_F(WelfarePages, SignInGridSelectsTheLastDayReachedKeepsTheChoiceAndClaimsIt) {
    std::string table = "<root>";
    for (int d = 1; d <= 30; ++d)
        table += R"(<item turn="1" id=")" + std::to_string(d) + R"(" goldId="501" goldNum=")" +
                 std::to_string(d * 5000) + R"(" goodsId="502" goodsNum="1"/>)";
    // The table has to be in the bundle before the daily award controller is made. Its 30 rows all
    // belong to turn 1, the turn the server names below.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "login_award.xml", table + "</root>");
    connect();
    // Made before the server speaks, so that it is there to take in the 3900 message.
    GameBase::LoginAward::control::DailyAwardCtr::getInstance();
    auto states = std::make_shared<Socket::dailyawardCmd::SCMD3900>();
    states->a_activeDay = Socket::Int8(18);
    states->c_turn = Socket::Int8(1);
    // Emptied first, so that day 18 is the only one that can be claimed, whatever the message
    // holds when new.
    states->b_canGet.clear();
    auto day = std::make_shared<Socket::dailyawardCmd::SCMD3900Get>();
    day->a_day = Socket::Int8(18);
    states->b_canGet.push_back(day);
    ASSERT_TRUE(session.serverSends(3900, states));

    // The opener has to exist before the notification goes out, or no page would open.
    WelfareCtrl::getInstance();
    GameDispatcher::sendNotify("evt_show_ui_43");
    auto* page = built(WelfareCtrl::getInstance()->daView().get());
    ASSERT_TRUE(page);
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x03, 0x0F, 0x3C, 0x00}}));  // 3900 at each showing
    EXPECT_EQ(page->list()->DataProvider()->data()->size(), 30u);
    EXPECT_EQ(page->current(), 18);
    // The cells for the day's goods have skins of their own, so the page's skin does not show that
    // they are built. The first and third are waited for before the day is read.
    ASSERT_TRUE(runLoopUntil([&] { return page->detail(1)->skin() && page->detail(3)->skin(); }));
    EXPECT_EQ(page->detail(1)->vo()->dayTh, 18);
    page->getAward();
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x03, 0x0F, 0x3D, 0x12}}));  // 3901, day 18

    // The player's choice survives closing and reopening.
    page->touchItem(runtime::Value(5));
    page->splitBack();
    GameDispatcher::sendNotify("evt_show_ui_43");
    EXPECT_EQ(WelfareCtrl::getInstance()->daView().get(), page);
    // The server names day 18 as reached once more. A page that chose afresh would jump back to
    // 18, so 5 shows that the choice outlasts both the pool and new data.
    ASSERT_TRUE(session.serverSends(3900, states));
    EXPECT_EQ(page->current(), 5);

    // From 10000 on, the amount is given in whole ten-thousands marked w, cut off and not rounded:
    // 15000 is 1w and 25000 is 2w.
    struct Amount {
        int32_t num;
        const char* text;
    } amounts[] = {{9999, "x9999"}, {10000, "x1w"}, {15000, "x1w"}, {25000, "x2w"}};
    for (const auto& a : amounts) EXPECT_EQ(sub::DAItem::amountText(a.num), a.text);
    // EXPECT_STREQ compares the characters, where EXPECT_EQ on C strings would compare addresses.
    // The number in the file name is not the kind: 2 plays 5 and 3 plays 4.
    EXPECT_STREQ(sub::DAItem::effectPath(2), "Assets/Ui/item/effect/5.atf");
    EXPECT_STREQ(sub::DAItem::effectPath(3), "Assets/Ui/item/effect/4.atf");

    // Only the third good's cell plays the day's highlight.
    struct Blick {
        // kind is the effect the cell should end up with, 0 for none. Position 3 passes the day's
        // blick on as it is, while positions 1 and 2 give 0 even when the day has one.
        int32_t pos, blick, kind;
    } blicks[] = {{3, 2, 2}, {3, 1, 1}, {3, 0, 0}, {1, 2, 0}, {2, 3, 0}};
    for (const auto& b : blicks) {
        sub::DAItem::Day record;
        record.dayTh = 4;
        record.blick = b.blick;
        record.goods = {{501, 1}, {502, 2}, {501, 3}};
        auto cell = std::make_shared<sub::DAItem>(std::nullopt);
        // Positions count from 1. The position is set before setInfo(), because the effect depends
        // on it as well as on the day.
        cell->_pos = b.pos;
        built(cell.get());
        cell->setInfo(record);
        EXPECT_EQ(cell->effectKind(), b.kind) << b.pos << " " << b.blick;
    }
}

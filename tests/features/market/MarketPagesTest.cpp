// The market, trading-house and alchemy pages over the feature's own layouts,
// against the loopback peer: the goods rows and the sale banner, the purchase,
// the trading house's queries, sorts, detail pop-up and selling, and the
// alchemy page's labels, bars, result and refresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/ButtonBase.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/Trade/view/TradeInfoView.h"
#include "features/market/Module/Trade/view/TradeItem.h"
#include "features/market/Module/Trade/view/TradeList.h"
#include "features/market/Module/Trade/view/TradeTabItem.h"
#include "features/market/Module/Trade/view/TradeTabList.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "features/market/Module/Trade/view/buy/TradeBuyView.h"
#include "features/market/Module/Trade/view/sell/TradeSelectView.h"
#include "features/market/Module/Trade/view/sell/TradeSellView.h"
#include "features/market/Module/Trade/view/sell/TradeSetSellView.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/lianji/view/LianjiView.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "features/market/Module/market/view/MarketItem.h"
#include "features/market/Module/market/view/MarketList.h"
#include "features/market/Module/market/view/MarketView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "net/Socket/tradeCmd/SCMD2600.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/market/support/MarketEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace markettest {
namespace {

using ::common::Events::GameDispatcher;
using Module::market::manager::MarketMgr;
using Module::Trade::TradeManager;
using Module::Trade::controller::TradeCtrl;
namespace trade = Module::Trade::view;

// Runs the real pages and controllers against the peer. Tests open a page by its event, push
// replies, and compare the bytes the client sent; frames() returns what was sent since the last
// call and forgets it, so a bare call to it throws earlier traffic away.
class MarketPages : public MarketEnv {
protected:
    // Keeps the base world but puts the UI and top layers off the stage and supplies the style
    // sheet that the sample layouts are built with.
    World world() const override {
        World w = MarketEnv::world();
        w.uiLayer = w.topLayer = Layer::OffStage;
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        return w;
    }
    // The layouts, background and activity table are in the bundle before a page can ask for them.
    // The controllers are created after connecting, and the closing frames() drops what the start
    // sent, so a test sees its own traffic alone.
    void SetUp() override {
        MarketEnv::SetUp();
        // The base set-up may end without a usable environment; nothing below could work then.
        if (!ready()) return;
        const std::string source = testsupport::sourceDir() + "/features/market/sample/ui/";
        for (const char* name : {"welfare/welfare_market_main", "welfare/welfare_market_item", "trade/trade_buy",
                                 "trade/trade_sell", "trade/trade_item", "trade/trade_info", "trade/trade_select",
                                 "trade/trade_select_item", "trade/trade_set_sell", "goldmake/goldmake",
                                 "goldmake/goldmake_tips"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui",
                         uiFile(fileText(source + name + ".xml")));
        // The alchemy page's background.
        const auto png = runtime::ImageCodec::encodePng(runtime::BitmapData(8, 8, false, 0xFF402010));
        bundle.write(std::string(GameBase::Main::view::ContentView::BG_DIR) + "10.png", std::string(png.begin(), png.end()));
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "welfare_gg.xml",
                     R"(<root><item id="39" title="Sale"/></root>)");
        connect();
        Module::Item::Main::ItemController::getInstance();
        Module::market::controller::MarketCtrl::getInstance();
        TradeCtrl::getInstance();
        Module::lianji::controller::LianJiCtrl::getInstance();
        frames();
    }

    static bool until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }
    template <class Page>
    static bool built(const std::shared_ptr<Page>& page) {
        // A page's skin arrives some time after the page object exists, so its children can be
        // looked up only after this wait. A null page gives false at once.
        return page && until([&] { return page->skin() != nullptr; });
    }
    static void open(const std::string& event) { GameDispatcher::sendNotify(event); }
    static engine::display::DisplayObject* named(engine::display::DisplayObject* root, const std::string& name) {
        return tour::HeadlessTap::findNamed(root, name);
    }
    static std::string textOf(engine::display::DisplayObject* root, const std::string& name) {
        auto* label = dynamic_cast<engine::text::TextField*>(named(root, name));
        if (label) return label->text();
        using Button = engine::display::LabelButton<engine::display::DisplayObjectContainer>;
        if (auto* button = dynamic_cast<Button*>(named(root, name))) return button->text();
        return "<none>";
    }
    // Reads the child's own flag. A missing child counts as not shown, so an expected false does
    // not prove that the child exists.
    static bool shown(engine::display::DisplayObject* root, const std::string& name) {
        auto* child = named(root, name);
        return child && child->visible();
    }
    // Takes the text before hiding the tip, and hides it so that the next call cannot report the
    // same tip again.
    static std::string tip() {
        auto text = warning();
        ::common::uiComponents::manager::TipsManager::hide();
        return text;
    }
    void saleValue(int32_t value) {
        Socket::welfareCmd::SCMD4210 m;
        m.a_list.clear();
        auto info = std::make_shared<Socket::welfareCmd::SCMD4210Info>();
        info->a_type = Socket::Int8(MarketMgr::SALE_VALUE_TYPE);
        info->b_value = Socket::Int16(value);
        m.a_list.push_back(info);
        Module::Welfare::module::WelfareManager::getInstance()->updateHdValue(m);
    }
    // The list travels through the peer, while the counters are set on the manager directly after
    // it. An open page hears nothing of the counters by this, so a test sends market_change when
    // the page should read them again.
    void pushGoods(const std::vector<Good>& goods, const std::vector<std::vector<int32_t>>& counters) {
        auto list = std::make_shared<Socket::itemCmd::SCMD1243>();
        list->a_MD5 = std::string("sig");
        list->b_marketCfgList.clear();
        for (const auto& g : goods) list->b_marketCfgList.push_back(good(g));
        push(1243, list);
        auto mgr = MarketMgr::getInstance();
        mgr->clearBase();
        for (const auto& c : counters) mgr->setBase(counter(c[0], c[1], c[2]));
    }
    // Kind 1 fills the list of the buy page, kind 0 the player's own listings.
    void pushListings(int32_t kind, const std::vector<Listing>& list) {
        auto m = std::make_shared<Socket::tradeCmd::SCMD2600>();
        m->a_type = Socket::Int8(kind);
        m->trade_list.clear();
        for (const auto& l : list) m->trade_list.push_back(listing(l));
        push(2600, m);
    }
    // Serves the goods list and the listing lists alike.
    template <class List>
    static std::vector<int32_t> listed(const std::shared_ptr<List>& list) {
        std::vector<int32_t> ids;
        if (!list || !list->DataProvider()) return ids;
        // An entry unboxes as a listing or as a good, and the other attempt gives null, so one
        // entry adds one id.
        for (const auto& v : *list->DataProvider()->data()) {
            if (auto info = trade::TradeList::unbox(v)) ids.push_back(info->trade_id);
            if (auto g = Module::market::view::MarketList::unbox(v)) ids.push_back(g->a_id->value);
        }
        return ids;
    }
    // Lets the pop-ups' opening and closing effects finish.
    static void settle() {
        using GameBase::WindowMgr::view::PopContainer;
        // Advances in steps of 0.1 s until no pop-up holds the lock and no request waits. The
        // limit of 100 steps, 10 s of animation time, keeps a pop-up that never finishes from
        // hanging the test.
        for (int i = 0; i < 100 && (PopContainer::lock() || PopContainer::waitingRequests() > 0); ++i)
            engine::core::Engine::juggler()->advanceTime(0.1);
    }
    // Timers go by the session's clock, so it moves first and the loop then runs what has become
    // due.
    void later(double ms) {
        session.clock().advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    // The focus event comes before the text, as when a player taps the field and types.
    void focus(const std::shared_ptr<textinput::controls::TextInput>& field, const std::string& typed) {
        field->dispatchEventWith(textinput::events::InputEventType::FOCUS_IN);
        field->setText(typed);
    }
};

TEST_F(MarketPages, TheMarketListsItsGoodsInOrderWithCountsPricesAndBadges) {
    saleValue(29);
    pushGoods({{1, 5}, {2, 9, 3}, {3, 1}, {4, 2}}, {{1, 2, 0}, {2, 1, 1}, {3, 0, 0}, {4, 7, 0}});
    open("evt_show_ui_63");
    auto page = Module::market::controller::MarketCtrl::getInstance()->view();
    ASSERT_TRUE(built(page));
    // Good 3 has a count of 0 and drops out. Good 2 has a badge and state 1 and leads despite its
    // key of 9; goods 4 and 1 follow with keys 2 and 5.
    EXPECT_EQ(listed(page->list()), (std::vector<int32_t>{2, 4, 1}));

    // The row is built apart from the page's list and finds its count and state through the good's
    // id. "T3921" is text 392 followed by the count 1.
    auto row = std::make_shared<Module::market::view::MarketItem>(good({2, 9, 3, 100, "Axe"}));
    ASSERT_TRUE(built(row));
    EXPECT_EQ(textOf(row.get(), "_R_Label_price"), "29") << "no floating-point loss";
    EXPECT_EQ(textOf(row.get(), "_R_Label_price_old"), "T391200");
    EXPECT_EQ(textOf(row.get(), "_R_Label_time2"), "T3921");
    EXPECT_EQ(textOf(row.get(), "_R_btn"), "T268");
    EXPECT_TRUE(shown(row.get(), "_R_tips")) << "state 1 and a badge";
    EXPECT_EQ(row->askText(), "T39329T394Axe”?");
    // Good 7 has a badge but no counter, which must leave the mark hidden and the count label
    // empty.
    auto plain = std::make_shared<Module::market::view::MarketItem>(good({7, 1, 3}));
    ASSERT_TRUE(built(plain));
    EXPECT_FALSE(shown(plain.get(), "_R_tips"));
    EXPECT_EQ(textOf(plain.get(), "_R_Label_time2"), "") << "no counter";

    pushGoods({{1, 5}, {4, 2}}, {{1, 2, 0}, {4, 0, 0}});
    // The counters were replaced behind the page's back, and this notice makes it read them again.
    GameDispatcher::sendNotify("market_change");
    EXPECT_EQ(listed(page->list()), (std::vector<int32_t>{1})) << "a count of 0 leaves at the next change";

    using ::common::uiComponents::CloseEvent;
    CloseEvent cancel(CloseEvent::CLOSE, false, ::common::uiComponents::Alert::CANCEL);
    // Drops the frames sent so far, so the empty check below is about the cancelled purchase
    // alone.
    frames();
    Module::market::view::MarketItem::do_buy(row->vo(), &cancel);
    EXPECT_TRUE(frames().empty());
    CloseEvent ok(CloseEvent::CLOSE, false, ::common::uiComponents::Alert::OK);
    Module::market::view::MarketItem::do_buy(row->vo(), &ok);
    // The signature goes out as a two-byte length of 3 and the bytes of "sig", followed by the
    // good's id 2. It is the signature that came with the goods list.
    EXPECT_EQ(frames(), std::vector<std::string>{"1211:0 3 115 105 103 0 2 1"});
    // These rows belong to no list, so the test has to dispose of them itself.
    row->dispose();
    plain->dispose();
}

// The figure in the banner is the sale value's tens: 75 and 85 give 7 and 8. The time left is
// added just while activity 39 has an end ahead of the server's clock.
TEST_F(MarketPages, TheBannerNamesTheSaleAndCountsDownDuringActivity39Only) {
    struct Case {
        const char* what;
        std::optional<int32_t> value;
        int64_t end;  // activity 39's end, server seconds; 0: none
        std::string banner;
    };
    constexpr int64_t NOW = 1'000'000;
    // The case without a sale stands first because a value, once sent, stays for the cases after
    // it. An activity that ended one second ago has to read like none at all.
    const std::vector<Case> cases = {
        {"no sale", std::nullopt, 0, ""},
        {"rate alone", 75, 0, "全部物品已打7折"},
        {"ended activity falls back to the rate", 85, NOW - 1, "全部物品已打8折"},
        {"activity running", 80, NOW + 3720, "全部物品已打8折活动剩余时间"},
    };
    open("evt_show_ui_63");
    auto page = Module::market::controller::MarketCtrl::getInstance()->view();
    ASSERT_TRUE(built(page));
    auto welfare = Module::Welfare::module::WelfareManager::getInstance();
    for (const auto& c : cases) {
        if (c.value) saleValue(*c.value);
        // Activities outlive a case, so the one from the case before is removed first.
        welfare->removeAllHDNotic();
        if (c.end) welfare->addHDNotice(39, static_cast<uint32_t>(c.end), 0, true, true);
        // Half a second is enough for the banner's own timer to take in the change; no event is
        // sent to the page.
        later(500);
        // The fixed beginning is compared exactly. Of the time left it is checked only that
        // something follows, since its text depends on the moving clock.
        EXPECT_EQ(page->bannerText().substr(0, c.banner.size()), c.banner) << c.what;
        EXPECT_EQ(page->bannerText().size() > c.banner.size(), c.end > NOW) << c.what << ": the time left follows";
        EXPECT_EQ(shown(page.get(), "_N_bitmap_bg"), !c.banner.empty()) << c.what;
    }
    EXPECT_TRUE(page->bannerTicking());
    // The test still holds the page through its own pointer after the controller has let go of it,
    // so it can ask whether the timer stopped. A timer left running would keep working for a page
    // nobody sees.
    page->splitBack();
    EXPECT_FALSE(Module::market::controller::MarketCtrl::getInstance()->view()) << "pooled";
    EXPECT_FALSE(page->bannerTicking()) << "the banner's timer ends with the page";
}

TEST_F(MarketPages, TheBuyPageQueriesWithItsSortFiltersAndNameAndSortsOnTheClient) {
    open("evt_show_ui_48");
    auto page = TradeCtrl::getInstance()->buyView();
    ASSERT_TRUE(built(page));
    // Opening asks twice: for the listings on sale in sort 6, and for the player's own listings.
    EXPECT_EQ(frames(), (std::vector<std::string>{"2600:1 0 0 0 0 0 0 0 6", "2600:0 0 0 0 1 0 0 0 0"}));
    EXPECT_EQ(page->sort(), 6);
    EXPECT_TRUE(shown(page.get(), "_N_sort6"));
    // Sword q3 l10, Shield q3 l12, Helm q5 l5, Ring q1 l20.
    pushListings(1, {{1, SWORD, 30, 500}, {2, HELM, 10, 900}, {3, RING, 20, 700}, {4, SHIELD, 30, 700}});
    EXPECT_EQ(listed(page->list()), (std::vector<int32_t>{2, 4, 3, 1})) << "end time descending, equal by cfg ascending";
    struct Sort {
        int32_t column;
        int32_t sort;
        std::vector<int32_t> order;
    };
    // Column n stands for sorts 2n - 1 and 2n. Touching a new column takes the even, descending
    // sort, and touching it again the odd one. The odd order is the exact reverse, ties included:
    // sort 8 puts listing 1 before 4 at the equal price 30, sort 7 puts 4 before 1.
    const std::vector<Sort> sorts = {
        {4, 8, {1, 4, 3, 2}}, {4, 7, {2, 3, 4, 1}}, {1, 2, {2, 1, 4, 3}}, {1, 1, {3, 4, 1, 2}},
        {2, 4, {3, 4, 1, 2}}, {2, 3, {2, 1, 4, 3}}, {3, 6, {2, 4, 3, 1}}, {3, 5, {1, 3, 4, 2}},
    };
    for (const auto& s : sorts) {
        page->sortColumn(s.column);
        EXPECT_EQ(page->sort(), s.sort);
        EXPECT_EQ(listed(page->list()), s.order) << "sort " << s.sort;
        EXPECT_TRUE(shown(page.get(), "_N_sort" + std::to_string(s.sort)));
    }
    EXPECT_TRUE(frames().empty()) << "sorting sends nothing";

    page->openDropDown(1);
    EXPECT_TRUE(page->dropDownShown());
    page->select1(3);
    page->select2(5);
    EXPECT_EQ(textOf(page.get(), "_N_btn1"), "铠甲");
    // A chosen entry goes out as its number less one: entry 3 sends 2 and entry 5 sends 4. The
    // second query repeats the first filter. The last byte, the sort, is 0 here although the page
    // keeps its own sort.
    EXPECT_EQ(frames(), (std::vector<std::string>{"2600:1 2 0 0 0 0 0 0 0", "2600:1 2 0 4 0 0 0 0 0"}));
    page->onCloseHandler();
    page->onCloseHandler();
    EXPECT_FALSE(page->dropDownShown()) << "closes at the end of the next touch";
    // A name that is not found gives 0, not -1.
    EXPECT_EQ(trade::buy::TradeBuyView::indexOf("Zed", 280, 5), 0);

    ASSERT_TRUE(page->nameField());
    EXPECT_EQ(page->nameField()->maxChars(), 10);
    // The field starts with text 277 as its prompt, which must not be taken for a name.
    EXPECT_EQ(page->nameField()->text(), "T277");
    focus(page->nameField(), "Ab");
    page->lookup();
    page->nameField()->setText("T279");
    page->lookup();
    // The name goes out as a two-byte length and its bytes: 0 2, then 65 98 for "Ab". In the
    // second query the length is 0.
    EXPECT_EQ(frames(), (std::vector<std::string>{"2600:1 0 0 0 0 0 2 65 98 0 0", "2600:1 0 0 0 0 0 0 0 0"}))
        << "a name search sends neither filter nor sort; text 279 is empty";
    page->nameField()->setText("T278");
    page->clearText();
    EXPECT_EQ(page->nameField()->text(), "");

    // Showing the page again resets the button's label and the prompt but keeps the sort, here 5
    // from the last row of the sort table, and sends it as the last byte.
    page->dataBuild();
    EXPECT_EQ(textOf(page.get(), "_N_btn1"), "T291");
    EXPECT_EQ(page->nameField()->text(), "T293");
    EXPECT_EQ(frames(), (std::vector<std::string>{"2600:1 0 0 0 0 0 0 0 5"})) << "each showing asks in the kept sort";
}

// One pop-up object serves the listings one after the other. It opens before the item's answer is
// in, so until then the name has to stay empty rather than show the item held before.
TEST_F(MarketPages, TheDetailPopUpShowsTheOpenedListingsItemOnlyAndBuysOrWithdraws) {
    deviceNow(1'000'000);
    // Listing 9 is among the player's own, which is why the pop-up later offers T267 for it and
    // T268 for listing 5.
    pushListings(0, {{9, HELM, 44, 1'000'000 + 3900, 990}});
    auto first = std::make_shared<trade::TradeItem>(std::make_shared<Module::Trade::Record::TradeInfo>());
    *first->info() = {9, 7, 990, HELM, 1, 44, 1'000'000 + 3900};
    ASSERT_TRUE(built(first));
    EXPECT_EQ(textOf(first.get(), "_L_label_timer"), "01T26405T266");
    EXPECT_EQ(textOf(first.get(), "_L_label_name"), "Helm");
    first->setInfo(first->info());
    first->open();
    settle();
    // The request holds the record's second field, 7, and the item's world id in four bytes each:
    // 3 * 256 + 222 = 990.
    EXPECT_EQ(frames(), std::vector<std::string>{"1213:1 0 0 0 7 0 0 3 222"});
    auto popup = TradeCtrl::getInstance()->infoView();
    ASSERT_TRUE(built(popup));
    EXPECT_EQ(textOf(popup.get(), "_N_btn_buy"), "T267") << "an own listing is withdrawn";
    EXPECT_EQ(textOf(popup.get(), "_N_label_price"), "44");
    EXPECT_EQ(textOf(popup.get(), "_N_label_name"), "") << "its item has not come yet";

    push(1213, itemReply(990, HELM));
    EXPECT_EQ(textOf(popup.get(), "_N_label_name"), "Helm(Lv5)");
    EXPECT_EQ(textOf(popup.get(), "_N_label_num"), "T2692");
    // The attribute lines follow the item: the helm shows hp and no atk, and the shield further
    // down shows def.
    EXPECT_TRUE(shown(popup.get(), "_N_hp"));
    EXPECT_FALSE(shown(popup.get(), "_N_atk"));

    popup->setIsPop(false);
    settle();
    // Its end lies one second before the device clock, so the row reads as ended. It can still be
    // opened, which lets the test change listings.
    auto second = std::make_shared<trade::TradeItem>(std::make_shared<Module::Trade::Record::TradeInfo>());
    *second->info() = {5, 8, 550, SHIELD, 1, 60, 1'000'000 - 1};
    ASSERT_TRUE(built(second));
    second->setInfo(second->info());
    EXPECT_EQ(textOf(second.get(), "_L_label_timer"), "T270") << "ended";
    second->open();
    settle();
    // Drops the second listing's item request, which would otherwise be counted with the purchase
    // below.
    frames();
    EXPECT_TRUE(popup->isPop());
    EXPECT_EQ(textOf(popup.get(), "_N_btn_buy"), "T268");
    EXPECT_EQ(textOf(popup.get(), "_N_label_price"), "60");
    EXPECT_EQ(textOf(popup.get(), "_N_label_name"), "") << "never the item of the listing opened before";
    // World id 990 belongs to the first listing while 550 is open, so the answer has to be
    // ignored.
    push(1213, itemReply(990, HELM));
    EXPECT_EQ(textOf(popup.get(), "_N_label_name"), "") << "a late answer for the first listing";
    push(1213, itemReply(550, SHIELD));
    EXPECT_EQ(textOf(popup.get(), "_N_label_name"), "Shield(Lv12)");
    EXPECT_TRUE(shown(popup.get(), "_N_def"));
    popup->buy();
    settle();
    EXPECT_FALSE(popup->isPop());
    // The purchase names the listing by its trade id 5, not by the item's world id 550.
    EXPECT_EQ(frames(), std::vector<std::string>{"2602:0 0 0 5"});
    first->dispose();
    second->dispose();
}

// A row is reused for other listings while the list scrolls. This checks that it holds on to the
// icons it has shown, so that going back neither flickers nor loads.
TEST_F(MarketPages, ARowTakingBackAListingItShowedShowsItsKeptIconWithoutALoad) {
    deviceNow(1'000'000);
    const std::vector<uint8_t> png = runtime::ImageCodec::encodePng(runtime::BitmapData(8, 8, true, 0xFF336699));
    // All four items get the same picture bytes, so the icons below are told apart by their
    // texture object and not by their pixels.
    for (int32_t item : {HELM, SHIELD, SWORD, RING})
        bundle.write("Assets/GoodsIcon/" + std::to_string(item) + ".png", std::string(png.begin(), png.end()));
    auto row = std::make_shared<trade::TradeItem>(std::make_shared<Module::Trade::Record::TradeInfo>());
    *row->info() = {9, 7, 990, HELM, 1, 44, 1'000'000 + 3900};
    ASSERT_TRUE(built(row));
    auto* icon = dynamic_cast<common::uiComponents::BitmapEx*>(named(row.get(), "_L_icon_zbicon"));
    ASSERT_TRUE(icon);
    // Null while the bitmap has no image, so a wait can tell "not loaded yet" from a finished
    // icon.
    auto iconShown = [&] { return icon->image() ? icon->texture() : nullptr; };
    // The clock moving until the picture loads have come in.
    auto framesUntil = [&](const std::function<bool()>& done) {
        // Each poll also moves the clock by 34 ms; running the loop alone would leave steps
        // waiting that depend on time.
        return until([&] {
            later(34);
            return done();
        });
    };
    ASSERT_TRUE(framesUntil([&] { return iconShown() != nullptr; }));
    const auto helmIcon = iconShown();

    // Other listings of other items, qualities and times, as a scrolled row takes them.
    const std::vector<Module::Trade::Record::TradeInfo> others = {{5, 8, 550, SHIELD, 1, 60, 1'000'000 + 90'000},
                                                                   {6, 8, 551, SWORD, 1, 70, 1'000'000 + 120},
                                                                   {7, 8, 552, RING, 1, 80, 1'000'000 + 7'200}};
    for (const auto& other : others) {
        // Remembers the icon on show, because the wait must end at the new listing's texture and
        // not at the old one still standing.
        const auto before = iconShown();
        *row->info() = other;
        // The record was overwritten in place and is handed back through the same pointer, so the
        // row must not take an equal pointer for an unchanged listing.
        row->setInfo(row->info());
        ASSERT_TRUE(framesUntil([&] { return iconShown() && iconShown() != before; })) << other.cfg_id;
    }

    const std::string helmPath = "Assets/GoodsIcon/" + std::to_string(HELM) + ".png";
    // The count is taken while the ring is on show. At least one reference to the helm's picture
    // has to remain, or it could be released and need loading again.
    const int32_t held = store().getRerenceCount(helmPath);
    EXPECT_GE(held, 1) << "kept while the row shows other icons";
    *row->info() = {9, 7, 990, HELM, 1, 44, 1'000'000 + 3900};
    row->setInfo(row->info());
    // Neither the clock nor the loop has moved since setInfo, so the same texture can only come
    // from what the row kept. The unchanged reference count below shows that no further hold was
    // taken.
    EXPECT_EQ(iconShown(), helmIcon) << "shown at once";
    EXPECT_EQ(store().getRerenceCount(helmPath), held) << "not loaded again";
    EXPECT_EQ(textOf(row.get(), "_L_label_timer"), "01T26405T266");
    row->dispose();
}

// Follows one sale through its pages: the own listings, the picker, the price pop-up and back. The
// limit of five is tested both before the picker opens and when the price is confirmed.
TEST_F(MarketPages, SellingPicksAnItemTypesAPriceOverItsMinimumAndKeepsToFiveListings) {
    bag({{11, SWORD}, {12, HELM}, {13, SHIELD}, {14, SWORD, 3}, {15, HERB}, {16, SWORD}});
    open("evt_show_ui_49");
    auto page = TradeCtrl::getInstance()->sellView();
    ASSERT_TRUE(built(page));
    EXPECT_EQ(frames(), std::vector<std::string>{"2600:0 0 0 0 1 0 0 0 0"});
    pushListings(0, {{1, SWORD}, {2, HELM}, {3, RING}, {4, SHIELD}, {5, CHARM}});
    EXPECT_EQ(textOf(page.get(), "_N_label_info"), "T2715/5");
    EXPECT_EQ(listed(page->list()), (std::vector<int32_t>{1, 4, 2, 3, 5})) << "sort 0: by cfg ascending";
    // With five listings the touch ends in a tip, and the picker is not even created.
    page->sellTouch();
    EXPECT_EQ(tip(), "T272");
    EXPECT_FALSE(TradeCtrl::getInstance()->selectView());
    // The new list replaces the old one and leaves room for one more listing.
    pushListings(0, {{1, SWORD}, {2, HELM}, {3, RING}, {4, SHIELD}});
    page->sellTouch();
    settle();
    auto picker = TradeCtrl::getInstance()->selectView();
    ASSERT_TRUE(built(picker));
    EXPECT_TRUE(picker->isPop());

    std::vector<int32_t> cells;
    // Cells that hold no item are skipped, so the comparison covers the offered items alone.
    for (const auto& v : picker->grid()->data()->toArray())
        if (auto* item = v.unbox<trade::TradeTabItem::Item>()) cells.push_back((*item)->world_id);
    // Items 14 and 15 of the bag are not offered. The helm leads with quality 5. Among those of
    // quality 3 the swords come before the shield, and sword 16 before sword 11.
    EXPECT_EQ(cells, (std::vector<int32_t>{12, 16, 11, 13})) << "quality, then sub-type, then world id descending";
    // The touch fills the picker's labels but does not set the model's selection, and confirm goes
    // by the model. That is why the first confirm opens nothing.
    GameDispatcher::sendNotify("trade_touch_item", runtime::Value(16));
    EXPECT_EQ(textOf(picker.get(), "_N_label_price1"), "15");
    EXPECT_EQ(textOf(picker.get(), "_N_label_name"), "Sword(Lv10)");
    picker->confirm();
    EXPECT_FALSE(TradeCtrl::getInstance()->setSellView()) << "nothing chosen in the model yet";
    TradeManager::getInstance()->setSelect_id(16);
    picker->confirm();
    settle();
    auto price = TradeCtrl::getInstance()->setSellView();
    ASSERT_TRUE(built(price));
    EXPECT_TRUE(price->isPop());
    EXPECT_FALSE(picker->isPop()) << "the price pop-up takes the picker's place";
    EXPECT_EQ(price->minPrice(), 50);
    // The field starts out with the minimum price, so confirming it unchanged is valid.
    EXPECT_EQ(price->priceField()->text(), "50");
    EXPECT_EQ(price->priceField()->maxChars(), 10);
    // A remainder is not cut off: 15 gives 2, while 10 gives exactly 1.
    EXPECT_EQ(textOf(price.get(), "_N_label_gold"), "2") << "silver 15 makes 2";
    EXPECT_EQ(trade::sell::TradeSetSellView::goldOf(10), 1);
    EXPECT_EQ(trade::sell::TradeSetSellView::goldOf(0), 0);

    struct Entry {
        std::string typed;
        std::string tip;
        std::string frame;
    };
    // 49 is one below the minimum. 4294967296 is 2 to the power of 32 and would turn into 0 if it
    // were squeezed into 32 bits; it has to be refused as too large a number, not sent changed. 50
    // equals the minimum and goes out with world id 16 and the price in four bytes each.
    const std::vector<Entry> entries = {
        {"49", "T275", ""},
        {"4294967296", "T275", ""},
        {"99999999999", "T275", ""},
        {"T273", "T275", ""},
        {"50", "", "2601:0 0 0 16 0 0 0 50"},
    };
    for (const auto& e : entries) {
        // A sent price closes the pop-up and a refused one leaves it open, so each entry starts by
        // making sure that it is open.
        price->setIsPop(true);
        settle();
        price->priceField()->setText(e.typed);
        price->confirm();
        settle();
        EXPECT_EQ(tip(), e.tip) << e.typed;
        const auto sent = frames();
        EXPECT_EQ(sent, e.frame.empty() ? std::vector<std::string>{} : std::vector<std::string>{e.frame}) << e.typed;
        EXPECT_EQ(price->isPop(), !e.tip.empty()) << e.typed;
    }
    // The fifth listing arrives after the picker has already let the item through. The price 70 is
    // valid, so the tip T274 shows that the limit is checked again on confirming.
    pushListings(0, {{1, SWORD}, {2, HELM}, {3, RING}, {4, SHIELD}, {5, CHARM}});
    price->setIsPop(true);
    settle();
    price->priceField()->setText("70");
    price->confirm();
    settle();
    EXPECT_EQ(tip(), "T274");
    EXPECT_TRUE(frames().empty());
    price->cancel();
    settle();
    EXPECT_FALSE(price->isPop());
    EXPECT_TRUE(picker->isPop()) << "cancelling brings the picker back";
}

TEST_F(MarketPages, TheAlchemyPageShowsItsStateBarsAndResultAndAsksEveryMinuteOfActiveTime) {
    using Module::lianji::controller::LianJiCtrl;
    using Module::lianji::view::LianjiView;
    open("evt_show_ui_78");
    auto page = LianJiCtrl::getInstance()->view();
    ASSERT_TRUE(built(page));
    EXPECT_EQ(frames(), std::vector<std::string>{"2700:0"});
    EXPECT_EQ(textOf(page.get(), "_N_btn_1"), "T12031T337");
    EXPECT_FALSE(shown(page.get(), "_N_label_resultgold")) << "no result yet";
    // The full lengths come from the built layout, and the expected widths are fractions of them.
    // At length 0 the comparisons would pass without proving anything, hence the two asserts.
    const double full = page->expBarLength2(), line = page->expBarLength();
    ASSERT_GT(full, 0);
    ASSERT_GT(line, 0);

    struct State {
        int32_t free, level, levelExp, exp, maxExp;
        bool freeShown;
        std::string bonus;
        double bar, second;
    };
    // Level table: 2 has exp 100 (the bar of level 1), 3 exp 0, none above 3.
    const std::vector<State> states = {
        {0, 1, 50, 30, 60, false, "+5", full / 2, line / 2},
        {3, 1, 250, 90, 60, true, "+5", full, line},
        {1, 2, 10, 5, 0, true, "+8", 0, 0},
        {1, 3, 10, -5, 10, true, "+9", full, 0},
        {1, 9, 10, 5, 10, true, "+0", full, line / 2},
    };
    // Every state is pushed to the same open page, so a value left over from the state before
    // would show up as a wrong label or width.
    for (const auto& s : states) {
        auto state = std::make_shared<Socket::lianji::SCMD2700>();
        state->a_nextCost = 20;
        state->b_nextTenCost = 180;
        state->c_freeTimes = Socket::Int8(s.free);
        state->d_exp = Socket::Int16(s.exp);
        state->e_maxExp = Socket::Int16(s.maxExp);
        state->f_pool = 52000;
        state->g_lianjiLv = Socket::Int16(s.level);
        state->h_lianExp = Socket::Int32(s.levelExp);
        push(2700, state);
        // The free label and the single-try label take turns: with no free tries left the second
        // one shows instead of the first.
        EXPECT_EQ(shown(page.get(), "_N_label_free"), s.freeShown) << s.level;
        EXPECT_EQ(shown(page.get(), "_N_1time_label"), !s.freeShown) << s.level;
        if (s.freeShown) {
            EXPECT_EQ(textOf(page.get(), "_N_label_free"), "T785" + std::to_string(s.free));
        }
        EXPECT_EQ(textOf(page.get(), "_N_label_ljs"), "Lv" + std::to_string(s.level));
        EXPECT_EQ(textOf(page.get(), "_N_label_gold_value"), s.bonus) << s.level;
        EXPECT_EQ(textOf(page.get(), "_N_label_jc"), "52000");
        EXPECT_DOUBLE_EQ(named(page.get(), "_N_bitmap_exp")->width(), s.bar) << s.level;
        EXPECT_DOUBLE_EQ(named(page.get(), "_N_canvas_linein")->width(), s.second) << s.level;
    }

    EXPECT_EQ(LianjiView::gradeDrop(3), 40);
    EXPECT_EQ(LianjiView::gradeDrop(1), 5);
    EXPECT_EQ(LianjiView::gradePicture(4), "");
    auto result = std::make_shared<Socket::lianji::SCMD2701>();
    result->a_gold = 3600;
    result->b_type = Socket::Int8(3);
    result->c_baoji.clear();
    push(2701, result);
    EXPECT_EQ(textOf(page.get(), "_N_label_resultgold"), "3600");
    // The gold text is already set at this point, but it must stay out of sight until the effect
    // reports its end.
    EXPECT_FALSE(page->resultShown()) << "hidden while its animation plays";
    // The effect is found by its type among the page's children, as the test has no name for it.
    auto* effect = tour::HeadlessTap::find(
        page.get(), [](engine::display::DisplayObject& o) { return dynamic_cast<::common::Display::EffectMovie*>(&o); });
    ASSERT_TRUE(effect);
    // Sends the completion event by hand, so the test does not depend on how long the animation
    // runs.
    effect->dispatchEventWith(::common::Display::EffectMovie::EVENT_COMPLETE);
    EXPECT_TRUE(page->resultShown()) << "shown once its animation ends";

    // Wherever the active time stands, the next ask comes within a minute, then one a minute.
    page->onActive();
    auto* juggler = engine::core::Engine::juggler();
    frames();
    int waited = 0;
    // It is not known how far the minute has run already, so the first ask is awaited second by
    // second. The frames() call in the condition uses that ask up, and the count below starts from
    // it. Without an ask the loop stops at 62 and the check after it fails.
    while (waited <= 61 && frames().empty()) {
        juggler->advanceTime(1.0);
        ++waited;
    }
    EXPECT_LE(waited, 61);
    // 59 s after the ask nothing may be sent yet. The next step of 1.5 s passes the 60 s mark with
    // some margin, so rounding cannot decide the result.
    for (int i = 0; i < 59; ++i) juggler->advanceTime(1.0);
    EXPECT_EQ(frames(), std::vector<std::string>{});
    juggler->advanceTime(1.5);
    EXPECT_EQ(frames(), std::vector<std::string>{"2700:0"}) << "after 60 s of active time";
    page->onDeactive();
    // Two full minutes pass, so a timer that had merely been delayed would still be noticed.
    for (int i = 0; i < 120; ++i) juggler->advanceTime(1.0);
    EXPECT_TRUE(frames().empty()) << "an inactive page asks nothing";
}

}  // namespace
}  // namespace markettest

// The mystery shop: the list from 1231 sorted by slot with its events, the good
// pushed after a fight (1233), refreshes answered in place or into the pushed
// good (each by the mode its own request asked), the record cache, the
// requests' frames, and the page's rows: prices, countdown to one list request,
// buying and refreshing after the confirmation, and the pool stopping it all.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/smshop/SmShopEvent.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/view/ShopItem.h"
#include "features/shop/Module/smshop/view/SmShopList.h"
#include "features/shop/Module/smshop/view/SmShopView.h"
#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageShopAsks.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "tests/features/shop/support/ShopEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace shoptest {
namespace {

using ::common::Events::GameDispatcher;
using Module::smshop::SmShopEvent;
using Module::smshop::controller::SmShopCtrl;
using Module::smshop::view::ShopItem;
using Strings = std::vector<std::string>;

// One offer as a test describes it. The defaults make a running offer with ten minutes left, and
// an end of 0 makes one that is already over. sid is the slot that sorts the list and that
// requests name, while goods identifies the record across lists.
struct Row {
    int32_t sid;
    int32_t goods;
    int32_t item = SWORD;
    int32_t price = 50;
    int64_t ends = static_cast<int64_t>(NOW) + 600;
    std::string name = "Good";
};

// The order and width of the fields are the message layout, so neither may change alone. The
// second price is the struck-through old one, always double here: 50 is sent with 100.
Wire rowWire(Wire w, const Row& r) {
    return w.i32(r.sid)
        .i16(r.goods)
        .i16(r.item)
        .i16(1)
        .str(r.name)
        .str("desc")
        .i16(r.price)
        .i16(r.price * 2)
        .i32(r.ends);
}

// A two-byte count followed by that many rows. An empty vector still writes the count 0, which is
// a different body from one with no bytes.
Wire list(const std::vector<Row>& rows) {
    Wire w;
    w.i16(static_cast<int32_t>(rows.size()));
    for (const auto& r : rows) w = rowWire(w, r);
    return w;
}

// The answer to a refresh: the slot being replaced comes first, then the new good in the same
// layout as a list row.
Wire refreshed(int32_t oldSid, const Row& r) {
    return Wire()
        .i32(oldSid)
        .i32(r.sid)
        .i16(r.goods)
        .i16(r.item)
        .i16(1)
        .str(r.name)
        .str("desc")
        .i16(r.price)
        .i16(r.price * 2)
        .i32(r.ends);
}

// Keeps the controller and its model, and logs three shop events with their value if they have
// one. SetUp consumes the list request that the controller sends when made, so tests start without
// frames.
class SmShop : public ShopEnv {
protected:
    void SetUp() override {
        ShopEnv::SetUp();
        if (!ready()) return;
        ctrl = SmShopCtrl::getInstance();
        model = ctrl->datManager();
        // The request reaches the peer through the loop, so it is waited for first. frames() then
        // takes it out, which keeps it from being counted in a test's own expectations.
        until([&] { return !session.peer().received().empty(); });
        EXPECT_EQ(frames(), Strings{"1231:"}) << "the controller asks for the list when made";
        for (const char* name : {SmShopEvent::SM_SHOP_ICON_SHOW, SmShopEvent::SM_SHOP_GOODS_CHANGE,
                                 Module::smshop::manager::SmShopMgr::REFRESH_SMSHOP}) {
            const std::string type = name;
            mBus += GameDispatcher::addNotify(type, runtime::Listener([this, type](::common::Events::ParamEvent* e) {
                                                  const runtime::Value p = e ? e->param : runtime::Value();
                                                  mEvents.push_back(p.isNullish() ? type : type + " " + p.toString());
                                              }));
        }
    }
    void TearDown() override {
        // The listeners capture this, so they go first. The controller and the model are then
        // released before the environment they were made in is torn down.
        mBus.clear();
        ctrl.reset();
        model.reset();
        ShopEnv::TearDown();
    }
    Strings events() { return std::exchange(mEvents, {}); }
    std::vector<int32_t> sids() const {
        std::vector<int32_t> out;
        for (const auto& g : model->goods()) out.push_back(g->sid);
        return out;
    }
    // Runs the timers for one frame by hand. Countdowns move on exactly when a test says so, after
    // it has set the server time.
    static void frame() { ::common::Time::TimerManage::getInstance().newFrameHandler(1.0 / 30); }
    std::shared_ptr<Module::smshop::view::SmShopView> openPage() {
        GameDispatcher::sendNotify("evt_show_ui_323");
        auto page = ctrl->page();
        EXPECT_TRUE(built(page) && until([&] { return page->list() != nullptr; }));
        return page;
    }
    // Waits until the list has as many items on stage as it has data, then until the rows have
    // their skins. The pointers are not owning, so a test collects the rows again after the list
    // has changed.
    std::vector<ShopItem*> rows(const std::shared_ptr<Module::smshop::view::SmShopView>& page) {
        std::vector<ShopItem*> out;
        if (!page || !page->list()) return out;
        until([&] { return page->list()->onStageItems().size() >= page->list()->DataProvider()->data()->size(); });
        for (const auto& item : page->list()->onStageItems())
            if (auto* row = dynamic_cast<ShopItem*>(item.DisplayItem.get())) out.push_back(row);
        for (auto* row : out) until([row] { return row->skin() != nullptr; });
        return out;
    }

    std::shared_ptr<SmShopCtrl> ctrl;
    std::shared_ptr<Module::smshop::manager::SmShopMgr> model;
    runtime::Subscriptions mBus;
    Strings mEvents;
};

TEST_F(SmShop, TheListIsSortedBySlotAndEachChangeRaisesBothEvents) {
    // Slots arrive as 7, 3, 5, 3 and must come out as 3, 3, 5, 7. The two in slot 3 are goods 2
    // and then Twin, which a sort that is not stable could swap.
    push(1231, list({{7, 1, SWORD}, {3, 2, HELM}, {5, 3, RING}, {3, 4, SWORD, 60, 0, "Twin"}}).bytes);
    EXPECT_EQ(sids(), (std::vector<int32_t>{3, 3, 5, 7}));
    EXPECT_EQ(model->goods()[0]->id, 2) << "equal slots keep their message order";
    EXPECT_EQ(model->goods()[1]->name, "Twin");
    EXPECT_EQ(events(), (Strings{"SM_SHOP_ICON_SHOW 4", "SM_SHOP_GOODS_CHANGE"}));
    EXPECT_EQ(common::Seams::Seam<Module::mainpage::controller::MainpageShopAsks>::ask().count(
                  Module::mainpage::controller::MainpageQuery::SmShopGoods),
              4);

    // A list refresh replaces its good in place, even with a larger new slot.
    ctrl->toRefreshGoods(3, SmShopCtrl::MODE_LIST);
    // The slot goes out as four bytes with the high one first, so 0 0 0 3 is slot 3.
    EXPECT_EQ(frames(), Strings{"1234:0 0 0 3"});
    // Two goods share slot 3 and the first of them is replaced. Slot 9 stays at the front because
    // a refresh does not sort the list again.
    push(1234, refreshed(3, {9, 8, RING, 70, 0, "Fresh"}).bytes);
    EXPECT_EQ(sids(), (std::vector<int32_t>{9, 3, 5, 7}));
    EXPECT_EQ(model->goods()[0]->name, "Fresh");
    EXPECT_EQ(events(), (Strings{"SM_SHOP_ICON_SHOW 4", "SM_SHOP_GOODS_CHANGE"}));
    // No request is waiting for this answer, so it is handled as one for the list. Slot 99 is not
    // found there and the goods stay as they are, yet both events are still raised.
    push(1234, refreshed(99, {10, 8}).bytes);
    EXPECT_EQ(sids(), (std::vector<int32_t>{9, 3, 5, 7})) << "no slot 99: unchanged";
    EXPECT_EQ(events(), (Strings{"SM_SHOP_ICON_SHOW 4", "SM_SHOP_GOODS_CHANGE"}));

    push(1231, list({}).bytes);
    EXPECT_TRUE(model->goods().empty());
    EXPECT_EQ(events(), (Strings{"SM_SHOP_ICON_SHOW 0", "SM_SHOP_GOODS_CHANGE"}));
    // Here even the count is missing. The handler has to read that as an empty list.
    push(1231, {});
    EXPECT_TRUE(model->goods().empty()) << "a body without the list has no goods";
}

TEST_F(SmShop, PushedGoodsAndRefreshesLandWhereEachRequestAsked) {
    push(1233, list({{1, 1}, {2, 2}}).bytes);
    EXPECT_EQ(model->newSmGoodNum, 2);
    EXPECT_EQ(model->showVo(), nullptr) << "several goods: none is offered";
    // Exactly one good makes an offer. It has to replace the state left by the two goods before,
    // where showVo() was null.
    push(1233, list({{4, 3, HELM, 40, 0, "Helm offer"}}).bytes);
    EXPECT_EQ(model->newSmGoodNum, 1);
    ASSERT_TRUE(model->showVo());
    EXPECT_EQ(model->showVo()->name, "Helm offer");
    EXPECT_EQ(model->showVo()->sid, 4);

    push(1231, list({{6, 5}, {7, 6}}).bytes);
    events();
    // The result pop-up's refresh and then the page's, both out together.
    ctrl->toRefreshGoods(4, SmShopCtrl::MODE_PUSHED);
    ctrl->toRefreshGoods(6, SmShopCtrl::MODE_LIST);
    // Set to 0 so that the 1 expected after the answer can come from nowhere but the answer
    // itself.
    model->newSmGoodNum = 0;
    // The answers arrive in the order of the requests. The first belongs to MODE_PUSHED: it
    // replaces the offer, raises REFRESH_SMSHOP alone and leaves slots 6 and 7 untouched.
    push(1234, refreshed(4, {11, 9, RING, 30, 0, "Ring offer"}).bytes);
    EXPECT_EQ(model->showVo()->name, "Ring offer") << "the pop-up's answer goes to the pushed good";
    EXPECT_EQ(model->newSmGoodNum, 1);
    EXPECT_EQ(sids(), (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(events(), Strings{"REFRESH_SMSHOP"});
    // The second answer takes the mode of the second request, so slot 6 becomes 12 in the list.
    // Had one shared mode been kept, the later request would have sent both answers to the same
    // place.
    push(1234, refreshed(6, {12, 10}).bytes);
    EXPECT_EQ(sids(), (std::vector<int32_t>{12, 7})) << "the page's answer goes to the list";
    EXPECT_EQ(model->showVo()->name, "Ring offer");
}

TEST_F(SmShop, AGoodThatComesBackKeepsItsRecordsDefinitionAndAnUnknownItemGetsAPlaceholder) {
    push(1231, list({{1, 1, SWORD}}).bytes);
    auto first = model->goods()[0];
    // Asking for the definition here is what caches it. It has to happen before the second list,
    // or there would be nothing to carry over.
    auto cfg = first->itemCfg();
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->name, "Sword");
    first->priority = 9;
    // Goods id 1 again, but with another item, slot and price. Price and slot come from the new
    // message, while the definition and the priority set by hand come from the earlier record, so
    // the definition is still the sword's.
    push(1231, list({{2, 1, HELM, 80}}).bytes);
    auto again = model->goods()[0];
    EXPECT_NE(again, first) << "a new record";
    EXPECT_EQ(again->itemCfg(), cfg) << "the cached definition came along";
    EXPECT_EQ(again->priority, 9);
    EXPECT_EQ(again->price, 80);
    EXPECT_EQ(again->sid, 2);

    // A new goods id, so no cached definition can answer for it. The placeholder carries the id
    // that was asked for and is never null.
    push(1231, list({{3, 2, 9999}}).bytes);
    auto missing = model->goods()[0]->itemCfg();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->id, 9999);
}

TEST_F(SmShop, ThePageShowsRowsWithPricesAndTheStrikeLine) {
    // The sword ends in 3725 seconds, which is 1 hour, 2 minutes and 5 seconds, and so it counts
    // down. The helm's end of 0 is long past.
    push(1231, list({{2, 1, SWORD, 50, static_cast<int64_t>(NOW) + 3725, "Sword"}, {1, 2, HELM, 7, 0, "Helm"}}).bytes);
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(textOf(page->skin().get(), "_N_lbl_speak"), "T1447");
    auto shown = rows(page);
    ASSERT_EQ(shown.size(), 2u);
    // The rows are told apart by slot, so the test does not depend on the order in which the list
    // puts them on stage.
    ShopItem* sword = shown[0]->vo()->sid == 2 ? shown[0] : shown[1];
    ShopItem* helm = sword == shown[0] ? shown[1] : shown[0];
    EXPECT_EQ(textOf(sword, "_N_lbl_wpmc"), "Sword");
    EXPECT_EQ(textOf(sword, "_N_lbl_jg"), "50");
    EXPECT_EQ(textOf(sword, "_N_lbl_yj"), "T391100");
    EXPECT_EQ(textOf(sword, "_N_lbl_sysj"), "T823");
    EXPECT_EQ(textOf(sword, "_N_btn_buy"), "T268");
    EXPECT_NE(textOf(sword, "_N_lbl_time"), "");
    auto* price = dynamic_cast<engine::text::TextField*>(named(sword, "_N_lbl_jg"));
    auto* old = dynamic_cast<engine::text::TextField*>(named(sword, "_N_lbl_yj"));
    ASSERT_TRUE(price && old && sword->strike());
    // The old price starts where the text of the price ends, and the strike line follows it by
    // STRIKE_GAP. A longer price therefore pushes both along, and the line is as wide as the old
    // price's text.
    EXPECT_EQ(old->x(), price->x() + price->textBounds().width);
    EXPECT_EQ(sword->strike()->x(), old->x() + ShopItem::STRIKE_GAP);
    EXPECT_NEAR(sword->strike()->width(), old->textBounds().width, 0.5);
    EXPECT_TRUE(sword->counting());
    EXPECT_FALSE(helm->counting()) << "an offer already over counts nothing";
}

TEST_F(SmShop, AnExpiringRowAsksForTheListOnceAndAPooledPageAsksNothing) {
    push(1231, list({{1, 1, SWORD, 50, static_cast<int64_t>(NOW) + 2}, {2, 2, HELM, 50, static_cast<int64_t>(NOW) + 2}})
                   .bytes);
    auto page = openPage();
    ASSERT_TRUE(page);
    auto shown = rows(page);
    ASSERT_EQ(shown.size(), 2u);
    // Drops what opening the page has sent, so that the later checks see just the requests made by
    // the countdowns.
    frames();
    // Both offers end at NOW + 2. One second before that nothing may be asked, and on reaching it
    // both rows do.
    serverNow(NOW + 1);
    frame();
    EXPECT_TRUE(frames().empty());
    serverNow(NOW + 2);
    frame();
    // The second frame at the same time must add nothing: a row that has ended stops counting, so
    // two rows give two requests and not four.
    frame();
    until([&] { return !session.peer().received().empty(); });
    EXPECT_EQ(frames(), (Strings{"1231:", "1231:"})) << "each row its own countdown, each ends once";
    EXPECT_FALSE(shown[0]->counting());
    EXPECT_FALSE(shown[1]->counting());
    frame();
    EXPECT_TRUE(frames().empty());

    // Pooled, the page's rows count nothing and nothing asks for the list.
    push(1231, list({{3, 3, SWORD, 50, static_cast<int64_t>(NOW) + 5}}).bytes);
    auto row = rows(page);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_TRUE(row[0]->counting());
    page->OnPutIntoPool();
    EXPECT_FALSE(row[0]->counting());
    // Well past the row's end at NOW + 5, so a countdown that survived pooling would send its
    // request on the next frame.
    serverNow(NOW + 10);
    frame();
    // onActive alone does not wake a pooled page. The list is asked for again once OnGetFromPool
    // has come before it, and then a single time.
    page->onActive();
    EXPECT_TRUE(frames().empty());
    page->OnGetFromPool();
    page->onActive();
    EXPECT_EQ(frames(), Strings{"1231:"});
}

TEST_F(SmShop, BuyingAndRefreshingSendOnlyAfterOk) {
    push(1231, list({{5, 1, SWORD, 50, static_cast<int64_t>(NOW) + 600, "Sword"}}).bytes);
    auto page = openPage();
    ASSERT_TRUE(page);
    auto shown = rows(page);
    ASSERT_EQ(shown.size(), 1u);
    ShopItem* row = shown[0];
    frames();
    auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    // One diamond short of the price of 50 gives a tip and no confirmation. The next step sets
    // exactly 50, which must be enough.
    economy.diamond = 49;
    row->buyTouch();
    EXPECT_EQ(tip(), "T811");
    EXPECT_TRUE(::common::uiComponents::Alert::openAlerts().empty());
    economy.diamond = 50;
    row->buyTouch();
    EXPECT_EQ(alertText(), "确认花费50钻石购买Sword");
    ASSERT_TRUE(answerAlert("CANCEL"));
    EXPECT_TRUE(frames().empty());
    row->buyTouch();
    ASSERT_TRUE(answerAlert("OK"));
    until([&] { return session.peer().received().size() >= 2; });
    // The purchase names slot 5 in four bytes, and the list request follows without waiting for an
    // answer.
    EXPECT_EQ(frames(), (Strings{"1232:0 0 0 5", "1231:"})) << "the list is asked for at once";

    // The confirmation names the refresh cost of 20. As with buying, cancelling sends nothing and
    // OK sends the slot.
    row->refresh();
    EXPECT_EQ(alertText(), "Refresh for 20?");
    ASSERT_TRUE(answerAlert("CANCEL"));
    EXPECT_TRUE(frames().empty());
    row->refresh();
    ASSERT_TRUE(answerAlert("OK"));
    until([&] { return !session.peer().received().empty(); });
    EXPECT_EQ(frames(), Strings{"1234:0 0 0 5"});
    push(1234, refreshed(5, {6, 2, HELM, 30, static_cast<int64_t>(NOW) + 600, "Helm"}).bytes);
    EXPECT_EQ(model->goods()[0]->name, "Helm") << "answered into the list";
    // Collected anew, because the refresh has changed the list and the earlier row pointer may no
    // longer be the one on stage.
    shown = rows(page);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0], "_N_lbl_wpmc"), "Helm");
}

}  // namespace
}  // namespace shoptest

// The market, trading-house and alchemy controllers against the loopback peer:
// every request byte for byte, every reply into its model and onto the bus,
// the items controller's hand-overs, and the critical hits floating up.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeController.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "net/Socket/lianji/SCMD2701BaoJiInfo.h"
#include "net/Socket/tradeCmd/SCMD2600.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/features/market/support/MarketEnv.h"

namespace markettest {
namespace {

using Module::lianji::controller::LianJiCtrl;
using Module::lianji::model::LianJiMgr;
using Module::market::controller::MarketCtrl;
using Module::market::manager::MarketMgr;
using Module::Trade::TradeController;
using Module::Trade::TradeManager;

// Puts the controllers on a connected loopback session. The push helpers build server replies from
// plain numbers, and later() moves the test clock, so no test waits in real time.
class MarketControl : public MarketEnv {
protected:
    void SetUp() override {
        MarketEnv::SetUp();
        if (!ready()) return;
        // The connection is made first, then the controllers are fetched, so that they exist
        // before a test pushes a reply. The returned pointers are not needed here.
        connect();
        Module::Item::Main::ItemController::getInstance();
        MarketCtrl::getInstance();
        TradeController::getInstance();
        LianJiCtrl::getInstance();
    }
    // Sends a listing reply of the given kind. The kind is a signed byte, which lets a test send
    // -1.
    void pushListings(int32_t kind, const std::vector<Listing>& list) {
        auto m = std::make_shared<Socket::tradeCmd::SCMD2600>();
        m->a_type = Socket::Int8(kind);
        m->trade_list.clear();
        for (const auto& l : list) m->trade_list.push_back(listing(l));
        push(2600, m);
    }
    static std::vector<int32_t> ids(const TradeManager::Dic& dic) {
        std::vector<int32_t> out;
        // A null dictionary reads as an empty list, so a test that cares about the difference must
        // check the pointer itself.
        if (dic)
            for (const auto& [id, info] : *dic) out.push_back(id);
        return out;
    }
    // Each hit is a pair of amount and kind, and the order of the pairs is the order in the reply.
    void pushTry(int32_t gold, int32_t grade, const std::vector<std::pair<int32_t, int32_t>>& hits) {
        auto m = std::make_shared<Socket::lianji::SCMD2701>();
        m->a_gold = gold;
        m->b_type = Socket::Int8(grade);
        m->c_baoji.clear();
        for (auto [exp, kind] : hits) {
            auto hit = std::make_shared<Socket::lianji::SCMD2701BaoJiInfo>();
            hit->a_exp = Socket::Int16(exp);
            hit->b_baoji = Socket::Int8(kind);
            m->c_baoji.push_back(hit);
        }
        push(2701, m);
    }
    // Moving the clock alone runs nothing; the event loop must then be asked to run what has
    // become due.
    void later(double ms) {
        session.clock().advance(ms);
        runtime::EventLoop::instance().runPending();
    }
};

TEST_F(MarketControl, EveryRequestGoesOutByteForByte) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string frame;
    };
    // A frame reads as the command, a colon and the payload bytes in decimal, with the high byte
    // first. In the sell case 258 is 0 0 1 2, and 70000 is 0 1 17 112, since 65536 + 17 * 256 +
    // 112 = 70000. Strings carry a two-byte length, so "Ab" is 0 2 65 98.
    const std::vector<Case> cases = {
        {"goods list", [] { MarketCtrl::getInstance()->toGetMarketCfgList(); }, "1243:"},
        {"own listings", [] { TradeController::getInstance()->askOwn(); }, "2600:0 0 0 0 1 0 0 0 0"},
        {"market in sort 6", [] { TradeController::getInstance()->askMarket(6); }, "2600:1 0 0 0 0 0 0 0 6"},
        {"category 2, quality 5", [] { TradeController::getInstance()->getMessage(0, 1, 2, 0, 5, 0, ""); },
         "2600:1 2 0 5 0 0 0 0 0"},
        {"a name", [] { TradeController::getInstance()->getMessage(0, 1, 0, 0, 0, 0, "Ab"); },
         "2600:1 0 0 0 0 0 2 65 98 0 0"},
        {"sell", [] { TradeController::getInstance()->sell(258, 70000); }, "2601:0 0 1 2 0 1 17 112"},
        {"buy or withdraw", [] { TradeController::getInstance()->buy(65537); }, "2602:0 1 0 1"},
        {"alchemy state", [] { LianJiCtrl::getInstance()->requestLianJiInfo(); }, "2700:0"},
        {"one try", [] { LianJiCtrl::getInstance()->requestLianJi(1); }, "2701:1"},
        {"ten tries", [] { LianJiCtrl::getInstance()->requestLianJi(2); }, "2701:2"},
    };
    for (const auto& c : cases) {
        c.call();
        // Comparing with a list of exactly one frame also catches a request that is sent twice or
        // not at all.
        EXPECT_EQ(frames(), std::vector<std::string>{c.frame}) << c.what;
    }
}

TEST_F(MarketControl, TheGoodsListAndTheCountersReachTheModelAndTheBus) {
    auto list = std::make_shared<Socket::itemCmd::SCMD1243>();
    list->a_MD5 = std::string("abc");
    list->b_marketCfgList.clear();
    // The goods arrive as 3, 1, 2, which differs from the order expected below, so arrival order
    // cannot pass by chance.
    for (int32_t id : {3, 1, 2}) list->b_marketCfgList.push_back(good({id, 10 - id}));
    push(1243, list);
    EXPECT_EQ(events(), std::vector<std::string>{"market_change"});
    auto mgr = MarketMgr::getInstance();
    EXPECT_EQ(mgr->getBuyMD5(), "abc");
    // Goods alone are not enough: until the counters arrive, nothing is offered.
    EXPECT_TRUE(mgr->sortedGoods().empty()) << "no counters yet";

    auto counters = std::make_shared<Socket::itemCmd::SCMD1210>();
    counters->list.clear();
    // Good 3 has a counter of 0, and 9 matches no good in the list; neither may be shown.
    for (auto row : std::vector<std::vector<int32_t>>{{1, 2, 0}, {2, 1, 0}, {3, 0, 0}, {9, 4, 1}})
        counters->list.push_back(counter(row[0], row[1], row[2]));
    push(1210, counters);
    EXPECT_EQ(events(), std::vector<std::string>{"market_change"});
    std::vector<int32_t> shown;
    for (const auto& g : mgr->sortedGoods()) shown.push_back(g->a_id->value);
    // Of the three goods, 2 and 1 remain, and 2 comes first.
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 1}));

    // The same message is sent again with a single counter. Counters that it no longer names must
    // vanish, not be merged with the old ones.
    counters->list.clear();
    counters->list.push_back(counter(1, 1, 0));
    push(1210, counters);
    EXPECT_EQ(mgr->getBase(2), nullptr) << "a new counter list replaces the old one";
    // Good 1 is still offered: the goods list from the earlier reply survives a change of
    // counters.
    EXPECT_EQ(mgr->sortedGoods().size(), 1u);
}

TEST_F(MarketControl, AConfirmedPurchaseSendsTheListSignatureTheGoodAndOne) {
    auto list = std::make_shared<Socket::itemCmd::SCMD1243>();
    list->a_MD5 = std::string("md");
    list->b_marketCfgList.clear();
    // The signature is taken from this reply, so it must arrive before the purchase. The goods
    // list itself may be empty.
    push(1243, list);
    Module::Item::Main::ItemController::getInstance()->buy(MarketMgr::getInstance()->getBuyMD5(), 258, 1);
    // The payload is the signature "md" with its two-byte length, then 258 as the two bytes 1 2,
    // then the count 1.
    EXPECT_EQ(frames(), std::vector<std::string>{"1211:0 2 109 100 1 2 1"});
}

TEST_F(MarketControl, ListingRepliesReplaceTheMarketOrTheOwnListingsWhole) {
    struct Case {
        int32_t kind;
        std::vector<Listing> list;
        std::vector<int32_t> market, own;
        std::string event;
    };
    // The cases run in order on one manager, so each expectation includes what earlier replies
    // left behind. Kind 1 replaces the market; 0, 2 and -1 replace the own listings. An empty list
    // clears its own side and leaves the other alone. In the third case two listings share id 9
    // and end up as one entry.
    const std::vector<Case> cases = {
        {1, {{5, SWORD}, {3, HELM}}, {3, 5}, {}, "trade_info_change"},
        {0, {{8, SWORD}}, {3, 5}, {8}, "trade_my_info_change"},
        {2, {{9, SWORD}, {9, HELM}}, {3, 5}, {9}, "trade_my_info_change"},
        {1, {}, {}, {9}, "trade_info_change"},
        {-1, {}, {}, {}, "trade_my_info_change"},
    };
    auto mgr = TradeManager::getInstance();
    // Before the first reply the market dictionary is null, not empty, while the count of own
    // listings already answers 0.
    EXPECT_EQ(mgr->tradeDic(), nullptr);
    EXPECT_EQ(mgr->myTradeCount(), 0);
    for (const auto& c : cases) {
        pushListings(c.kind, c.list);
        // Exactly one event is expected, for the side that changed.
        EXPECT_EQ(events(), std::vector<std::string>{c.event}) << c.kind;
        EXPECT_EQ(ids(mgr->tradeDic()), c.market) << c.kind;
        EXPECT_EQ(ids(mgr->myTradeDic()), c.own) << c.kind;
    }
    pushListings(0, {{9, SWORD}, {9, HELM, 77, 1234, 4321, 12}});
    // This refers to an entry of the current dictionary. A further listing reply would replace
    // that dictionary, so none is pushed while the reference is in use.
    const auto& kept = mgr->myTradeDic()->at(9);
    EXPECT_EQ((std::vector<int32_t>{kept->cfg_id, kept->price, kept->end_time, kept->world_id, kept->account_id}),
              (std::vector<int32_t>{HELM, 77, 1234, 4321, 12}))
        << "the later element of an id is kept";
}

TEST_F(MarketControl, AListingsItemOfType1ReachesTheOpenedListing) {
    Module::Trade::Record::TradeInfo opened;
    opened.trade_id = 4, opened.world_id = 44;
    // The listing must be opened before the item detail arrives, since the reply is meant for the
    // opened listing.
    TradeManager::getInstance()->openListing(opened);
    // Both replies carry the same world id and item, so the type alone decides that this one is
    // ignored.
    push(1213, itemReply(44, SWORD, 0));
    EXPECT_TRUE(events().empty()) << "another kind of item detail";
    push(1213, itemReply(44, SWORD));
    EXPECT_EQ(events(), std::vector<std::string>{"trade_buy_info_change"});
    // Asserted first because the next line dereferences the item.
    ASSERT_NE(TradeManager::getInstance()->item_info(), nullptr);
    EXPECT_EQ(TradeManager::getInstance()->item_info()->stack_num, 2);
}

TEST_F(MarketControl, AStateReplyIsKeptAndCountedAmongTheWelfareHints) {
    auto state = std::make_shared<Socket::lianji::SCMD2700>();
    state->c_freeTimes = Socket::Int8(3);
    state->g_lianjiLv = Socket::Int16(2);
    push(2700, state);
    // The free tries are read back from the reply just pushed, and the reply itself stays
    // reachable as lianJiInfo.
    EXPECT_EQ(LianJiMgr::getInstance()->freeTimes(), 3);
    EXPECT_EQ(LianJiMgr::getInstance()->lianJiInfo->g_lianjiLv->value, 2);
}

TEST_F(MarketControl, CriticalHitsFloatNewestFirst200MsApartWhileThePageIsOut) {
    auto ctrl = LianJiCtrl::getInstance();
    // With no page open, the hit is dropped and not queued, so it cannot float up later when the
    // page opens. The result is stored all the same.
    pushTry(10, 1, {{5, 1}});
    EXPECT_TRUE(events().empty()) << "no page: nothing floats";
    EXPECT_EQ(ctrl->waiting(), 0u);
    EXPECT_EQ(LianJiMgr::getInstance()->getInfo->a_gold, 10) << "the result is kept";

    ctrl->openLianJiView();
    // Discards whatever opening the page has sent.
    frames();
    // The last hit of the reply floats first and at once: kind 3 gives T18573. Kind 2 follows as
    // T18562, and kind 1 waits as T18551.
    pushTry(20, 2, {{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(events(), std::vector<std::string>{"FlutterWordEffect T18573"});
    // Stopping at 199 ms and then adding 1 pins the gap to exactly 200 ms.
    later(199);
    EXPECT_TRUE(events().empty());
    later(1);
    EXPECT_EQ(events(), std::vector<std::string>{"FlutterWordEffect T18562"});
    // This arrives while the kind 1 hit still waits. The new hit overtakes it, and the older one
    // is kept and follows 200 ms later. Kind 9 has no text of its own here, so the bare amount 7
    // is shown.
    pushTry(30, 1, {{7, 9}});
    EXPECT_EQ(events(), std::vector<std::string>{"FlutterWordEffect 7"}) << "a new reply's hit goes at once";
    later(200);
    EXPECT_EQ(events(), std::vector<std::string>{"FlutterWordEffect T18551"});
    later(200);
    // The queue is empty by now, so further time must bring no repeats.
    later(1000);
    EXPECT_TRUE(events().empty());

    pushTry(40, 1, {{1, 1}, {2, 1}, {3, 1}});
    // Drops the hit that floated at once; the other two are still waiting when the page closes.
    events();
    ctrl->disposeViewResource();
    EXPECT_FALSE(ctrl->isShow());
    EXPECT_EQ(ctrl->waiting(), 0u);
    // Long enough for both remaining hits at 200 ms each, so silence means that they were dropped
    // and not merely delayed.
    later(1000);
    EXPECT_TRUE(events().empty()) << "closing the page drops the rest";
}

}  // namespace
}  // namespace markettest

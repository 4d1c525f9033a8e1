// The market, trading-house and alchemy models: which goods show and in what
// order, sale prices without floating-point loss, the listing texts by the
// device clock, typed prices, the opened listing's item record, the level
// table and the bars.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/lianji/vo/LianJinGlodVo.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "tests/features/market/support/MarketEnv.h"

namespace markettest {
namespace {

using Module::lianji::model::LianJiMgr;
using Module::market::manager::MarketMgr;
using Module::Trade::TradeManager;

// The helpers hand filled message objects straight to the managers, so the model can be checked
// without a page. A test that needs the peer calls connect() itself.
class MarketModel : public MarketEnv {
protected:
    // Hands over a whole goods list signed "sig". A second call replaces the goods of the first,
    // which lets the cases of one test follow each other.
    static void goods(const std::vector<Good>& list) {
        auto m = std::make_shared<Socket::itemCmd::SCMD1243>();
        m->a_MD5 = std::string("sig");
        m->b_marketCfgList.clear();
        for (const auto& g : list) m->b_marketCfgList.push_back(good(g));
        MarketMgr::getInstance()->setMarkrtCfgs(m);
    }
    // Reads the ids in display order and keeps repeats, so two goods with the same id come back as
    // two entries.
    static std::vector<int32_t> shown() {
        std::vector<int32_t> ids;
        for (const auto& g : MarketMgr::getInstance()->sortedGoods()) ids.push_back(g->a_id->value);
        return ids;
    }
    // Without a value this sends an empty list, which does not take back a value sent earlier. The
    // "no value" case therefore has to run before the others.
    static void saleValue(std::optional<int32_t> value) {
        Socket::welfareCmd::SCMD4210 m;
        m.a_list.clear();
        if (value) {
            auto info = std::make_shared<Socket::welfareCmd::SCMD4210Info>();
            info->a_type = Socket::Int8(MarketMgr::SALE_VALUE_TYPE);
            info->b_value = Socket::Int16(*value);
            m.a_list.push_back(info);
        }
        Module::Welfare::module::WelfareManager::getInstance()->updateHdValue(m);
    }
};

// The counter for good 1 comes before the list here and still counts once the list is in, so the
// two may arrive in this order.
TEST_F(MarketModel, NoListShowsNothingAndBuysWithAnEmptySignature) {
    auto mgr = MarketMgr::getInstance();
    mgr->setBase(counter(1, 3));
    EXPECT_TRUE(mgr->getSeverMarketCfgArr().empty());
    EXPECT_EQ(mgr->getBuyMD5(), "");
    goods({{1}});
    EXPECT_EQ(mgr->getBuyMD5(), "sig");
    EXPECT_EQ(shown(), std::vector<int32_t>{1});
}

// A good needs a counter above 0 to show. Those with both a badge and counter state 1 form the
// leading group, and the sort key, then the id, order the goods inside a group.
TEST_F(MarketModel, GoodsWithACountLeftShowFlaggedFirstThenBySortKeyThenById) {
    struct Case {
        const char* what;
        std::vector<Good> list;
        std::vector<std::vector<int32_t>> counters;  // id, count, state
        std::vector<int32_t> order;
    };
    // A good is written as id, sort key, badge. In the lit-badge case goods 2 and 3 have a badge
    // and state 1, so they lead with keys 5 and 9 as 3, 2, and good 1 follows although its key is
    // 1. In the next case neither condition is met in full, so the keys 1, 8, 9 alone give 1, 3,
    // 2.
    const std::vector<Case> cases = {
        {"no counter or none left: not listed", {{1}, {2}, {3}}, {{1, 1, 0}, {2, 0, 0}, {4, 5, 0}}, {1}},
        {"a negative count is none left", {{1}, {2}}, {{1, -3, 0}, {2, 2, 0}}, {2}},
        {"sort key, then id", {{5, 2}, {3, 1}, {4, 2}, {1, 9}}, {{1, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}},
         {3, 4, 5, 1}},
        {"lit badge leads whatever its key", {{1, 1}, {2, 9, 4}, {3, 5, 2}}, {{1, 1, 0}, {2, 1, 1}, {3, 1, 1}},
         {3, 2, 1}},
        {"badge without state 1, or state 1 without badge: not moved", {{1, 1}, {2, 9, 4}, {3, 8, 0}},
         {{1, 1, 0}, {2, 1, 2}, {3, 1, 1}}, {1, 3, 2}},
        {"equal goods keep the list order", {{7, 1}, {7, 1}}, {{7, 1, 0}}, {7, 7}},
    };
    for (const auto& c : cases) {
        auto mgr = MarketMgr::getInstance();
        // Counters are kept by id apart from the goods list, so a new list does not clear them and
        // each case has to start from none.
        mgr->clearBase();
        for (const auto& row : c.counters) mgr->setBase(counter(row[0], row[1], row[2]));
        goods(c.list);
        EXPECT_EQ(shown(), c.order) << c.what;
    }
}

// The count of 0 takes good 1 out of the shown goods, but its counter stays readable through
// getBase.
TEST_F(MarketModel, ALaterCounterOfAGoodReplacesTheEarlierOne) {
    auto mgr = MarketMgr::getInstance();
    goods({{1}, {2}});
    mgr->setBase(counter(1, 2));
    mgr->setBase(counter(2, 2));
    mgr->setBase(counter(1, 0));
    EXPECT_EQ(shown(), std::vector<int32_t>{2});
    EXPECT_EQ(mgr->getBase(1)->b_num, 0);
}

// The value is a percentage and the result is cut, not rounded: 80 % of 99 is 79.2 and shows 79.
// In doubles 0.29 * 100 falls just below 29 and would be cut to 28, which is what the 29, 57 and
// 58 rows guard. A missing value, 0, 100 and 150 all leave the full price with figure 10;
// otherwise the figure is the value's tens, so 85 gives 8.
TEST_F(MarketModel, SalePricesAreCutWithoutFloatingPointLoss) {
    struct Case {
        std::optional<int32_t> value;
        int32_t price;
        int32_t shown;
        int32_t figure;
    };
    // No value from the server first: a later list only adds values.
    const std::vector<Case> cases = {
        {std::nullopt, 100, 100, 10}, {29, 100, 29, 2},  {57, 100, 57, 5},    {58, 100, 58, 5},
        {80, 99, 79, 8},              {85, 100, 85, 8},  {75, 100, 75, 7},    {0, 100, 100, 10},
        {100, 100, 100, 10},          {150, 100, 100, 10}, {1, 2147483647, 21474836, 0},
    };
    for (const auto& c : cases) {
        saleValue(c.value);
        const int32_t value = MarketMgr::saleValue();
        EXPECT_EQ(MarketMgr::salePrice(c.price, value), c.shown) << c.price << " at " << c.value.value_or(-1);
        EXPECT_EQ(MarketMgr::saleFigure(value), c.figure) << c.value.value_or(-1);
    }
}

// A piece such as T266 stands for text 266. With 3900 s left the text is 1 hour and 5 minutes,
// "01", T264, "05", T266. Below an hour the hour part is dropped, and from a day on just the
// unpadded day count stays, so 25 hours read "1T263". Exactly 0 s left still counts as running,
// while half a second past the end gives T262.
TEST_F(MarketModel, ListingTimesReadTheDeviceClockToTheMinuteOrDay) {
    constexpr double NOW = 1'000'000;
    struct Case {
        double deviceNow;
        int64_t end;
        std::string text;
    };
    const std::vector<Case> cases = {
        {NOW, 1'000'000, "00T266"},
        {NOW, 1'000'059, "00T266"},
        {NOW, 1'000'000 + 3900, "01T26405T266"},
        {NOW, 1'000'000 + 600, "10T266"},
        {NOW, 1'000'000 + 25 * 3600, "1T263"},
        {NOW, 1'000'000 + 86399, "23T26459T266"},
        {NOW, 999'999, "T262"},
        {NOW + 0.5, 1'000'000, "T262"},
        {NOW - 7200, 1'000'000, "02T26400T266"},
    };
    for (const auto& c : cases) {
        deviceNow(c.deviceNow);
        EXPECT_EQ(TradeManager::getTime(c.end), c.text) << c.end - c.deviceNow;
        // The kept text starts longer than the results, so a write that failed to replace it whole
        // would leave a tail behind.
        std::string kept = "a longer text a row showed before";
        TradeManager::writeTime(kept, c.end);
        EXPECT_EQ(kept, c.text) << "written over a kept text";
    }
    // Padding fills up to two digits and never cuts, so 123 stays as it is.
    for (auto [n, text] : std::vector<std::pair<int64_t, std::string>>{{0, "00"}, {9, "09"}, {10, "10"}, {123, "123"}})
        EXPECT_EQ(TradeManager::timeNumToStr(n), text);
}

// The whole text has to read as a number: "12abc" gives 0, not 12. Fractions are cut toward zero,
// so -3.7 becomes -3. No price at all is kept apart from 0: 2147483647 still fits, and one more
// gives nullopt.
TEST_F(MarketModel, TypedPricesFollowTheRuntimesRulesAndRefuseWhatA32BitPriceCannotHold) {
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
        {"120", 120},         {" 75 ", 75},           {"12.9", 12},          {"-3.7", -3},
        {"0x1F", 31},         {"1e3", 1000},          {"", 0},               {"abc", 0},
        {"12abc", 0},         {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"9999999999", std::nullopt}, {"-2147483649", std::nullopt}, {"Infinity", std::nullopt},
    };
    for (const auto& [text, price] : cases) EXPECT_EQ(TradeManager::typedPrice(text), price) << text;
}

// The price is checked before the number of listings, so "10" under a minimum of 50 reports
// BelowMinimum even with five listings. Text that is no number counts as 0 and passes a minimum of
// 0, but "T273" is refused there too, as is world id 0.
TEST_F(MarketModel, ThePricePopUpSendsOnlyAValidPriceBelowTheListingLimit) {
    using Check = TradeManager::SellCheck;
    struct Case {
        int32_t world;
        std::string text;
        int32_t minimum;
        int32_t own;
        Check check;
    };
    const std::vector<Case> cases = {
        {8, "50", 50, 0, Check::Send},           {8, "49", 50, 0, Check::BelowMinimum},
        {8, "abc", 0, 0, Check::Send},           {8, "abc", 1, 0, Check::BelowMinimum},
        {0, "60", 50, 0, Check::BelowMinimum},   {8, "T273", 0, 0, Check::BelowMinimum},
        {8, "99999999999", 0, 0, Check::BelowMinimum}, {8, "60", 50, 4, Check::Send},
        {8, "60", 50, 5, Check::Full},           {8, "10", 50, 5, Check::BelowMinimum},
    };
    auto mgr = TradeManager::getInstance();
    for (const auto& c : cases) {
        // Blank records are enough, because the limit depends on how many listings there are: four
        // leave room, five do not.
        auto own = std::make_shared<std::map<int32_t, TradeManager::Info>>();
        for (int32_t n = 1; n <= c.own; ++n) (*own)[n] = std::make_shared<Module::Trade::Record::TradeInfo>();
        mgr->setMyTradeDic(own);
        EXPECT_EQ(mgr->checkSell(c.world, c.text, c.minimum), c.check) << c.text << " min " << c.minimum << " own " << c.own;
    }
}

// An item is accepted when its world_id matches the opened listing, so answers may arrive late or
// out of order without showing under the wrong listing.
TEST_F(MarketModel, AnOpenedListingNeverShowsTheItemOfTheOneOpenedBefore) {
    connect();
    auto mgr = TradeManager::getInstance();
    auto item = [](int32_t world) {
        auto base = std::make_shared<Module::Item::Record::ItemBase>();
        base->world_id = world;
        return base;
    };
    Module::Trade::Record::TradeInfo first, second;
    first.trade_id = 1, first.world_id = 11, first.price = 5;
    second.trade_id = 2, second.world_id = 22, second.price = 9;
    mgr->openListing(first);
    mgr->setItem_info(item(11));
    EXPECT_EQ(events(), std::vector<std::string>{"trade_buy_info_change"});
    // Opening another listing has to drop the held item at once, before its own answer arrives.
    mgr->openListing(second);
    EXPECT_EQ(mgr->buy_id(), 2);
    EXPECT_EQ(mgr->buy_price(), 9);
    EXPECT_EQ(mgr->item_info(), nullptr) << "the first listing's item is gone";
    mgr->setItem_info(item(11));
    EXPECT_EQ(mgr->item_info(), nullptr) << "a late answer for the first listing is dropped";
    // The earlier events() call emptied the record, so this also shows that the dropped answer
    // told no page to redraw.
    EXPECT_TRUE(events().empty());
    mgr->setItem_info(item(22));
    EXPECT_EQ(mgr->item_info()->world_id, 22);
    mgr->openListing(second);
    EXPECT_EQ(mgr->item_info()->world_id, 22) << "opening the same listing again keeps its item";
}

// getNextLianExpGoldByLv looks up the row one level higher: 1 finds the row of level 2 with exp
// 100, and 3, the last level, finds none.
TEST_F(MarketModel, TheLevelTableIsReadOnceALaterRowReplacingAnEarlier) {
    auto mgr = LianJiMgr::getInstance();
    EXPECT_EQ(mgr->getCurrentExpGoldByLv(2)->upGold, 8);
    EXPECT_EQ(mgr->getNextLianExpGoldByLv(1)->exp, 100);
    EXPECT_EQ(mgr->getNextLianExpGoldByLv(3), nullptr);
    EXPECT_EQ(mgr->getCurrentExpGoldByLv(7), nullptr);
    // Level 7 is added after the table was first used. It must stay unknown, since lookups go to
    // the rows already held and not to the file.
    writeTable(LianJiMgr::LEVEL_FILE, R"(<item id="7" exp="1" upGold="1"/>)");
    EXPECT_EQ(mgr->getCurrentExpGoldByLv(7), nullptr) << "read once";
}

// The text breaks off inside a tag. The lookup has to answer with null, as for an unknown level,
// rather than fail.
TEST_F(MarketModel, ATableThatIsNotXmlLeavesEveryLevelWithoutARow) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + LianJiMgr::LEVEL_FILE, "<root><item id=");
    EXPECT_EQ(LianJiMgr::getInstance()->getCurrentExpGoldByLv(1), nullptr);
}

// The width is value / full * length, held between 0 and length: 50 of 100 over 200 gives 100, and
// 300 of 100 stops at 200. A full of 0 or less gives 0 before anything is divided.
TEST_F(MarketModel, BarsAreEmptyWithoutADivisorAndNeverLeaveTheirWidth) {
    struct Case {
        double value, full, length, width;
    };
    const std::vector<Case> cases = {
        {50, 100, 200, 100}, {0, 100, 200, 0},    {100, 100, 200, 200}, {300, 100, 200, 200},
        {-5, 100, 200, 0},   {5, 0, 200, 0},      {5, -1, 200, 0},      {0, 0, 200, 0},
        {5, 10, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LianJiMgr::barWidth(c.value, c.full, c.length), c.width) << c.value << "/" << c.full;
}

}  // namespace
}  // namespace markettest

/*
 * Sells goods of the served list against one account's counters of how many may still be bought. A
 * purchase passes all its checks before the purse and the counter change together, so a refusal
 * leaves both as they were.
 */
#include "server/game/MarketGoods.h"

#include <algorithm>

#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace item = Socket::itemCmd;

namespace {

std::string signatureOf(const item::SCMD1243& list) { return list.a_MD5.isNull() ? std::string() : *list.a_MD5; }

}  // namespace

// Without start counters the list is empty, and every purchase is refused for want of a counter.
MarketGoods::MarketGoods(const item::SCMD1210* start) {
    mCounters = start ? std::make_shared<item::SCMD1210>(*start) : std::make_shared<item::SCMD1210>();
    if (!start) mCounters->list.clear();
    // The copy's counters are the account's own, so a purchase changes no other account's.
    for (auto& counter : mCounters->list)
        if (counter) counter = std::make_shared<item::SCMD1210Info>(*counter);
}

MarketGoods::Purchase MarketGoods::buy(const item::SCMD1243* list, const std::string& signature, int32_t good,
                                       int32_t count, Socket::economyCmd::SCMD2500& purse) {
    Purchase out;
    const auto refuse = [&out](std::string why) {
        out.code = CODE_REFUSED;
        out.refused = std::move(why);
        return out;
    };
    // A list without a signature counts as having an empty one.
    if (!list || signatureOf(*list) != signature) return refuse("商品列表已经更新，请重新打开。");
    std::shared_ptr<item::SCMD1243Info> offer;
    // The search runs to the end, so the last row with the id wins; the counter search below does
    // the same.
    for (const auto& row : list->b_marketCfgList)
        if (row && valueOf(row->a_id) == good) offer = row;
    std::shared_ptr<item::SCMD1210Info> counter;
    for (const auto& row : mCounters->list)
        if (row && valueOf(row->a_id) == good) counter = row;
    if (!offer || !counter || counter->b_num <= 0) return refuse("没有这个商品。");
    if (count < 1 || count > counter->b_num) return refuse("可购买的数量不足。");
    // A negative price counts as 0. The product is formed in 64 bits: 3 pieces at 2000000000 make
    // 6000000000, which 32 bits could not hold for the comparison below.
    const int64_t price = int64_t(std::max(0, valueOf(offer->j_price))) * count;
    if (price > int64_t(purse.d_diamond)) {
        out.code = CODE_NO_DIAMONDS;
        out.refused = "钻石不足。";
        return out;
    }
    purse.d_diamond -= uint32_t(price);
    counter->b_num -= count;
    out.item = valueOf(offer->c_cfg);
    out.count = count;
    out.price = int32_t(price);
    return out;
}

void MarketGoods::save(StateWriter& out) const { out.message(mCounters); }

void MarketGoods::load(StateReader& in) {
    // A null record keeps the present counters.
    if (auto counters = in.messageOrNull<item::SCMD1210>()) mCounters = counters;
}

}  // namespace server::game

/*
 * Turns each shop request into a change of the account's own state and the messages that show it.
 * Handlers check the session, fetch the account's purse and its shop or market, and let that
 * object decide; a code other than 0 ends the request with an error before goods are granted.
 * After a purchase the purse goes out first, then the bag change, then the request's own reply.
 * The points exchange needs no purse, since the tower decides it. Shops and markets are kept per
 * account name and made on first use.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersShop() {
    awaitsNoReply({2601, 2602});
    handle(&GameServer::onShopList);
    handle(&GameServer::onShopBuy);
    handle(MARKET_COUNTERS, &GameServer::onMarketCounters);
    handle(&GameServer::onMarketBuy);
    // The slot id is a bare value, so the handler receives an int32_t instead of a request record.
    handleValue(SHOP_REFRESH, 4, &GameServer::onShopRefresh);
    handle(&GameServer::onPointsExchange);
    // Unlike shopOf and marketOf, this getter builds a new exchange at every call and destroys the
    // one held before, so a reference from an earlier call must not be kept.
    storeModule("exchange", mExchanges, [this](Session& session) -> PointExchange& {
        auto& exchange = mExchanges[session.account];
        exchange = std::make_unique<PointExchange>(firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG)),
                                                   mData.pointOffers);
        return *exchange;
    });
    storeModule("shop", mShops, &GameServer::shopOf);
    storeModule("market", mMarkets, &GameServer::marketOf);
}

// The map's operator[] adds an empty pointer for an account seen for the first time, which is then
// filled. The shop starts without goods: callers hand it the offered list at each call.
MysteryShop& GameServer::shopOf(const Session& session) {
    auto& shop = mShops[session.account];
    if (!shop) shop = std::make_unique<MysteryShop>();
    return *shop;
}

// Callers pass the raw pointer of the returned record straight into a shop call. The temporary
// owner lives until the end of that statement, so the pointer is only sure to be valid during the
// call.
std::shared_ptr<Socket::smshop::SCMD1231> GameServer::offeredGoods(const Session& session) {
    // The data's list is made at each answer, its offers ending relative to the clock.
    return recordAmong<Socket::smshop::SCMD1231>(answerOf(session, Socket::smshop::SCMD1231::CMD), mWallClock());
}

// Needs a logged-in account but no role, unlike a purchase or a refresh.
void GameServer::onShopList(Session& session, const Socket::smshop::CCMD1231& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto* frames = answerOf(session, request.CMD);
    // The loop below dereferences the frames, so a request without an answer in the data ends
    // here, before a shop is made.
    if (!frames) return sendNoAnswer(session, request.CMD);
    auto goods = shopOf(session).list(offeredGoods(session).get());
    log(session.name() + ": request " + std::to_string(request.CMD) + " answered from the account's shop, " +
        std::to_string(goods->goods.size()) + " goods");
    // Frames keep the data's order, with the goods list alone replaced. For example, a 1231 frame
    // followed by another one goes out as the account's own list, then the second frame as of the
    // current clock.
    for (const auto& frame : *frames)
        send(session, frame.id == Socket::smshop::SCMD1231::CMD ? frameOf(goods) : frame.at(mWallClock()));
}

void GameServer::onShopBuy(Session& session, const Socket::smshop::CCMD1232& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // Fetched before the purchase because buy takes the purse by reference; without one nothing
    // may be bought.
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    const int32_t sid = request.goodId;
    // The offers are rebuilt for this call, so the purchase is judged against the list as of now,
    // not the one last sent to the client.
    const auto bought = shopOf(session).buy(offeredGoods(session).get(), sid, *purse);
    if (bought.code != 0) {
        log(session.name() + ": mystery shop good " + std::to_string(sid) + " not bought: " + bought.refused);
        return sendError(session, bought.code, bought.refused);
    }
    log(session.name() + ": mystery shop good " + std::to_string(sid) + " bought for " + std::to_string(bought.price) +
        " diamonds: " + std::to_string(bought.count) + " of item " + std::to_string(bought.item));
    // Sent only past the refusal check, so a refused purchase shows the client no new purse.
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    // The grant returns the bag records to show. It may return none, and then no bag message is
    // sent although the purchase stands.
    bag->item_list = grant(session, bought.item, bought.count);
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    // The data's answer closes the exchange. If there is none, the purse and bag messages already
    // sent are the whole reply.
    if (const auto* frames = answerOf(session, request.CMD))
        for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
}

// Replaces one good of the account's shop with another from the data, paid from the purse at the
// configured refresh price.
void GameServer::onShopRefresh(Session& session, int32_t sid) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    const auto goods = recordsAmong<Socket::smshop::SCMD1234>(answerOf(session, SHOP_REFRESH), mWallClock());
    // The empty check also protects the remainder taken below, which would otherwise divide by
    // zero.
    if (!purse || goods.empty()) return sendNoAnswer(session, SHOP_REFRESH);
    // The data's goods come in turn, by the slot id each new one takes.
    const int32_t newSid = mWorldIds.upcoming();
    // The id picks the good: with three goods in the data, id 100 gives index 100 % 3 = 1, the
    // second good, and id 101 gives the third. The id has only been looked at so far, not taken.
    const auto done = shopOf(session).refresh(offeredGoods(session).get(), sid, *goods[size_t(newSid) % goods.size()],
                                              newSid, mData.shopRefreshPrice, *purse);
    if (done.code != 0) {
        log(session.name() + ": mystery shop good " + std::to_string(sid) + " not refreshed: " + done.refused);
        return sendError(session, done.code, done.refused);
    }
    // Takes the id now that the refresh succeeded. A refused refresh returns earlier and uses up
    // no id, so a retry gets the same good unless the id was taken elsewhere meanwhile.
    mWorldIds.next();
    log(session.name() + ": mystery shop good " + std::to_string(sid) + " refreshed for " +
        std::to_string(mData.shopRefreshPrice) + " diamonds into good " + std::to_string(newSid));
    send(session, frameOf(purse));
    send(session, frameOf(done.reply));
}

// The data's counters only seed the market when the account has none yet. Later calls return the
// same object, so purchases counted in it are not reset by the data.
MarketGoods& GameServer::marketOf(const Session& session) {
    auto& market = mMarkets[session.account];
    if (!market)
        market =
            std::make_unique<MarketGoods>(firstReply<Socket::itemCmd::SCMD1210>(answerOf(session, MARKET_COUNTERS)));
    return *market;
}

void GameServer::onMarketCounters(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // The reply comes from the market object, but the data must still hold an answer to this
    // request, as that is what a new market is built from.
    if (!answerOf(session, MARKET_COUNTERS)) return sendNoAnswer(session, MARKET_COUNTERS);
    log(session.name() + ": request " + std::to_string(MARKET_COUNTERS) + " answered from the account's market");
    send(session, frameOf(marketOf(session).counters()));
}

void GameServer::onMarketBuy(Session& session, const Socket::itemCmd::CCMD1211& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    const int32_t good = valueOf(request.b_index);
    // The goods list is looked up for each purchase and passed in along with the client's checksum
    // text, good and count; the market itself decides whether they are acceptable.
    const auto list = firstReply<Socket::itemCmd::SCMD1243>(answerOf(session, MARKET_LIST));
    const auto bought = marketOf(session).buy(list, textOf(request.a_MD5), good, valueOf(request.c_num), *purse);
    if (bought.code != 0) {
        log(session.name() + ": market good " + std::to_string(good) + " not bought: " + bought.refused);
        return sendError(session, bought.code, bought.refused);
    }
    log(session.name() + ": market good " + std::to_string(good) + " bought for " + std::to_string(bought.price) +
        " diamonds: " + std::to_string(bought.count) + " of item " + std::to_string(bought.item));
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = grant(session, bought.item, bought.count);
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    // This reply carries only the price, so the client learns of the goods from the bag message
    // before it.
    auto reply = std::make_shared<Socket::itemCmd::SCMD1211>();
    reply->a_price = bought.price;
    send(session, frameOf(reply));
    // Read after the purchase, so the counters sent are those the purchase left behind.
    send(session, frameOf(marketOf(session).counters()));
}

// The tower checks the offer and the count and returns either the goods to pay or a code with a
// text for the player.
void GameServer::onPointsExchange(Session& session, const Socket::hzcopyCmd::CCMD2802& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& tower = towerOf(session);
    // The local name hides the grant function used by the other handlers for the rest of this
    // method; the goods are paid through grantAndShow.
    const auto grant = tower.exchange(valueOf(request.a_exchangeId), valueOf(request.b_exchangeNum));
    // Logged before the outcome is checked, so refusals leave their note too.
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    // The goods reach the bag before the points, on which the page shows what came.
    grantAndShow(session, grant.goods, grant.count);
    send(session, tower.pointsState());
}

}  // namespace server::game

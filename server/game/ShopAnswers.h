// The shops' answers: the mystery shop, the market and the points exchange.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/MarketGoods.h"
#include "server/game/MysteryShop.h"
namespace Socket::hzcopyCmd {
class CCMD2802;
}  // namespace Socket::hzcopyCmd
namespace Socket::itemCmd {
class CCMD1211;
}  // namespace Socket::itemCmd
namespace Socket::smshop {
class CCMD1231;
class CCMD1232;
class SCMD1231;
}  // namespace Socket::smshop
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // A mystery shop good's refresh: its slot id, a bare integer.
    static constexpr int32_t SHOP_REFRESH = 1234;
    static constexpr int32_t MARKET_COUNTERS = 1210, MARKET_LIST = 1243;
    // A points exchange of no offer, a count outside 1-99, or more than the points or the stack allow.
    static constexpr int32_t ERROR_EXCHANGE_REFUSED = 9930;

private:
    // The mystery shop (MysteryShop.h): the list (1231) and a purchase (1232), answered
    // with the purse, the bag change and the data's 1232 answer.
    MysteryShop& shopOf(const Session& session);
    std::shared_ptr<Socket::smshop::SCMD1231> offeredGoods(const Session& session);
    void onShopList(Session& session, const Socket::smshop::CCMD1231& request);
    void onShopBuy(Session& session, const Socket::smshop::CCMD1232& request);
    // A refresh (MysteryShop.h) answered with the new purse and the new good (1234).
    void onShopRefresh(Session& session, int32_t sid);
    // The discount market (MarketGoods.h): the account's counters, and a purchase answered
    // with the purse, the bag change, the price (1211) and the counters.
    MarketGoods& marketOf(const Session& session);
    void onMarketCounters(Session& session);
    void onMarketBuy(Session& session, const Socket::itemCmd::CCMD1211& request);
    // The emblem tower's points exchange (Tower::exchange): the goods, then the points left.
    void onPointsExchange(Session& session, const Socket::hzcopyCmd::CCMD2802& request);
    std::map<std::string, std::unique_ptr<MysteryShop>> mShops;
    std::map<std::string, std::unique_ptr<MarketGoods>> mMarkets;
    std::map<std::string, std::unique_ptr<PointExchange>> mExchanges;
    void installAnswersShop();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif

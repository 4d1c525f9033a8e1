#pragma once
// The trading house's one talker to the server: the listing query (2600), a
// new listing (2601), buying or withdrawing a listing (2602), and the listings
// reply (2600) into the model.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::tradeCmd {
class SCMD2600;
}

namespace Module::Trade {

class TradeManager;

class TradeController : public MVCBase::MGController {
    VELMORA_SINGLETON(TradeController, Shared, getInstance, Account)
public:
    static constexpr int32_t MARKET_REPLY = 1;
    static constexpr const char* LOG_2600 = "2600交易行更新";

    TradeController();
    ~TradeController() override;
    std::string className() const override { return "TradeController"; }
    void dispose() override { mSubs.clear(); }
    void disposeStatic() override { ::common::Singleton<TradeController>::endIfCurrent(this); }

    void getMessage(int32_t accountScope, int32_t mainType, int32_t subType, int32_t level, int32_t quality,
                    int32_t sort, const std::string& name);
    // The player's own listings.
    void askOwn() { getMessage(1, 0, 0, 0, 0, 0, ""); }
    // The whole market, in a sort order.
    void askMarket(int32_t sort) { getMessage(0, 1, 0, 0, 0, sort, ""); }
    void sell(int32_t worldId, int32_t price);
    void buy(int32_t tradeId);
    void handler2600(const std::shared_ptr<Socket::tradeCmd::SCMD2600>& message);

private:
    std::shared_ptr<TradeManager> _tradeManager;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Trade

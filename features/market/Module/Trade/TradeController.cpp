/*
 * Turns trading-house calls into 2600, 2601 and 2602 messages and turns the 2600 reply into
 * listing maps held by TradeManager. A reply is built into a new map, stored in the market or the
 * own-listings slot by its type, and then announced on the global bus. Sending returns nothing to
 * the caller: views learn of a result through the event and read it from the model. The model is
 * changed here in the reply handler alone, so a sale or purchase shows up with a later 2600.
 */
#include "features/market/Module/Trade/TradeController.h"

#include <map>

#include "core/GameBase/Log/controller/Log.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/market/manager/MarketFields.h"
#include "net/Socket/tradeCmd/CCMD2600.h"
#include "net/Socket/tradeCmd/CCMD2601.h"
#include "net/Socket/tradeCmd/CCMD2602.h"
#include "net/Socket/tradeCmd/SCMD2600.h"
#include "net/Socket/tradeCmd/SCMD2600Info.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Trade {

namespace msg = Socket::tradeCmd;
using Module::market::num;

TradeController::TradeController() : _tradeManager(TradeManager::getInstance()) {
    mSubs += on(this, &TradeController::handler2600);
}

TradeController::~TradeController() = default;

// The filters travel as 8-bit values and the sort as a 16-bit one, so callers must stay within
// those ranges. askMarket(3), for example, sends scope 0, main type 1, sort 3 and an empty name.
void TradeController::getMessage(int32_t accountScope, int32_t mainType, int32_t subType, int32_t level,
                                 int32_t quality, int32_t sort, const std::string& name) {
    auto m = std::make_shared<msg::CCMD2600>();
    m->f_account_id = Socket::Int8(accountScope);
    m->a_type_1 = Socket::Int8(mainType);
    m->b_type_2 = Socket::Int8(subType);
    m->d_level = Socket::Int8(level);
    m->e_quality = Socket::Int8(quality);
    m->h_sort = Socket::Int16(sort);
    m->g_name = name;
    send(m);
}

// Nothing is checked here; the rules on minimum price and number of listings are in
// TradeManager::checkSell.
void TradeController::sell(int32_t worldId, int32_t price) {
    auto m = std::make_shared<msg::CCMD2601>();
    m->a_world_id = static_cast<uint32_t>(worldId);
    m->b_price = static_cast<uint32_t>(price);
    send(m);
}

void TradeController::buy(int32_t tradeId) {
    auto m = std::make_shared<msg::CCMD2602>();
    m->id = static_cast<uint32_t>(tradeId);
    send(m);
}

void TradeController::handler2600(const std::shared_ptr<msg::SCMD2600>& message) {
    GameBase::Log::controller::Log::Add(LOG_2600, 1);
    // A new map per reply, since readers may still hold the previous one. It is keyed by trade id:
    // a repeated id keeps the later element, and iteration runs in ascending id, not in reply
    // order. An empty reply still gives a non-null, empty map.
    auto dic = std::make_shared<std::map<int32_t, TradeManager::Info>>();
    for (const auto& element : message->trade_list) {
        if (!element) continue;
        auto info = std::make_shared<Record::TradeInfo>();
        info->trade_id = static_cast<int32_t>(element->a_trade_id);
        info->account_id = static_cast<int32_t>(element->b_account_id);
        info->world_id = static_cast<int32_t>(element->c_world_id);
        info->cfg_id = num(element->d_cfg_id);
        info->num = num(element->e_num);
        info->price = static_cast<int32_t>(element->f_price);
        info->end_time = static_cast<int32_t>(element->g_end_time);
        (*dic)[info->trade_id] = std::move(info);
    }
    using ::common::Events::GameDispatcher;
    // Just type 1 is the market; every other value lands in the own-listings slot, which isOwn and
    // myTradeCount read.
    if (num(message->a_type) == MARKET_REPLY) {
        // Stored before the notification, because listeners read the model and would otherwise see
        // the previous listings.
        _tradeManager->setTradeDic(std::move(dic));
        GameDispatcher::sendNotify(TradeEvent::TRADE_INFO_CHANGE);
    } else {
        _tradeManager->setMyTradeDic(std::move(dic));
        GameDispatcher::sendNotify(TradeEvent::TRADE_MY_INFO_CHANGE);
    }
}

}  // namespace Module::Trade

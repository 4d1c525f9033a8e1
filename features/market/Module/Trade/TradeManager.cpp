/*
 * Keeps the opened listing consistent with the item record that arrives for it later, and holds
 * the rules for remaining time and typed prices. openListing notes the listing's ids and price,
 * and setItem_info then matches the arriving record against the noted world id before announcing
 * it. The own-listings map feeds both isOwn and the listing limit in checkSell. Time and price
 * conversion are static and need no instance.
 */
#include "features/market/Module/Trade/TradeManager.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/Config/LanguageConfig.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/welfare/Module/Welfare/module/DeviceClock.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Trade {

using Config::LanguageConfig;

TradeManager::TradeManager() = default;
TradeManager::~TradeManager() = default;

void TradeManager::setItem_info(std::shared_ptr<Item::Record::ItemBase> value) {
    // A null value passes this test and clears the record, and while no listing has been opened
    // (world id 0) any record is accepted.
    if (value && _buy_world_id != 0 && value->world_id != _buy_world_id) return;
    _item_info = std::move(value);
    ::common::Events::GameDispatcher::sendNotify(TradeEvent::TRADE_BUY_INFO_CHANGE);
}

void TradeManager::openListing(const Record::TradeInfo& listing) {
    _buy_id = listing.trade_id;
    _buy_price = listing.price;
    // Must compare before the next line overwrites the old id. Reopening the same item keeps its
    // record, so the pop-up can show it at once.
    if (_buy_world_id != listing.world_id) _item_info.reset();
    _buy_world_id = listing.world_id;
}

// Until the first own-listings reply the map is null and no listing counts as own.
bool TradeManager::isOwn(int32_t tradeId) const { return _myTradeDic && _myTradeDic->count(tradeId) > 0; }

int32_t TradeManager::myTradeCount() const { return _myTradeDic ? static_cast<int32_t>(_myTradeDic->size()) : 0; }

double TradeManager::deviceNowMs() { return Module::Welfare::module::DeviceClock::epochMs(); }

std::string TradeManager::timeNumToStr(int64_t n) { return (n > 9 ? "" : "0") + std::to_string(n); }

std::string TradeManager::getTime(int64_t endTime) {
    std::string text;
    writeTime(text, endTime);
    return text;
}

void TradeManager::writeTime(std::string& out, int64_t endTime) {
    const double now = deviceNowMs();
    // Seconds to milliseconds in double, to match the clock's unit.
    const double end = static_cast<double>(endTime) * 1000.0;
    out.clear();
    if (end < now) {
        out.append(LanguageConfig::Get(TEXT_ENDED));
        return;
    }
    // Whole seconds left: the text never shows seconds.
    const auto left = static_cast<int64_t>(std::floor(end - now)) / 1000;
    // With 7,500 seconds left this gives 0 days, 2 hours and 5 minutes, written as "02", the hours
    // text, "05", the minutes text. With 90,000 left it gives 1 day and 1 hour, and the days
    // branch below writes the day alone, unpadded.
    const int64_t days = left / 86400, hours = left % 86400 / 3600, minutes = left % 3600 / 60;
    char number[24];
    auto append = [&](int64_t n, bool padded) {
        if (padded && n <= 9) out.push_back('0');
        out.append(number, std::to_chars(number, number + sizeof number, n).ptr);
    };
    if (days > 0) {
        append(days, false);
        out.append(LanguageConfig::Get(TEXT_DAYS));
        return;
    }
    if (hours > 0) {
        append(hours, true);
        out.append(LanguageConfig::Get(TEXT_HOURS));
    }
    // Written even at zero: in its last minute a listing shows "00" and the minutes text, not an
    // empty string.
    append(minutes, true);
    out.append(LanguageConfig::Get(TEXT_MINUTES));
}

std::optional<int32_t> TradeManager::typedPrice(std::string_view text) {
    const double value = runtime::stringToNumber(text);
    if (std::isnan(value)) return 0;
    // Truncation comes first, so "12.9" counts as 12 and 2147483647.9 still fits. The range test
    // has to precede the cast, since converting an out-of-range double to int32_t is undefined; an
    // infinite value fails the test too.
    const double whole = std::trunc(value);
    if (whole > std::numeric_limits<int32_t>::max() || whole < std::numeric_limits<int32_t>::min()) return std::nullopt;
    return static_cast<int32_t>(whole);
}

TradeManager::SellCheck TradeManager::checkSell(int32_t worldId, const std::string& text, int32_t minPrice) const {
    const auto price = typedPrice(text);
    // No chosen item, the placeholder text still in the field and a price out of range all share
    // the BelowMinimum verdict. The null test stands before *price because dereferencing an empty
    // optional is undefined.
    if (worldId == 0 || text == LanguageConfig::Get(TEXT_NO_PRICE) || !price || *price < minPrice)
        return SellCheck::BelowMinimum;
    // Reached with a valid price only, so a bad price is reported ahead of a full house. With 4
    // own listings the entry may be sent, with 5 it is Full.
    return myTradeCount() >= MAX_LISTINGS ? SellCheck::Full : SellCheck::Send;
}

}  // namespace Module::Trade

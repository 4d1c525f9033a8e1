#pragma once
// The trading house's model: the listings of the last market and own-listings
// replies, the listing whose detail pop-up is open with its item record, and
// the bag item chosen for a new listing. The dictionaries are replaced whole by
// each reply, so a reader holding an older one keeps a consistent set.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Item::Record {
class ItemBase;
}
namespace Module::Trade::Record {
class TradeInfo;
}

namespace Module::Trade {

class TradeManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(TradeManager, Shared, getInstance, Account)
public:
    using Info = std::shared_ptr<Record::TradeInfo>;
    using Dic = std::shared_ptr<const std::map<int32_t, Info>>;

    static constexpr int32_t MAX_LISTINGS = 5;
    static constexpr int32_t TEXT_ENDED = 262;
    static constexpr int32_t TEXT_DAYS = 263;
    static constexpr int32_t TEXT_HOURS = 264;
    static constexpr int32_t TEXT_MINUTES = 266;
    static constexpr int32_t TEXT_BELOW_MINIMUM = 275;
    static constexpr int32_t TEXT_FULL = 274;
    static constexpr int32_t TEXT_NO_PRICE = 273;

    TradeManager();
    ~TradeManager() override;
    std::string className() const override { return "TradeManager"; }

    const Dic& tradeDic() const { return _tradeDic; }
    void setTradeDic(Dic value) { _tradeDic = std::move(value); }
    const Dic& myTradeDic() const { return _myTradeDic; }
    void setMyTradeDic(Dic value) { _myTradeDic = std::move(value); }
    int32_t select_id() const { return _select_id; }
    void setSelect_id(int32_t value) { _select_id = value; }
    int32_t buy_id() const { return _buy_id; }
    void setBuy_id(int32_t value) { _buy_id = value; }
    int32_t buy_price() const { return _buy_price; }
    void setBuy_price(int32_t value) { _buy_price = value; }
    const std::shared_ptr<Item::Record::ItemBase>& item_info() const { return _item_info; }
    // Stores the record, then raises "trade_buy_info_change". A record of
    // another item than the opened listing's (a late answer for a listing
    // opened before) is dropped.
    void setItem_info(std::shared_ptr<Item::Record::ItemBase> value);

    // A row was touched: its listing becomes the opened one, and the item
    // record of the listing opened before is forgotten until this one's arrives.
    void openListing(const Record::TradeInfo& listing);
    bool isOwn(int32_t tradeId) const;
    // Own listings of the last own-listings reply; 0 before the first.
    int32_t myTradeCount() const;

    // The remaining-time text of a listing ending at `endTime` (seconds), by
    // the device clock: days above one day, else hours and minutes.
    static std::string getTime(int64_t endTime);
    // getTime written into `out`, whose buffer a list row keeps.
    static void writeTime(std::string& out, int64_t endTime);
    static std::string timeNumToStr(int64_t n);
    // The device clock, milliseconds since 1970-01-01 UTC.
    static double deviceNowMs();

    // A typed price: the runtime's text-to-number rules, truncated; a text that
    // is no number counts as 0. Null for a price outside the signed 32-bit range.
    static std::optional<int32_t> typedPrice(std::string_view text);
    enum class SellCheck { Send, BelowMinimum, Full };
    // The price pop-up's verdict on a typed entry.
    SellCheck checkSell(int32_t worldId, const std::string& text, int32_t minPrice) const;

private:
    Dic _tradeDic;
    Dic _myTradeDic;
    int32_t _select_id = 0;
    int32_t _buy_id = 0;
    int32_t _buy_price = 0;
    int32_t _buy_world_id = 0;
    std::shared_ptr<Item::Record::ItemBase> _item_info;
};

}  // namespace Module::Trade

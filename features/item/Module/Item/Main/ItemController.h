#pragma once
// The item messages: keeps the item store's bag in step with the server and
// sends the item requests. Wearing, taking off and locking change the bag and
// the hero's stats first; the server does not answer them, and its next bag
// or hero update brings the stores back in line. A sale takes the items out of
// the bag at once but counts as done only when the server removes them (1202);
// a refusal (9002) puts them back.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1216.h"
#include "net/Socket/itemCmd/CCMD1298.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::itemCmd {
class SCMD1200;
class SCMD1202;
class SCMD1210;
class SCMD1210Info;
class SCMD1213;
class SCMD1216;
class SCMD1298;
class SCMD1299;
}  // namespace Socket::itemCmd
namespace Socket::sysCmd {
class SCMD9002;
}
namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Item::Main {

class ItemManager;

class ItemController : public MVCBase::MGController {
    VELMORA_SINGLETON(ItemController, Shared, getInstance, Account)
public:
    using Base = std::shared_ptr<Record::ItemBase>;

    static constexpr int32_t CMD_REMOVED = Socket::itemCmd::SCMD1202::CMD;
    static constexpr int32_t CMD_PUT_ON = Socket::itemCmd::CCMD1203::CMD;
    static constexpr int32_t CMD_SELL = Socket::itemCmd::CCMD1204::CMD;
    static constexpr int32_t CMD_TAKE_OFF = Socket::itemCmd::CCMD1205::CMD;
    static constexpr int32_t CMD_MARKET_STATES = 1210;
    static constexpr int32_t CMD_BUY = 1211;
    static constexpr int32_t CMD_STATE = Socket::itemCmd::CCMD1214::CMD;
    static constexpr int32_t CMD_COMPOSE = Socket::itemCmd::CCMD1216::CMD;
    static constexpr int32_t CMD_BAG_CONTENTS = Socket::itemCmd::CCMD1298::CMD;
    static constexpr int32_t CMD_ERROR = Socket::sysCmd::SCMD9002::CMD;
    // The gift-bag type whose contents belong to the invitation feature.
    static constexpr int32_t TAOQINGDATA = 4;
    // The item feature's mark of new things (MGEvents::EVENT_FLAG_UPDATE).
    static constexpr int32_t FLAG_TYPE = 6;
    // A fairy worn where none of its kind was gets this rank.
    static constexpr int32_t FAIRY_FIRST_RANK = 888;
    // Texts: the sale's money (before and after the sum), a lent hero's gear,
    // the composition reward, received items, gift-bag contents.
    static constexpr int32_t TEXT_SOLD = 412;
    static constexpr int32_t TEXT_SOLD_END = 413;
    static constexpr int32_t TEXT_HERO_LENT = 414;
    static constexpr int32_t TEXT_COMPOSED = 415;
    static constexpr int32_t TEXT_RECEIVED = 416;
    static constexpr int32_t TEXT_BAG_CONTENTS = 417;
    // Reward type of an item in the award tips.
    static constexpr int32_t AWARD_ITEM = 1;

    // Receivers in later features: the market's purchase states and the trade
    // screen's item (ItemControllerMarketAsks), gift-bag contents by type
    // (ItemControllerGiftBagAsks; not taken: logged and dropped).

    ItemController();

    std::string className() const override { return "ItemController"; }

    // First requests after a login or reconnection: the bag (1200), the market states (1210).
    void initItem();
    void put_on(int32_t roleId, int32_t itemId);
    void take_off(int32_t roleId, int32_t itemId);
    void sell_item(const std::vector<int32_t>& ids);
    void set_state(int32_t worldId, int32_t state);
    void set_tip(int32_t worldId);
    void buy(const std::string& md5, int32_t index, int32_t num);
    void get_other_info(int32_t type, int32_t accountId, int32_t worldId);
    void compose(int32_t id);
    void change_point(int32_t type, int32_t id, int32_t num);
    void request_bagInfo(int32_t id, int32_t type);

    // Bag writes for other features; one item_change each.
    void setItemBase(const std::vector<Base>& items);
    void deleteItemBase(const std::vector<int32_t>& ids);
    // Uses `num` pieces of a definition, taken from its stacks in bag order.
    void deleteItemByNum(int32_t cfgId, int32_t num);

    // Sales sent and not yet confirmed or refused.
    size_t pendingSales() const { return mSales.size(); }

    // Takes the handlers off the connection.
    void dispose() override;
    void disposeStatic() override { ::common::Singleton<ItemController>::endIfCurrent(this); }

    void handler1200(const std::shared_ptr<Socket::itemCmd::SCMD1200>& message);
    void handler1202(const std::shared_ptr<Socket::itemCmd::SCMD1202>& message);
    void handler1210(const std::shared_ptr<Socket::itemCmd::SCMD1210>& message);
    void handler1213(const std::shared_ptr<Socket::itemCmd::SCMD1213>& message);
    void handler1216(const std::shared_ptr<Socket::itemCmd::SCMD1216>& message);
    void handler1298(const std::shared_ptr<Socket::itemCmd::SCMD1298>& message);
    void handler1299(const std::shared_ptr<Socket::itemCmd::SCMD1299>& message);
    void handler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& message);

private:
    struct Sale {
        std::vector<Base> items;
        int32_t total = 0;
    };
    void raiseBagChange();

    std::shared_ptr<ItemManager> _itemManager;
    std::deque<Sale> mSales;
    // Everything this controller registered; cleared by dispose() and on destruction.
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Item::Main

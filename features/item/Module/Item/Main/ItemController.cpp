/*
 * Carries the bag between server and client: handlers write server messages into the item
 * manager's bag, and request methods send commands. Wearing, taking off, selling and state changes
 * alter the local bag first and send afterwards, so the windows react without waiting. A sale also
 * joins the queue mSales, where handler1202 confirms the oldest entry and handler9002 returns its
 * items. Local writes go through setItemBase or the delete methods, which send ITEM_CHANGE; server
 * updates go through raiseBagChange, which also refreshes the new-item flag.
 */
#include "features/item/Module/Item/Main/ItemController.h"

#include <algorithm>
#include <optional>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemControllerGiftBagAsks.h"
#include "features/item/Module/Item/Main/ItemControllerMarketAsks.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1211.h"
#include "net/Socket/itemCmd/CCMD1213.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1216.h"
#include "net/Socket/itemCmd/CCMD1230.h"
#include "net/Socket/itemCmd/CCMD1298.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/itemCmd/SCMD1216.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMD1299.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/ClampedSum.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Item::Main {

using common::Events::GameDispatcher;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using Record::ItemBase;
using YingLingNew::Start::controller::YLStartController;
using YingLingNew::Start::model::YLStartManager;
namespace msg = Socket::itemCmd;

namespace {

// A bit-width field's value; 0 for one the frame did not carry.
template <class T>
int32_t bitsOf(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

void warn(const std::string& text) {
    common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text));
}

}  // namespace

// Subscriptions are made here alone and held in mSubs. on() is given no message number, so each
// handler's parameter type must name its message.
ItemController::ItemController() : _itemManager(ItemManager::getInstance()) {
    using Self = ItemController;
    mSubs += on(this, &Self::handler1200);
    mSubs += on(this, &Self::handler1210);
    mSubs += on(this, &Self::handler1202);
    mSubs += on(this, &Self::handler1213);
    mSubs += on(this, &Self::handler1216);
    mSubs += on(this, &Self::handler1299);
    mSubs += on(this, &Self::handler1298);
    mSubs += on(this, &Self::handler9002);
}

void ItemController::dispose() {
    mSubs.clear();
    mSales.clear();
}

// The flag's open value follows the number of new items: with 0 it is false, with 1 or more true.
// Callers write the bag first, so that both the flag and the listeners of ITEM_CHANGE see the new
// state.
void ItemController::raiseBagChange() {
    GameDispatcher::sendNotify(common::Events::MGEvents::EVENT_FLAG_UPDATE,
                               runtime::Value::object({{"type", runtime::Value(FLAG_TYPE)},
                                                       {"open", runtime::Value(_itemManager->get_new_num() >= 1)}}));
    GameDispatcher::sendNotify(ItemEvent::ITEM_CHANGE);
}

// ---- server messages ----

void ItemController::handler1200(const std::shared_ptr<msg::SCMD1200>& message) {
    SLOG::INFO("1200物品更新");
    auto& bag = _itemManager->baseDic();
    for (const auto& info : message->item_list) {
        if (!info) continue;
        // A new object is filled for each entry, so a bit-width field the frame omits becomes 0
        // instead of keeping the bag's former value.
        auto item = std::make_shared<ItemBase>();
        item->world_id = info->a_world_id;
        item->cfg_id = bitsOf(info->b_cfg_id);
        item->role_id = info->c_role_id;
        item->is_bind = bitsOf(info->d_is_bind);
        item->state = bitsOf(info->e_state);
        item->stack_num = bitsOf(info->f_stack_num);
        item->strong = bitsOf(info->g_strong);
        item->rank = bitsOf(info->h_rank);
        item->attri = info->i_attri;
        item->exp = info->j_exp;
        // An item with the same world_id is replaced, not edited, so pointers taken earlier still
        // show the old record; items the message does not name stay in the bag.
        bag[item->world_id] = item;
    }
    raiseBagChange();
}

void ItemController::handler1202(const std::shared_ptr<msg::SCMD1202>& message) {
    SLOG::INFO("1202物品删除");
    auto& bag = _itemManager->baseDic();
    // For a sale made here the ids were already erased by sell_item; erasing a missing id does
    // nothing.
    for (int32_t id : message->item_list) bag.erase(id);
    // The server removing what the oldest sale sold confirms that sale.
    std::optional<int32_t> sold;
    if (!mSales.empty()) {
        // This reference points into the front sale and dies with pop_front, which is why total is
        // copied to sold first. One matching id is enough to confirm the whole sale, and later
        // sales are not looked at.
        const auto& items = mSales.front().items;
        const bool named = std::any_of(items.begin(), items.end(), [&](const Base& item) {
            return std::find(message->item_list.begin(), message->item_list.end(), item->world_id) !=
                   message->item_list.end();
        });
        if (named) {
            sold = mSales.front().total;
            mSales.pop_front();
        }
    }
    raiseBagChange();
    if (sold) warn(LanguageConfig::Get(TEXT_SOLD) + std::to_string(*sold) + LanguageConfig::Get(TEXT_SOLD_END));
}

void ItemController::handler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& message) {
    if (mSales.empty()) return;
    // The server answers in order, so a refusal while a sale waits is the
    // oldest sale's: its items go back, except those a bag update brought back.
    Sale sale = std::move(mSales.front());
    mSales.pop_front();
    std::vector<Base> back;
    for (const auto& item : sale.items)
        if (!_itemManager->get_item_by_id(item->world_id)) back.push_back(item);
    SLOG::WARN("sale refused, " + std::to_string(back.size()) + " items back in the bag");
    if (!back.empty()) setItemBase(back);
}

void ItemController::handler1210(const std::shared_ptr<msg::SCMD1210>& message) {
    ::common::Seams::Seam<ItemControllerMarketAsks>::ask().marketStates(message->list);
    GameDispatcher::sendNotify(ItemEvent::MARKET_CHANGE);
}

void ItemController::handler1213(const std::shared_ptr<msg::SCMD1213>& message) {
    // This item is handed to the market side and not put into the bag; a reply of a type other
    // than trade is dropped.
    auto item = std::make_shared<ItemBase>();
    item->world_id = message->a_world_id;
    item->cfg_id = bitsOf(message->b_cfg_id);
    item->role_id = message->c_role_id;
    item->is_bind = bitsOf(message->d_is_bind);
    item->stack_num = bitsOf(message->e_stack_num);
    item->attri = message->f_attri;
    if (bitsOf(message->g_type) == ItemEventType::ITEM_GET_TYPE_TRADE)
        ::common::Seams::Seam<ItemControllerMarketAsks>::ask().tradeItemInfo(item);
}

void ItemController::handler1216(const std::shared_ptr<msg::SCMD1216>& message) {
    // The field is both flag and amount: 0 or a missing field shows nothing, while 3 opens the tip
    // with 3.
    const int32_t made = bitsOf(message->is_success);
    if (made >= 1)
        Module::sysTips::tips::AwardTip::getInstance().showTip(AWARD_ITEM, made, 1, LanguageConfig::Get(TEXT_COMPOSED));
}

void ItemController::handler1298(const std::shared_ptr<msg::SCMD1298>& message) {
    const int32_t type = bitsOf(message->b_type);
    if (type == 2 || type == 3 || type == TAOQINGDATA) {
        // A false answer means that nobody took the contents; that is only logged, and no tip is
        // shown for these three types.
        if (!::common::Seams::Seam<ItemControllerGiftBagAsks>::ask().giftBagContents(type, message))
            SLOG::WARN("gift-bag contents of type " + std::to_string(type) + " have no receiver");
        return;
    }
    Module::sysTips::tips::AwardTip3::getInstance().showTip(message->a_list, LanguageConfig::Get(TEXT_BAG_CONTENTS));
}

void ItemController::handler1299(const std::shared_ptr<msg::SCMD1299>& message) {
    Module::sysTips::tips::AwardTip3::getInstance().showTip(message->list, LanguageConfig::Get(TEXT_RECEIVED));
}

// ---- requests ----

void ItemController::initItem() {
    // A sale left from before would otherwise be matched against the first refusal or removal
    // after the bag is loaded anew.
    mSales.clear();
    send(std::make_shared<msg::CCMD1200>());
    send(CMD_MARKET_STATES);
}

void ItemController::put_on(int32_t roleId, int32_t itemId) {
    if (roleId == 0 || itemId == 0) return;
    auto item = _itemManager->get_item_by_id(itemId);
    auto cfg = item ? _itemManager->get_cfg(item->cfg_id) : nullptr;
    auto stats = YLStartManager::getInstance()->getExInfoByMercId(static_cast<Socket::MercId>(roleId));
    // Everything needed is checked before the first write, so a failed lookup leaves bag and stats
    // untouched and sends nothing.
    if (!item || !cfg || !stats) return;
    // Wearing what the hero already wears would count its stats twice.
    if (item->role_id == roleId) return;

    Base old;
    auto inSlot = [&](const std::vector<Base>& slots) {
        // type_2 is the slot index. With four slots, a type_2 of 2 gives the third entry, while -1
        // or 4 gives no old piece instead of reading outside the list.
        return cfg->type_2 >= 0 && static_cast<size_t>(cfg->type_2) < slots.size() ? slots[cfg->type_2] : nullptr;
    };
    switch (cfg->type_1) {
        case ItemManager::TYPE_EQUIP: old = inSlot(_itemManager->get_role_equipments(roleId)); break;
        case ItemManager::TYPE_EMBLEM: old = inSlot(_itemManager->get_role_emblems(roleId)); break;
        case ItemManager::TYPE_TREASURE: old = inSlot(_itemManager->get_role_treasure_only(roleId)); break;
        case ItemManager::TYPE_FAIRY: old = _itemManager->get_role_fairy_by_type(roleId, cfg->type_2); break;
        default: break;
    }
    auto request = std::make_shared<msg::CCMD1203>();
    request->a_role_id = static_cast<uint32_t>(roleId);
    request->b_item_id = static_cast<uint32_t>(itemId);
    request->c_change_id = 0;
    // The wearer is written only after old was looked up, so that the slot search still saw the
    // hero without the new item.
    item->role_id = roleId;
    const bool fairy = cfg->type_1 == ItemManager::TYPE_FAIRY;
    auto oldCfg = old ? _itemManager->get_cfg(old->cfg_id) : nullptr;
    if (old) {
        if (fairy) {
            // The rank stays with the hero: replacing a fairy of rank 3 gives the new one 3 and
            // sets the old one to 0.
            item->rank = old->rank;
            old->rank = 0;
        }
        // An old piece without a definition counts as 0, so the new piece's full value is added.
        const int32_t oldAtt = oldCfg ? oldCfg->att : 0;
        const int32_t oldDef = oldCfg ? oldCfg->def : 0;
        const int32_t oldHp = oldCfg ? oldCfg->hp : 0;
        // Only the difference is applied: att 50 replacing att 30 adds 20. Subtracting in 64 bits
        // keeps two extreme values from overflowing before the sum is formed.
        stats->h_att = runtime::clampedAdd(stats->h_att, int64_t{cfg->att} - oldAtt);
        stats->i_def = runtime::clampedAdd(stats->i_def, int64_t{cfg->def} - oldDef);
        stats->e_maxHp = runtime::clampedAdd(stats->e_maxHp, int64_t{cfg->hp} - oldHp);
        old->role_id = 0;
        // Both pieces go in one call, so listeners hear one event and find the old piece already
        // free.
        setItemBase({item, old});
    } else {
        if (fairy) item->rank = FAIRY_FIRST_RANK;
        stats->h_att = runtime::clampedAdd(stats->h_att, cfg->att);
        stats->i_def = runtime::clampedAdd(stats->i_def, cfg->def);
        stats->e_maxHp = runtime::clampedAdd(stats->e_maxHp, cfg->hp);
        setItemBase({item});
    }
    YLStartController::getInstance()->setMercEx({stats});
    send(request);
}

void ItemController::take_off(int32_t roleId, int32_t itemId) {
    if (roleId == 0 || itemId == 0) return;
    auto item = _itemManager->get_item_by_id(itemId);
    auto cfg = item ? _itemManager->get_cfg(item->cfg_id) : nullptr;
    auto stats = YLStartManager::getInstance()->getExInfoByMercId(static_cast<Socket::MercId>(roleId));
    if (!item || !cfg || !stats) return;
    // A lent hero keeps its equipment; the check comes before any write or request, so only the
    // warning results.
    if (YLStartManager::getInstance()->lentOut(static_cast<Socket::MercId>(roleId))) {
        warn(LanguageConfig::Get(TEXT_HERO_LENT));
        return;
    }
    auto request = std::make_shared<msg::CCMD1205>();
    request->a_role_id = static_cast<uint32_t>(roleId);
    request->b_item_id = static_cast<uint32_t>(itemId);
    item->role_id = 0;
    // The reverse of put_on's sum. The value is widened before negating, since the lowest 32-bit
    // number has no positive counterpart.
    stats->h_att = runtime::clampedAdd(stats->h_att, -int64_t{cfg->att});
    stats->i_def = runtime::clampedAdd(stats->i_def, -int64_t{cfg->def});
    stats->e_maxHp = runtime::clampedAdd(stats->e_maxHp, -int64_t{cfg->hp});
    setItemBase({item});
    YLStartController::getInstance()->setMercEx({stats});
    send(request);
}

void ItemController::sell_item(const std::vector<int32_t>& ids) {
    // The sale keeps shared pointers to the items, so they survive deleteItemBase and handler9002
    // can put the same objects back. They must therefore be looked up before the delete.
    Sale sale;
    for (int32_t id : ids) {
        // An id that is not in the bag sells nothing and earns nothing.
        auto item = _itemManager->get_item_by_id(id);
        if (!item) continue;
        // Two items priced 100 and 250 make a total of 350; an item without a definition adds
        // nothing but is still kept for a refusal.
        if (auto cfg = _itemManager->get_cfg(item->cfg_id)) sale.total += cfg->silver;
        sale.items.push_back(item);
    }
    auto request = std::make_shared<msg::CCMD1204>();
    request->arr = ids;
    deleteItemBase(ids);
    // The money is shown when the server confirms the sale (handler1202).
    if (!sale.items.empty()) mSales.push_back(std::move(sale));
    // Sent last, so the sale is already queued when an answer arrives.
    send(request);
}

void ItemController::set_state(int32_t worldId, int32_t state) {
    auto item = _itemManager->get_item_by_id(worldId);
    if (!item) return;
    auto request = std::make_shared<msg::CCMD1214>();
    request->a_world_id = static_cast<uint32_t>(worldId);
    request->b_state = Socket::Int8(state);
    item->state = state;
    setItemBase({item});
    send(request);
}

// Unlike set_state, this sends state 0 without needing the item in the bag and changes nothing
// locally.
void ItemController::set_tip(int32_t worldId) {
    auto request = std::make_shared<msg::CCMD1214>();
    request->a_world_id = static_cast<uint32_t>(worldId);
    request->b_state = Socket::Int8(0);
    send(request);
}

void ItemController::buy(const std::string& md5, int32_t index, int32_t num) {
    auto request = std::make_shared<msg::CCMD1211>();
    request->a_MD5 = md5;
    // The index travels as a 16-bit field and num as an 8-bit one, so callers must stay within
    // those widths.
    request->b_index = Socket::Int16(index);
    request->c_num = Socket::Int8(num);
    send(request);
}

void ItemController::get_other_info(int32_t type, int32_t accountId, int32_t worldId) {
    auto request = std::make_shared<msg::CCMD1213>();
    request->a_type = Socket::Int8(type);
    request->b_account_id = static_cast<uint32_t>(accountId);
    request->c_world_id = static_cast<uint32_t>(worldId);
    send(request);
}

void ItemController::compose(int32_t id) {
    auto request = std::make_shared<msg::CCMD1216>();
    request->id = Socket::Int16(id);
    send(request);
}

void ItemController::change_point(int32_t type, int32_t id, int32_t num) {
    auto request = std::make_shared<msg::CCMD1230>();
    request->a_type = Socket::Int8(type);
    request->b_id = Socket::Int16(id);
    request->c_num = Socket::Int8(num);
    send(request);
}

void ItemController::request_bagInfo(int32_t id, int32_t type) {
    auto request = std::make_shared<msg::CCMD1298>();
    request->a_id = Socket::Int16(id);
    request->b_type = Socket::Int8(type);
    send(request);
}

// ---- bag writes ----

void ItemController::setItemBase(const std::vector<Base>& items) {
    auto& bag = _itemManager->baseDic();
    for (const auto& item : items)
        if (item) bag[item->world_id] = item;
    GameDispatcher::sendNotify(ItemEvent::ITEM_CHANGE);
}

void ItemController::deleteItemBase(const std::vector<int32_t>& ids) {
    auto& bag = _itemManager->baseDic();
    for (int32_t id : ids) bag.erase(id);
    GameDispatcher::sendNotify(ItemEvent::ITEM_CHANGE);
}

void ItemController::deleteItemByNum(int32_t cfgId, int32_t num) {
    auto& bag = _itemManager->baseDic();
    // Stacks are used up in bag order. Removing 4 from stacks of 3 and 5 erases the first, leaves
    // 1 to go, and cuts the second to 4. A stack equal to the rest is erased, not kept at 0; if
    // the bag holds fewer, all of them go and the remainder is dropped.
    for (auto it = bag.begin(); it != bag.end() && num > 0;) {
        auto& item = *it->second;
        if (item.cfg_id != cfgId) {
            ++it;
        } else if (item.stack_num > num) {
            item.stack_num -= num;
            num = 0;
        } else {
            num -= item.stack_num;
            // erase returns the following entry, because the erased iterator can no longer be
            // advanced.
            it = bag.erase(it);
        }
    }
    GameDispatcher::sendNotify(ItemEvent::ITEM_CHANGE);
}

}  // namespace Module::Item::Main

/*
 * Sells items for points. PointOffers holds the price list and how each item is kept, and
 * exchange() checks an order against both before it changes the purse or a stack. The constructor
 * seeds the role's stacks from its bag and skips items of unknown kind, so the item rows must be
 * read before a PointExchange is built. The offers are held by reference and must outlive it.
 */
#include "server/game/PointExchange.h"

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/AccountState.h"
#include "server/game/WorldIds.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace fs = std::filesystem;

PointOffers PointOffers::load(const std::string& dataFolder) {
    PointOffers offers;
    const fs::path root(dataFolder);
    pugi::xml_document doc;
    if (readServedTable((root / TABLE).string(), doc)) {
        int row = 0;
        for (const auto& item : doc.document_element().children("item")) {
            // A missing attribute reads as 0, so a row without a type, id or item fails the check
            // below. Rows count from 0 in the error text.
            const int32_t type = item.attribute("type").as_int(), id = item.attribute("id").as_int();
            const Offer offer{item.attribute("point").as_int(), item.attribute("item_id").as_int()};
            if (type <= 0 || id <= 0 || offer.item <= 0 || offer.point < 0)
                throw std::runtime_error((root / TABLE).string() + ": item " + std::to_string(row) +
                                         " needs a type, an id and an item above 0 and a price of 0 or more");
            // A type and id listed twice keep the later row.
            offers.offers[{type, id}] = offer;
            ++row;
        }
    }
    return offers;
}

void PointOffers::readItemRow(const runtime::Value& row) {
    if (!row.isMap()) return;
    kinds[row.get("id").toInt()] = {row.get("is_stack").toInt() > 0, row.get("type_1").toInt() == TYPE_FAIRY_ITEM};
}

PointExchange::PointExchange(const Socket::itemCmd::SCMD1200* bag, const PointOffers& offers) : mOffers(offers) {
    if (!bag) return;
    for (const auto& item : bag->item_list) {
        // Items with a role id are worn and do not count as stock to add to.
        if (!item || item->c_role_id != 0) continue;
        const int32_t cfg = valueOf(item->b_cfg_id);
        auto kind = mOffers.kinds.find(cfg);
        // The first stack of an item wins and is copied, so exchanges leave the data's bag as it
        // was.
        if (kind != mOffers.kinds.end() && kind->second.stacks && !mStacks.count(cfg))
            mStacks[cfg] = std::make_shared<Socket::itemCmd::SCMDItemBase>(*item);
    }
}

// Returns a pointer into the purse, so exchange() can compare and subtract through the same field.
// It is valid only as long as that purse.
uint32_t* PointExchange::pointsOf(Socket::economyCmd::SCMD2500& purse, int32_t type) {
    switch (type) {
        case 1: return &purse.h_emblem_point;
        case 2: return &purse.f_fairy_point;
        case 3: return &purse.g_guild_point;
        case 4: return &purse.i_call_point;
        case 5: return &purse.k_arena_point;
        default: return nullptr;
    }
}

PointExchange::Result PointExchange::exchange(int32_t type, int32_t id, int32_t num,
                                              Socket::economyCmd::SCMD2500& purse, WorldIds& ids) {
    Result result;
    auto offer = mOffers.offers.find({type, id});
    uint32_t* points = pointsOf(purse, type);
    if (offer == mOffers.offers.end() || !points) {
        result.refused = "没有这件商品。";
        return result;
    }
    if (num < MIN_NUM || num > MAX_NUM) {
        result.refused = "每次可兑换1到99个。";
        return result;
    }
    result.item = offer->second.item;
    // Widened before multiplying: 99 units at 30000000 points come to 2970000000, beyond 32 bits
    // signed.
    result.cost = int64_t(offer->second.point) * num;
    if (result.cost > *points) {
        result.refused = "积分不足。";
        return result;
    }
    const auto kind = mOffers.kinds.find(result.item);
    if (kind == mOffers.kinds.end()) {
        result.refused = "没有这件物品。";
        return result;
    }
    if (kind->second.stacks) {
        // The lookup adds a null entry for an item not held yet. It is always filled below, since
        // 0 plus at most 99 cannot reach the limit, so no null is left to save.
        auto& stack = mStacks[result.item];
        const int32_t before = stack ? valueOf(stack->f_stack_num) : 0;
        // The count is sent as 16 bits: with 32700 held, 67 more fit and 68 are refused.
        if (before + num > MAX_STACK) {
            result.refused = "该物品已达到持有上限。";
            return result;
        }
        if (!stack) {
            stack = std::make_shared<Socket::itemCmd::SCMDItemBase>();
            stack->a_world_id = ids.next();
            stack->b_cfg_id = Socket::Int16(result.item);
        }
        stack->f_stack_num = Socket::Int16(before + num);
        // A copy goes out, so later exchanges do not change a result already returned.
        result.items.push_back(std::make_shared<Socket::itemCmd::SCMDItemBase>(*stack));
    } else {
        // Five units make five items, each with its own world id. They are not kept here; the
        // caller gets them only through the result.
        for (int32_t n = 0; n < num; ++n) {
            auto item = std::make_shared<Socket::itemCmd::SCMDItemBase>();
            item->a_world_id = ids.next();
            item->b_cfg_id = Socket::Int16(result.item);
            item->e_state = Socket::Int8(1);  // new
            item->f_stack_num = Socket::Int16(1);
            item->g_strong = Socket::Int16(kind->second.fairy ? 1 : 0);
            result.items.push_back(std::move(item));
        }
    }
    *points -= static_cast<uint32_t>(result.cost);
    return result;
}

void PointExchange::save(StateWriter& out) const { out.messages(mStacks); }

// Replaces the whole map, including the stacks seeded from the bag, which the saved state already
// contains.
void PointExchange::load(StateReader& in) { mStacks = in.messageMap<Socket::itemCmd::SCMDItemBase>(); }

}  // namespace server::game

/*
 * Handles the skill a role is offered, one of each kind: the ultimate and the leader skill. A
 * refresh moves the offer to the next skill of a pool, using a free time or else diamonds, and
 * learn copies the offer to a hero and clears it. Both change the caller's records in place and
 * report refusals in the result, leaving the records untouched then.
 */
#include "server/game/SkillOffers.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

SkillPrices SkillPrices::load(const std::string& dataFolder) {
    SkillPrices prices;
    const auto values = readSystemValues(dataFolder);
    for (int32_t id : {SYS_ULTIMATE_PRICE, SYS_LEADER_PRICE}) {
        // The price the struct starts with is handed over as the fallback value.
        const int32_t price = systemValue(values, id, id == SYS_ULTIMATE_PRICE ? prices.ultimate : prices.leader);
        // A price of 0 is accepted and makes refreshes free.
        if (price < 0)
            throw std::runtime_error((std::filesystem::path(dataFolder) / SYSTEM_TABLE).string() +
                                     ": the skill refresh price " + std::to_string(id) + " is below 0");
        (id == SYS_ULTIMATE_PRICE ? prices.ultimate : prices.leader) = price;
    }
    return prices;
}

SkillOffers::Result SkillOffers::refresh(msg::SCMD1530& state, Kind kind, const std::vector<int32_t>& pool,
                                         int32_t price, Socket::economyCmd::SCMD2500& purse) {
    Result out;
    auto& times = kind == ULTIMATE ? state.a_aoyi_times : state.b_lead_times;
    auto& offered = kind == ULTIMATE ? state.c_aoyi_id : state.d_lead_id;
    // Checked before anything is paid, and because front() below needs at least one element.
    if (pool.empty()) {
        out.refused = "没有可以刷新的技能。";
        return out;
    }
    // Free times are used up first; diamonds are touched only when none is left.
    if (valueOf(times) > 0) {
        times = Socket::Int8(static_cast<int8_t>(valueOf(times) - 1));
    } else {
        // The purse is unsigned, so the amount must be checked before subtracting or it would wrap
        // round to a huge value. A negative price counts as 0.
        if (purse.d_diamond < uint32_t(std::max(0, price))) {
            out.refused = "钻石不足。";
            out.diamondsShort = true;
            return out;
        }
        purse.d_diamond -= uint32_t(std::max(0, price));
        out.paid = std::max(0, price);
    }
    // Steps through the pool in order and wraps round: in a pool of 11, 12, 13, an offer of 12
    // becomes 13, 13 becomes 11, and one not in the pool starts at 11.
    auto at = std::find(pool.begin(), pool.end(), valueOf(offered));
    const int32_t next = at == pool.end() || at + 1 == pool.end() ? pool.front() : *(at + 1);
    offered = Socket::Int16(static_cast<int16_t>(next));
    return out;
}

SkillOffers::Result SkillOffers::learn(msg::SCMD1530& state, Kind kind, msg::SCMD1501Info* hero) {
    Result out;
    auto& offered = kind == ULTIMATE ? state.c_aoyi_id : state.d_lead_id;
    if (!hero) {
        out.refused = "没有这个英灵。";
        return out;
    }
    // An offer of 0 means none, the value a learned skill leaves behind.
    if (valueOf(offered) <= 0) {
        out.refused = "没有可以学习的技能。";
        return out;
    }
    (kind == ULTIMATE ? hero->s_aoyi_skill : hero->r_lead_skill) = offered;
    // Clearing the offer makes a second learn fail until a refresh brings a new one.
    offered = Socket::Int16(0);
    return out;
}

}  // namespace server::game

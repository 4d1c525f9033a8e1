/*
 * Works out a transfer plan from plain values, reading tables only through the DeliverTables
 * passed in. planDeliver first settles whether the pair is valid, then what it offers, then prices
 * the ticked options, leaving level, breakthroughs and stars to planNormal. The sum and the
 * shortage come last and are worked out for an invalid pair too, whose costs are all 0.
 */
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Module::YingLingNew::YLDeliver::view {

namespace {

bool contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Level, breakthroughs and stars of a valid pair.
void planNormal(const DeliverHero& h1, const DeliverHero& h2, bool ranked, DeliverPlan& plan, DeliverTables& tables) {
    auto& t = plan.taker;
    auto& g = plan.giver;
    t = {h1.star, h1.state, h1.lv, h1.limit};
    int32_t exp = h1.exp;
    g = {h2.star, h2.state, 1, h2.limit};
    int32_t srcStar = h2.star, srcLv = h2.lv;
    if (ranked) {
        // The limit follows the breakthroughs, while star, state and level follow the stars, so
        // the two tests can differ. With equal stars, a giver with more breakthroughs but no
        // higher state hands over its limit alone.
        plan.tupoMove = h2.star > h1.star || (h2.star == h1.star && h2.tupoNum > h1.tupoNum);
        if (plan.tupoMove) std::swap(t.limit, g.limit);
        plan.starsMove = h2.star > h1.star || (h2.star == h1.star && h2.state > h1.state);
        // The taker steps into the giver's star, state, level and experience, and the giver gets
        // the taker's star and state. What is left to pour in is then the taker's own old level,
        // so the source switches to h1.
        if (plan.starsMove) {
            t.star = h2.star;
            t.state = h2.state;
            t.lv = h2.lv;
            exp = h2.exp;
            g.star = h1.star;
            g.state = h1.state;
            srcStar = h1.star;
            srcLv = h1.lv;
        }
    }
    // Counted from level 1, where the giver ends: with killExp 100 at level 1 and 900 at the
    // source level, 800 moves. The room below must use the taker's values after the swaps above.
    plan.movedExp = tables.killExp(srcStar, srcLv) - tables.killExp(srcStar, 1);
    plan.room = tables.room(t.star, t.lv, t.limit, exp);
    plan.isExpMax = plan.movedExp > std::max(plan.room, 0);
    t.lv += tables.levelsGained(t.star, t.lv, t.limit, exp + plan.movedExp);

    plan.costs[COST_LEVEL] = h2.lv >= 2 ? tables.costNum(COST_LEVEL, h2.lv) : 0;
    // Star and state share one number: star 5 with state 2 looks up 52. The breakthrough cost is
    // keyed the same way.
    if (plan.starsMove) plan.costs[COST_STAR] = tables.costNum(COST_STAR, h2.star * 10 + h2.state);
    if (plan.tupoMove) plan.costs[COST_TUPO] = tables.costNum(COST_TUPO, h2.star * 10 + h2.tupoNum);
}

}  // namespace

DeliverPlan planDeliver(const DeliverHero* taker, const DeliverHero* giver, const DeliverOptions& ticked,
                        const DeliverWorld& world, DeliverTables& tables) {
    DeliverPlan plan;
    if (!taker) {
        plan.hint = DeliverPlan::TEXT_NO_TAKER;
        plan.hintColor = DeliverPlan::HINT_YELLOW;
    } else if (!giver) {
        plan.hint = DeliverPlan::TEXT_NO_GIVER;
        plan.hintColor = DeliverPlan::HINT_YELLOW;
    } else if (taker->id == giver->id) {
        plan.hint = DeliverPlan::TEXT_SAME;
        plan.hintColor = DeliverPlan::HINT_RED;
    }
    if (plan.valid()) {
        const DeliverHero& h1 = *taker;
        const DeliverHero& h2 = *giver;
        const bool ranked = h1.rank > 0 && h2.rank > 0;
        auto& offer = plan.offered;
        offer.normal = true;
        offer.aoyi = h2.hasAoyi;
        offer.lead = h2.hasLead;
        offer.talent = ranked;
        offer.advance = ranked && h1.advanLv < h2.advanLv;
        offer.vocation = ranked && h1.star > 3 && h2.star > 3 && contains(world.openCareers, h1.career) &&
                         contains(world.openCareers, h2.career);

        if (ticked.normal) planNormal(h1, h2, ranked, plan, tables);
        // An option the pair does not offer is not on the page: it costs nothing.
        if (ticked.aoyi && offer.aoyi) plan.costs[COST_AOYI] = tables.costNum(COST_AOYI, 1);
        if (ticked.lead && offer.lead) plan.costs[COST_LEAD] = tables.costNum(COST_LEAD, 1);
        if (ticked.talent && offer.talent)
            plan.costs[COST_TALENT] = tables.talentCostNum(COST_TALENT, std::max(h1.talent, h2.talent));
        if (ticked.advance && offer.advance) plan.costs[COST_ADVANCE] = tables.costNum(COST_ADVANCE, h2.advanLv);
        if (ticked.vocation && offer.vocation)
            plan.costs[COST_VOCATION] = tables.talentCostNum(COST_VOCATION, std::max(h1.awakeMax, h2.awakeMax));

        // Only a taker in the line-up replaced by a giver outside it changes the team's cost.
        // Going from cost 10 to 14 adds 4, so a team at 97 of 100 would reach 101 and set
        // isCostMax.
        const int64_t teamRise = plan.starsMove && h1.chuZhan && !h2.chuZhan ? int64_t{h2.cost} - h1.cost : 0;
        plan.isCostMax = teamRise + world.teamCost > world.teamCapacity;
    }
    int64_t total = 0;
    for (int32_t c : plan.costs) total += c;
    plan.total = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    plan.isEnough = world.owned >= plan.total;
    if (!plan.isEnough) {
        // Owning 12 of 30 items at 5 diamonds each gives 18 * 5 = 90. The product is made in 64
        // bits and clamped, so large counts cannot wrap.
        const int64_t diamonds = (int64_t{plan.total} - world.owned) * world.diamondsPerItem;
        plan.autoCost = static_cast<int32_t>(std::clamp<int64_t>(diamonds, INT32_MIN, INT32_MAX));
    }
    return plan;
}

std::vector<int32_t> parseOpenCareers(const std::string& text) {
    std::string bare;
    for (char c : text)
        if (c != '[' && c != ']') bare += c;
    std::vector<int32_t> careers;
    size_t start = 0;
    // Each piece between commas yields one entry, and a piece without digits yields 0. The result
    // is therefore never empty: an empty text gives a single 0.
    while (true) {
        const size_t comma = bare.find(',', start);
        const std::string piece = bare.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const long value = std::strtol(piece.c_str(), nullptr, 10);
        careers.push_back(static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return careers;
}

}  // namespace Module::YingLingNew::YLDeliver::view

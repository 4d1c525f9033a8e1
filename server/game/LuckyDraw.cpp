/*
 * Runs one role's lucky draw: it prices a run of one or ten draws, picks the prize cells and keeps
 * the result until it is taken. run reports the tickets and diamonds due without touching any
 * purse, and take later hands over the award once. Both look cells up in the prize list given at
 * construction, which is not part of the saved state. The saved state is the pool's message, the
 * waiting result and the number of runs.
 */
#include "server/game/LuckyDraw.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <random>
#include <stdexcept>

#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4014Info.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::welfareCmd;

// The value is held to 0 to 32767, the range of a signed 16-bit number that is not negative.
int32_t LuckyTicket::load(const std::string& dataFolder) {
    return std::clamp(systemValue(readSystemValues(dataFolder), SYS_TICKET), 0, 32767);
}

// Prizes without a positive cell id are left out. The pool's state is copied, so the free draws
// that run uses up do not change the message passed in.
LuckyDraw::LuckyDraw(const msg::SCMD4014* prizes, const msg::SCMD4015* state, uint32_t seed) : mSeed(seed) {
    if (prizes)
        for (const auto& prize : prizes->b_list)
            if (prize && valueOf(prize->a_id) > 0)
                mPrizes.push_back({valueOf(prize->a_id), valueOf(prize->b_type), prize->d_num, valueOf(prize->c_cfg)});
    if (state) mState = std::make_shared<msg::SCMD4015>(*state);
}

// The pointer shares the stored state, so what run writes through it is what save stores. Another
// pool than the stored one gives null.
std::shared_ptr<msg::SCMD4015> LuckyDraw::state(int32_t pool) const {
    return mState && valueOf(mState->a_type) == pool ? mState : nullptr;
}

// The run count goes up with each call and is saved, so a reloaded role goes on with its sequence
// instead of repeating it.
std::vector<int32_t> LuckyDraw::drawCells(int32_t times) {
    // The role's own sequence: its seed and how many runs it made.
    std::seed_seq seq{mSeed, mRuns++};
    std::mt19937 random(seq);
    std::vector<int32_t> cells;
    for (const auto& prize : mPrizes) cells.push_back(prize.cell);
    // A partial Fisher-Yates: the first `times` places hold different cells.
    const size_t count = std::min(cells.size(), size_t(times));
    // Each step picks among the cells not fixed yet. With 8 cells, the first place is chosen from
    // 8, the second from the other 7, so no cell comes twice.
    for (size_t i = 0; i < count; ++i) {
        const size_t pick = i + random() % (cells.size() - i);
        std::swap(cells[i], cells[pick]);
    }
    cells.resize(count);
    return cells;
}

// All refusals come before the free draws are used up, the cells drawn or the waiting result
// replaced, so a refused run leaves the state as it was.
LuckyDraw::Run LuckyDraw::run(int32_t pool, int32_t times, int64_t diamondsHeld, int32_t ticketsHeld) {
    Run run;
    auto pooled = state(pool);
    if (!pooled || mPrizes.empty()) {
        run.code = CODE_REFUSED;
        run.refused = "没有这个抽奖。";
        return run;
    }
    if (times != ONE && times != TEN) {
        run.code = CODE_REFUSED;
        run.refused = "只能抽一次或十次。";
        return run;
    }
    // Free draws are used first, then tickets, and only the rest costs diamonds. Ten draws with 2
    // free and 3 tickets leave 5 to pay.
    const int32_t free = std::clamp(valueOf(pooled->c_run), 0, times);
    run.tickets = std::clamp(ticketsHeld, 0, times - free);
    const int32_t paid = times - free - run.tickets;
    // A run of ten pays its share of the price for ten, rounded down: 5 paid draws at a price of
    // 1000 cost 1000 * 5 / 10 = 500. The product is taken in 64 bits.
    if (times == ONE)
        run.diamonds = paid > 0 ? std::max(0, valueOf(pooled->e_1_cost)) : 0;
    else
        run.diamonds = int64_t(std::max(0, valueOf(pooled->f_10_cost))) * paid / TEN;
    // The tickets and diamonds are set back to 0, so a caller that reads them after a refusal
    // charges nothing.
    if (run.diamonds > diamondsHeld) {
        run.code = CODE_NO_DIAMONDS;
        run.refused = "钻石不足。";
        run.diamonds = 0;
        run.tickets = 0;
        return run;
    }
    pooled->c_run = Socket::Int8(static_cast<int8_t>(valueOf(pooled->c_run) - free));
    auto result = std::make_shared<msg::SCMD4016>();
    result->a_type = Socket::Int8(static_cast<int8_t>(pool));
    result->b_list.clear();
    for (int32_t cell : drawCells(times)) {
        auto hit = std::make_shared<msg::SCMD4016Info>();
        hit->a_id = Socket::Int8(static_cast<int8_t>(cell));
        hit->b_times = Socket::Int8(1);
        result->b_list.push_back(hit);
    }
    // Worked out from the hits just listed, so the totals and the cells in the message agree.
    const Award amounts = amountsOf(*result);
    // Each total is held to its field's range before it is narrowed; 40000 diamonds go out as
    // 32767 instead of a negative number.
    result->c_diamond = Socket::Int16(static_cast<int16_t>(std::min<int64_t>(amounts.diamonds, INT16_MAX)));
    result->d_crystal = Socket::Int16(static_cast<int16_t>(std::min<int64_t>(amounts.crystals, INT16_MAX)));
    result->e_gold = static_cast<int32_t>(std::min<int64_t>(amounts.gold, INT32_MAX));
    result->f_exp = static_cast<int32_t>(std::min<int64_t>(amounts.exp, INT32_MAX));
    // The waiting result and the one returned are the same object, so a change the caller makes to
    // it would also change what take pays.
    mWaiting = result;
    run.result = result;
    return run;
}

// Sums only the four kinds that are plain amounts. Item prizes count as cells here but add no
// amount; take collects them.
LuckyDraw::Award LuckyDraw::amountsOf(const msg::SCMD4016& result) const {
    Award award;
    for (const auto& hit : result.b_list) {
        if (!hit) continue;
        ++award.cells;
        for (const auto& prize : mPrizes) {
            if (prize.cell != valueOf(hit->a_id)) continue;
            // Widened before multiplying so that a large amount cannot overflow, with negative
            // values counted as 0.
            const int64_t amount = int64_t(std::max(0, prize.amount)) * std::max(0, valueOf(hit->b_times));
            if (prize.kind == PRIZE_DIAMONDS) award.diamonds += amount;
            if (prize.kind == PRIZE_CRYSTALS) award.crystals += amount;
            if (prize.kind == PRIZE_GOLD) award.gold += amount;
            if (prize.kind == PRIZE_EXP) award.exp += amount;
            // The first prize with the cell's id decides; a later one with the same id is not
            // added.
            break;
        }
    }
    return award;
}

// Pays the totals stored in the message, not a new sum, so the award matches what the client was
// shown, limits included. Another pool's request gives an empty award and leaves the result
// waiting.
LuckyDraw::Award LuckyDraw::take(int32_t pool) {
    if (!mWaiting || valueOf(mWaiting->a_type) != pool) return {};
    Award award;
    award.diamonds = std::max(0, valueOf(mWaiting->c_diamond));
    award.crystals = std::max(0, valueOf(mWaiting->d_crystal));
    award.gold = std::max(0, mWaiting->e_gold);
    award.exp = std::max(0, mWaiting->f_exp);
    award.cells = int32_t(mWaiting->b_list.size());
    for (const auto& hit : mWaiting->b_list)
        for (const auto& prize : mPrizes)
            if (hit && prize.cell == valueOf(hit->a_id) && prize.kind == PRIZE_ITEM && prize.definition > 0 &&
                prize.amount > 0)
                award.items.emplace_back(prize.definition, prize.amount * std::max(1, valueOf(hit->b_times)));
    // Cleared so that a second request finds nothing and is not paid again.
    mWaiting.reset();
    return award;
}

// Either message may be null; load reads both with messageOrNull, in this order.
void LuckyDraw::save(StateWriter& out) const {
    out.message(mState);
    out.message(mWaiting);
    out.number(mRuns);
}

void LuckyDraw::load(StateReader& in) {
    mState = in.messageOrNull<msg::SCMD4015>();
    mWaiting = in.messageOrNull<msg::SCMD4016>();
    const int64_t runs = in.number();
    // Checked before narrowing, since a negative or oversized count would turn into a different
    // valid one and move the role's draw sequence.
    if (runs < 0 || runs > INT32_MAX) throw std::runtime_error("stored lucky draw count " + std::to_string(runs) + " is out of range");
    mRuns = uint32_t(runs);
}

}  // namespace server::game

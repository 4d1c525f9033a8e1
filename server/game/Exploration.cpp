/*
 * Keeps a role's explored percentage, runs left and wins per dungeon, and writes them into copies
 * of the data's answers. A run passes through two calls: walk() works out the new share and holds
 * it in mRun with the gatherings in mGathered, and result() stores the share and empties both.
 * Until then shareOf(), list() and entry() still show the old share. The data's messages are
 * copied before they are changed, as they serve as patterns for later answers too.
 */
#include "server/game/Exploration.h"

#include <algorithm>

#include "net/Socket/copyCmd/SCMD203ExplorationState.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2001Copy.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD20000Event.h"
#include "net/Socket/minorFightCmd/SCMD20000Gain.h"
#include "net/Socket/minorFightCmd/SCMD20000Goods.h"
#include "net/Socket/minorFightCmd/SCMD20000Step.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/minorFightCmd/SCMD2013Info.h"
#include "server/game/AccountState.h"

namespace server::game {

namespace msg = Socket::minorFightCmd;

namespace {

// The byte fields carry 0 to 255.
int32_t unsignedOf(const runtime::Nullable<Socket::Int8>& field) { return field ? field->value & 0xFF : 0; }

// Keeps a percentage in range: a byte read as 200 becomes 100.
int32_t share(int32_t value) { return std::clamp(value, 0, 100); }

}  // namespace

Exploration::Exploration(const msg::SCMD2001* start) {
    // Without a list the role starts with no dungeon open.
    if (!start) return;
    for (const auto& row : start->a_copyList)
        if (row && row->a_copyId) mShares[row->a_copyId->value] = share(unsignedOf(row->b_explorationStatus));
}

int32_t Exploration::shareOf(int32_t copy) const {
    auto it = mShares.find(copy);
    return it == mShares.end() ? 0 : it->second;
}

// A dungeon counts as open once mShares has an entry for it, even at 0 percent, so code that adds
// an entry also opens the dungeon.
std::set<int32_t> Exploration::opened() const {
    std::set<int32_t> out;
    for (const auto& [copy, share] : mShares) out.insert(copy);
    return out;
}

std::vector<int32_t> Exploration::open(const std::set<int32_t>& copies) {
    std::vector<int32_t> opened;
    // emplace leaves an existing share alone, so a dungeon already open is neither reset nor
    // reported.
    for (const int32_t copy : copies)
        if (mShares.emplace(copy, 0).second) opened.push_back(copy);
    return opened;
}

int64_t Exploration::wins(int32_t copy) const {
    auto it = mWins.find(copy);
    return it == mWins.end() ? 0 : it->second;
}

std::shared_ptr<msg::SCMD2001> Exploration::list(const msg::SCMD2001& data, int32_t only) const {
    auto list = std::make_shared<msg::SCMD2001>();
    list->a_copyList.clear();
    std::set<int32_t> listed;
    for (const auto& row : data.a_copyList) {
        if (!row) continue;
        auto mine = std::make_shared<msg::SCMD2001Copy>(*row);
        // With `only`, the first row that is not null serves as the pattern, whatever dungeon it
        // names: its id is overwritten and its other fields stay. Data without such a row gives an
        // empty list.
        if (only) mine->a_copyId = Socket::Int16(static_cast<int16_t>(only));
        const int32_t copy = mine->a_copyId ? mine->a_copyId->value : 0;
        // A dungeon without an entry in mShares keeps the share the data gives it.
        if (mShares.count(copy)) mine->b_explorationStatus = Socket::Int8(static_cast<int8_t>(shareOf(copy)));
        listed.insert(copy);
        list->a_copyList.push_back(std::move(mine));
        if (only) return list;
    }
    if (only) return list;
    for (const auto& [copy, share] : mShares) {
        // Skips what the data's rows already showed; otherwise such a dungeon would appear twice.
        if (listed.count(copy)) continue;
        auto mine = std::make_shared<msg::SCMD2001Copy>();
        mine->a_copyId = Socket::Int16(static_cast<int16_t>(copy));
        mine->b_explorationStatus = Socket::Int8(static_cast<int8_t>(share));
        list->a_copyList.push_back(std::move(mine));
    }
    return list;
}

std::shared_ptr<msg::SCMD2002> Exploration::entry(const msg::SCMD2002& data, int32_t copy) const {
    auto entry = std::make_shared<msg::SCMD2002>(data);
    entry->a_copyId = Socket::Int16(static_cast<int16_t>(copy));
    entry->b_smallMapExplorationState.clear();
    // With 100 cells the number set equals the percentage. They fill from the highest bit of each
    // byte: a share of 10 gives 0xFF, then 0xC0 for cells 8 and 9, then zeros. The loop makes 13
    // bytes, the last with only four cells in use.
    const int32_t set = shareOf(copy) * MAP_CELLS / 100;
    for (int32_t first = 0; first < MAP_CELLS; first += 8) {
        int32_t bits = 0;
        for (int32_t b = 0; b < 8; ++b)
            if (first + b < set) bits |= 0x80 >> b;
        auto flags = std::make_shared<Socket::copyCmd::SCMD203ExplorationState>();
        flags->a_state = Socket::Int8(static_cast<int8_t>(bits));
        entry->b_smallMapExplorationState.push_back(std::move(flags));
    }
    return entry;
}

std::shared_ptr<msg::SCMD20000> Exploration::walk(const msg::SCMD20000& data, int32_t copy, int32_t cost) {
    auto walk = std::make_shared<msg::SCMD20000>(data);
    const int32_t before = shareOf(copy);
    int32_t reached = before;
    walk->b_steps.clear();
    for (const auto& step : data.b_steps) {
        if (!step) continue;
        auto mine = std::make_shared<msg::SCMD20000Step>(*step);
        // Each step's value is added to the share before the walk, not to the step before it, and
        // the maximum keeps the bar from falling. From 40, steps of 5, 3 and 70 show 45, 45 and
        // 100.
        reached = std::max(reached, share(before + unsignedOf(step->d_explor)));
        mine->d_explor = Socket::Int8(static_cast<int8_t>(reached));
        walk->b_steps.push_back(std::move(mine));
    }
    // A new walk replaces one still waiting for its result, whose share and gatherings are then
    // lost. mShares stays as it is until result().
    mRun = Run{copy, before, reached, cost};
    mGathered = {};
    for (const auto& event : data.c_events) {
        if (!event || !event->b_type || event->b_type->value != msg::SCMD20000Event::TYPE_GATHER) continue;
        for (const auto& gain : event->d_gain) {
            if (!gain || !gain->a_type || !gain->b_value) continue;
            // A negative amount counts as 0, so a gathering cannot take anything away.
            const int64_t amount = std::max<int64_t>(0, gain->b_value->value);
            switch (gain->a_type->value) {
                case GAIN_DIAMOND: mGathered.diamonds += amount; break;
                case GAIN_GOLD: mGathered.gold += amount; break;
                case GAIN_EXP: mGathered.exp += amount; break;
                default: break;  // wood is the village's
            }
        }
        for (const auto& good : event->e_goods)
            if (good && good->a_goodsCfgId && good->a_goodsCfgId->value > 0 && good->b_num)
                mGathered.goods[good->a_goodsCfgId->value] += std::max<int64_t>(0, good->b_num->value);
    }
    return walk;
}

// Changes the given result in place and leaves the walk's state alone. Sums are made in 64 bits
// and held to the field's range, so an overflowing total stops at the maximum instead of wrapping.
void Exploration::addTo(const Gathered& gathered, msg::SCMD2003& result) {
    const auto add = [](uint32_t held, int64_t more) {
        return static_cast<uint32_t>(std::clamp<int64_t>(int64_t(held) + more, 0, UINT32_MAX));
    };
    result.f_diamond = add(result.f_diamond, gathered.diamonds);
    result.e_gold = add(result.e_gold, gathered.gold);
    result.h1_exp = add(result.h1_exp, gathered.exp);
    for (const auto& [id, count] : gathered.goods) {
        if (count <= 0) continue;
        const int32_t good = id;
        // A row that is found is replaced by a copy before its count changes: copying a result
        // copies only the pointers to its rows, so writing through them would also change the
        // message it was copied from.
        auto row = std::find_if(result.k_goods.begin(), result.k_goods.end(),
                                [good](const auto& r) { return r && r->a_cfgId && r->a_cfgId->value == good; });
        if (row == result.k_goods.end()) {
            auto got = std::make_shared<msg::SCMD2003AwardGet>();
            got->a_cfgId = Socket::Int16(static_cast<int16_t>(good));
            got->b_num = 0;
            result.k_goods.push_back(got);
            row = std::prev(result.k_goods.end());
        } else {
            *row = std::make_shared<msg::SCMD2003AwardGet>(**row);
        }
        (*row)->b_num = static_cast<int32_t>(std::clamp<int64_t>(int64_t((*row)->b_num) + count, 0, INT32_MAX));
    }
}

std::shared_ptr<msg::SCMD2003> Exploration::result(const msg::SCMD2003& data, int32_t copy) {
    auto result = std::make_shared<msg::SCMD2003>(data);
    // Must be read before mRun is reset below. For a dungeon that was not walked, before and after
    // are both its current share and the cost is 0.
    Run run = mRun.copy == copy ? mRun : Run{copy, shareOf(copy), shareOf(copy), 0};
    mRun = Run{};
    // Emptied here, so a caller that wants the gatherings has to take gathered() before calling
    // result(). A waiting walk of another dungeon is dropped as well.
    mGathered = {};
    mShares[copy] = run.after;
    result->l_sexplore = Socket::Int8(static_cast<int8_t>(run.before));
    result->c_explore = Socket::Int8(static_cast<int8_t>(run.after));
    result->n_awardCopyId = Socket::Int16(static_cast<int16_t>(copy));
    result->o_power_cost = Socket::Int8(static_cast<int8_t>(std::clamp(run.cost, 0, 127)));
    return result;
}

// No entry means nothing was run or bought since the last newDay(), so the standard applies.
int32_t Exploration::runsLeft(int32_t copy, int32_t standard) const {
    auto it = mRunsLeft.find(copy);
    return it == mRunsLeft.end() ? std::clamp(standard, 0, 127) : it->second;
}

void Exploration::addRuns(int32_t copy, int32_t change, int32_t standard) {
    // The first change fixes the count from the standard: with a standard of 3, a change of -1
    // stores 2. The limit of 127 lets runs() send it in a signed byte.
    mRunsLeft[copy] = std::clamp(runsLeft(copy, standard) + change, 0, 127);
}

std::shared_ptr<msg::SCMD2013> Exploration::runs(const msg::SCMD2013& data, const std::set<int32_t>& counted) const {
    auto out = std::make_shared<msg::SCMD2013>(data);
    out->d_list.clear();
    const int32_t standard = data.c_tiems ? data.c_tiems->value : 0;
    for (const int32_t copy : counted) {
        auto entry = std::make_shared<msg::SCMD2013Info>();
        entry->a_id = copy;
        entry->b_times = Socket::Int8(static_cast<int8_t>(runsLeft(copy, standard)));
        out->d_list.push_back(std::move(entry));
    }
    return out;
}

// load() reads the numbers back in exactly this order, with a count before each map. The waiting
// run and its gatherings are saved too, so a result asked for after a restart still finds its
// walk.
void Exploration::save(StateWriter& out) const {
    out.number(int64_t(mShares.size()));
    for (const auto& [copy, share] : mShares) {
        out.number(copy);
        out.number(share);
    }
    for (int32_t v : {mRun.copy, mRun.before, mRun.after, mRun.cost}) out.number(v);
    out.number(int64_t(mRunsLeft.size()));
    for (const auto& [copy, left] : mRunsLeft) {
        out.number(copy);
        out.number(left);
    }
    out.number(int64_t(mWins.size()));
    for (const auto& [copy, wins] : mWins) {
        out.number(copy);
        out.number(wins);
    }
    for (int64_t v : {mGathered.diamonds, mGathered.gold, mGathered.exp}) out.number(v);
    out.number(int64_t(mGathered.goods.size()));
    for (const auto& [good, count] : mGathered.goods) {
        out.number(good);
        out.number(count);
    }
}

void Exploration::load(StateReader& in) {
    mShares.clear();
    for (size_t n = in.count(); n > 0; --n) {
        const int32_t copy = in.int32();
        mShares[copy] = in.int32();
    }
    for (int32_t* v : {&mRun.copy, &mRun.before, &mRun.after, &mRun.cost}) *v = in.int32();
    // Kept since the runs left were; an older database has none.
    mRunsLeft.clear();
    // Saved bytes may end here or at the later checks, because those blocks were added afterwards.
    // A new field therefore belongs after the last block, behind its own atEnd() check.
    if (in.atEnd()) return;
    for (size_t n = in.count(); n > 0; --n) {
        const int32_t copy = in.int32();
        mRunsLeft[copy] = std::clamp(in.int32(), 0, 127);
    }
    // Kept since the won runs were.
    mWins.clear();
    if (in.atEnd()) return;
    for (size_t n = in.count(); n > 0; --n) {
        const int32_t copy = in.int32();
        mWins[copy] = std::max<int64_t>(0, in.number());
    }
    // Kept since the walk's gatherings were.
    mGathered = {};
    if (in.atEnd()) return;
    // Same order as in save(); negative amounts are raised to 0, as walk() does.
    for (int64_t* v : {&mGathered.diamonds, &mGathered.gold, &mGathered.exp}) *v = std::max<int64_t>(0, in.number());
    for (size_t n = in.count(); n > 0; --n) {
        const int32_t good = in.int32();
        mGathered.goods[good] = std::max<int64_t>(0, in.number());
    }
}

}  // namespace server::game

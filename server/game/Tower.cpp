/*
 * Keeps one role's progress in two towers, the gem tower by round and stage and the emblem tower
 * by floor, with the tables that set their terms. A gem challenge is granted first, and its result
 * then moves the stage; emblem results move the floor and add points, which exchange spends. The
 * automatic run plans emblem floors ahead with end times and pays those that have ended when its
 * award is taken. Methods change the tower's own state but not the role's purse: costs, gold and
 * goods go back to the caller, along with a note. Prizes have to be read before the result is
 * applied, since the result moves the stage or floor they depend on.
 */
#include "server/game/Tower.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/game/RankRace.h"

namespace server::game {

namespace gem = Socket::gemcopyCmd;
namespace hz = Socket::hzcopyCmd;

// Reads the three tower tables and two system values. A table that cannot be served leaves its
// part empty, and the lookups then find nothing. Negative costs, prices and points become 0, so a
// bad row can neither pay the role for a reset nor take points away on a win.
TowerTables TowerTables::load(const std::string& dataFolder) {
    TowerTables tables;
    const std::filesystem::path folder(dataFolder);
    pugi::xml_document doc;
    if (readServedTable((folder / GEM_TABLE).string(), doc))
        for (const auto& item : doc.document_element().children("item")) {
            Stage stage;
            stage.big = item.attribute("bigbout").as_int();
            stage.small = item.attribute("smallbout").as_int();
            stage.resetCost = std::max(0, item.attribute("resetCost").as_int());
            stage.onceMerc = item.attribute("onceMerc").as_int();
            stage.mercNum = std::max(0, item.attribute("mercNum").as_int());
            stage.mapId = item.attribute("mapId").as_int();
            stage.resetId = item.attribute("resetId").as_int();
            stage.award = item.attribute("awarddes").as_string();
            tables.stages.push_back(stage);
            // A stage without a map stays in the list, so stage() finds it, but gemChallenge
            // refuses it.
            if (stage.mapId > 0) tables.stageScenes.insert(stage.mapId);
        }
    if (readServedTable((folder / FLOOR_TABLE).string(), doc))
        for (const auto& item : doc.document_element().children("item")) {
            Floor floor;
            floor.id = item.attribute("id").as_int();
            // A missing id attribute reads as 0, so such rows are dropped too. Floor ids start at
            // 1.
            if (floor.id < 1) continue;
            floor.bigLev = item.attribute("bigLev").as_int();
            floor.integral = std::max(0, item.attribute("integral").as_int());
            floor.scene = item.attribute("scendId").as_int();
            floor.resetCost = std::max(0, item.attribute("resetCost").as_int());
            floor.resetId = item.attribute("resetId").as_int();
            // For a repeated floor id the last row wins; for the offers below, emplace keeps the
            // first.
            tables.floors[floor.id] = floor;
            if (floor.scene > 0) tables.floorScenes.insert(floor.scene);
        }
    if (readServedTable((folder / EXCHANGE_TABLE).string(), doc))
        for (const auto& item : doc.document_element().children("item"))
            tables.offers.emplace(
                item.attribute("id").as_int(),
                Offer{item.attribute("goodsId").as_int(), std::max(0, item.attribute("integral").as_int())});
    const auto values = readSystemValues(dataFolder);
    tables.autoPrice = std::max(0, systemValue(values, SYS_AUTO_PRICE));
    tables.autoFloorSeconds = std::max(0, systemValue(values, SYS_AUTO_FLOOR_SECONDS));
    return tables;
}

// Returns the first row with this pair, or null. gemResult relies on the null to learn that a
// round has no further stage. The pointer goes into the stages vector, so it holds as long as that
// vector is unchanged.
const TowerTables::Stage* TowerTables::stage(int32_t big, int32_t small) const {
    for (const auto& stage : stages)
        if (stage.big == big && stage.small == small) return &stage;
    return nullptr;
}

const TowerTables::Floor* TowerTables::floor(int32_t id) const {
    auto found = floors.find(id);
    return found == floors.end() ? nullptr : &found->second;
}

// Takes over the progress the data holds; a null message leaves its members at their defaults.
// Stage, round and floor are raised to at least 1 and the counters to at least 0, as the later
// lookups and decrements expect.
Tower::Tower(const TowerTables& tables, const gem::SCMD2300* gemState, const hz::SCMD2800* floor,
             const hz::SCMD2801* points)
    : mTables(tables) {
    if (gemState) {
        mBig = std::max(1, valueOf(gemState->a_bigbout));
        mSmall = std::max(1, valueOf(gemState->b_smallbout));
        for (const auto& merc : gemState->c_paichu)
            if (merc) mExcluded.insert(merc->a_mercId);
        mFreeResets = std::max(0, valueOf(gemState->d_freeResetCount));
        mCostResets = std::max(0, valueOf(gemState->e_costResetCount));
        mNeedVip = std::max(0, valueOf(gemState->f_needVipLevel));
    }
    if (floor) {
        mFloor = std::max(1, floor->a_towerId);
        mFloorFree = std::max(0, valueOf(floor->b_freeRest));
        mFloorVip = std::max(0, valueOf(floor->c_vipRest));
    }
    if (points) mPoints = std::max(0, points->a_integral);
}

// ---- gem tower ----

std::shared_ptr<gem::SCMD2300> Tower::gemState() const {
    auto out = std::make_shared<gem::SCMD2300>();
    // The message fields are narrower than the members, so values are capped before the cast: a
    // stage of 200 goes out as 127 instead of wrapping to a negative number.
    out->a_bigbout = Socket::Int16(static_cast<int16_t>(std::clamp(mBig, 0, 32767)));
    out->b_smallbout = Socket::Int8(static_cast<int8_t>(std::clamp(mSmall, 0, 127)));
    out->c_paichu.clear();
    for (int32_t id : mExcluded) {
        auto merc = std::make_shared<gem::SCMD2300Merc>();
        merc->a_mercId = id;
        out->c_paichu.push_back(std::move(merc));
    }
    out->d_freeResetCount = Socket::Int16(static_cast<int16_t>(std::min(mFreeResets, 32767)));
    out->e_costResetCount = Socket::Int16(static_cast<int16_t>(std::min(mCostResets, 32767)));
    out->f_needVipLevel = Socket::Int16(static_cast<int16_t>(std::min(mNeedVip, 32767)));
    return out;
}

// Checks a line-up for the current stage and, if granted, remembers the scene and heroes for
// prizeOf and gemResult. A refusal changes nothing, so an earlier granted challenge stays open.
// `usable` holds the heroes of the main team.
Tower::Grant Tower::gemChallenge(const std::vector<int32_t>& heroes, const std::set<int32_t>& usable) {
    Grant out;
    const std::string asked = "gem tower challenge of stage " + std::to_string(mBig) + "-" + std::to_string(mSmall) +
                              " with " + std::to_string(heroes.size()) + " heroes";
    const auto* stage = mTables.stage(mBig, mSmall);
    // The set exposes duplicates: heroes 5, 5 and 7 give 2 distinct ids for 3 entries and are
    // refused, even where the stage allows 3.
    const std::set<int32_t> distinct(heroes.begin(), heroes.end());
    if (!stage || stage->mapId <= 0) {
        out.refusal = "宝石副本已全部通关。";
        out.note = asked + " refused: no such stage";
    } else if (heroes.empty()) {
        out.refusal = NO_HEROES;
        out.note = asked + " refused: no hero";
    } else if (distinct.size() != heroes.size() || int32_t(heroes.size()) > stage->mercNum) {
        out.refusal = "出战英灵数量不对。";
        out.note = asked + " refused: " + std::to_string(stage->mercNum) + " distinct heroes at most";
    } else {
        for (int32_t id : heroes) {
            if (!usable.count(id)) {
                out.refusal = "只能选择阵容中的英灵。";
                out.note = asked + " refused: hero " + std::to_string(id) + " is not in the main team";
                return out;
            }
            if (mExcluded.count(id)) {
                out.refusal = "该英灵本轮已经出战过。";
                out.note = asked + " refused: hero " + std::to_string(id) + " is excluded";
                return out;
            }
        }
        out.granted = true;
        out.code = 0;
        out.scene = stage->mapId;
        // A non-zero scene marks the challenge as open. A new grant replaces the one before it.
        mGemScene = stage->mapId;
        mFighters = heroes;
        out.note = asked + " granted in scene " + std::to_string(out.scene);
    }
    return out;
}

// Tells what a win in this scene pays, without changing the tower; false means the scene belongs
// to neither tower. It must run before gemResult, which closes the challenge, and before
// floorResult, which moves on to the next floor. Past the last emblem floor it returns true with
// an empty prize.
bool Tower::prizeOf(int32_t scene, Prize& out) const {
    out = {};
    // Scene 0 is excluded because mGemScene is 0 while no challenge is open, and the two would
    // match.
    if (scene != 0 && scene == mGemScene) {
        const auto* stage = mTables.stage(mBig, mSmall);
        // Gold entries are summed into one amount, while other names are passed on as goods, one
        // entry per prize.
        for (const auto& [name, count] : RankRace::prizesOf(stage ? stage->award : std::string()))
            if (name == GOLD)
                out.gold += count;
            else
                out.goods.emplace_back(name, count);
        return true;
    }
    if (!floorScene(scene)) return false;
    if (const auto* floor = mTables.floor(mFloor)) out.gold = int64_t(floor->integral) * GOLD_PER_POINT;
    return true;
}

// Applies the result of the open challenge and returns the new state as a 2300 frame. Without an
// open challenge it returns no frames and changes nothing.
Tower::Frames Tower::gemResult(bool won, std::string& note) {
    if (mGemScene == 0) {
        note = "gem tower result without a challenge";
        return {};
    }
    const auto* stage = mTables.stage(mBig, mSmall);
    const std::string fought = "gem tower stage " + std::to_string(mBig) + "-" + std::to_string(mSmall);
    // Closes the challenge whether it was won or lost, so a repeated result cannot advance the
    // tower twice.
    mGemScene = 0;
    if (won && stage) {
        // On such a stage the winning heroes are barred from later challenges until a reset clears
        // the set. A loss bars nobody.
        if (stage->onceMerc == 1) mExcluded.insert(mFighters.begin(), mFighters.end());
        // With stages 1-1, 1-2 and 2-1, a win at 1-2 finds no 1-3 and moves to 2-1; a win there
        // leads to 3-1, which has no row, so gemChallenge then reports the tower as cleared.
        if (mTables.stage(mBig, mSmall + 1)) {
            ++mSmall;
        } else {
            // The next round, or past the last stage: the tower is cleared.
            ++mBig;
            mSmall = 1;
        }
        note = fought + " won, now " + std::to_string(mBig) + "-" + std::to_string(mSmall);
    } else {
        note = fought + " lost";
    }
    mFighters.clear();
    return {frameOf(gemState())};
}

// Picks the currency for a cost: crystals if they cover it in full, else diamonds. The two are
// never mixed, so a cost of 50 with 30 crystals and 40 diamonds held is refused. It records the
// amount in `out` for the caller to charge, and a cost of 0 or less passes with nothing recorded.
bool Tower::price(int64_t cost, int64_t crystals, int64_t diamonds, Grant& out) {
    if (cost <= 0) return true;
    if (crystals >= cost) {
        out.crystals = cost;
        return true;
    }
    if (diamonds >= cost) {
        out.diamonds = cost;
        return true;
    }
    out.code = 107;  // the client's recharge offer
    out.refusal = "钻石不足。";
    out.note += " refused: costs " + std::to_string(cost) + ", " + std::to_string(crystals) + " crystals and " +
                std::to_string(diamonds) + " diamonds held";
    return false;
}

// Goes back to the first stage of the round named by the stage's resetId. Free resets are used
// before paid ones, and a count drops only once the checks have passed, so a refused reset costs
// nothing.
Tower::Grant Tower::gemReset(int64_t crystals, int64_t diamonds) {
    Grant out;
    out.note = "gem tower reset at " + std::to_string(mBig) + "-" + std::to_string(mSmall);
    const auto* stage = mTables.stage(mBig, mSmall);
    // Past the last stage the last stage's terms hold.
    if (!stage && !mTables.stages.empty() && mSmall == 1) stage = &mTables.stages.back();
    if (!stage || stage->resetId <= 0 || !mTables.stage(stage->resetId, 1)) {
        out.refusal = NOT_RESETTABLE;
        out.note += " refused: the stage has no reset";
        return out;
    }
    if (mFreeResets > 0) {
        --mFreeResets;
    } else if (mCostResets > 0) {
        if (!price(stage->resetCost, crystals, diamonds, out)) return out;
        --mCostResets;
    } else {
        out.refusal = NO_RESETS;
        out.note += " refused: no reset left";
        return out;
    }
    out.granted = true;
    out.code = 0;
    mBig = stage->resetId;
    mSmall = 1;
    mExcluded.clear();
    // Drops an open challenge as well; otherwise its late result would advance the stage just
    // reset.
    mGemScene = 0;
    mFighters.clear();
    out.note += " granted, back to " + std::to_string(mBig) + "-1";
    return out;
}

// ---- emblem tower ----

Tower::Frames Tower::floorState() const {
    // The points go along as a second frame, so a change of floor and points reaches the client
    // together.
    auto state = std::make_shared<hz::SCMD2800>();
    state->a_towerId = mFloor;
    state->b_freeRest = Socket::Int8(static_cast<int8_t>(std::min(mFloorFree, 127)));
    state->c_vipRest = Socket::Int8(static_cast<int8_t>(std::min(mFloorVip, 127)));
    return {frameOf(state), pointsState()};
}

Tower::Frame Tower::pointsState() const {
    auto points = std::make_shared<hz::SCMD2801>();
    points->a_integral = mPoints;
    return frameOf(points);
}

Tower::Grant Tower::exchange(int32_t id, int32_t count) {
    Grant out;
    const auto offer = mTables.offers.find(id);
    // The cap on count, together with the 64-bit product below, keeps the price from overflowing.
    if (offer == mTables.offers.end() || offer->second.goods <= 0 || count < 1 || count > MAX_EXCHANGE) {
        out.refusal = "没有这个兑换。";
        out.note = "points exchange of offer " + std::to_string(id) + " x" + std::to_string(count) + " refused";
        return out;
    }
    const int64_t price = int64_t(offer->second.price) * count;
    if (price > mPoints) {
        out.refusal = NO_POINTS;
        out.note = "points exchange of offer " + std::to_string(id) + " needs " + std::to_string(price) + " points, " +
                   std::to_string(mPoints) + " held";
        return out;
    }
    // The cast is lossless because the price is known to be no more than mPoints, itself an
    // int32_t. An offer at 30 points taken 4 times costs 120 and leaves 80 of 200.
    mPoints -= int32_t(price);
    out.granted = true;
    out.goods = offer->second.goods;
    out.count = count;
    out.note = "points exchange of offer " + std::to_string(id) + " x" + std::to_string(count) + " for " +
               std::to_string(price) + " points";
    return out;
}

// A win adds the floor's points and moves one floor up; a loss, or a result past the last floor,
// changes nothing and returns no frames.
Tower::Frames Tower::floorResult(bool won, std::string& note) {
    const auto* floor = mTables.floor(mFloor);
    if (!floor) {
        note = "emblem tower result past the last floor " + std::to_string(mFloor - 1);
        return {};
    }
    if (!won) {
        note = "emblem tower floor " + std::to_string(mFloor) + " lost";
        return {};
    }
    // Adds in 64 bits and stops at INT32_MAX, so a full balance cannot turn negative.
    mPoints = int32_t(std::min<int64_t>(int64_t(mPoints) + floor->integral, INT32_MAX));
    ++mFloor;
    // mFloor has already moved on, so the note takes the number of the won floor from its row.
    note = "emblem tower floor " + std::to_string(floor->id) + " won for " + std::to_string(floor->integral) +
           " points, " + std::to_string(mPoints) + " held";
    return floorState();
}

Tower::Grant Tower::floorReset(int64_t crystals, int64_t diamonds) {
    Grant out;
    out.note = "emblem tower reset at floor " + std::to_string(mFloor);
    const auto* floor = mTables.floor(mFloor);
    // Past the last floor the last floor's terms hold.
    if (!floor && !mTables.floors.empty() && mFloor > mTables.floors.rbegin()->first)
        floor = &mTables.floors.rbegin()->second;
    if (!floor || mFloor <= 1 || !mTables.floor(floor->resetId)) {
        out.refusal = "已经在第一层了。";
        out.note += " refused: nothing to reset";
        return out;
    }
    // A free reset is spent first. When none is left, price() chooses the currency or fills in the
    // refusal.
    if (mFloorFree > 0) {
        --mFloorFree;
    } else if (!price(floor->resetCost, crystals, diamonds, out)) {
        return out;
    }
    out.granted = true;
    out.code = 0;
    mFloor = floor->resetId;
    // Drops a planned run too; its award would otherwise lift the role back up from the floor just
    // reset to.
    mRun.clear();
    out.note += " granted, back to floor " + std::to_string(mFloor);
    return out;
}

// ---- automatic run ----

std::shared_ptr<gem::SCMD2015> Tower::autoRun() const {
    auto out = std::make_shared<gem::SCMD2015>();
    out->a_list.clear();
    for (const auto& step : mRun) {
        auto info = std::make_shared<gem::SCMD2015Info>();
        info->a_floor = Socket::Int16(static_cast<int16_t>(std::clamp(step.floor, 0, 32767)));
        info->b_point = step.points;
        info->c_gold = step.gold;
        info->d_end_time = step.end;
        out->a_list.push_back(std::move(info));
    }
    return out;
}

// Plans a run over the current floor and those after it that share its bigLev. The cost is in
// diamonds alone, with no use of crystals. mFloor stays where it is until autoTake, and a second
// run is refused while steps remain, even if they have all ended.
Tower::Grant Tower::autoStart(uint32_t now, int64_t diamonds) {
    Grant out;
    out.note = "automatic run from floor " + std::to_string(mFloor);
    const auto* first = mTables.floor(mFloor);
    if (!mRun.empty()) {
        out.refusal = "自动挑战正在进行中。";
        out.note += " refused: a run is under way";
        return out;
    }
    if (!first) {
        out.refusal = "徽章副本已全部通关。";
        out.note += " refused: no floor left";
        return out;
    }
    if (diamonds < mTables.autoPrice) {
        out.code = 107;
        out.refusal = "钻石不足。";
        out.note +=
            " refused: costs " + std::to_string(mTables.autoPrice) + " diamonds, " + std::to_string(diamonds) + " held";
        return out;
    }
    out.diamonds = mTables.autoPrice;
    // At least one second per floor keeps the end times rising, which autoTake depends on.
    const uint32_t seconds = uint32_t(std::max(1, mTables.autoFloorSeconds));
    uint32_t end = now;
    for (auto it = mTables.floors.find(mFloor); it != mTables.floors.end() && it->second.bigLev == first->bigLev;
         ++it) {
        // End times add up: started at 1000 with 30 seconds a floor, three floors end at 1030,
        // 1060 and 1090.
        end += seconds;
        const int32_t points = it->second.integral;
        mRun.push_back(
            {it->first, points, int32_t(std::min<int64_t>(int64_t(points) * GOLD_PER_POINT, INT32_MAX)), end});
    }
    out.granted = true;
    out.code = 0;
    out.note +=
        " granted: " + std::to_string(mRun.size()) + " floors for " + std::to_string(out.diamonds) + " diamonds";
    return out;
}

// Pays the floors that have ended by `now` and ends the run, dropping the rest. With ends at 1030,
// 1060 and 1090, taking at 1070 pays two floors and forfeits the third. Points are booked here,
// while the gold is left for the caller to pay.
Tower::Award Tower::autoTake(uint32_t now) {
    Award out;
    int64_t points = 0;
    int32_t last = 0;
    for (const auto& step : mRun) {
        // Steps are in order of their end, so the first one still running ends the search. A step
        // ending exactly at `now` counts.
        if (step.end > now) break;
        points += step.points;
        out.gold += step.gold;
        last = step.floor;
    }
    const bool running = !mRun.empty();
    mRun.clear();
    if (last > 0) {
        mPoints = int32_t(std::min<int64_t>(int64_t(mPoints) + points, INT32_MAX));
        // The role may have climbed past the run's floors by its own battles meanwhile, and max
        // keeps it from falling back.
        mFloor = std::max(mFloor, last + 1);
    }
    out.note = running ? "automatic run's award taken: " + std::to_string(points) + " points and " +
                             std::to_string(out.gold) + " gold, floor " + std::to_string(mFloor)
                       : "automatic run's award asked without a run";
    // The run is already cleared, so this frame carries an empty list. It is sent even when no run
    // existed.
    out.frames.push_back(frameOf(autoRun()));
    if (last > 0)
        for (auto& frame : floorState()) out.frames.push_back(std::move(frame));
    return out;
}

// Writes the fields without names, so load must read them in exactly this order. The two lists of
// varying length are preceded by their size; a field added here needs its counterpart at the same
// place in load.
void Tower::save(StateWriter& out) const {
    out.number(mBig);
    out.number(mSmall);
    out.numbers(mExcluded);
    out.number(mFreeResets);
    out.number(mCostResets);
    out.number(mNeedVip);
    out.number(mGemScene);
    out.number(int64_t(mFighters.size()));
    for (int32_t id : mFighters) out.number(id);
    out.number(mFloor);
    out.number(mPoints);
    out.number(mFloorFree);
    out.number(mFloorVip);
    out.number(int64_t(mRun.size()));
    for (const auto& step : mRun) {
        out.number(step.floor);
        out.number(step.points);
        out.number(step.gold);
        out.number(step.end);
    }
}

void Tower::load(StateReader& in) {
    mBig = in.int32();
    mSmall = in.int32();
    mExcluded = in.numbers();
    mFreeResets = in.int32();
    mCostResets = in.int32();
    mNeedVip = in.int32();
    mGemScene = in.int32();
    // The lists are emptied first because load may fill a tower that already holds fighters or a
    // run.
    mFighters.clear();
    for (size_t n = in.count(); n > 0; --n) mFighters.push_back(in.int32());
    mFloor = in.int32();
    mPoints = in.int32();
    mFloorFree = in.int32();
    mFloorVip = in.int32();
    mRun.clear();
    for (size_t n = in.count(); n > 0; --n) {
        Step step;
        step.floor = in.int32();
        step.points = in.int32();
        step.gold = in.int32();
        // The end time is an unsigned 32-bit value, so it is read through number() and cast, not
        // through int32() like its neighbours.
        step.end = uint32_t(in.number());
        mRun.push_back(step);
    }
}

}  // namespace server::game

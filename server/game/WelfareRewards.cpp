/*
 * Keeps the marks of what one role has claimed among the welfare goals, rewards, codes and meals,
 * and builds the answers that show them. The award tables are read from the data folder into maps,
 * which are passed into the calls that need them, so a role's object holds just its own marks. A
 * claim finds its row, checks the state, sets the mark and hands back the goods or a refusal text;
 * putting the goods in the purse or bag is left to the caller. The clock and the online seconds
 * come in as arguments as well. Saving and loading carry the marks in one fixed order.
 */
#include "server/game/WelfareRewards.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4011Info.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "platform/runtime/lang/JSON.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/game/ServerDay.h"

namespace server::game {

namespace {

// At most this many rewards are kept for a role.
constexpr size_t MAX_REWARDS = 200;

// The casts narrow the values to the message's fields: an id must fit 16 bits, and a progress must
// lie within -128 to 127 to arrive unchanged. For a goal the progress is its level.
std::shared_ptr<Socket::welfareCmd::WelfareInfo> infoOf(int32_t id, int32_t progress, int32_t state) {
    auto info = std::make_shared<Socket::welfareCmd::WelfareInfo>();
    info->a_id = Socket::Int16(static_cast<int16_t>(id));
    info->b_process = Socket::Int8(static_cast<int8_t>(progress));
    info->c_state = Socket::Int8(static_cast<int8_t>(state));
    return info;
}

}  // namespace

// Fills the maps from three served tables and then from the answer files. A table that is not read
// leaves its map empty, and the others are still loaded. Where a table repeats a key, the first
// row stays.
WelfareRewardTables WelfareRewardTables::load(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    WelfareRewardTables tables;
    pugi::xml_document goals;
    if (readServedTable((fs::path(dataFolder) / GOAL_TABLE).string(), goals))
        for (const auto& row : goals.document_element().children("item")) {
            const int32_t id = row.attribute("id").as_int();
            // Ids below FIRST_GOAL are passed over here, so goals() does not list them and
            // claimGoal refuses them.
            if (id < FIRST_GOAL || tables.goals.count(id)) continue;
            Goal goal;
            goal.level = row.attribute("process").as_int();
            // One award a row, the first column that applies, as the client reads it.
            if (int32_t item = row.attribute("item_id").as_int(); item > 0)
                goal.goods.items.emplace_back(item, row.attribute("item_num").as_int());
            else if (row.attribute("role_id").as_int() > 0)
                ;  // heroes are not given here
            else if (int32_t diamonds = row.attribute("diamond").as_int(); diamonds > 0)
                goal.goods.items.emplace_back(DIAMOND_ITEM, diamonds);
            else if (int32_t wood = row.attribute("wood").as_int(); wood > 0)
                goal.goods.wood = wood;
            else if (int32_t gold = row.attribute("gold").as_int(); gold > 0)
                goal.goods.items.emplace_back(GOLD_ITEM, gold);
            // The goal is entered even when no column gave goods, as with a hero row, so it is
            // still listed with its level and a claim of it returns empty goods.
            tables.goals.emplace(id, goal);
        }
    pugi::xml_document rewards;
    if (readServedTable((fs::path(dataFolder) / REWARD_TABLE).string(), rewards))
        for (const auto& row : rewards.document_element().children()) {
            // A reward id can have several steps, so a row is known by id and progress together;
            // claimReward looks for the step at progress + 1 with the same kind of key.
            const std::pair key{row.attribute("id").as_int(), row.attribute("progress").as_int()};
            if (tables.rewards.count(key)) continue;
            Goods goods;
            // An absent attribute reads as 0 and so adds nothing. Unlike a goal's row, all the
            // columns of a reward's row add up: gold and diamonds together give two entries.
            auto add = [&](int32_t item, int32_t count) {
                if (item > 0 && count > 0) goods.items.emplace_back(item, count);
            };
            add(GOLD_ITEM, row.attribute("gold").as_int());
            add(CRYSTAL_ITEM, row.attribute("crystal").as_int());
            add(DIAMOND_ITEM, row.attribute("diamond").as_int());
            add(row.attribute("goodsId").as_int(), row.attribute("goodsNum").as_int());
            tables.rewards.emplace(key, std::move(goods));
            // Being in this map is what makes a step a timed one, so a row without positive
            // minutes must stay out of it.
            if (int32_t minutes = row.attribute("minutes").as_int(); minutes > 0) tables.minutes.emplace(key, minutes);
        }
    pugi::xml_document meals;
    if (readServedTable((fs::path(dataFolder) / MEAL_TABLE).string(), meals))
        for (const auto& row : meals.document_element().children("item"))
            tables.meals.emplace(row.attribute("lv").as_int(), row.attribute("value").as_int());
    // The codes the answer files list (each file may add its own).
    const fs::path answers = fs::path(dataFolder) / GameData::FOLDER / GameData::ANSWERS_FOLDER;
    // The error code keeps a missing folder from throwing; the tables read so far are returned
    // without codes. A file whose size cannot be read gets the largest size there is, and is
    // skipped as too big.
    std::error_code ec;
    if (!fs::is_directory(answers, ec)) return tables;
    for (const auto& entry : fs::directory_iterator(answers, ec)) {
        if (entry.path().extension() != ".json" || fs::file_size(entry.path(), ec) > GameData::MAX_FILE_BYTES) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        runtime::Value list;
        try {
            list = runtime::JSON::parse(text.str()).get(CODES);
        } catch (const std::exception&) {
            continue;  // the answers' own reader names a file that is no JSON
        }
        for (size_t i = 0; i < list.length(); ++i) {
            const runtime::Value row = list.at(i);
            const std::string code = row.get("code").toString();
            const int32_t kind = row.get("kind").toInt();
            // This check stands outside the try above, so one bad row ends the whole load with an
            // error that names the file and the row, while a file that cannot be parsed is just
            // passed over.
            if (code.empty() || code.size() > MAX_CODE_BYTES || (kind != 1 && kind != 2))
                throw std::runtime_error(entry.path().string() + ": " + CODES + "[" + std::to_string(i) +
                                         "] needs a code of 1 to 64 bytes and a kind of 1 or 2");
            Code award{kind, {}};
            const runtime::Value items = row.get("items");
            for (size_t n = 0; n < items.length(); ++n)
                award.items.emplace_back(items.at(n).get("item").toInt(), items.at(n).get("count").toInt());
            // The assignment lets a row read later replace an earlier one with the same code,
            // unlike the tables above, where the first row stays.
            tables.codes[code] = std::move(award);
        }
    }
    return tables;
}

// Either pointer may be null, and its part then starts empty. Of the goals just the taken ids are
// kept, because the other two states follow from the role's level each time goals() is called.
WelfareRewards::WelfareRewards(const Socket::welfareCmd::SCMD4004* goals, const Socket::welfareCmd::SCMD4000* rewards) {
    if (goals)
        for (const auto& goal : goals->a)
            if (goal && valueOf(goal->c_state) == TAKEN) mGoalsTaken.insert(valueOf(goal->a_id));
    if (!rewards) return;
    // Both lists go into one vector, so a claim has one place to search; the flag remembers the
    // source list, and rewards() splits them again by it. The cap counts both together, with the
    // normal list first.
    for (const auto* list : {&rewards->a_normal, &rewards->b_charge})
        for (const auto& reward : *list)
            if (reward && mRewards.size() < MAX_REWARDS)
                mRewards.push_back({valueOf(reward->a_id), valueOf(reward->b_process), valueOf(reward->c_state),
                                    list == &rewards->a_normal});
}

std::shared_ptr<Socket::welfareCmd::SCMD4004> WelfareRewards::goals(int32_t level,
                                                                    const WelfareRewardTables& tables) const {
    auto answer = std::make_shared<Socket::welfareCmd::SCMD4004>();
    answer->a.clear();
    for (const auto& [id, goal] : tables.goals) {
        // The taken mark is tested before the level, so a claimed goal stays taken whatever the
        // level. For a goal of level 30, a role at 29 is waiting and one at 30 may take it.
        const int32_t state = mGoalsTaken.count(id) ? TAKEN : level >= goal.level ? TO_TAKE : WAITING;
        answer->a.push_back(infoOf(id, goal.level, state));
    }
    return answer;
}

// Works out the state to show without storing it. A stored state other than waiting stands as it
// is. A waiting step with minutes opens by the online time: 10 minutes are reached at 600 seconds.
// A waiting step without minutes stays waiting.
int32_t WelfareRewards::stateOf(const Reward& reward, const WelfareRewardTables& tables, int64_t online) const {
    if (reward.state != WAITING) return reward.state;
    auto minutes = tables.minutes.find({reward.id, reward.progress});
    return minutes != tables.minutes.end() && online >= int64_t(minutes->second) * 60 ? TO_TAKE : WAITING;
}

std::shared_ptr<Socket::welfareCmd::SCMD4000> WelfareRewards::rewards(const WelfareRewardTables& tables,
                                                                      int64_t online) const {
    auto answer = std::make_shared<Socket::welfareCmd::SCMD4000>();
    answer->a_normal.clear();
    answer->b_charge.clear();
    for (const auto& reward : mRewards)
        (reward.fixed ? answer->a_normal : answer->b_charge)
            .push_back(infoOf(reward.id, reward.progress, stateOf(reward, tables, online)));
    return answer;
}

// The level is checked before the insert, because the insert is test and mark in one: done first,
// it would mark a goal as taken on a claim that came too early. An unknown id gets the same
// refusal as a level that is too low.
WelfareRewards::Claim WelfareRewards::claimGoal(int32_t id, int32_t level, const WelfareRewardTables& tables) {
    Claim claim;
    auto goal = tables.goals.find(id);
    if (goal == tables.goals.end() || level < goal->second.level) {
        claim.refused = TEXT_NOT_YET;
    } else if (!mGoalsTaken.insert(id).second) {
        claim.refused = TEXT_TAKEN;
    } else {
        claim.goods = goal->second.goods;
    }
    return claim;
}

// Decides on the first kept reward with this id. The state is worked out by the same stateOf that
// fills the list, so what is shown as ready can be claimed at the same online time.
WelfareRewards::Claim WelfareRewards::claimReward(int32_t id, const WelfareRewardTables& tables, int64_t online) {
    Claim claim;
    for (auto& reward : mRewards) {
        if (reward.id != id) continue;
        const int32_t state = stateOf(reward, tables, online);
        if (state != TO_TAKE) {
            // A waiting step that has minutes gets the text about online time; other states that
            // are not ready get the general one.
            claim.refused = state == TAKEN                                       ? TEXT_TAKEN
                            : tables.minutes.count({reward.id, reward.progress}) ? TEXT_ONLINE_NOT_YET
                                                                                 : TEXT_NOT_YET;
            return claim;
        }
        // The goods must be looked up before the step moves on, since progress is part of the key.
        // A step without a row in the table is still claimed, with empty goods.
        if (auto goods = tables.rewards.find({reward.id, reward.progress}); goods != tables.rewards.end())
            claim.goods = goods->second;
        // A timed step moves on to the next one, which waits for its own minutes.
        if (tables.minutes.count({reward.id, reward.progress}) && tables.rewards.count({reward.id, reward.progress + 1})) {
            // With timed steps 1 and 2 in the table, a claim of step 1 leaves the same entry at
            // progress 2, waiting; the claim of step 2 finds no step 3 and ends as taken.
            ++reward.progress;
            reward.state = WAITING;
        } else {
            reward.state = TAKEN;
        }
        // Built after the change, so it shows the next step and not the one just paid. With steps
        // of 5 and 10 minutes and 700 seconds online, paying the first shows the second as ready
        // at once, because 600 seconds have already passed.
        claim.reward = infoOf(reward.id, reward.progress, stateOf(reward, tables, online));
        return claim;
    }
    claim.refused = TEXT_NOT_YET;
    return claim;
}

// Marks the code as used and returns its awards in one call. A known code asked for under the
// other kind is refused with the same text as an unknown one, and is not used up.
WelfareRewards::Redeemed WelfareRewards::redeem(int32_t kind, const std::string& code,
                                                const WelfareRewardTables& tables) {
    Redeemed redeemed;
    auto award = tables.codes.find(code);
    if (award == tables.codes.end() || award->second.kind != kind) {
        redeemed.refused = TEXT_NO_CODE;
    } else if (mCodesUsed.count(code) || mCodesUsed.size() >= MAX_CODES_KEPT) {
        // A role that has used MAX_CODES_KEPT codes gets this text for a new one too. The limit
        // keeps the set within the count that load accepts.
        redeemed.refused = TEXT_CODE_USED;
    } else {
        mCodesUsed.insert(code);
        redeemed.awards = std::make_shared<Socket::welfareCmd::SCMD4011>();
        redeemed.awards->a_type = Socket::Int8(static_cast<int8_t>(kind));
        redeemed.awards->b_awards.clear();
        for (const auto& [item, count] : award->second.items) {
            auto entry = std::make_shared<Socket::welfareCmd::SCMD4011Info>();
            entry->a_cfg = Socket::Int16(static_cast<int16_t>(item));
            entry->b_num = count;
            redeemed.awards->b_awards.push_back(entry);
        }
    }
    return redeemed;
}

int64_t WelfareRewards::mealAt(int64_t local) {
    // Rounds the day down for times before 1970 as well: local -1 gives day -1 and hour 23, where
    // plain division would give day 0 and a negative second of the day.
    const int64_t day = local >= 0 ? local / DAY_SECONDS : (local - DAY_SECONDS + 1) / DAY_SECONDS;
    const int64_t hour = (local - day * DAY_SECONDS) / 3600;
    // Two meals a day give each its own number: on day 100, 13:00 gives 200 and 18:00 gives 201.
    // At 14:00 the first meal is over, as the end hour is left out.
    for (size_t n = 0; n < MEAL_HOURS.size(); ++n)
        if (hour >= MEAL_HOURS[n].first && hour < MEAL_HOURS[n].second)
            return day * int64_t(MEAL_HOURS.size()) + int64_t(n);
    return -1;
}

std::shared_ptr<Socket::welfareCmd::SCMD4012> WelfareRewards::meal(int64_t local) const {
    const int64_t now = mealAt(local);
    auto state = std::make_shared<Socket::welfareCmd::SCMD4012>();
    state->a_is_time = Socket::Int8(now >= 0 ? 1 : 0);
    // The test for a meal being open is needed because mMealTaken starts at -1, the same value
    // mealAt gives between meals; without it a new role would be shown as having eaten.
    state->b_is_take = Socket::Int8(now >= 0 && mMealTaken == now ? 1 : 0);
    return state;
}

// Returns the stamina and marks the meal, or returns 0 with the reason in refused and leaves the
// mark alone. Adding the stamina to the role is up to the caller.
int32_t WelfareRewards::takeMeal(int64_t local, int32_t vipLevel, const WelfareRewardTables& tables,
                                 std::string& refused) {
    const int64_t now = mealAt(local);
    if (now < 0) {
        refused = TEXT_MEAL_CLOSED;
        return 0;
    }
    if (mMealTaken == now) {
        refused = TEXT_MEAL_TAKEN;
        return 0;
    }
    auto meal = tables.meals.find(vipLevel);
    // A VIP level without a row of its own falls back to the row of level 0.
    if (meal == tables.meals.end()) meal = tables.meals.find(0);
    if (meal == tables.meals.end() || meal->second <= 0) {
        refused = TEXT_NOT_YET;
        return 0;
    }
    // Set after the last refusal, so a role that got nothing can ask again. One number is enough,
    // since later meals have higher ones.
    mMealTaken = now;
    return meal->second;
}

void WelfareRewards::scheduleMeals(int64_t now, int64_t local, Socket::welfareCmd::SCMD4211& schedule) {
    auto& list = schedule.a_infoList;
    // Takes out the earlier meal entries, so a second call does not double them, and null entries
    // with them, which the test must catch before reading the id. Other activities stay in the
    // list.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const auto& node) { return !node || valueOf(node->a_id) == MEAL_ACTIVITY; }),
               list.end());
    // The day's start in UTC; a change of the zone's offset within the day is not followed.
    const int64_t dayStart = local - (local % DAY_SECONDS + DAY_SECONDS) % DAY_SECONDS - (local - now);
    // With local time 8 hours ahead and now at 03:00 UTC, it is 11:00 locally, so the day started
    // 11 hours before now and the first meal begins at 04:00 UTC.
    for (const auto& [from, to] : MEAL_HOURS) {
        auto node = std::make_shared<Socket::welfareCmd::SCMD4211Node>();
        node->a_id = Socket::Int16(static_cast<int16_t>(MEAL_ACTIVITY));
        node->b_beginTime = Socket::Int32(static_cast<int32_t>(dayStart + from * 3600));
        node->c_endTime = Socket::Int32(static_cast<int32_t>(dayStart + to * 3600));
        list.push_back(node);
    }
}

// The order of these writes is the format: load reads the values back by position, so a change
// here needs the same change there. Each list is preceded by its count.
void WelfareRewards::save(StateWriter& out) const {
    out.number(int64_t(mCodesUsed.size()));
    for (const auto& code : mCodesUsed) out.text(code);
    out.number(mMealTaken);
    out.numbers(mGoalsTaken);
    out.number(int64_t(mRewards.size()));
    for (const auto& reward : mRewards) {
        out.number(reward.id);
        out.number(reward.progress);
        out.number(reward.state);
        out.number(reward.fixed ? 1 : 0);
    }
}

void WelfareRewards::load(StateReader& in) {
    const int64_t codes = in.number();
    // Each count is checked before its list is cleared and read, so a damaged number ends in an
    // error and not in a very long loop.
    if (codes < 0 || size_t(codes) > MAX_CODES_KEPT) throw std::runtime_error("more used codes than are kept");
    mCodesUsed.clear();
    for (int64_t n = 0; n < codes; ++n) mCodesUsed.insert(in.text());
    mMealTaken = in.number();
    mGoalsTaken = in.numbers();
    const int64_t count = in.number();
    if (count < 0 || size_t(count) > MAX_REWARDS) throw std::runtime_error("more welfare rewards than are kept");
    mRewards.clear();
    for (int64_t n = 0; n < count; ++n) {
        Reward reward;
        reward.id = in.int32();
        reward.progress = in.int32();
        reward.state = in.int32();
        reward.fixed = in.number() != 0;
        mRewards.push_back(reward);
    }
}

}  // namespace server::game

/*
 * Keeps one role's village: its buildings, its mines with their crews, and the running tool
 * effects. Nothing ticks here; the caller passes the present time, and the settle methods turn a
 * finish time that has passed into a result when a building or mine is next asked for or acted on.
 * Actions check everything before they spend, change the caller's Wallet in place, describe the
 * outcome in `note` and return the frames to send. A refusal is a frame as well, and leaves the
 * Wallet as it was.
 */
#include "server/game/Village.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <pugixml.hpp>

#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5002.h"
#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/CCMD5026.h"
#include "net/Socket/villageCmd/CCMD5029.h"
#include "net/Socket/villageCmd/CCMD5029Info.h"
#include "net/Socket/villageCmd/CCMD5031.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "net/Socket/villageCmd/SCMD5027.h"
#include "net/Socket/villageCmd/SCMD5030.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::villageCmd;
using Frames = std::vector<std::vector<uint8_t>>;

namespace {

std::vector<uint8_t> refusal(const std::string& text, int32_t code = Village::REFUSED) {
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(code);
    error->b_Content = text;
    return frameOf(error);
}

// speedCost walks these rows upwards and takes the first that is long enough, so they must be
// sorted by minutes. The stable sort lets the earlier row of the file win among equal ones.
// Without the file the list is empty.
std::vector<Village::Price> pricesOf(const std::filesystem::path& file) {
    std::vector<Village::Price> prices;
    pugi::xml_document doc;
    if (!readServedTable(file.string(), doc)) return prices;
    for (const auto& row : doc.document_element().children("item"))
        prices.push_back(
            {row.attribute("id").as_int(), row.attribute("cost").as_int(), row.attribute("rate").as_int()});
    std::stable_sort(prices.begin(), prices.end(), [](const auto& a, const auto& b) { return a.minutes < b.minutes; });
    return prices;
}

// Halves go up, as the client rounds.
int64_t roundUp(double x) { return static_cast<int64_t>(std::floor(x + 0.5)); }

// Times go out as signed 32-bit seconds; a sum past that range stops at the maximum instead of
// turning negative, which settle would read as no work at all.
int32_t clampedTime(int64_t t) {
    return static_cast<int32_t>(std::clamp<int64_t>(t, 0, std::numeric_limits<int32_t>::max()));
}

std::vector<uint8_t> buildingsFrame(const std::vector<std::shared_ptr<msg::SCMD5020Info>>& list) {
    auto reply = std::make_shared<msg::SCMD5020>();
    reply->a_list.clear();
    for (const auto& b : list) reply->a_list.push_back(std::make_shared<msg::SCMD5020Info>(*b));
    return frameOf(reply);
}

// The shared refusal of addMiner and subMiner.
Frames unknownMine(int32_t dun, std::string& note) {
    note = "village crew change on unknown mine " + std::to_string(dun) + " refused";
    return {refusal("没有这座矿场。")};
}

}  // namespace

// A table that cannot be read leaves its part empty. Negative wood amounts become 0, so a price
// cannot add wood, and the build time is held to MAX_TOOL_MINUTES so that finish times stay
// bounded. The tools that useTool looks up are not read here.
Village::Tables Village::Tables::load(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    Tables tables;
    const fs::path root(dataFolder);
    pugi::xml_document doc;
    if (readServedTable((root / BUILDINGS).string(), doc))
        for (const auto& row : doc.document_element().children("item")) {
            Building b;
            b.type = row.attribute("type").as_int();
            b.level = row.attribute("level").as_int();
            b.next = row.attribute("next_id").as_int();
            b.needWood = std::max(0, row.attribute("need_wood").as_int());
            b.getWood = std::max(0, row.attribute("get_wood").as_int());
            b.buildSeconds = std::clamp(row.attribute("build_time").as_int(), 0, MAX_TOOL_MINUTES * 60);
            b.maxNum = row.attribute("max_num").as_int();
            b.pros = row.attribute("pros").as_int();
            b.prosNeed = row.attribute("pros_need").as_int();
            b.mainLvNeed = row.attribute("main_lv_need").as_int();
            tables.buildings[row.attribute("id").as_int()] = b;
        }
    tables.buildPrices = pricesOf(root / BUILD_PRICES);
    tables.minePrices = pricesOf(root / MINE_PRICES);
    pugi::xml_document mines;
    if (readServedTable((root / MINES).string(), mines))
        for (const auto& row : mines.document_element().children("item")) {
            const int32_t id = row.attribute("id").as_int();
            tables.mineWood[id] = std::max(0, row.attribute("wood").as_int());
            // The list's first id, as "[1001,1002]" writes it.
            std::string items = row.attribute("items").as_string();
            // "[1001,1002]" becomes "1001,1002", is cut at the comma and gives 1001. An empty list
            // gives 0, which takeAward treats as no item.
            items.erase(std::remove_if(items.begin(), items.end(), [](char c) { return c == '[' || c == ']'; }),
                        items.end());
            tables.mineItem[id] = std::atoi(items.substr(0, items.find(',')).c_str());
        }
    return tables;
}

// The first row reaching the minutes left sets the price: its cost, plus its rate for each minute
// past the row before. With rows of 10 minutes (cost 5, rate 1) and 60 minutes (cost 20, rate 2),
// 1800 seconds are 30 minutes and cost 20 + (30 - 10) * 2 = 60. A time beyond the last row, or an
// empty table, gives 0.
int32_t Village::Tables::speedCost(const std::vector<Price>& prices, int64_t secondsLeft) {
    const int64_t minutes = roundUp(static_cast<double>(secondsLeft) / 60.0);
    int64_t before = 0;
    for (const auto& row : prices) {
        if (row.minutes >= minutes)
            return static_cast<int32_t>(std::clamp<int64_t>(row.cost + (minutes - before) * row.rate, 0, INT32_MAX));
        before = row.minutes;
    }
    return 0;
}

// The list is indexed by VIP level and holds the squads added to BASE_SQUADS. The next level
// reported is the first higher one that really raises the limit: with extras 0, 0, 1 a role at
// level 0 is told of level 2. A level outside the list gets the base limit and no next level is
// searched for.
Village::Squads Village::squadsAt(const std::vector<int32_t>& extraByVip, int32_t vipLevel) {
    auto at = [&](size_t level) { return BASE_SQUADS + std::max(0, extraByVip[level]); };
    Squads squads{.limit = BASE_SQUADS};
    if (vipLevel < 0 || size_t(vipLevel) >= extraByVip.size()) return squads;
    squads.limit = at(size_t(vipLevel));
    for (size_t level = size_t(vipLevel) + 1; level < extraByVip.size(); ++level)
        if (at(level) > squads.limit) {
            squads.nextVip = static_cast<int32_t>(level);
            squads.nextLimit = at(level);
            break;
        }
    return squads;
}

std::vector<uint8_t> Village::limitFrame(const Squads& squads) {
    auto reply = std::make_shared<msg::SCMD5027>();
    // The fields are 16 bits wide, so larger values are held at 32767 instead of wrapping.
    auto small = [](int32_t v) { return Socket::Int16(static_cast<int16_t>(std::clamp(v, 0, 32767))); };
    reply->a_limit = small(squads.limit);
    reply->b_next_lv = small(squads.nextVip);
    reply->c_next_limit = small(squads.nextLimit);
    return frameOf(reply);
}

// The replies are copied, so later changes here do not reach the caller's messages, and a null
// reply leaves its part empty. Null entries are dropped, because the other methods follow the
// map's pointers without checking them. mEffects gets an empty message when none is given, for the
// same reason.
Village::Village(const msg::SCMD5020* buildings, const msg::SCMD5000* mines, const msg::SCMD5030* effects,
                 const Tables& tables, Rules rules)
    : mEffects(effects ? std::make_shared<msg::SCMD5030>(*effects) : std::make_shared<msg::SCMD5030>()),
      mTables(tables),
      mRules(rules) {
    if (buildings)
        for (const auto& b : buildings->a_list)
            if (b) mBuildings[b->a_id] = std::make_shared<msg::SCMD5020Info>(*b);
    if (mines)
        for (const auto& m : mines->a_dun_list)
            if (m) mMines[valueOf(m->a_id)] = std::make_shared<msg::SCMD5000Info>(*m);
}

// Null when the building's configuration is not in the table; callers must test for it.
const Village::Building* Village::rowOf(const msg::SCMD5020Info& building) const {
    auto it = mTables.buildings.find(valueOf(building.b_cfg));
    return it == mTables.buildings.end() ? nullptr : &it->second;
}

// A need of 150 at a rate of 25 gives 112.5 and so costs 112.
int64_t Village::woodNeed(const Building& row) const {
    // As the client shows it: lowered by the rate, truncated.
    return static_cast<int64_t>(row.needWood * (1.0 - mRules.woodRate / 100.0));
}

// The level of the first standing building of type 1, in id order, or 0 without one, which then
// fails any requirement above 0. A town hall being upgraded still counts at its old level, as
// settle changes b_cfg only at the end of the work.
int32_t Village::mainLevel() const {
    for (const auto& [id, b] : mBuildings)
        if (valueOf(b->d_state) >= 1)
            if (const auto* row = rowOf(*b); row && row->type == 1) return row->level;
    return 0;
}

// Buildings still under their first construction, state 0, add nothing; one being upgraded keeps
// adding its present level's amount.
int32_t Village::prosperity() const {
    int32_t sum = 0;
    for (const auto& [id, b] : mBuildings)
        if (valueOf(b->d_state) >= 1)
            if (const auto* row = rowOf(*b)) sum += row->pros;
    return sum;
}

// Compares times instead of relying on settle, so a work that has ended frees its squad even
// before its building is settled.
int32_t Village::runningWorks(uint32_t now) const {
    return static_cast<int32_t>(std::count_if(mBuildings.begin(), mBuildings.end(), [&](const auto& entry) {
        return entry.second->g_finish_time > 0 && static_cast<uint32_t>(entry.second->g_finish_time) > now;
    }));
}

// Ends a work whose time has come, the finish second included. A building in state 0 becomes a
// standing one, and any other moves to the next configuration of its row. Clearing the finish time
// is what makes a repeated call harmless; otherwise each call would raise another level.
bool Village::settle(msg::SCMD5020Info& building, uint32_t now) const {
    if (building.g_finish_time <= 0 || static_cast<uint32_t>(building.g_finish_time) > now) return false;
    if (valueOf(building.d_state) == 0) {
        building.d_state = Socket::Int8(1);
    } else if (const auto* row = rowOf(building); row && row->next > 0) {
        building.b_cfg = Socket::Int16(row->next);
    }
    building.g_finish_time = 0;
    return true;
}

Frames Village::buildings(uint32_t now) {
    std::vector<std::shared_ptr<msg::SCMD5020Info>> all;
    for (const auto& [id, b] : mBuildings) {
        settle(*b, now);
        all.push_back(b);
    }
    return {buildingsFrame(all)};
}

// A null mine asks for all of them.
std::vector<uint8_t> Village::mineFrame(const std::shared_ptr<msg::SCMD5000Info>& mine) const {
    auto reply = std::make_shared<msg::SCMD5000>();
    reply->a_dun_list.clear();
    if (mine) {
        reply->a_dun_list.push_back(std::make_shared<msg::SCMD5000Info>(*mine));
    } else {
        for (const auto& [id, m] : mMines) reply->a_dun_list.push_back(std::make_shared<msg::SCMD5000Info>(*m));
    }
    return frameOf(reply);
}

// An ended expedition gives one award, however long ago it ended. The test for 0 leaves an award
// that already waits as it is, and an end time of 0 marks a mine with nothing running.
void Village::settle(msg::SCMD5000Info& mine, uint32_t now) const {
    if (mine.f_award_num == 0 && mine.c_end_time > 0 && static_cast<uint32_t>(mine.c_end_time) <= now)
        mine.f_award_num = 1;
}

Frames Village::mines(uint32_t now) {
    for (auto& [id, m] : mMines) settle(*m, now);
    return {mineFrame(nullptr)};
}

// Mine 0 stands for all mines; any other id must be known.
Frames Village::mines(int32_t dun, uint32_t now, std::string& note) {
    if (dun == 0) {
        note = "village mines asked";
        return mines(now);
    }
    auto it = mMines.find(dun);
    if (it == mMines.end()) {
        note = "village ask for unknown mine " + std::to_string(dun) + " refused";
        return {refusal("没有这座矿场。")};
    }
    settle(*it->second, now);
    note = "village mine " + std::to_string(dun) + " asked, award " + std::to_string(it->second->f_award_num);
    return {mineFrame(it->second)};
}

Frames Village::toolEffects() const { return {frameOf(std::make_shared<msg::SCMD5030>(*mEffects))}; }

// Uses a held tool first and buys one only when the request allows it and the tool can be bought.
// A held tool is not counted down here: wallet.used names it for the caller to take. The refusal
// for a weaker bonus comes before either, so it costs nothing, while a bonus of equal rate may
// replace the running one.
Frames Village::useTool(const msg::CCMD5031& request, uint32_t now, Wallet& wallet, std::string& note) {
    auto it = mTables.tools.find(request.a_id);
    if (it == mTables.tools.end()) {
        note = "village tool " + std::to_string(request.a_id) + " refused: not in the tool table";
        return {refusal("没有这种工具。")};
    }
    const Tool& tool = it->second;
    const bool bonusRuns = mEffects->a_add_time > 0 && static_cast<uint32_t>(mEffects->a_add_time) > now;
    if (tool.type == BONUS_TOOL && bonusRuns && tool.rate < valueOf(mEffects->b_add_rate)) {
        note = "village tool " + std::to_string(request.a_id) + " refused: its " + std::to_string(tool.rate) +
               "% is below the running " + std::to_string(valueOf(mEffects->b_add_rate)) + "%";
        return {refusal("更强的木材增产正在生效。")};
    }
    const bool autoBuy = request.b_auto.has_value() && request.b_auto->value == 1;
    std::string paid = "one held used";
    if (auto held = wallet.tools.find(request.a_id); held != wallet.tools.end() && held->second > 0) {
        wallet.used = request.a_id;
    } else if (autoBuy && tool.canBuy == 1) {
        if (wallet.diamonds < tool.price) {
            note = "village tool " + std::to_string(request.a_id) + " refused: " + std::to_string(tool.price) +
                   " diamonds asked, " + std::to_string(wallet.diamonds) + " held";
            return {refusal("钻石不足。", NO_DIAMONDS)};
        }
        wallet.diamonds -= std::max(0, tool.price);
        paid = "bought for " + std::to_string(tool.price) + " diamonds";
    } else {
        note = "village tool " + std::to_string(request.a_id) + " refused: none held";
        return {refusal("工具数量不足。")};
    }
    // The new end counts from now and replaces the old one: a 30 minute tool used with 10 minutes
    // left leaves 30, not 40. The clamp keeps the sum small for any table value.
    const int32_t end = static_cast<int32_t>(now) + std::clamp(tool.minutes, 0, MAX_TOOL_MINUTES) * 60;
    if (tool.type == BONUS_TOOL) {
        mEffects->a_add_time = end;
        mEffects->b_add_rate = Socket::Int16(tool.rate);
    } else {
        mEffects->c_auto_time = end;
    }
    note = "village tool " + std::to_string(request.a_id) + " used: " + paid;
    return toolEffects();
}

// The position, the kind, its limit, a free squad, the town hall's level and the wood are checked
// in that order, and the first failure gives the refusal. The new building is made only after all
// have passed.
Frames Village::startBuild(const msg::CCMD5022& request, uint32_t now, Wallet& wallet, std::string& note) {
    const int32_t pos = valueOf(request.a_pos);
    const int32_t cfg = valueOf(request.b_id);
    const bool taken = std::any_of(mBuildings.begin(), mBuildings.end(),
                                   [&](const auto& entry) { return valueOf(entry.second->c_pos) == pos; });
    // The new id is the highest plus one, which would overflow at the largest int32_t.
    const bool idsLeft = mBuildings.empty() || mBuildings.rbegin()->first < std::numeric_limits<int32_t>::max();
    auto refuse = [&](const std::string& why, const std::string& text) {
        note = "village construction of " + std::to_string(cfg) + " on position " + std::to_string(pos) +
               " refused: " + why;
        return Frames{refusal(text)};
    };
    if (pos < 1 || pos > GRID_SIZE || taken || !idsLeft) return refuse("the position", "这个位置不能建造。");
    auto found = mTables.buildings.find(cfg);
    if (found == mTables.buildings.end() || found->second.level != 1) return refuse("no first level", "没有这种建筑。");
    const Building& row = found->second;
    // Unfinished buildings count towards the kind's limit too, so it cannot be passed by starting
    // several at once.
    const auto sameKind = std::count_if(mBuildings.begin(), mBuildings.end(), [&](const auto& entry) {
        const auto* other = rowOf(*entry.second);
        return other && other->type == row.type;
    });
    if (sameKind >= row.maxNum) return refuse("the kind's limit", "该类建筑数量已达上限");
    if (runningWorks(now) >= mRules.squads) return refuse("no squad free", "没有空闲的建筑小队");
    if (mainLevel() < row.mainLvNeed) return refuse("the town hall's level", "市政厅等级不足");
    const int64_t wood = woodNeed(row);
    if (wallet.wood < wood)
        return refuse(std::to_string(wood) + " wood asked, " + std::to_string(wallet.wood) + " held", NO_WOOD);
    wallet.wood -= wood;
    // Ids follow the highest still present, so they may have gaps, and the id of a demolished last
    // building is given out again: after 1, 2 and 5 comes 6, but with 5 gone it is 3.
    const int32_t id = mBuildings.empty() ? 1 : mBuildings.rbegin()->first + 1;
    auto built = std::make_shared<msg::SCMD5020Info>();
    built->a_id = id;
    built->b_cfg = request.b_id;
    built->c_pos = Socket::Int8(pos);
    built->d_state = Socket::Int8(0);
    built->e_new = Socket::Int8(1);
    built->f_start_time = static_cast<int32_t>(now);
    built->g_finish_time = clampedTime(int64_t(now) + row.buildSeconds);
    // A work without length stands at once.
    if (row.buildSeconds == 0) settle(*built, now);
    mBuildings[id] = built;
    note = "village building " + std::to_string(id) + " of configuration " + std::to_string(cfg) +
           " started on position " + std::to_string(pos) + " for " + std::to_string(wood) + " wood";
    return {buildingsFrame({built})};
}

// Moving onto an occupied position swaps the two buildings, and the frame then carries both. A
// building moved to where it stands stays there and is sent back alone.
Frames Village::move(const msg::CCMD5026& request, std::string& note) {
    auto it = mBuildings.find(request.a_id);
    const int32_t pos = valueOf(request.b_pos);
    if (it == mBuildings.end() || pos < 1 || pos > GRID_SIZE) {
        note = "village move of building " + std::to_string(request.a_id) + " to " + std::to_string(pos) + " refused";
        return {refusal("建筑不能移到那里。")};
    }
    auto moved = it->second;
    std::vector<std::shared_ptr<msg::SCMD5020Info>> changed{moved};
    for (const auto& [id, other] : mBuildings)
        if (other != moved && valueOf(other->c_pos) == pos) {
            // Must run before the moved building takes its new position, as its old one is handed
            // over here.
            other->c_pos = moved->c_pos;
            changed.push_back(other);
            break;
        }
    moved->c_pos = Socket::Int8(pos);
    note = "village building " + std::to_string(request.a_id) + " moved to " + std::to_string(pos);
    return {buildingsFrame(changed)};
}

// Drops crew members the role does not own and any hero listed twice. `out` spans all mines, so a
// hero found in two stays in the one with the lower id. The insert comes last in the condition so
// that only owned heroes are recorded as placed.
void Village::keepCrews(const std::set<int32_t>& owned) {
    std::set<int32_t> out;
    for (auto& [id, m] : mMines)
        std::erase_if(m->e_roles, [&](const auto& r) { return !r || !owned.count(valueOf(r->a_id)) || !out.insert(valueOf(r->a_id)).second; });
}

Frames Village::addMiner(const msg::CCMD5001& request, const std::set<int32_t>& owned, std::string& note) {
    auto it = mMines.find(valueOf(request.a_dun));
    if (it == mMines.end()) return unknownMine(valueOf(request.a_dun), note);
    const int32_t hero = valueOf(request.b_id);
    size_t out = 0;
    bool away = false;
    // One pass over all crews counts the heroes out and finds whether this one is among them,
    // since a hero may serve in one mine at a time.
    for (const auto& [id, m] : mMines)
        for (const auto& r : m->e_roles)
            if (r) ++out, away = away || valueOf(r->a_id) == hero;
    auto refuse = [&](const std::string& why, const std::string& text) {
        note = "village crew change of mine " + std::to_string(it->first) + " with hero " + std::to_string(hero) +
               " refused: " + why;
        return Frames{refusal(text)};
    };
    if (!owned.count(hero)) return refuse("not the role's hero", "没有这位英灵。");
    if (away) return refuse("out already", "这位英灵已在探险中。");
    // CREW_SIZE limits a single mine, the rule below the heroes out over all mines together; a
    // negative rule counts as 0 and lets none out.
    if (it->second->e_roles.size() >= CREW_SIZE) return refuse("the crew is full", "这座矿场的探险队已满。");
    if (out >= size_t(std::max(0, mRules.miners))) return refuse("the most heroes out", "探险的英灵已达上限。");
    auto role = std::make_shared<msg::SCMD5000Role>();
    role->a_id = request.b_id;
    it->second->e_roles.push_back(role);
    note = "village mine " + std::to_string(it->first) + " crew +" + std::to_string(valueOf(request.b_id));
    return {mineFrame(it->second)};
}

// Removing a hero who is not in the crew is no error: the mine is sent back with the crew it has.
// Null entries go along with the hero.
Frames Village::subMiner(const msg::CCMD5002& request, std::string& note) {
    auto it = mMines.find(valueOf(request.a_dun));
    if (it == mMines.end()) return unknownMine(valueOf(request.a_dun), note);
    auto& roles = it->second->e_roles;
    const int32_t hero = valueOf(request.b_id);
    roles.erase(std::remove_if(roles.begin(), roles.end(), [&](const auto& r) { return !r || valueOf(r->a_id) == hero; }),
                roles.end());
    note = "village mine " + std::to_string(it->first) + " crew -" + std::to_string(hero);
    return {mineFrame(it->second)};
}

// Starts the work towards the next level. The building keeps its present configuration, and with
// it its prosperity, until settle sees the finish time pass.
Frames Village::upgrade(int32_t id, uint32_t now, Wallet& wallet, std::string& note) {
    auto refuse = [&](const std::string& why, const std::string& text) {
        note = "village upgrade of building " + std::to_string(id) + " refused: " + why;
        return Frames{refusal(text)};
    };
    auto it = mBuildings.find(id);
    if (it == mBuildings.end()) return refuse("unknown", "没有这座建筑。");
    auto& b = *it->second;
    // Settled first, so that a work which has just ended does not make the building look busy and
    // the next level is read from the right row.
    settle(b, now);
    if (valueOf(b.d_state) == 0 || b.g_finish_time > 0) return refuse("busy", "这座建筑现在不能升级。");
    const Building* row = rowOf(b);
    auto next = row ? mTables.buildings.find(row->next) : mTables.buildings.end();
    if (!row || row->next <= 0 || next == mTables.buildings.end()) return refuse("the top", "该建筑已达到最高等级");
    // Wood, time and requirements come from the row being built towards, not from the present one.
    // Prosperity is asked of the town hall alone.
    const Building& up = next->second;
    if (mainLevel() < up.mainLvNeed) return refuse("the town hall's level", "市政厅等级不足");
    if (row->type == 1 && prosperity() < up.prosNeed) return refuse("prosperity", "繁荣度不足");
    if (runningWorks(now) >= mRules.squads) return refuse("no squad free", "没有空闲的建筑小队");
    const int64_t wood = woodNeed(up);
    if (wallet.wood < wood)
        return refuse(std::to_string(wood) + " wood asked, " + std::to_string(wallet.wood) + " held", NO_WOOD);
    wallet.wood -= wood;
    b.f_start_time = static_cast<int32_t>(now);
    b.g_finish_time = clampedTime(int64_t(now) + up.buildSeconds);
    if (up.buildSeconds == 0) settle(b, now);
    note = "village building " + std::to_string(id) + " upgrading to " + std::to_string(row->next) + " for " +
           std::to_string(wood) + " wood";
    return {buildingsFrame({it->second})};
}

// Gives back the get_wood of the present level's row, or nothing for a configuration the table
// lacks. The town hall is kept, since mainLevel needs it for the requirements of other buildings.
Frames Village::demolish(int32_t id, Wallet& wallet, std::string& note) {
    auto it = mBuildings.find(id);
    if (it == mBuildings.end()) {
        note = "village demolition of building " + std::to_string(id) + " refused";
        return {refusal("没有这座建筑。")};
    }
    // Looked up before the erase below, which may destroy the building; the row itself belongs to
    // the tables and stays valid.
    const Building* row = rowOf(*it->second);
    if (row && row->type == 1) {
        note = "village demolition of building " + std::to_string(id) + " refused: the town hall";
        return {refusal("市政厅不能被拆除")};
    }
    const int32_t refund = row ? row->getWood : 0;
    wallet.wood += refund;
    mBuildings.erase(it);
    auto gone = std::make_shared<msg::SCMD5021>();
    gone->a_list.clear();
    auto info = std::make_shared<msg::SCMD5021Info>();
    info->a_id = id;
    gone->a_list.push_back(info);
    note = "village building " + std::to_string(id) + " demolished, " + std::to_string(refund) + " wood back";
    return {frameOf(gone)};
}

Frames Village::finishBuilding(int32_t id, uint32_t now, Wallet& wallet, std::string& note) {
    auto it = mBuildings.find(id);
    // A work already past its time is ended here for free, and the request is then refused, so
    // nobody pays for time that is over.
    if (it != mBuildings.end()) settle(*it->second, now);
    if (it == mBuildings.end() || it->second->g_finish_time <= 0) {
        note = "village speed-up of building " + std::to_string(id) + " refused";
        return {refusal("这座建筑不在建造中。")};
    }
    auto& b = *it->second;
    const int32_t price = Tables::speedCost(mTables.buildPrices, int64_t(b.g_finish_time) - now);
    if (wallet.diamonds < price) {
        note = "village speed-up of building " + std::to_string(id) + " refused: " + std::to_string(price) +
               " diamonds asked";
        return {refusal("钻石不足。", NO_DIAMONDS)};
    }
    wallet.diamonds -= price;
    // A finish time of now already counts as reached, so the settle that follows completes the
    // work in the usual way.
    b.g_finish_time = static_cast<int32_t>(now);
    settle(b, now);
    note = "village building " + std::to_string(id) + " finished at once for " + std::to_string(price) + " diamonds";
    return {buildingsFrame({it->second})};
}

// Answers with the buildings whose mark really changed. An id sent twice is skipped the second
// time because its mark is already 0, and a request that changes nothing gets no frame.
Frames Village::readNew(const msg::CCMD5029& request, std::string& note) {
    std::vector<std::shared_ptr<msg::SCMD5020Info>> changed;
    for (const auto& entry : request.a_list) {
        if (!entry) continue;
        auto it = mBuildings.find(entry->a_id);
        if (it == mBuildings.end() || valueOf(it->second->e_new) == 0) continue;
        it->second->e_new = Socket::Int8(0);
        changed.push_back(it->second);
    }
    note = "village new marks read: " + std::to_string(changed.size());
    if (changed.empty()) return {};
    return {buildingsFrame(changed)};
}

// Mine 0 takes every waiting award, any other id that mine's alone. Each mine paid is reset at
// once and, if it has a crew, sent out again; the awards go out first and the mines' new state
// second.
Frames Village::takeAward(int32_t dun, uint32_t now, Wallet& wallet, std::string& note) {
    // The bonus of a tool counts while it runs.
    const int32_t bonus = mEffects->a_add_time > 0 && static_cast<uint32_t>(mEffects->a_add_time) > now
                              ? valueOf(mEffects->b_add_rate)
                              : 0;
    auto awards = std::make_shared<msg::SCMD5006>();
    awards->a_list.clear();
    auto mines = std::make_shared<msg::SCMD5000>();
    mines->a_dun_list.clear();
    for (auto& [id, m] : mMines) {
        if (dun != 0 && id != dun) continue;
        settle(*m, now);
        if (m->f_award_num <= 0) continue;
        auto info = std::make_shared<msg::SCMD5006Info>();
        info->a_id = Socket::Int16(id);
        info->b_turns = Socket::Int16(m->f_award_num);
        info->c_awards.clear();
        // The bound keeps a stored count from multiplying without limit; b_turns above still shows
        // the stored number.
        const int64_t turns = std::clamp(m->f_award_num, 0, 1000);
        // Fills only the list the client is shown, leaving out empty amounts. The wallet is
        // credited separately beside each call, so a change to one amount must be made in both
        // places.
        auto give = [&](int32_t kind, int32_t cfg, int64_t count) {
            if (count <= 0) return;
            auto award = std::make_shared<msg::SCMD5006Award>();
            award->a_type = Socket::Int8(kind);
            award->b_cfg = Socket::Int16(cfg);
            award->c_num = static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
            info->c_awards.push_back(award);
        };
        if (auto item = mTables.mineItem.find(id); item != mTables.mineItem.end() && item->second > 0) {
            give(KIND_ITEM, item->second, turns);
            wallet.items.emplace_back(item->second, static_cast<int32_t>(turns));
        }
        const auto mineWood = mTables.mineWood.find(id);
        // The rule's rate and the tool's bonus are added, not compounded: 200 wood with 10 and 20
        // percent gives 260 a turn, 520 for two. A mine without a row gives no wood.
        const int64_t wood = (mineWood == mTables.mineWood.end() ? 0 : mineWood->second) *
                             (100 + mRules.mineWoodRate + bonus) / 100 * turns;
        give(KIND_WOOD, 0, wood);
        wallet.wood += std::max<int64_t>(0, wood);
        give(KIND_GOLD, 0, GOLD_PER_TURN * turns);
        wallet.gold += GOLD_PER_TURN * turns;
        awards->a_list.push_back(info);
        m->f_award_num = 0;
        // A new expedition starts from the moment of taking, not from the old end, so time spent
        // waiting earns nothing. Without a crew the end is 0, which settle passes over.
        const bool crewed = !m->e_roles.empty();
        m->b_start_time = static_cast<int32_t>(now);
        m->c_end_time = crewed ? static_cast<int32_t>(now) + EXPEDITION_SECONDS : 0;
        mines->a_dun_list.push_back(std::make_shared<msg::SCMD5000Info>(*m));
    }
    if (awards->a_list.empty()) {
        note = "village award of mine " + std::to_string(dun) + " refused: none waits";
        return {refusal("没有可领取的奖励。")};
    }
    note = "village awards taken from " + std::to_string(awards->a_list.size()) + " mine(s)";
    return {frameOf(awards), frameOf(mines)};
}

// Refuses when an award already waits, when nothing runs or when the time is up, so diamonds are
// taken only for time still left. The award is set at once but not paid; takeAward does that.
Frames Village::finishMine(int32_t dun, uint32_t now, Wallet& wallet, std::string& note) {
    auto it = mMines.find(dun);
    if (it == mMines.end() || it->second->f_award_num > 0 || it->second->c_end_time <= 0 ||
        static_cast<uint32_t>(it->second->c_end_time) <= now) {
        note = "village speed-up of mine " + std::to_string(dun) + " refused";
        return {refusal("这次探险没有在进行中。")};
    }
    const int32_t price = Tables::speedCost(mTables.minePrices, int64_t(it->second->c_end_time) - now);
    if (wallet.diamonds < price) {
        note = "village speed-up of mine " + std::to_string(dun) + " refused: " + std::to_string(price) +
               " diamonds asked";
        return {refusal("钻石不足。", NO_DIAMONDS)};
    }
    wallet.diamonds -= price;
    it->second->c_end_time = static_cast<int32_t>(now);
    it->second->f_award_num = 1;
    note = "village mine " + std::to_string(dun) + " finished at once";
    return {mineFrame(it->second)};
}

// load reads in this same order, so both must change together. The tables and rules are not stored
// and stay those given to the constructor.
void Village::save(StateWriter& out) const {
    out.messages(mBuildings);
    out.messages(mMines);
    out.message(mEffects);
}

void Village::load(StateReader& in) {
    mBuildings = in.messageMap<Socket::villageCmd::SCMD5020Info>();
    mMines = in.messageMap<Socket::villageCmd::SCMD5000Info>();
    mEffects = in.message<Socket::villageCmd::SCMD5030>();
}

}  // namespace server::game

/*
 * Keeps an account's task progress and its daily missions, and builds the messages that report
 * them. Tasks moves an id from acceptable to accepted to done: count raises the progress of
 * accepted tasks, and handIn closes a finished one and opens those that follow it. DailyMissions
 * stores only how often each mission was done and derives points and completion from its table on
 * demand. Both start from the data's message, and a load then replaces that state. Each load must
 * read in exactly the order its save wrote.
 */
#include "server/game/Tasks.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace task = Socket::taskCmd;
namespace reward = Socket::activeReward;

namespace {

// A column the row lacks reads as 0.
int32_t field(const runtime::Value& row, const char* name) { return row.has(name) ? row.get(name).toInt() : 0; }

// Clamps instead of letting the cast wrap: 40000 is sent as 32767, where a plain cast would give
// -25536.
Socket::Int16 int16Of(int32_t value) { return Socket::Int16(static_cast<int16_t>(std::clamp(value, -32768, 32767))); }
Socket::Int8 int8Of(int32_t value) { return Socket::Int8(static_cast<int8_t>(std::clamp(value, -128, 127))); }

}  // namespace

// Rows that are not maps or have no id above 0 are passed over, and of two rows with one id the
// later stands. Negative rewards become 0, so handing in a task cannot take anything away.
TaskTable TaskTable::load(const std::string& dataFolder) {
    TaskTable table;
    forEachServedRow((std::filesystem::path(dataFolder) / FILE).string(), [&](const runtime::Value& row) {
        if (!row.isMap()) return;
        Row r;
        r.id = field(row, "id");
        r.frontId = field(row, "frontId");
        r.lev = field(row, "lev");
        r.targetType = field(row, "targetType");
        r.targetId = field(row, "targetId");
        r.count = field(row, "count");
        r.gold = std::max(0, field(row, "gold"));
        r.tili = std::max(0, field(row, "tili"));
        r.zuanshi = std::max(0, field(row, "zuanshi"));
        r.shuijing = std::max(0, field(row, "shuijing"));
        if (r.id > 0) table.rows[r.id] = r;
    });
    return table;
}

// Takes over the accepted and acceptable tasks of the data's list. Without a list both stay empty,
// and no task counts as done in either case.
Tasks::Tasks(const TaskTable& table, const task::SCMD1703* list) : mTable(table) {
    if (!list) return;
    for (const auto& r : list->a_received)
        if (r) mReceived.emplace_back(valueOf(r->a_taskId), valueOf(r->b_nowCount));
    for (const auto& c : list->b_can)
        if (c) mCan.push_back(valueOf(c->a_taskId));
}

Tasks::Frame Tasks::list() const {
    auto out = std::make_shared<task::SCMD1703>();
    // Cleared first, so the message holds only the entries added below.
    out->a_received.clear();
    out->b_can.clear();
    for (auto [id, count] : mReceived) {
        auto r = std::make_shared<task::SCMD1703Recd>();
        r->a_taskId = int16Of(id);
        r->b_nowCount = int16Of(count);
        out->a_received.push_back(r);
    }
    for (int32_t id : mCan) {
        auto c = std::make_shared<task::SCMD1703Can>();
        c->a_taskId = int16Of(id);
        out->b_can.push_back(c);
    }
    return frameOf(out);
}

// Finishes an accepted task and opens its followers. The caller gets the rewards as amounts to pay
// out, plus the frames in sending order: the task done, the newly acceptable ones, then one for
// each task accepted. The three refusals come before the first change, so a refused call leaves
// the state as it was.
Tasks::HandIn Tasks::handIn(int32_t id, int32_t roleLevel) {
    HandIn out;
    auto accepted = std::find_if(mReceived.begin(), mReceived.end(), [id](const auto& r) { return r.first == id; });
    auto row = mTable.rows.find(id);
    if (accepted == mReceived.end()) {
        out.refused = "还没有接受这个任务。";
        return out;
    }
    if (row == mTable.rows.end()) {
        out.refused = "这个任务暂时无法提交。";
        return out;
    }
    // Progress equal to the count is enough, so a row with count 0 can be handed in as soon as it
    // is accepted.
    if (accepted->second < row->second.count) {
        out.refused = "这个任务还没有完成。";
        return out;
    }
    // The iterator is invalid after this; the values still needed come from the table row and the
    // id.
    mReceived.erase(accepted);
    mDone.insert(id);
    out.gold = row->second.gold;
    out.stamina = row->second.tili;
    out.diamonds = row->second.zuanshi;
    out.crystals = row->second.shuijing;
    auto done = std::make_shared<task::SCMD1701>();
    done->a_taskId = int16Of(id);
    out.frames.push_back(frameOf(done));
    // The tasks that follow: acceptable first, then accepted once the level allows.
    auto can = std::make_shared<task::SCMD1704>();
    can->a_taskArr.clear();
    std::vector<int32_t> accept;
    for (const auto& [rowId, r] : mTable.rows) {
        // A plain copy, because a C++17 lambda cannot capture a structured binding.
        const int32_t next = rowId;
        // Followers already done are left out, so a task is not opened a second time.
        if (r.frontId != id || mDone.count(next)) continue;
        if (std::any_of(mReceived.begin(), mReceived.end(), [next](const auto& e) { return e.first == next; }))
            continue;
        // A follower that was already acceptable is not announced again, but can still be accepted
        // below.
        if (std::find(mCan.begin(), mCan.end(), next) == mCan.end()) {
            mCan.push_back(next);
            can->a_taskArr.push_back(int16Of(next));
        }
        // Collected first and accepted after the loop, so the frame of acceptable tasks goes out
        // before the accepted ones.
        if (roleLevel >= r.lev) accept.push_back(next);
    }
    if (!can->a_taskArr.empty()) out.frames.push_back(frameOf(can));
    for (int32_t next : accept) {
        mCan.erase(std::remove(mCan.begin(), mCan.end(), next), mCan.end());
        mReceived.emplace_back(next, 0);
        auto taken = std::make_shared<task::SCMD1700>();
        taken->a_taskId = int16Of(next);
        out.frames.push_back(frameOf(taken));
    }
    return out;
}

// Adds one step to every accepted task of this target type and returns one frame with those that
// moved, or no frame when none did.
std::vector<Tasks::Frame> Tasks::count(int32_t targetType, int32_t targetId) {
    auto moved = std::make_shared<task::SCMD1705>();
    moved->a_taskArr.clear();
    for (auto& [id, progress] : mReceived) {
        auto row = mTable.rows.find(id);
        if (row == mTable.rows.end() || row->second.targetType != targetType) continue;
        // Only dungeon tasks compare the target id; for other types any event of the type counts.
        if (targetType == PASS_DUNGEON && row->second.targetId != targetId) continue;
        // A finished task stops at its count and is not reported again.
        if (progress >= row->second.count) continue;
        ++progress;
        auto info = std::make_shared<task::SCMD1705Info>();
        info->a_taskId = int16Of(id);
        info->b_nowCount = int16Of(progress);
        moved->a_taskArr.push_back(info);
    }
    if (moved->a_taskArr.empty()) return {};
    return {frameOf(moved)};
}

// Each list goes out with its size in front, which load uses to know how many entries to read.
void Tasks::save(StateWriter& out) const {
    out.number(int64_t(mReceived.size()));
    for (const auto& [task, progress] : mReceived) {
        out.number(task);
        out.number(progress);
    }
    out.number(int64_t(mCan.size()));
    for (int32_t task : mCan) out.number(task);
    out.numbers(mDone);
}

void Tasks::load(StateReader& in) {
    mReceived.clear();
    for (size_t n = in.count(); n > 0; --n) {
        // Read into a local first: as two arguments of one call, the id and the progress could be
        // read in either order.
        const int32_t task = in.int32();
        mReceived.emplace_back(task, in.int32());
    }
    mCan.clear();
    for (size_t n = in.count(); n > 0; --n) mCan.push_back(in.int32());
    mDone = in.numbers();
}

// ---- the day's missions ----

namespace {

// An empty name is a valid entry meaning no action; a name not listed throws, so a misspelt action
// stops the load.
DailyAction actionNamed(const std::string& name) {
    static const std::map<std::string, DailyAction> names = {{"", DailyAction::None},
                                                             {"battleWon", DailyAction::BattleWon},
                                                             {"summon", DailyAction::Summon},
                                                             {"emblemUpgrade", DailyAction::EmblemUpgrade},
                                                             {"arenaFight", DailyAction::ArenaFight},
                                                             {"guildAid", DailyAction::GuildAid},
                                                             {"staminaBought", DailyAction::StaminaBought},
                                                             {"rated", DailyAction::Rated},
                                                             {"shared", DailyAction::Shared}};
    auto found = names.find(name);
    if (found == names.end()) throw std::runtime_error("unknown action \"" + name + "\"");
    return found->second;
}

}  // namespace

DailyMissions::Table DailyMissions::Table::load(const std::string& dataFolder) {
    Table table;
    const std::string path = (std::filesystem::path(dataFolder) / FILE).string();
    pugi::xml_document doc;
    // Without a served table there are no missions, and the list is empty.
    if (!readServedTable(path, doc)) return table;
    int n = 0;
    for (const auto& item : doc.document_element().children("item")) {
        const std::string where = path + ": item " + std::to_string(n++);
        const int32_t id = item.attribute("id").as_int();
        // A missing id reads as 0 and is refused. Ids and times up to 127 fit the 8-bit fields
        // list fills, so int8Of does not alter them.
        if (id < 1 || id > 127) throw std::runtime_error(where + " needs an id from 1 to 127");
        Mission mission;
        mission.points = std::clamp(item.attribute("allActivePoints").as_int(), 0, 127);
        // A mission without times needs one finish; an explicit 0 is refused.
        mission.times = item.attribute("times").as_int(1);
        if (mission.times < 1 || mission.times > 127) throw std::runtime_error(where + " needs times from 1 to 127");
        try {
            // Caught and thrown again to put the file and the item's zero-based position in front
            // of the message.
            mission.action = actionNamed(item.attribute("action").as_string());
        } catch (const std::exception& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
        table.missions[id] = mission;
    }
    return table;
}

DailyMissions::DailyMissions(const Table& table, const reward::SCMD601* data) : mTable(table) {
    if (!data) return;
    // Missions the table does not know are dropped, and negative counts become 0.
    for (const auto& info : data->b_activeList)
        if (info && mTable.missions.count(valueOf(info->a_missionId)))
            mDone[valueOf(info->a_missionId)] = std::max(0, valueOf(info->c_hashFinishTimes));
}

void DailyMissions::count(DailyAction action, int32_t times) {
    // None is turned away here because missions without an action carry it too and would otherwise
    // all advance.
    if (action == DailyAction::None || times <= 0) return;
    for (const auto& [id, mission] : mTable.missions)
        if (mission.action == action) mDone[id] = std::min(mission.times, mDone[id] + times);
}

int32_t DailyMissions::points() const {
    int32_t total = 0;
    // Points come only from complete missions; 2 of 3 done adds nothing.
    for (const auto& [id, mission] : mTable.missions)
        if (auto done = mDone.find(id); done != mDone.end() && done->second >= mission.times) total += mission.points;
    return total;
}

std::shared_ptr<reward::SCMD601> DailyMissions::list() const {
    auto out = std::make_shared<reward::SCMD601>();
    out->b_activeList.clear();
    for (const auto& [id, mission] : mTable.missions) {
        auto done = mDone.find(id);
        // A stored count may exceed the table's times, as neither the constructor nor load caps
        // it, so it is cut here before sending.
        const int32_t times = std::min(mission.times, done == mDone.end() ? 0 : done->second);
        auto info = std::make_shared<reward::SCMD601Info>();
        info->a_missionId = int8Of(id);
        // Full points or 0, the same rule points uses.
        info->b_activePoints = int8Of(times >= mission.times ? mission.points : 0);
        info->c_hashFinishTimes = int8Of(times);
        info->d_missionTimes = int8Of(mission.times);
        out->b_activeList.push_back(info);
    }
    return out;
}

void DailyMissions::save(StateWriter& out) const {
    out.number(int64_t(mDone.size()));
    for (const auto& [id, times] : mDone) {
        out.number(id);
        out.number(times);
    }
}

void DailyMissions::load(StateReader& in) {
    mDone.clear();
    for (size_t n = in.count(); n > 0; --n) {
        // The id is read before its count, as save wrote them. Ids the table lacks stay in mDone
        // but are not listed and earn no points.
        const int32_t id = in.int32();
        mDone[id] = std::max(0, in.int32());
    }
}

}  // namespace server::game

#pragma once
// The tasks as the stand-in keeps them for one role: the main-line tasks of the
// served task table ("task.cfg") and the day's missions of the served mission
// table ("active_Reward.xml").
//
// Main line: the list starts as the data's (1703). Progress follows what the
// role does (`count`: a dungeon battle won, a summon, ...), pushed as 1705. A
// hand-in (1701) of an accepted task whose progress reaches its count gives the
// row's gold, stamina, diamonds and crystals, answers 1701 and accepts the tasks
// that follow it (their `frontId`; 1700, or 1704 while the role's level is below
// their `lev`).
//
// Day's missions: each mission's completions today, first the data's (601) for
// a listed role, counted by `DailyMissions::count` and back to 0 each new day.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Socket::taskCmd {
class SCMD1703;
}
namespace Socket::activeReward {
class SCMD601;
}

namespace server::game {

class StateReader;
class StateWriter;

struct TaskTable {
    static constexpr const char* FILE = "res/Assets/Config/BIN/LoadOnInit/task.cfg";
    struct Row {
        int32_t id = 0, frontId = 0, lev = 0, targetType = 0, targetId = 0, count = 0;
        int32_t gold = 0, tili = 0, zuanshi = 0, shuijing = 0;
    };
    // No table: no task can be handed in. Throws std::runtime_error naming the file
    // when it does not read as rows by id.
    static TaskTable load(const std::string& dataFolder);
    std::map<int32_t, Row> rows;
};

class Tasks {
public:
    using Frame = std::vector<uint8_t>;
    // A hand-in of a task that is not accepted, not complete or not in the table.
    static constexpr int32_t CODE_REFUSED = 9923;
    // The target types progress is counted for.
    static constexpr int32_t WIN_BATTLE = 2, SUMMON = 14, PASS_DUNGEON = 15;

    Tasks(const TaskTable& table, const Socket::taskCmd::SCMD1703* list);

    // The role's list now (1703).
    Frame list() const;

    // What a hand-in pays, and the frames after the pay (1701, 1704, 1700).
    struct HandIn {
        int64_t gold = 0, stamina = 0, diamonds = 0, crystals = 0;
        std::vector<Frame> frames;
        std::string refused;  // set when refused
    };
    HandIn handIn(int32_t id, int32_t roleLevel);

    // One more of a target (its type, and the object for a type that names one):
    // the 1705 of the accepted tasks it moved, or nothing.
    std::vector<Frame> count(int32_t targetType, int32_t targetId = 0);

    const std::vector<std::pair<int32_t, int32_t>>& received() const { return mReceived; }
    const std::vector<int32_t>& acceptable() const { return mCan; }

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    const TaskTable& mTable;
    std::vector<std::pair<int32_t, int32_t>> mReceived;  // task id, progress
    std::vector<int32_t> mCan;
    std::set<int32_t> mDone;
};

// What the day's missions count. Others call `GameServer::countDaily` with one.
enum class DailyAction { None, BattleWon, Summon, EmblemUpgrade, ArenaFight, GuildAid, StaminaBought, Rated, Shared };

class DailyMissions {
public:
    struct Mission {
        int32_t points = 0;  // what the mission gives the day's total once done
        int32_t times = 0;   // completions required
        DailyAction action = DailyAction::None;
    };
    struct Table {
        static constexpr const char* FILE = "res/Assets/Config/LoadJIT/active_Reward.xml";
        // No table: no missions. Throws std::runtime_error naming the file when it is
        // not XML, or a row names an unknown action or times below 1.
        static Table load(const std::string& dataFolder);
        std::map<int32_t, Mission> missions;  // by mission id
    };

    // `data`: the data's progress for a listed role (today's counts); null for a role made here.
    DailyMissions(const Table& table, const Socket::activeReward::SCMD601* data);

    void count(DailyAction action, int32_t times = 1);
    void newDay() { mDone.clear(); }
    // The day's total of the missions done.
    int32_t points() const;
    std::shared_ptr<Socket::activeReward::SCMD601> list() const;

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    const Table& mTable;
    std::map<int32_t, int32_t> mDone;  // mission id -> completions today
};

}  // namespace server::game

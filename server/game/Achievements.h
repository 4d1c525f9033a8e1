#pragma once
// The achievements of one role: each climbs through the levels of the served
// achievement table ("chengjiu.xml"), whose rows also carry what the server
// counts for a level (`goal`) and how far (`target`). Progress comes from the
// role's state (its heroes, level, fully explored dungeons) or from counters
// kept here (battles won, days logged in). A role listed in the data starts at
// the data's levels and counters (2900); a role made here at each first level.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Socket::chengjiu {
class SCMD2900;
class SCMD2902;
}  // namespace Socket::chengjiu

namespace server::game {

class StateReader;
class StateWriter;

class Achievements {
public:
    // A claim of a level not reached or already taken, or of no achievement.
    static constexpr int32_t CODE_REFUSED = 9940;
    // The refusals, as the achievements page words them (texts 780 and 781).
    static constexpr const char* CLAIMED = "该成就已完成。";
    static constexpr const char* NOT_REACHED = "尚未达成。";

    enum class Goal { None, Battles, Level, Heroes, Logins, Dungeons };

    struct Row {
        int32_t stone = 0;  // diamonds the level gives
        Goal goal = Goal::None;
        int32_t target = 0;
    };
    struct Table {
        static constexpr const char* FILE = "res/Assets/Config/LoadJIT/chengjiu.xml";
        // No table: no achievements. Throws std::runtime_error naming the file when it is
        // not XML, or a row names an unknown goal or a target below 1.
        static Table load(const std::string& dataFolder);
        // id -> index -> row, a later row of an id and index replacing the earlier one.
        std::map<int32_t, std::map<int32_t, Row>> rows;
        size_t levels() const;
    };

    // What the role's state shows now.
    struct Facts {
        int64_t heroes = 0;
        int64_t level = 0;
        int64_t dungeons = 0;  // fully explored
    };

    // `data`: the data's list for a listed role; null for a role made here.
    Achievements(const Table& table, const Socket::chengjiu::SCMD2900* data);

    // One more for the counted goals (Battles, Logins).
    void count(Goal goal, int64_t times = 1);

    std::shared_ptr<Socket::chengjiu::SCMD2900> list(const Facts& facts) const;
    std::shared_ptr<Socket::chengjiu::SCMD2902> record(int32_t id, const Facts& facts) const;

    struct Claim {
        int32_t diamonds = 0;
        std::shared_ptr<Socket::chengjiu::SCMD2902> record;  // the achievement after the claim
        std::string refused;                                 // set when refused
    };
    // Takes the reward of the achievement's current level and moves it on to the
    // next level (or marks it finished at its last one).
    Claim claim(int32_t id, const Facts& facts);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Entry {
        int32_t index = 0;
        bool finished = false;  // the last level's reward taken
        int64_t counted = 0;    // a counted goal's progress; the data's for goals it cannot follow
    };
    int64_t progress(const Entry& entry, const Row* row, const Facts& facts) const;
    const Row* rowOf(int32_t id, int32_t index) const;

    const Table& mTable;
    std::map<int32_t, Entry> mEntries;
    std::map<Goal, int64_t> mCounters;
};

}  // namespace server::game

#pragma once
// The boss trial's try counters of one role on the local game server, first the
// data's trial state (2005). A trial fight is the run of a dungeon the served
// trial table names, entered from the trial's page: the client asks for the
// trial's state (2005) when that page shows and for the dungeon list (2001) when
// the dungeon chapters show, so the later of the two tells where a run started.
// Its result counts a try: a free one first, else a paid one at the state's price,
// taken from the crystals and then the diamonds; the new counters go out as 2007.
// The open bosses and the tries used today are the role's: the bosses of the
// dungeons a listed role has explored and the data's tries, none for a role
// made here; a boss opens when a run of its dungeon ends (announced as 2006).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Socket::bosstest {
class SCMD2005;
class SCMD2007;
}  // namespace Socket::bosstest

namespace server::game {

class StateReader;
class StateWriter;

// The dungeons of the served trial table.
struct TrialTable {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/boss_test.xml";
    // No rows without the file; throws std::runtime_error naming a file that is not XML.
    static TrialTable load(const std::string& dataFolder);
    std::set<int32_t> dungeons;
    std::map<int32_t, int32_t> bossOfDungeon;  // dungeon id -> the boss (card id) fought in it
};

class BossTrial {
public:
    // `start`: the data's trial state, whose tries are used unless `anew`; `open`: the bosses open to the
    // role (none when `anew`); `announced`: those of them the data's first-data answer announces as newly
    // opened (2006).
    BossTrial(const Socket::bosstest::SCMD2005* start, const std::set<int32_t>& open,
              const std::set<int32_t>& announced, bool anew);

    // The data's state with the role's counters and open bosses (highest id first);
    // bosses still to be announced are left out until they are.
    std::shared_ptr<Socket::bosstest::SCMD2005> state(const Socket::bosstest::SCMD2005& data) const;
    // Takes the boss out of those still to be announced: true when it was one.
    bool announce(int32_t boss);
    // Opens the boss; false when it was open already.
    bool open(int32_t boss);
    const std::set<int32_t>& openBosses() const { return mOpen; }

    struct Try {
        bool counted = false;
        int64_t crystals = 0, diamonds = 0;  // what the try cost
        std::string note;
    };
    // A trial fight ended: counts its try, paying from what the role holds.
    Try fought(int64_t crystalsHeld, int64_t diamondsHeld);
    std::shared_ptr<Socket::bosstest::SCMD2007> update(int32_t stamina) const;
    // A new day: no paid try used, the day's free tries back.
    void newDay(int32_t freeTries);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    int32_t mTimes = 0, mTotal = 0, mFree = 0, mConsume = 0;
    std::set<int32_t> mOpen, mUnannounced;
};

}  // namespace server::game

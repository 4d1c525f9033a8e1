#pragma once
// What one role has explored of each dungeon for the run, first copied from the
// data's dungeon list (2001), and the answers that show it: the list itself, a
// dungeon's entry state (2002, its small-map flags), the walk (2000, each
// step's value) and the result (2003, the shares before and after the run), so
// the flag page, the battle's status bar and the result window agree. What the
// walk gathers waits with it for the result, which gives it.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Socket::minorFightCmd {
class SCMD2013;
class SCMD2001;
class SCMD2002;
class SCMD2003;
class SCMD20000;
}  // namespace Socket::minorFightCmd

namespace server::game {

class StateReader;
class StateWriter;

class Exploration {
public:
    // The explorable small-map cells the entry state's flags describe (the sample
    // maps have ten rows of ten): the first `share` of them are set.
    static constexpr int32_t MAP_CELLS = 100;

    explicit Exploration(const Socket::minorFightCmd::SCMD2001* start);

    // The share explored of a dungeon, in percent (0 for one never reported).
    int32_t shareOf(int32_t copy) const;
    // The dungeons open to the role: those of the data's list, those it ran and those opened to it.
    std::set<int32_t> opened() const;
    // Opens the dungeons of `copies` the role has not, unexplored; returns those it opened.
    std::vector<int32_t> open(const std::set<int32_t>& copies);
    // The won runs of a dungeon whose award came from the dungeon tables, and one more.
    int64_t wins(int32_t copy) const;
    void won(int32_t copy) { mWins[copy] = wins(copy) + 1; }
    // The data's dungeon list with this role's shares, and after it the
    // dungeons open to the role that the data does not list. `only` (not 0):
    // the list names that dungeon alone, as after a claimed award.
    std::shared_ptr<Socket::minorFightCmd::SCMD2001> list(const Socket::minorFightCmd::SCMD2001& data,
                                                          int32_t only = 0) const;
    std::shared_ptr<Socket::minorFightCmd::SCMD2002> entry(const Socket::minorFightCmd::SCMD2002& data,
                                                           int32_t copy) const;
    // The data's step values are what this walk adds by each step to the share
    // before it (at most 100); the run is remembered until its result.
    std::shared_ptr<Socket::minorFightCmd::SCMD20000> walk(const Socket::minorFightCmd::SCMD20000& data, int32_t copy,
                                                           int32_t cost);
    // A walk of the dungeon waits for its result.
    bool walking(int32_t copy) const { return copy != 0 && mRun.copy == copy; }
    // What a walk's gatherings (its events of type 2) hold: their gains by the
    // walk's gain kinds and their goods.
    static constexpr int32_t GAIN_DIAMOND = 1, GAIN_GOLD = 2, GAIN_EXP = 4;
    struct Gathered {
        int64_t diamonds = 0, gold = 0, exp = 0;
        std::map<int32_t, int64_t> goods;  // definition -> count
    };
    // What the walk of the dungeon waiting for its result gathered; nothing for another.
    Gathered gathered(int32_t copy) const { return walking(copy) ? mGathered : Gathered{}; }
    // Adds what was gathered to a result, a good to its row when the result names it.
    static void addTo(const Gathered& gathered, Socket::minorFightCmd::SCMD2003& result);
    // The result of a dungeon: the walked run's shares before and after, which
    // becomes the dungeon's share, and the stamina it took; without a walk of it
    // both shares are the dungeon's own.
    std::shared_ptr<Socket::minorFightCmd::SCMD2003> result(const Socket::minorFightCmd::SCMD2003& data,
                                                            int32_t copy);

    // Runs left of a dungeon whose runs are counted; `standard`: the runs of one
    // the role has not run (the data's run counts' default).
    int32_t runsLeft(int32_t copy, int32_t standard) const;
    // Runs taken (a result, a sweep) or bought; never below 0 nor above 127.
    void addRuns(int32_t copy, int32_t change, int32_t standard);
    // A new day: every counted dungeon has its standard runs again.
    void newDay() { mRunsLeft.clear(); }
    // The data's run counts (2013) with the role's runs left of each counted dungeon.
    std::shared_ptr<Socket::minorFightCmd::SCMD2013> runs(const Socket::minorFightCmd::SCMD2013& data,
                                                          const std::set<int32_t>& counted) const;

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Run {
        int32_t copy = 0, before = 0, after = 0, cost = 0;
    };
    std::map<int32_t, int32_t> mShares;
    std::map<int32_t, int32_t> mRunsLeft;  // counted dungeons run or bought for
    std::map<int32_t, int64_t> mWins;
    Run mRun;
    Gathered mGathered;  // of mRun's walk
};

}  // namespace server::game

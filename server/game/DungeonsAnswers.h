// The dungeons' answers: the list, entry, walk, result, sweep, awards, runs and level limit, and the boss trial.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Exploration.h"
namespace Socket::bosstest {
class CCMD2009;
}  // namespace Socket::bosstest
namespace Socket::minorFightCmd {
class CCMD20000;
class CCMD2003;
class SCMD2003;
}  // namespace Socket::minorFightCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The dungeon asks without a request class: the list, a dungeon's entry state
    // (its id), a claimed award (the dungeon's id).
    static constexpr int32_t COPY_LIST = 2001;
    static constexpr int32_t COPY_ENTRY = 2002;
    static constexpr int32_t COPY_AWARD = 2004;
    // The level limit of the dungeons and the runs left, asked without a body; runs bought (a dungeon id).
    static constexpr int32_t COPY_LIMIT = 2011, COPY_RUNS = 2013, COPY_BUY_RUNS = 2014;
    // The boss trial's state (2005) and the first-data ask that starts with it (2010).
    static constexpr int32_t BOSS_TRIAL = 2005, BOSS_TRIAL_FIRST = 2010;
    static constexpr int32_t ERROR_SWEEP_REFUSED = 9937;  // a sweep of a dungeon not fully explored, or of no run
    // No run of a counted dungeon left: the client offers to buy runs (2014).
    static constexpr int32_t ERROR_NO_RUNS = 2006;
    static constexpr int32_t ERROR_RUNS_NOT_SOLD = 9938;  // runs bought for a dungeon whose runs are not counted
    static constexpr int32_t MAX_SWEEPS = 10;

private:
    Exploration& explorationOf(const Session& session);
    // The boss trial's state is the data's, its stamina figure the role's stamina now.
    void onBossTrial(Session& session);
    void onBossTrialFirst(Session& session);
    void sendBossTrial(Session& session, int32_t id);
    BossTrial& bossTrialOf(const Session& session);
    // A trial fight's result counts its try and sends the new counters (2007).
    void followTrial(Session& session, int32_t copy);
    // The dungeon answers that carry the role's exploration (Exploration.h).
    void onCopyList(Session& session);
    void onCopyEntry(Session& session, int32_t copy);
    // The walk of the data (2000) pushed on a scene's entry, for fights that ask for none.
    // `battleOnly`: the walk keeps its first battle alone (a fight against one player).
    void pushWalk(Session& session, int32_t copy, const std::string& what, bool battleOnly = false);
    void onWalk(Session& session, const Socket::minorFightCmd::CCMD20000& walk);
    void onCopyResult(Session& session, const Socket::minorFightCmd::CCMD2003& request);
    // The level limit the role meets next (2011); none once it reached every dungeon's level.
    void onCopyLimit(Session& session);
    int32_t standardRuns(const Session& session) const;
    void sendRuns(Session& session);
    // The runs left of the counted dungeons (2013): a result or a sweep takes runs, none left
    // refuses with 2006, a purchase (2014) pays the data's price in diamonds for its runs.
    void onCopyRuns(Session& session);
    // False (and the refusal sent) when a counted dungeon has fewer runs left than `count`.
    bool runsCover(Session& session, int32_t copy, int32_t count);
    void onBuyRuns(Session& session, int32_t copy);
    // A run of a trial boss's dungeon opens that boss (2006).
    void openTrialBoss(Session& session, int32_t copy);
    // A tower scene's result: its stage's or floor's prize in place of the data's.
    void payTower(Session& session, Socket::minorFightCmd::SCMD2003& result, int32_t copy, bool walked);
    // A run's result (`given`: it follows a walk of its dungeon; else it shows nothing won) puts its gold,
    // crystals and diamonds into the purse and its experience into the role's levels (their stamina too);
    // the result shows the role's level and experience after it. Gives the level before.
    int32_t awardRun(Session& session, Socket::minorFightCmd::SCMD2003& result, bool given);
    // After an award: the purse (2500), the role's level (103) and, for a rewarded level reached, its notice.
    void followRole(Session& session, int32_t levelBefore);
    // Opens the chapter dungeons a role's new level reaches, each told as a list of one.
    void openDungeons(Session& session, int32_t level);
    // A sweep (2009) of a fully explored dungeon: its stamina times the count taken, the data's result
    // awards times the count given, answered with the new purse and a sweep result (2003).
    void onSweep(Session& session, const Socket::bosstest::CCMD2009& request);
    void onCopyAward(Session& session, int32_t copy);
    std::map<std::string, std::unique_ptr<Exploration>> mExplorations;
    std::map<std::string, std::unique_ptr<BossTrial>> mBossTrials;
    void installAnswersDungeons();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif

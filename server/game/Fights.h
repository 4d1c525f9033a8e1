#pragma once
// Battles of the local game server built from the attacking line-up: the walk's
// heroes (2000) are the role's main team, and a battle record (2100) puts them
// against the defenders of the data's record of that kind (its units of no
// player's account: monsters, or another player's heroes). The heroes act in
// their places' order, then the defenders, round by round, with damage drawn by
// a generator seeded from the battle, so a battle is the same each time. A whole
// battle (kind 1) is fought out at once; a hand fight (kind 2) one turn a
// record, the defenders opening it and each next turn (2101) played with the
// skills the player chose, whose cool-downs the records carry. The heroes' hit
// points go on from battle to battle within a walk, as the client checks them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Socket::minorFightCmd {
class CCMD2101;
class SCMD20000;
class SCMD2100;
}  // namespace Socket::minorFightCmd
namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

// The skills' turns from the served skill main table: the cool-down a skill starts
// a fight with and the one it takes after use. A skill without a row has none.
struct SkillTurns {
    static constexpr const char* TABLE = "res/Assets/Config/BIN/LoadJIT/skillMain.cfg";
    // No rows without the file; throws std::runtime_error naming a file that does not read.
    static SkillTurns load(const std::string& dataFolder);
    struct Turns {
        int32_t atStart = 0, afterUse = 0;
    };
    std::map<int32_t, Turns> rows;
};

class Fights {
public:
    static constexpr size_t MAX_ROUNDS = 30;  // a whole battle not decided by then is lost
    static constexpr size_t MAX_TURNS = 30;   // a hand fight not decided by then is lost
    static constexpr size_t SLOTS = 4;        // skill slots that carry a cool-down
    // The team's anger, in hundredths as the records carry it: each hero's action adds
    // a quarter of the bar, up to the bar's top; the records tell each change.
    static constexpr int32_t TEAM = 1;                 // the attackers' team in the records
    static constexpr int32_t ANGER_PER_ACTION = 2500;  // hundredths
    static constexpr int32_t DEFAULT_MAX_ANGER = 100;

    // The heroes of the main team (team 1) in their places' order with their stats;
    // without any, the first hero of the list. Heroes without stats are left out.
    struct Hero {
        int32_t id = 0, cfg = 0, level = 0, hp = 0, maxHp = 0, attack = 0, defence = 0, advance = 0;
        std::vector<int32_t> skills;
    };
    static std::vector<Hero> lineUp(const Socket::yinglingCmd::SCMD1500& heroes,
                                    const Socket::yinglingCmd::SCMD1501& stats);
    // The strength and skills of the hero's stats record of `stats`; false without one.
    static bool takeStats(Hero& hero, const Socket::yinglingCmd::SCMD1501& stats);

    Fights(int32_t accountId, std::string name, const SkillTurns& turns) : mAccount(accountId), mName(std::move(name)), mTurns(turns) {}

    // Keeps the walk's first battle alone among its events (a fight against one player).
    static void keepFirstBattle(Socket::minorFightCmd::SCMD20000& walk);
    // The first battle the running walk part shows; 0: none.
    int32_t firstBattle() const { return mPartBattles.empty() ? 0 : mFirstBattle; }
    // A dungeon run's state (2002) sets the team's anger at its start and its bar's top.
    void enterRun(int32_t startAnger, int32_t maxAnger);
    int32_t anger() const { return mAnger; }

    // A new walk: its heroes (when the data's walk has any) are the line-up, at the hit points they have.
    void startWalk(Socket::minorFightCmd::SCMD20000& walk, const std::vector<Hero>& heroes);
    // The record answering a 2100 built from the data's record of its kind, under the asked id.
    // A whole battle asked again within one walk part is the same record: the client asks
    // for each battle as the walk shows it and again on reaching it when no answer has come.
    std::shared_ptr<Socket::minorFightCmd::SCMD2100> battle(const Socket::minorFightCmd::SCMD2100& data, int32_t id,
                                                            const std::vector<Hero>& heroes);
    // The next turn of the running hand fight; null when none runs or the fight id is another.
    std::shared_ptr<Socket::minorFightCmd::SCMD2100> turn(const Socket::minorFightCmd::CCMD2101& choice,
                                                          std::string& note);

private:
    struct Unit {
        int32_t id = 0, cfg = 0, account = 0, level = 0, hp = 0, maxHp = 0, attack = 0, defence = 0, advance = 0;
        std::vector<int32_t> skills;
        int32_t cds[SLOTS] = {0, 0, 0, 0};
        bool hero = false;
    };
    struct Fight {
        int32_t id = 0;
        int32_t turn = 0;
        uint32_t draws = 0;
        std::vector<Unit> units;
    };
    std::vector<Unit> unitsOf(const Socket::minorFightCmd::SCMD2100& data, const std::vector<Hero>& heroes) const;
    std::shared_ptr<Socket::minorFightCmd::SCMD2100> record(const Fight& fight, int32_t kind) const;
    // One unit acts on the first living unit of the other side; false when none is left.
    bool act(Fight& fight, Unit& actor, int32_t skill, double strength, int16_t& stamp,
             Socket::minorFightCmd::SCMD2100& into);
    static bool sideAlive(const Fight& fight, bool heroes);
    // Every hero's cool-downs, as the skill choice of the next turn reads them.
    static void carryCooldowns(const Fight& fight, Socket::minorFightCmd::SCMD2100& record);
    void remember(const Fight& fight);

    int32_t mAccount;
    std::string mName;
    const SkillTurns& mTurns;
    std::map<int32_t, int32_t> mWalkHp;  // hero id -> hit points within the running walk
    // The battles the running walk part shows, by id, with their record once fought.
    std::map<int32_t, std::shared_ptr<Socket::minorFightCmd::SCMD2100>> mPartBattles;
    Fight mHand;                          // the running hand fight (id 0: none)
    int32_t mFirstBattle = 0;
    int32_t mAnger = 0;                   // hundredths, carried from battle to battle of a run
    int32_t mMaxAnger = DEFAULT_MAX_ANGER;
};

}  // namespace server::game

#pragma once
// The local game server's cave (5200-5208). Each role's cave for the run starts
// from the run and the floor of the data (the 5200 answer's 5200 and 5201
// frames); the served event table ("cave_event.xml") says what each event is.
// A closed block opens when a direct neighbour is open and no open monster
// stands around it; an open block's first event is taken: a door leads to the
// next floor (the same layout again), weapons, tools and buffs are carried, a
// key goes into the bag, a box gives its gold (a sealed one takes a key from
// the bag), a monster is fought (every hero loses a share of its hit points; a
// hero at 0 stays fallen until a revive). With a fight scene the fight is a
// dungeon run of that scene (type 15): the touch answers with the scene's entry
// (5105, which enters any scene), and the fight is decided only once the client
// has entered it, so a fight it never plays changes nothing. Refusals are 9002
// with code REFUSED.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/game/Fights.h"

namespace Socket::caveCmd {
class SCMD5200;
class SCMD5201;
}  // namespace Socket::caveCmd

namespace Socket::minorFightCmd {
class SCMD2002;
}  // namespace Socket::minorFightCmd
namespace Socket::yinglingCmd {
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

class StateReader;
class StateWriter;

struct CaveEvents {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/cave_event.xml";
    struct Row {
        int32_t type = 0;
        // A box's gold.
        int32_t value = 0;
        bool needKey = false;
        std::string name;
    };
    // Empty without the file; throws std::runtime_error naming a file that cannot be read.
    static CaveEvents load(const std::string& dataFolder);
    std::map<int32_t, Row> rows;
};

// The role's cave keys: its bag's stack of the key item (system value 187 of the
// served "sys.xml"; item 0: no key item, keys are neither kept nor asked for).
struct CaveKeys {
    static constexpr int32_t SYS_KEY_ITEM = 187;
    // The key item of the served system table (0 without one); throws
    // std::runtime_error naming a table that cannot be read.
    static int32_t keyItem(const std::string& dataFolder);
    int32_t item = 0;
    int32_t worldId = 0;
    int32_t held = 0;
};

class Cave {
public:
    using Frames = std::vector<std::vector<uint8_t>>;
    static constexpr int32_t REFUSED = 9919;
    static constexpr int32_t BLOCKS = 30;
    static constexpr int32_t COLUMNS = 6;
    static constexpr int32_t TYPE_DOOR = 1, TYPE_KEY = 3, TYPE_BOX = 4, TYPE_WEAPON = 5, TYPE_TOOL = 6,
                             TYPE_MONSTER = 7, TYPE_BUFF = 10;
    static constexpr int32_t MAX_WEAPONS = 2;
    // Every floor below comes from the same layout, so its tools come back: without a
    // bound a run that keeps carrying outgrows the run message.
    static constexpr int32_t MAX_CARRIED = 64;
    static constexpr int32_t MAX_ANGER = 50;
    // A fight costs each hero this share of its maximum hit points, in percent.
    static constexpr int32_t FIGHT_COST = 40;
    static constexpr int32_t REVIVE_PRICE = 20;
    static constexpr int32_t REVIVES_TO_BUY = 1;

    // `fightScene` 0: a monster is beaten at once.
    Cave(const Socket::caveCmd::SCMD5200* run, const Socket::caveCmd::SCMD5201* floor, const CaveEvents& events,
         CaveKeys keys = {}, int32_t fightScene = 0);

    // The run (5200) and the whole floor (5201).
    Frames state() const;
    // `gold`: what the action gave, for the role's purse.
    Frames act(int32_t block, int32_t level, std::string& note, int32_t& gold);
    // The fight of the last monster touched, once its scene is entered: the run
    // with the heroes' hit points and the block without its monster; nothing
    // without a fight waiting.
    Frames fight(std::string& note);
    bool fightWaiting() const { return mFight != 0; }
    // Who fights a cave fight: the run's heroes in their order, at the run's levels
    // and hit points (the fallen too, as the team shows them), with the strength and
    // skills of the role's stats; a hero without stats strikes weakly.
    std::vector<Fights::Hero> team(const Socket::yinglingCmd::SCMD1501& stats) const;
    // A cave fight's entry (2002) starts at the run's anger, on the run's bar of MAX_ANGER.
    void angerOf(Socket::minorFightCmd::SCMD2002& entry) const;
    int32_t fightScene() const { return mFightScene; }
    Frames reset(std::string& note);
    Frames drop(int32_t event, std::string& note);
    // The revive price (5207): 0 with a heart, the price while one can be bought, else -1.
    Frames price() const;
    Frames revive(std::string& note);

    // Tests.
    int32_t level() const { return mLevel; }
    int32_t lives() const { return mLives; }
    const std::vector<int32_t>& carried() const { return mCarried; }
    int32_t keys() const { return mKeys.held; }

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Event {
        int32_t id = 0, arg1 = 0, arg2 = 0, hp = 0;
    };
    struct Block {
        int32_t state = 0;
        std::vector<Event> events;
    };
    struct Hero {
        int32_t id = 0, cfg = 0, hp = 0, lev = 0, maxHp = 0, advan = 0;
    };
    using Floor = std::array<Block, BLOCKS + 1>;

    std::vector<uint8_t> run() const;
    std::vector<uint8_t> blocks(const std::vector<int32_t>& ids) const;
    std::vector<uint8_t> allBlocks() const;
    static std::vector<uint8_t> notice(int32_t type, const std::string& text);
    static std::vector<uint8_t> refusal(const std::string& text);
    int32_t typeOf(const Block& block) const;
    bool open(int32_t id) const;
    bool guarded(int32_t id) const;
    void heal();
    Frames beat(int32_t id, const std::string& name, std::string& note);
    std::vector<uint8_t> keyStack() const;

    const CaveEvents& mEvents;
    Floor mSeed{};
    Floor mFloor{};
    std::vector<Hero> mHeroes;
    std::vector<int32_t> mCarried;
    int32_t mLevel = 1, mMaxLevel = 1, mAnger = 0, mMon = 0, mMaxMon = 0, mResets = 0, mLives = 0;
    int32_t mRevivesToBuy = REVIVES_TO_BUY;
    CaveKeys mKeys;
    int32_t mFightScene = 0;
    // The monster block whose fight waits for its scene (0: none).
    int32_t mFight = 0;
};

}  // namespace server::game

#pragma once
// One role's towers on the local game server, first the data's, following the
// served tables.
//
// Gem tower (2300-2302, "copy_gem.xml"): the stage (round and stage in it), the
// heroes excluded for the run and the resets left. A challenge (2301) names
// one to the stage's number of heroes of the main team, none excluded; a
// granted one is fought in the stage's scene (its `mapId`, a dungeon of type
// 8) with those heroes alone, and its result (2003) decides it: a win moves on
// to the next stage and, on a stage that lets a hero fight once a round,
// excludes the heroes fought with. A reset goes back to the first stage of
// the stage's `resetId` round, free while free resets are left, else for the
// stage's price (crystals, diamonds when the crystals fall short) while paid
// resets are left.
//
// Emblem tower (2800-2803, "emblem_copy.xml"): the floor to fight, the points
// and the free resets. The client enters a floor's scene (`scendId`, a dungeon
// of type 9) itself; a won result of it clears the role's current floor: its
// points, and the next floor. A reset goes back to the floor's `resetId`, free
// while a free reset is left, else for its price. The points buy the offers of
// "emblem_copy_jifen.xml" (2802), answered with the points left (2801).
//
// Automatic run (2015-2017): for the price of system value 155 in diamonds the
// floors from the current one to the end of its big level are cleared one
// after the other, each in system value 156 seconds, with its points and ten
// gold a point; taking the award (2017) gives what the floors ended by then
// won and moves the tower on past them.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Socket::gemcopyCmd {
class SCMD2015;
class SCMD2300;
}  // namespace Socket::gemcopyCmd
namespace Socket::hzcopyCmd {
class SCMD2800;
class SCMD2801;
}  // namespace Socket::hzcopyCmd

namespace server::game {

class StateReader;
class StateWriter;

struct TowerTables {
    static constexpr const char* GEM_TABLE = "res/Assets/Config/LoadJIT/copy_gem.xml";
    static constexpr const char* FLOOR_TABLE = "res/Assets/Config/LoadJIT/emblem_copy.xml";
    static constexpr const char* EXCHANGE_TABLE = "res/Assets/Config/LoadJIT/emblem_copy_jifen.xml";
    static constexpr int32_t SYS_AUTO_PRICE = 155, SYS_AUTO_FLOOR_SECONDS = 156;
    struct Stage {
        int32_t big = 0, small = 0, resetCost = 0, onceMerc = 0, mercNum = 0, mapId = 0, resetId = 0;
        std::string award;  // the page's award line (`awarddes`)
    };
    struct Floor {
        int32_t id = 0, bigLev = 0, integral = 0, scene = 0, resetCost = 0, resetId = 0;
    };
    // Empty without the files; throws std::runtime_error naming a file that is not XML.
    static TowerTables load(const std::string& dataFolder);
    const Stage* stage(int32_t big, int32_t small) const;
    const Floor* floor(int32_t id) const;

    std::vector<Stage> stages;  // file order; the first of a round and stage counts
    std::map<int32_t, Floor> floors;
    struct Offer {
        int32_t goods = 0, price = 0;
    };
    std::map<int32_t, Offer> offers;  // the points exchange by row id; the first row of an id counts
    std::set<int32_t> floorScenes, stageScenes;
    int32_t autoPrice = 0;
    int32_t autoFloorSeconds = 0;
};

class Tower {
public:
    using Frame = std::vector<uint8_t>;
    using Frames = std::vector<Frame>;
    static constexpr int32_t CODE_REFUSED = 9945;
    static constexpr int32_t GOLD_PER_POINT = 10;
    static constexpr const char* GOLD = "金币";  // the award line's name of gold
    static constexpr const char* NO_RESETS = "今日已无重置次数";     // text 685
    static constexpr const char* NOT_RESETTABLE = "此关卡无法重置";  // text 1854
    static constexpr const char* NO_HEROES = "请至少选择一名英灵";   // text 688

    Tower(const TowerTables& tables, const Socket::gemcopyCmd::SCMD2300* gem, const Socket::hzcopyCmd::SCMD2800* floor,
          const Socket::hzcopyCmd::SCMD2801* points);

    // What an action was granted or refused with; the price is taken by the caller.
    struct Grant {
        bool granted = false;
        int32_t code = CODE_REFUSED;  // the refusal's 9002 code
        std::string refusal;
        std::string note;
        int64_t crystals = 0, diamonds = 0;
        int32_t scene = 0;  // the scene a granted challenge is fought in
        int32_t goods = 0, count = 0;  // what a granted exchange gives
    };

    // ---- gem tower ----
    std::shared_ptr<Socket::gemcopyCmd::SCMD2300> gemState() const;
    int32_t gemBig() const { return mBig; }
    int32_t gemSmall() const { return mSmall; }
    const std::set<int32_t>& excluded() const { return mExcluded; }
    // `usable`: the main team's heroes.
    Grant gemChallenge(const std::vector<int32_t>& heroes, const std::set<int32_t>& usable);
    // The granted challenge's scene (0: none) and heroes.
    int32_t gemScene() const { return mGemScene; }
    const std::vector<int32_t>& gemFighters() const { return mFighters; }
    // What a won fight of the scene gives: the waiting gem stage's award line
    // (its 金币 as gold), or the current floor's gold, ten a point (its points
    // come with floorResult); false for any other scene.
    struct Prize {
        int64_t gold = 0;
        std::vector<std::pair<std::string, int32_t>> goods;  // by name
    };
    bool prizeOf(int32_t scene, Prize& out) const;
    // The result of the challenge waiting: the new state (2300); nothing without one.
    Frames gemResult(bool won, std::string& note);
    Grant gemReset(int64_t crystals, int64_t diamonds);

    // ---- emblem tower ----
    int32_t floor() const { return mFloor; }
    int32_t points() const { return mPoints; }
    Frames floorState() const;  // 2800, 2801
    bool floorScene(int32_t scene) const { return mTables.floorScenes.count(scene) > 0; }
    bool towerScene(int32_t scene) const { return floorScene(scene) || mTables.stageScenes.count(scene) > 0; }
    // A result of a floor's scene: a win clears the current floor (2800, 2801).
    Frames floorResult(bool won, std::string& note);
    Grant floorReset(int64_t crystals, int64_t diamonds);
    // `count` (1 to MAX_EXCHANGE) of an offer for its points times the count; the
    // caller gives the goods and sends the points left (pointsState).
    static constexpr int32_t MAX_EXCHANGE = 99;
    static constexpr const char* NO_POINTS = "积分不足";
    Grant exchange(int32_t offer, int32_t count);
    Frame pointsState() const;  // 2801

    // ---- automatic run ----
    std::shared_ptr<Socket::gemcopyCmd::SCMD2015> autoRun() const;
    Grant autoStart(uint32_t now, int64_t diamonds);
    struct Award {
        int64_t gold = 0;
        Frames frames;  // 2015, then 2800 and 2801 when it moved the tower
        std::string note;
    };
    Award autoTake(uint32_t now);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Step {
        int32_t floor = 0, points = 0, gold = 0;
        uint32_t end = 0;
    };
    // The price of a reset: crystals when they cover it, else diamonds.
    static bool price(int64_t cost, int64_t crystals, int64_t diamonds, Grant& out);

    const TowerTables& mTables;
    int32_t mBig = 1, mSmall = 1;
    std::set<int32_t> mExcluded;
    int32_t mFreeResets = 0, mCostResets = 0, mNeedVip = 0;
    int32_t mGemScene = 0;
    std::vector<int32_t> mFighters;
    int32_t mFloor = 1, mPoints = 0, mFloorFree = 0, mFloorVip = 0;
    std::vector<Step> mRun;
};

}  // namespace server::game

#pragma once
// One role's world boss on the local game server, first the data's: the boss
// and its blood (2401), the role's merit (2404), the ranking (2405) it stands
// in and the fight cool-down (2406). A fight (2402) of the boss is granted
// while it has blood left and outside the cool-down, and starts a new
// cool-down; it is played in the data's world boss scene (a dungeon of type
// 6), and its result (2403) takes the blood the role's heroes strike and gives
// a merit point for every hundred of it and gold for the merit, which raise the
// role's row in the ranking; a row of a role of this server shows it as its
// state is. Clearing the cool-down (2407) costs system value 66 in diamonds.
// The rank award the score shows is the award row of the role's own place
// ("worldboss_award.xml").
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::airbossCmd {
class SCMD2401;
class SCMD2403;
class SCMD2404;
class SCMD2405;
class SCMD2405Rank;
class SCMD2406;
}  // namespace Socket::airbossCmd

namespace server::game {

class SampleWorld;
class StateReader;
class StateWriter;

class WorldBoss {
public:
    static constexpr int32_t CODE_REFUSED = 9946;
    static constexpr int32_t COOLDOWN_SECONDS = 60;
    static constexpr int32_t DAMAGE_PER_MERIT = 100;
    static constexpr int32_t GOLD_PER_MERIT = 25;
    static constexpr int32_t SYS_CLEAR_PRICE = 66;
    static constexpr const char* COOLING = "挑战仍在冷却中";
    static constexpr const char* BEATEN = "世界BOSS已被击败。";

    // The role as its ranking row shows it.
    struct Self {
        int32_t account = 0;
        std::string name;
        int32_t head = 0, level = 0;
    };

    // `score` null: a role made here, no merit yet. Rows of players of `world` show them as it does.
    WorldBoss(const Socket::airbossCmd::SCMD2401* boss, const Socket::airbossCmd::SCMD2404* score,
              const Socket::airbossCmd::SCMD2405* ranking, const Socket::airbossCmd::SCMD2406* cooldown, int32_t self,
              const SampleWorld* world = nullptr);
    // The diamonds a clearing costs, from the served system values (0 without them).
    static int32_t clearPriceOf(const std::string& dataFolder);

    // A row of the served award table: the places its `requirement` names ("第1名",
    // "第2至3名"; a text naming none, "所有参战者", holds every place) and the item given.
    struct Award {
        int32_t first = 1, last = INT32_MAX;
        int32_t item = 0, count = 0;
    };
    static constexpr const char* AWARD_TABLE = "res/Assets/Config/LoadJIT/worldboss_award.xml";
    // No rows without the file; throws std::runtime_error naming a file that is not XML.
    static std::vector<Award> awardsOf(const std::string& dataFolder);
    static Award awardOf(const std::string& requirement);

    int32_t bossId() const { return mBoss; }
    int32_t blood() const { return mBlood; }
    int32_t merit() const { return mMerit; }
    uint32_t cooldownEnd() const { return mCooldown; }
    // The place of the role in the ranking, from 1; 0 while it has no row.
    int32_t rank() const;

    std::shared_ptr<Socket::airbossCmd::SCMD2401> boss(const Socket::airbossCmd::SCMD2401& data) const;
    // The data's score (its kill award) with the role's merit, place and the award of that place
    // (the first row of `awards` holding it; none without a place).
    std::shared_ptr<Socket::airbossCmd::SCMD2404> score(const Socket::airbossCmd::SCMD2404* data,
                                                        const std::vector<Award>& awards) const;
    std::shared_ptr<Socket::airbossCmd::SCMD2405> ranking() const;
    // The row of `role.account`, if it has one, shows its name, head and level as `role` has them.
    void showRole(const Self& role);
    std::shared_ptr<Socket::airbossCmd::SCMD2406> cooldown() const;

    struct Grant {
        bool granted = false;
        std::string refusal, note;
    };
    // A fight of `boss`; a granted one starts the cool-down and waits for its result.
    Grant fight(int32_t boss, uint32_t now);
    bool fightWaiting() const { return mWaiting != 0; }

    struct Result {
        bool fought = false;
        std::shared_ptr<Socket::airbossCmd::SCMD2403> earned;
        std::string note;
    };
    // The result of the fight waiting for `boss`, with the blood the heroes struck.
    Result result(int32_t boss, int64_t damage, const Self& self);

    // The clearing's price now: 0 outside the cool-down.
    int64_t clearPrice(uint32_t now, int32_t price) const;
    void clear() { mCooldown = 0; }

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    int32_t mSelf;
    int32_t mBoss = 0, mBlood = 0, mTotal = 0, mMerit = 0;
    uint32_t mCooldown = 0;
    int32_t mWaiting = 0;
    std::vector<std::shared_ptr<Socket::airbossCmd::SCMD2405Rank>> mRanks;  // best first
};

}  // namespace server::game

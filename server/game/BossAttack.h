#pragma once
// One role's attack bosses on the local game server, first the data's: the
// bosses (2207) with their power and leaving time, and the attack cool-down's
// clearing price (2202). A fight (2204) of a boss that can be fought is
// granted outside the cool-down and starts a new one (none runs before the
// role's first fight); it is played in the data's boss scene (a dungeon of
// type 5), and its result (2205) takes a share of the boss's power, the last
// share beating it in the role's name. Clearing
// the cool-down (2203) costs its price in diamonds. A boss a dungeon's result
// uncovers (2201, the data's appearance) joins the list once, found by the role.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::bossAttackCmd {
class SCMD2201;
class SCMD2202;
class SCMD2207;
class SCMD2207Node;
}  // namespace Socket::bossAttackCmd

namespace server::game {

class StateReader;
class StateWriter;

class BossAttack {
public:
    static constexpr int32_t CODE_REFUSED = 9942;
    static constexpr int32_t COOLDOWN_SECONDS = 1500;
    // A fight takes this share (in hundredths) of the boss's full power.
    static constexpr int32_t SHARE_PER_FIGHT = 20;
    static constexpr const char* COOLING = "挑战仍在冷却中";

    BossAttack(const Socket::bossAttackCmd::SCMD2202* cooldown, const Socket::bossAttackCmd::SCMD2207* bosses);

    int32_t cooldownEnd() const { return mCooldown; }
    std::shared_ptr<Socket::bossAttackCmd::SCMD2202> cooldown() const;
    std::shared_ptr<Socket::bossAttackCmd::SCMD2207> bosses() const;
    // The data's appearance of a boss with the role's power and leaving time of it.
    std::shared_ptr<Socket::bossAttackCmd::SCMD2201> shown(const Socket::bossAttackCmd::SCMD2201& data) const;
    // The bosses open at `now` (not beaten, not gone), the count the home page shows (2206).
    int32_t openCount(uint32_t now) const;
    // The power the boss has left; -1: no such boss.
    int32_t powerOf(int32_t boss) const;
    // The boss of `appearance` found by the role at full power, leaving at its time; false when the
    // list holds it already (it is announced once).
    bool discover(const Socket::bossAttackCmd::SCMD2201& appearance, const std::string& by, int32_t icon);

    struct Grant {
        bool granted = false;
        std::string refusal, note;
    };
    // A fight of `boss`; a granted one starts the cool-down and waits for its result.
    Grant fight(int32_t boss, uint32_t now);
    // The result of the fight waiting (2205 carries its boss); false when none waits for that boss.
    bool result(int32_t boss, const std::string& by, std::string& note);
    // Clearing the cool-down: its price now (0 when none runs), then the clearing.
    int64_t clearPrice(uint32_t now) const;
    void clear() { mCooldown = 0; }

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    Socket::bossAttackCmd::SCMD2207Node* find(int32_t boss) const;

    int32_t mCooldown = 0, mCost = 0;
    int32_t mWaiting = 0;  // the boss of the fight granted, until its result
    std::vector<std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node>> mBosses;
};

}  // namespace server::game

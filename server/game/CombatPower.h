#pragma once
// The role's combat power (1522): the attack, defence and hit points of the
// main team's heroes added up, from their stats records as the server keeps
// them, so wearing gear, a level-up or a line-up change moves it at once.
#include <cstdint>

namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct CombatPower {
    // 0 without a main team; the sum stops at the field's bound.
    static int32_t of(const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::SCMD1501& stats);
};

}  // namespace server::game

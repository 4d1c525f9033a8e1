#pragma once
// Combat power, one rule wherever it is shown: the attack, defence and hit
// points of the main team's heroes added up. The role's (1522) is taken from
// its stats records as the server keeps them, so wearing gear, a level-up or a
// line-up change moves it at once; a player of the sample world's from its
// line-up's stats (SampleWorld).
#include <cstdint>
#include <vector>

namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct CombatPower {
    struct Hero {
        int32_t attack = 0, defence = 0, hitPoints = 0;
    };
    // One hero's share; the sums stop at the field's bound, 0 for an empty team.
    static int32_t ofHero(const Hero& hero);
    static int32_t of(const std::vector<Hero>& team);
    // The role's: 0 without a main team.
    static int32_t of(const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::SCMD1501& stats);
};

}  // namespace server::game

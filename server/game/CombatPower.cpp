/*
 * Adds up attack, defence and hit points in 64 bits and clamps the sum to 0 to INT32_MAX, so large
 * stats stop at the bound instead of wrapping.
 */
#include "server/game/CombatPower.h"

#include <algorithm>
#include <set>

#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "server/game/MessageData.h"

namespace server::game {

int32_t CombatPower::ofHero(const Hero& hero) {
    return int32_t(std::clamp<int64_t>(int64_t(hero.attack) + hero.defence + hero.hitPoints, 0, INT32_MAX));
}

int32_t CombatPower::of(const std::vector<Hero>& team) {
    int64_t sum = 0;
    for (const auto& hero : team) sum += int64_t(hero.attack) + hero.defence + hero.hitPoints;
    // The clamp is on the team's total alone, so the result can differ from the sum of clamped
    // ofHero values.
    return int32_t(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

int32_t CombatPower::of(const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::SCMD1501& stats) {
    std::set<uint32_t> team;
    // The heroes flagged 1 form the team; their stats are then matched by hero id.
    for (const auto& hero : heroes.a_mercList)
        if (hero && valueOf(hero->d_chuzhan) == 1) team.insert(hero->a_mercId);
    std::vector<Hero> counted;
    std::set<uint32_t> seen;  // a hero with two records counts once
    for (const auto& record : stats.a_mercList) {
        if (!record || !team.count(record->a_mercId) || !seen.insert(record->a_mercId).second) continue;
        counted.push_back({record->h_att, record->i_def, record->e_maxHp});
    }
    return of(counted);
}

}  // namespace server::game

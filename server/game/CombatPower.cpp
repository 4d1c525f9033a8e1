#include "server/game/CombatPower.h"

#include <algorithm>
#include <set>

#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "server/game/MessageData.h"

namespace server::game {

int32_t CombatPower::of(const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::SCMD1501& stats) {
    std::set<uint32_t> team;
    for (const auto& hero : heroes.a_mercList)
        if (hero && valueOf(hero->d_chuzhan) == 1) team.insert(hero->a_mercId);
    int64_t sum = 0;
    std::set<uint32_t> counted;  // a hero with two records counts once
    for (const auto& record : stats.a_mercList) {
        if (!record || !team.count(record->a_mercId) || !counted.insert(record->a_mercId).second) continue;
        sum += int64_t(record->h_att) + record->i_def + record->e_maxHp;
    }
    return int32_t(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

}  // namespace server::game

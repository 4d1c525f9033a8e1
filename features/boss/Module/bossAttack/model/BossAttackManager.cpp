/*
 * Holds the boss attack state and notifies the bus of a new cool-down, boss count or list, after
 * which listeners read the value from here. A list is ordered against the server clock once, when
 * it is set, and kept as an immutable snapshot, so a boss that leaves later keeps its place until
 * the next list is set.
 */
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"

#include <algorithm>
#include <deque>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/boss/Module/bossAttack/event/BossAttackEvent.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace Module::bossAttack::model {

using ::common::Events::GameDispatcher;
using event::BossAttackEvent;

BossAttackManager::BossAttackManager() = default;

void BossAttackManager::setCd(int32_t value) {
    _cd = value;
    GameDispatcher::sendNotify(BossAttackEvent::BOSS_ATTACK_CD_CHANGE);
}

void BossAttackManager::setBossNum(int32_t value) {
    _bossNum = value;
    GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_OPEN_CHANGE);
}

void BossAttackManager::setBossAttackList(BossList list) {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    _bossAttackList = std::make_shared<const BossList>(sortOverTime(std::move(list), now));
    GameDispatcher::sendNotify(BossAttackEvent::BOSS_ATTACK_LIST_CHANGE);
}

// The sorted list is walked backwards, with present bosses pushed to the front and gone ones to
// the back. Sorted A, B (gone), C, D (gone) becomes A, C, D, B.
BossAttackManager::BossList BossAttackManager::sortOverTime(BossList list, double nowMs) {
    // A frame may carry an empty element; it has nothing to show.
    std::erase(list, nullptr);
    // The comparator dereferences both records, so the null elements have to be erased before
    // this.
    std::stable_sort(list.begin(), list.end(), [](const Boss& a, const Boss& b) {
        if (a->c_power != b->c_power) return a->c_power > b->c_power;
        return a->e_time > b->e_time;
    });
    std::deque<Boss> out;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (before((*it)->e_time, nowMs))
            out.push_back(*it);
        else
            out.push_front(*it);
    }
    return BossList(out.begin(), out.end());
}

double BossAttackManager::now() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTime(); }

// While the server clock is still NaN the comparison is false, so no cool-down is reported.
bool BossAttackManager::inCd() const {
    return static_cast<double>(_cd) * 1000.0 > GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
}

}  // namespace Module::bossAttack::model

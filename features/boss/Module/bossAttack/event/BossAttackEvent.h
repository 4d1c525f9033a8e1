/*
 * Names the bus notifications by which the boss attack model announces a new list or cool-down to
 * the views listening for them.
 */
#pragma once
// The boss attack's bus events.
namespace Module::bossAttack::event {

class BossAttackEvent {
public:
    static constexpr const char* NAME = "BOSSATTACKEVENT_";
    static constexpr const char* BOSS_ATTACK_LIST_CHANGE = "BOSSATTACKEVENT_BOSS_ATTACK_LIST_CHANGE";
    static constexpr const char* BOSS_ATTACK_CD_CHANGE = "BOSSATTACKEVENT_BOSS_ATTACK_CD_CHANGE";
};

}  // namespace Module::bossAttack::event

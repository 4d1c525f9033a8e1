#pragma once
// The guild boss's event names: the ranking change on the model itself, the
// chosen slot's change on the global bus.
namespace Module::guildBoss::model {

struct GuildBossEventDefine {
    static constexpr const char* GUILDBOSS_RANK_CHANGE = "AIRBOSS_RANK_CHANGE";
    static constexpr const char* GUILDBOSS_SELECT_TIME_CHANGE = "GUILDBOSS_SELECT_TIME_CHANGE";
};

}  // namespace Module::guildBoss::model

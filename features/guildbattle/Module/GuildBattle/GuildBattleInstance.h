#pragma once
// The names of the guild battle's events on the global bus.
namespace Module::GuildBattle {

struct GuildBattleInstance {
    static constexpr const char* GUILD_BATTLE_RANK_CHANGE = "GUILD_BATTLE_RANK_CHANGE";
    static constexpr const char* GUILD_BATTLE_MY_RANK_CHANGE = "GUILD_BATTLE_MY_RANK_CHANGE";
    // Lives or participants changed.
    static constexpr const char* GUILD_BATTLE_INFO_CHANGE = "GUILD_BATTLE_INFO_CHANGE";
    static constexpr const char* GUILD_BATTLE_PROGRESS_CHANGE = "GUILD_BATTLE_PROGRESS_CHANGE";
    // The server named a scene to enter.
    static constexpr const char* GUILD_BATTLE_START = "GUILD_BATTLE_START";
    // Asks for the result window.
    static constexpr const char* SHOW_GUILD_BATTLE_END = "SHOW_GUILD_BATTLE_END";
};

}  // namespace Module::GuildBattle

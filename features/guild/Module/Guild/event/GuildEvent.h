#pragma once
// The guild's event names, raised on the global bus.
namespace Module::Guild::event {

class GuildEvent {
public:
    // The membership and loan record changed (no payload).
    static constexpr const char* GUILD_HELP_INFO_CHANGE = "guild_help_info_change";
    // A hero the player lent reached its loan end (payload: the hero id).
    static constexpr const char* GUILD_HELP_TIME_END = "guild_help_time_end";
};

}  // namespace Module::Guild::event

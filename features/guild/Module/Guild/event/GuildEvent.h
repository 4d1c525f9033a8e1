#pragma once
// The guild's event names, raised on the global bus.
namespace Module::Guild::event {

class GuildEvent {
public:
    // Asks the guild pages for the call-for-help pop-up (no payload).
    static constexpr const char* SHOW_HJYB = "show_hjyb";
    // Asks the guild pages for the rename pop-up (no payload).
    static constexpr const char* SHOW_CHANGENAME = "SHOW_CHANGENAME";
    // The guild search result changed (no payload).
    static constexpr const char* GUILD_LIST_CHANGE = "guild_list_change";
    // The player's guild record changed (no payload).
    static constexpr const char* GUILD_INFO_CHANGE = "guild_info_change";
    // The membership and loan record changed, or a loan was taken off it (no payload).
    static constexpr const char* GUILD_HELP_INFO_CHANGE = "guild_help_info_change";
    // A hero the player lent reached its loan end (payload: the hero id).
    static constexpr const char* GUILD_HELP_TIME_END = "guild_help_time_end";
    // A hero lent to the player reached its loan end (payload: the hero id).
    static constexpr const char* GUILD_BHELP_TIME_END = "guild_bhelp_time_end";
    // One of the three ranking pages changed (no payload).
    static constexpr const char* GUILD_RANK_LIST_CHANGE = "guild_rank_list_change";
    // The donation notices changed, also to none (no payload).
    static constexpr const char* GUILD_BUILD_NOTIC_CHANGE = "GUILD_BUILD_NOTIC_CHANGE";
    // The guild shop's goods state arrived (no payload).
    static constexpr const char* GUILD_SHOP_LIST_UPDATE = "GUILD_SHOP_LIST_UPDATE";
};

}  // namespace Module::Guild::event

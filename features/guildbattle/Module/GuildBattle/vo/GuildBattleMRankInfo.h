#pragma once
// One member of the guild battle's member ranking.
#include <cstdint>
#include <string>

namespace Module::GuildBattle::vo {

struct GuildBattleMRankInfo {
    int32_t rank = 0;  // place, numbered by the page that shows the list
    int32_t id = 0;    // role id
    std::string name;
    int32_t point = 0;
    std::string guild_name;
    int32_t lives = 0;
};

}  // namespace Module::GuildBattle::vo

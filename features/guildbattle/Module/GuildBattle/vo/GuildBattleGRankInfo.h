#pragma once
// One guild of the guild battle's ranking.
#include <cstdint>
#include <string>

namespace Module::GuildBattle::vo {

struct GuildBattleGRankInfo {
    int32_t rank = 0;  // place, numbered by the page that shows the list
    int32_t id = 0;
    std::string name;
    int32_t point = 0;
    int32_t num = 0;  // the guild's remaining count; below 1 the row is dimmed
};

}  // namespace Module::GuildBattle::vo

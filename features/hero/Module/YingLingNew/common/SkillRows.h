#pragma once
// A skill row as the hero screens show it. The skill tables live in libraries
// after the hero roster: the battle's skill manager answers SkillRowsBattleAsks,
// the talents SkillRowsTalentAsks.
#include <cstdint>
#include <string>

namespace Module::YingLingNew::common {

struct SkillLine {
    int32_t id = 0;
    int32_t level = 0;
    std::string name;
    std::string des;
    int32_t quality = 0;
    double cd = 0;
};

}  // namespace Module::YingLingNew::common

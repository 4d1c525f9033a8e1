#pragma once
// The skill rows hero screens show. The skill tables live in libraries after
// the hero roster (the battle's skill manager, the talents), so the app
// installs these lookups; without one a line shows nothing.
#include <cstdint>
#include <functional>
#include <optional>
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

struct SkillRows {
    std::function<std::optional<SkillLine>(int32_t)> leaderSkill;
    std::function<std::optional<SkillLine>(int32_t)> skillMain;
    // Enhanced skills by id and level.
    std::function<std::optional<SkillLine>(int32_t id, int32_t level)> extraSkill;
};

inline SkillRows skillRows;

}  // namespace Module::YingLingNew::common

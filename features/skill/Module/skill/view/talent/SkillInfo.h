#pragma once
// A skill at a level, with its cost and text once filled.
#include <cstdint>
#include <optional>
#include <string>

namespace Module::skill::view::talent {

class SkillInfo {
public:
    SkillInfo(int32_t id_ = 0, int32_t level_ = 0) : id(id_), level(level_) {}
    virtual ~SkillInfo() = default;

    int32_t id = 0;
    int32_t level = 0;
    int32_t cost = 0;
    std::optional<std::string> des;
};

}  // namespace Module::skill::view::talent

#pragma once
// The skill feature's bus events.
namespace Module::skill {

struct SkillEvent {
    // A new skill offer state is stored (no payload).
    static constexpr const char* SKILL_INFO_CHANGE = "SKILL_INFO_CHANGE";
};

}  // namespace Module::skill

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The skills controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::skill::control {

class SkillCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(SkillCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_SKILL_REFRESH = 1530;

    SkillCtrl();

    std::string className() const override { return "SkillCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<SkillCtrl>::endIfCurrent(this); }

    // Asks for the skill refresh state.
    void reqeustSkillInfo();
};

}  // namespace Module::skill::control

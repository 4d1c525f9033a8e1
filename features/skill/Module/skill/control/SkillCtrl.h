#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The skills controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::skill::control {

class SkillCtrl : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_SKILL_REFRESH = 1530;

    static std::shared_ptr<SkillCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "SkillCtrl is a singleton!" while the instance exists.
    SkillCtrl();

    std::string className() const override { return "SkillCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the skill refresh state.
    void reqeustSkillInfo();
};

}  // namespace Module::skill::control

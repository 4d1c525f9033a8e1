#include "features/skill/Module/skill/control/SkillCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::skill::control {

namespace {

std::shared_ptr<SkillCtrl>& skillCtrlSlot() {
    static std::shared_ptr<SkillCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<SkillCtrl> SkillCtrl::getInstance() {
    auto& instance = skillCtrlSlot();
    if (!instance) instance = std::make_shared<SkillCtrl>();
    return instance;
}

void SkillCtrl::resetInstance() {
    auto& instance = skillCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

SkillCtrl::SkillCtrl() {
    if (skillCtrlSlot()) throw runtime::Error("SkillCtrl is a singleton!");
}

void SkillCtrl::disposeStatic() {
    auto instance = skillCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    skillCtrlSlot().reset();
}

void SkillCtrl::reqeustSkillInfo() { send(CMD_SKILL_REFRESH); }

}  // namespace Module::skill::control

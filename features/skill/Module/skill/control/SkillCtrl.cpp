#include "features/skill/Module/skill/control/SkillCtrl.h"

namespace Module::skill::control {

SkillCtrl::SkillCtrl() = default;

void SkillCtrl::reqeustSkillInfo() { send(CMD_SKILL_REFRESH); }

}  // namespace Module::skill::control

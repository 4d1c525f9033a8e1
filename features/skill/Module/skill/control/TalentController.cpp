#include "features/skill/Module/skill/control/TalentController.h"

#include "net/Socket/yinglingCmd/CCMD1544.h"

namespace Module::skill::control {

TalentController::TalentController() = default;

void TalentController::toGetTalentList() { send(std::make_shared<Socket::yinglingCmd::CCMD1544>()); }

}  // namespace Module::skill::control

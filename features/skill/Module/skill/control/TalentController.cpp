#include "features/skill/Module/skill/control/TalentController.h"

#include "net/Socket/yinglingCmd/CCMD1544.h"
#include "platform/runtime/lang/Error.h"

namespace Module::skill::control {

namespace {

std::shared_ptr<TalentController>& talentControllerSlot() {
    static std::shared_ptr<TalentController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TalentController> TalentController::getInstance() {
    auto& instance = talentControllerSlot();
    if (!instance) instance = std::make_shared<TalentController>();
    return instance;
}

void TalentController::resetInstance() {
    auto& instance = talentControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TalentController::TalentController() {
    if (talentControllerSlot()) throw runtime::Error("TalentController is a singleton!");
}

void TalentController::disposeStatic() {
    auto instance = talentControllerSlot();
    if (instance.get() != this) return;
    dispose();
    talentControllerSlot().reset();
}

void TalentController::toGetTalentList() { send(std::make_shared<Socket::yinglingCmd::CCMD1544>()); }

}  // namespace Module::skill::control

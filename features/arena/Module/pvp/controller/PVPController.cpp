#include "features/arena/Module/pvp/controller/PVPController.h"

#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::pvp::controller {

namespace {

std::shared_ptr<PVPController>& pVPControllerSlot() {
    static std::shared_ptr<PVPController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<PVPController> PVPController::getInstance() {
    auto& instance = pVPControllerSlot();
    if (!instance) instance = std::make_shared<PVPController>();
    return instance;
}

void PVPController::resetInstance() {
    auto& instance = pVPControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

PVPController::PVPController() {
    if (pVPControllerSlot()) throw runtime::Error("PVPController is a singleton!");
}

void PVPController::disposeStatic() {
    auto instance = pVPControllerSlot();
    if (instance.get() != this) return;
    dispose();
    pVPControllerSlot().reset();
}

void PVPController::init() {
    _Socket->sendMessage(CMD_PLUNDER_STATE, common::BaseData::Int8(1));
    send(CMD_PLUNDER_REPORTS);
}

}  // namespace Module::pvp::controller

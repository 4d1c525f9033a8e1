#include "features/arena/Module/pvp/controller/PVPController.h"

#include "services/common/BaseData/BaseInt.h"

namespace Module::pvp::controller {

PVPController::PVPController() = default;

void PVPController::init() {
    _Socket->sendMessage(CMD_PLUNDER_STATE, common::BaseData::Int8(1));
    send(CMD_PLUNDER_REPORTS);
}

}  // namespace Module::pvp::controller

#include "features/market/Module/lianji/controller/LianJiCtrl.h"

#include "services/common/BaseData/BaseInt.h"

namespace Module::lianji::controller {

LianJiCtrl::LianJiCtrl() = default;

void LianJiCtrl::requestLianJiInfo() { _Socket->sendMessage(CMD_ALCHEMY_STATE, common::BaseData::Int8(0)); }

}  // namespace Module::lianji::controller

#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"

#include "net/Socket/vocationAwake/CCMD1561.h"

namespace Module::vocationAwake::controller {

VocationAwakeCtr::VocationAwakeCtr() = default;

void VocationAwakeCtr::toGetVocationAwakeList() {
    _Socket->sendMessage(CMD_AWAKE_LIST, std::make_shared<Socket::vocationAwake::CCMD1561>());
}

}  // namespace Module::vocationAwake::controller

#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"

#include "net/Socket/vocationAwake/CCMD1561.h"

namespace Module::vocationAwake::controller {

VocationAwakeCtr::VocationAwakeCtr() = default;

void VocationAwakeCtr::toGetVocationAwakeList() { send(std::make_shared<Socket::vocationAwake::CCMD1561>()); }

}  // namespace Module::vocationAwake::controller

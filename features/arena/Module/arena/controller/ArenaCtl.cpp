#include "features/arena/Module/arena/controller/ArenaCtl.h"

#include "net/Socket/arena/CCMD5100.h"

namespace Module::arena::controller {

ArenaCtl::ArenaCtl() = default;

void ArenaCtl::init() { send(std::make_shared<Socket::arena::CCMD5100>()); }

}  // namespace Module::arena::controller

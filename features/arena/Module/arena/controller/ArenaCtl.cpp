#include "features/arena/Module/arena/controller/ArenaCtl.h"

#include "net/Socket/arena/CCMD5100.h"
#include "platform/runtime/lang/Error.h"

namespace Module::arena::controller {

namespace {

std::shared_ptr<ArenaCtl>& arenaCtlSlot() {
    static std::shared_ptr<ArenaCtl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ArenaCtl> ArenaCtl::instance() {
    auto& instance = arenaCtlSlot();
    if (!instance) instance = std::make_shared<ArenaCtl>();
    return instance;
}

void ArenaCtl::resetInstance() {
    auto& instance = arenaCtlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ArenaCtl::ArenaCtl() {
    if (arenaCtlSlot()) throw runtime::Error("ArenaCtl is a singleton!");
}

void ArenaCtl::disposeStatic() {
    auto instance = arenaCtlSlot();
    if (instance.get() != this) return;
    dispose();
    arenaCtlSlot().reset();
}

void ArenaCtl::init() { send(std::make_shared<Socket::arena::CCMD5100>()); }

}  // namespace Module::arena::controller

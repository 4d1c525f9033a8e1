#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"

#include "net/Socket/vocationAwake/CCMD1561.h"
#include "platform/runtime/lang/Error.h"

namespace Module::vocationAwake::controller {

namespace {

std::shared_ptr<VocationAwakeCtr>& vocationAwakeCtrSlot() {
    static std::shared_ptr<VocationAwakeCtr> instance;
    return instance;
}

}  // namespace

std::shared_ptr<VocationAwakeCtr> VocationAwakeCtr::getInstance() {
    auto& instance = vocationAwakeCtrSlot();
    if (!instance) instance = std::make_shared<VocationAwakeCtr>();
    return instance;
}

void VocationAwakeCtr::resetInstance() {
    auto& instance = vocationAwakeCtrSlot();
    if (instance) instance->dispose();
    instance.reset();
}

VocationAwakeCtr::VocationAwakeCtr() {
    if (vocationAwakeCtrSlot()) throw runtime::Error("VocationAwakeCtr is a singleton!");
}

void VocationAwakeCtr::disposeStatic() {
    auto instance = vocationAwakeCtrSlot();
    if (instance.get() != this) return;
    dispose();
    vocationAwakeCtrSlot().reset();
}

void VocationAwakeCtr::toGetVocationAwakeList() { send(std::make_shared<Socket::vocationAwake::CCMD1561>()); }

}  // namespace Module::vocationAwake::controller

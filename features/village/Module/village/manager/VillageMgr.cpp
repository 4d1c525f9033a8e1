#include "features/village/Module/village/manager/VillageMgr.h"

#include "platform/runtime/lang/Error.h"

namespace Module::village::manager {

namespace {

std::shared_ptr<VillageMgr>& villageMgrSlot() {
    static std::shared_ptr<VillageMgr> instance;
    return instance;
}

}  // namespace

std::shared_ptr<VillageMgr> VillageMgr::getInstance() {
    auto& instance = villageMgrSlot();
    if (!instance) instance = std::make_shared<VillageMgr>();
    return instance;
}

void VillageMgr::resetInstance() {
    auto& instance = villageMgrSlot();
    if (instance) instance->dispose();
    instance.reset();
}

VillageMgr::VillageMgr() {
    if (villageMgrSlot()) throw runtime::Error("VillageMgr is a singleton!");
}

}  // namespace Module::village::manager

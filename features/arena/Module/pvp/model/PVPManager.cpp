#include "features/arena/Module/pvp/model/PVPManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::pvp::model {

namespace {

std::shared_ptr<PVPManager>& pVPManagerSlot() {
    static std::shared_ptr<PVPManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<PVPManager> PVPManager::getInstance() {
    auto& instance = pVPManagerSlot();
    if (!instance) instance = std::make_shared<PVPManager>();
    return instance;
}

void PVPManager::resetInstance() {
    auto& instance = pVPManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

PVPManager::PVPManager() {
    if (pVPManagerSlot()) throw runtime::Error("PVPManager is a singleton!");
}

}  // namespace Module::pvp::model

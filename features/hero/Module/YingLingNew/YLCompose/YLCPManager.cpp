#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLCompose {

namespace {
std::shared_ptr<YLCPManager>& cpSlot() {
    static std::shared_ptr<YLCPManager> instance;
    return instance;
}
}  // namespace

std::shared_ptr<YLCPManager> YLCPManager::getInstance() {
    auto& instance = cpSlot();
    if (!instance) instance = std::make_shared<YLCPManager>();
    return instance;
}

void YLCPManager::resetInstance() { cpSlot().reset(); }

YLCPManager::YLCPManager() {
    if (cpSlot()) throw runtime::Error("YLCPManager is a singleton!");
}

}  // namespace Module::YingLingNew::YLCompose

#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::welfareBox {

namespace {

std::shared_ptr<WelfareBoxManager>& welfareBoxManagerSlot() {
    static std::shared_ptr<WelfareBoxManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<WelfareBoxManager> WelfareBoxManager::getInstance() {
    auto& instance = welfareBoxManagerSlot();
    if (!instance) instance = std::make_shared<WelfareBoxManager>();
    return instance;
}

void WelfareBoxManager::resetInstance() {
    auto& instance = welfareBoxManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

WelfareBoxManager::WelfareBoxManager() {
    if (welfareBoxManagerSlot()) throw runtime::Error("WelfareBoxManager is a singleton!");
}

}  // namespace Module::welfareBox

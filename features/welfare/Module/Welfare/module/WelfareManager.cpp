#include "features/welfare/Module/Welfare/module/WelfareManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Welfare::module {

namespace {

std::shared_ptr<WelfareManager>& welfareManagerSlot() {
    static std::shared_ptr<WelfareManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<WelfareManager> WelfareManager::getInstance() {
    auto& instance = welfareManagerSlot();
    if (!instance) instance = std::make_shared<WelfareManager>();
    return instance;
}

void WelfareManager::resetInstance() {
    auto& instance = welfareManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

WelfareManager::WelfareManager() {
    if (welfareManagerSlot()) throw runtime::Error("WelfareManager is a singleton!");
}

}  // namespace Module::Welfare::module

#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::CallActivity::model {

namespace {

std::shared_ptr<YLCallActivityManager>& yLCallActivityManagerSlot() {
    static std::shared_ptr<YLCallActivityManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLCallActivityManager> YLCallActivityManager::instance() {
    auto& instance = yLCallActivityManagerSlot();
    if (!instance) instance = std::make_shared<YLCallActivityManager>();
    return instance;
}

void YLCallActivityManager::resetInstance() {
    auto& instance = yLCallActivityManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLCallActivityManager::YLCallActivityManager() {
    if (yLCallActivityManagerSlot()) throw runtime::Error("YLCallActivityManager is a singleton!");
}

}  // namespace Module::YingLingNew::CallActivity::model

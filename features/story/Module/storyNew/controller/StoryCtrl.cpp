#include "features/story/Module/storyNew/controller/StoryCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::storyNew::controller {

namespace {

std::shared_ptr<StoryCtrl>& storyCtrlSlot() {
    static std::shared_ptr<StoryCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<StoryCtrl> StoryCtrl::getInstance() {
    auto& instance = storyCtrlSlot();
    if (!instance) instance = std::make_shared<StoryCtrl>();
    return instance;
}

void StoryCtrl::resetInstance() {
    auto& instance = storyCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

StoryCtrl::StoryCtrl() {
    if (storyCtrlSlot()) throw runtime::Error("StoryCtrl is a singleton!");
}

void StoryCtrl::disposeStatic() {
    auto instance = storyCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    storyCtrlSlot().reset();
}

}  // namespace Module::storyNew::controller

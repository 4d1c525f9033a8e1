#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::ChatWorld::controller {

namespace {

std::shared_ptr<ChatWorldCtrl>& chatWorldCtrlSlot() {
    static std::shared_ptr<ChatWorldCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ChatWorldCtrl> ChatWorldCtrl::getInstance() {
    auto& instance = chatWorldCtrlSlot();
    if (!instance) instance = std::make_shared<ChatWorldCtrl>();
    return instance;
}

void ChatWorldCtrl::resetInstance() {
    auto& instance = chatWorldCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ChatWorldCtrl::ChatWorldCtrl() {
    if (chatWorldCtrlSlot()) throw runtime::Error("ChatWorldCtrl is a singleton!");
}

void ChatWorldCtrl::disposeStatic() {
    auto instance = chatWorldCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    chatWorldCtrlSlot().reset();
}

}  // namespace Module::ChatWorld::controller

#include "features/social/GameBase/chat/control/ChatViewCtr.h"

#include "platform/runtime/lang/Error.h"

namespace GameBase::chat::control {

namespace {

std::shared_ptr<ChatViewCtr>& chatViewCtrSlot() {
    static std::shared_ptr<ChatViewCtr> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ChatViewCtr> ChatViewCtr::getInstance() {
    auto& instance = chatViewCtrSlot();
    if (!instance) instance = std::make_shared<ChatViewCtr>();
    return instance;
}

void ChatViewCtr::resetInstance() {
    auto& instance = chatViewCtrSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ChatViewCtr::ChatViewCtr() {
    if (chatViewCtrSlot()) throw runtime::Error("ChatViewCtr is a singleton!");
}

void ChatViewCtr::disposeStatic() {
    auto instance = chatViewCtrSlot();
    if (instance.get() != this) return;
    dispose();
    chatViewCtrSlot().reset();
}

}  // namespace GameBase::chat::control

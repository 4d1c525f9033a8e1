#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild chat, chat applications and chat help controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::chat::control {

class ChatViewCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(ChatViewCtr, Shared, getInstance, Account)
public:
    ChatViewCtr();

    std::string className() const override { return "ChatViewCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChatViewCtr>::endIfCurrent(this); }
};

}  // namespace GameBase::chat::control

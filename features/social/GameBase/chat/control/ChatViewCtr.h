#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild chat, chat applications and chat help controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace GameBase::chat::control {

class ChatViewCtr : public MVCBase::MGController {
public:
    static std::shared_ptr<ChatViewCtr> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ChatViewCtr is a singleton!" while the instance exists.
    ChatViewCtr();

    std::string className() const override { return "ChatViewCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace GameBase::chat::control

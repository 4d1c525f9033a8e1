#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The world chat controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::ChatWorld::controller {

class ChatWorldCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(ChatWorldCtrl, Shared, getInstance, Account)
public:
    ChatWorldCtrl();

    std::string className() const override { return "ChatWorldCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChatWorldCtrl>::endIfCurrent(this); }
};

}  // namespace Module::ChatWorld::controller

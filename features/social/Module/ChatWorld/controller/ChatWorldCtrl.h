#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The world chat controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::ChatWorld::controller {

class ChatWorldCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<ChatWorldCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ChatWorldCtrl is a singleton!" while the instance exists.
    ChatWorldCtrl();

    std::string className() const override { return "ChatWorldCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::ChatWorld::controller

#pragma once
// The story dialogues' controller. Partial: the main screen makes it at start; the
// feature completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::storyNew::controller {

class StoryCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<StoryCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "StoryCtrl is a singleton!" while the instance exists.
    StoryCtrl();

    std::string className() const override { return "StoryCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::storyNew::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The task list's mediator.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace GameBase::Task {

class TaskMediator : public MVCBase::MGController {
public:
    static std::shared_ptr<TaskMediator> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TaskMediator is a singleton!" while the instance exists.
    TaskMediator();

    std::string className() const override { return "TaskMediator"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace GameBase::Task

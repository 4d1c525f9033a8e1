#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The task list's mediator.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::Task {

class TaskMediator : public MVCBase::MGController {
    VELMORA_SINGLETON(TaskMediator, Shared, getInstance, Account)
public:
    TaskMediator();

    std::string className() const override { return "TaskMediator"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TaskMediator>::endIfCurrent(this); }
};

}  // namespace GameBase::Task

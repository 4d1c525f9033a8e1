#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The task messages' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::Task::Controller {

class TaskController : public MVCBase::MGController {
    VELMORA_SINGLETON(TaskController, Shared, getInstance, Account)
public:
    TaskController();

    std::string className() const override { return "TaskController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TaskController>::endIfCurrent(this); }

    // Asks for the tasks (state 0).
    void init();
};

}  // namespace GameBase::Task::Controller

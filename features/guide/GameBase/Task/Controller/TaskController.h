#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The task messages' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace GameBase::Task::Controller {

class TaskController : public MVCBase::MGController {
public:
    static std::shared_ptr<TaskController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TaskController is a singleton!" while the instance exists.
    TaskController();

    std::string className() const override { return "TaskController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the tasks (state 0).
    void init();
};

}  // namespace GameBase::Task::Controller

#include "features/guide/GameBase/Task/Controller/TaskController.h"

#include "net/Socket/taskCmd/CCMD1703.h"
#include "platform/runtime/lang/Error.h"

namespace GameBase::Task::Controller {

namespace {

std::shared_ptr<TaskController>& taskControllerSlot() {
    static std::shared_ptr<TaskController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TaskController> TaskController::getInstance() {
    auto& instance = taskControllerSlot();
    if (!instance) instance = std::make_shared<TaskController>();
    return instance;
}

void TaskController::resetInstance() {
    auto& instance = taskControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TaskController::TaskController() {
    if (taskControllerSlot()) throw runtime::Error("TaskController is a singleton!");
}

void TaskController::disposeStatic() {
    auto instance = taskControllerSlot();
    if (instance.get() != this) return;
    dispose();
    taskControllerSlot().reset();
}

void TaskController::init() {
    auto message = std::make_shared<Socket::taskCmd::CCMD1703>();
    message->a_state = Socket::Int8(0);
    send(message);
}

}  // namespace GameBase::Task::Controller

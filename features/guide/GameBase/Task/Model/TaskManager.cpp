#include "features/guide/GameBase/Task/Model/TaskManager.h"

#include "platform/runtime/lang/Error.h"

namespace GameBase::Task::Model {

namespace {

std::shared_ptr<TaskManager>& taskManagerSlot() {
    static std::shared_ptr<TaskManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TaskManager> TaskManager::getInstance() {
    auto& instance = taskManagerSlot();
    if (!instance) instance = std::make_shared<TaskManager>();
    return instance;
}

void TaskManager::resetInstance() {
    auto& instance = taskManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TaskManager::TaskManager() {
    if (taskManagerSlot()) throw runtime::Error("TaskManager is a singleton!");
}

}  // namespace GameBase::Task::Model

#include "features/guide/GameBase/Task/TaskMediator.h"

#include "platform/runtime/lang/Error.h"

namespace GameBase::Task {

namespace {

std::shared_ptr<TaskMediator>& taskMediatorSlot() {
    static std::shared_ptr<TaskMediator> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TaskMediator> TaskMediator::getInstance() {
    auto& instance = taskMediatorSlot();
    if (!instance) instance = std::make_shared<TaskMediator>();
    return instance;
}

void TaskMediator::resetInstance() {
    auto& instance = taskMediatorSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TaskMediator::TaskMediator() {
    if (taskMediatorSlot()) throw runtime::Error("TaskMediator is a singleton!");
}

void TaskMediator::disposeStatic() {
    auto instance = taskMediatorSlot();
    if (instance.get() != this) return;
    dispose();
    taskMediatorSlot().reset();
}

}  // namespace GameBase::Task

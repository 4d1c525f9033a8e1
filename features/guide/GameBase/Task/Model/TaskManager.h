#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The task lists and counters.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::Task::Model {

class TaskManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(TaskManager, Shared, getInstance, Account)
public:
    TaskManager();

    std::string className() const override { return "TaskManager"; }
};

}  // namespace GameBase::Task::Model

#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The task lists and counters.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace GameBase::Task::Model {

class TaskManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<TaskManager> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "TaskManager is a singleton!" while the instance exists.
    TaskManager();

    std::string className() const override { return "TaskManager"; }
};

}  // namespace GameBase::Task::Model

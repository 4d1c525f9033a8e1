#pragma once
// The task lists and counters. Partial: its dispose() is the first-data reset; the
// feature completes it.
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

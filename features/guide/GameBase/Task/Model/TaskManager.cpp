#include "features/guide/GameBase/Task/Model/TaskManager.h"

namespace GameBase::Task::Model {

TaskManager::TaskManager() = default;

}  // namespace GameBase::Task::Model

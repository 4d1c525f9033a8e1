#include "features/guide/GameBase/Task/TaskMediator.h"

namespace GameBase::Task {

TaskMediator::TaskMediator() = default;

}  // namespace GameBase::Task

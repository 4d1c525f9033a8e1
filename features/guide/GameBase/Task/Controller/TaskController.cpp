#include "features/guide/GameBase/Task/Controller/TaskController.h"

#include "net/Socket/taskCmd/CCMD1703.h"

namespace GameBase::Task::Controller {

TaskController::TaskController() = default;

void TaskController::init() {
    auto message = std::make_shared<Socket::taskCmd::CCMD1703>();
    message->a_state = Socket::Int8(0);
    send(message);
}

}  // namespace GameBase::Task::Controller

#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"

namespace Module::InviteSystem::Controller {

InviteController::InviteController() = default;

}  // namespace Module::InviteSystem::Controller

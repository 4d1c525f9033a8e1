#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"

namespace Module::yingLingShare::controller {

YingLingShareController::YingLingShareController() = default;

}  // namespace Module::yingLingShare::controller

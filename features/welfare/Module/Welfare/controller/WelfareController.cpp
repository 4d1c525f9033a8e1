#include "features/welfare/Module/Welfare/controller/WelfareController.h"

namespace Module::Welfare::controller {

WelfareController::WelfareController() = default;

}  // namespace Module::Welfare::controller

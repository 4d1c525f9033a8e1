#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"

namespace Module::Welfare::controller {

WelfareCtrl::WelfareCtrl() = default;

}  // namespace Module::Welfare::controller

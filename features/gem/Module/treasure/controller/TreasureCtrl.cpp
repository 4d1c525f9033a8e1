#include "features/gem/Module/treasure/controller/TreasureCtrl.h"

namespace Module::treasure::controller {

TreasureCtrl::TreasureCtrl() = default;

}  // namespace Module::treasure::controller

#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"

namespace Module::Fairy::controller {

FairyCtrl::FairyCtrl() = default;

}  // namespace Module::Fairy::controller

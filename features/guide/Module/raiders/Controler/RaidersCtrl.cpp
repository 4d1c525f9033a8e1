#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"

namespace Module::raiders::Controler {

RaidersCtrl::RaidersCtrl() = default;

}  // namespace Module::raiders::Controler

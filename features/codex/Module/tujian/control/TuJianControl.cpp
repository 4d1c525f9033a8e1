#include "features/codex/Module/tujian/control/TuJianControl.h"

namespace Module::tujian::control {

TuJianControl::TuJianControl() = default;

void TuJianControl::registListener() { mRegistered = true; }

}  // namespace Module::tujian::control

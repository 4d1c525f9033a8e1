#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"

namespace Module::chengjiu::control {

ChengJiuControl::ChengJiuControl() = default;

void ChengJiuControl::registListener() { mRegistered = true; }

}  // namespace Module::chengjiu::control

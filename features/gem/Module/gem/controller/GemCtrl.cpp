#include "features/gem/Module/gem/controller/GemCtrl.h"

namespace Module::gem::controller {

GemCtrl::GemCtrl() = default;

}  // namespace Module::gem::controller

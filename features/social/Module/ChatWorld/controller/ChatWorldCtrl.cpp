#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"

namespace Module::ChatWorld::controller {

ChatWorldCtrl::ChatWorldCtrl() = default;

}  // namespace Module::ChatWorld::controller

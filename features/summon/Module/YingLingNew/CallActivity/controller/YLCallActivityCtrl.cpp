#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"

namespace Module::YingLingNew::CallActivity::controller {

YLCallActivityCtrl::YLCallActivityCtrl() = default;

}  // namespace Module::YingLingNew::CallActivity::controller

#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrl.h"

namespace Module::YingLingNew::YLCailiao::controller {

YLCailiaoCtrl::YLCailiaoCtrl() = default;

}  // namespace Module::YingLingNew::YLCailiao::controller

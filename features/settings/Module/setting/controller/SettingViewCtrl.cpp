#include "features/settings/Module/setting/controller/SettingViewCtrl.h"

namespace Module::setting::controller {

SettingViewCtrl::SettingViewCtrl() = default;

}  // namespace Module::setting::controller

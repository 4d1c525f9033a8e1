#include "features/settings/Module/setting/controller/SettingViewCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::setting::controller {

namespace {

std::shared_ptr<SettingViewCtrl>& settingViewCtrlSlot() {
    static std::shared_ptr<SettingViewCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<SettingViewCtrl> SettingViewCtrl::getInstance() {
    auto& instance = settingViewCtrlSlot();
    if (!instance) instance = std::make_shared<SettingViewCtrl>();
    return instance;
}

void SettingViewCtrl::resetInstance() {
    auto& instance = settingViewCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

SettingViewCtrl::SettingViewCtrl() {
    if (settingViewCtrlSlot()) throw runtime::Error("SettingViewCtrl is a singleton!");
}

void SettingViewCtrl::disposeStatic() {
    auto instance = settingViewCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    settingViewCtrlSlot().reset();
}

}  // namespace Module::setting::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The settings and enter-game notice window's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::setting::controller {

class SettingViewCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(SettingViewCtrl, Shared, getInstance, Account)
public:
    SettingViewCtrl();

    std::string className() const override { return "SettingViewCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<SettingViewCtrl>::endIfCurrent(this); }
};

}  // namespace Module::setting::controller

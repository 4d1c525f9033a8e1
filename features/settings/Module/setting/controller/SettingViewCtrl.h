#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The settings and enter-game notice window's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::setting::controller {

class SettingViewCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<SettingViewCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "SettingViewCtrl is a singleton!" while the instance exists.
    SettingViewCtrl();

    std::string className() const override { return "SettingViewCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::setting::controller

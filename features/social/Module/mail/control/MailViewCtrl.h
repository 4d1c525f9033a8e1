#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The mail window's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::mail::control {

class MailViewCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<MailViewCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "MailViewCtrl is a singleton!" while the instance exists.
    MailViewCtrl();

    std::string className() const override { return "MailViewCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::mail::control

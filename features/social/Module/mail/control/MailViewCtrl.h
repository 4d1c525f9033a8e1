#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The mail window's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::mail::control {

class MailViewCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MailViewCtrl, Shared, getInstance, Account)
public:
    MailViewCtrl();

    std::string className() const override { return "MailViewCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<MailViewCtrl>::endIfCurrent(this); }
};

}  // namespace Module::mail::control

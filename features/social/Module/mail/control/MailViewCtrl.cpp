#include "features/social/Module/mail/control/MailViewCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::mail::control {

namespace {

std::shared_ptr<MailViewCtrl>& mailViewCtrlSlot() {
    static std::shared_ptr<MailViewCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<MailViewCtrl> MailViewCtrl::getInstance() {
    auto& instance = mailViewCtrlSlot();
    if (!instance) instance = std::make_shared<MailViewCtrl>();
    return instance;
}

void MailViewCtrl::resetInstance() {
    auto& instance = mailViewCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

MailViewCtrl::MailViewCtrl() {
    if (mailViewCtrlSlot()) throw runtime::Error("MailViewCtrl is a singleton!");
}

void MailViewCtrl::disposeStatic() {
    auto instance = mailViewCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    mailViewCtrlSlot().reset();
}

}  // namespace Module::mail::control

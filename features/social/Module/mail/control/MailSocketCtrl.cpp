#include "features/social/Module/mail/control/MailSocketCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::mail::control {

namespace {

std::shared_ptr<MailSocketCtrl>& mailSocketCtrlSlot() {
    static std::shared_ptr<MailSocketCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<MailSocketCtrl> MailSocketCtrl::getInstance() {
    auto& instance = mailSocketCtrlSlot();
    if (!instance) instance = std::make_shared<MailSocketCtrl>();
    return instance;
}

void MailSocketCtrl::resetInstance() {
    auto& instance = mailSocketCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

MailSocketCtrl::MailSocketCtrl() {
    if (mailSocketCtrlSlot()) throw runtime::Error("MailSocketCtrl is a singleton!");
}

void MailSocketCtrl::disposeStatic() {
    auto instance = mailSocketCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    mailSocketCtrlSlot().reset();
}

void MailSocketCtrl::init() { send(CMD_UNREAD_MAILS); }

}  // namespace Module::mail::control

#include "features/social/Module/mail/control/MailSocketCtrl.h"

namespace Module::mail::control {

MailSocketCtrl::MailSocketCtrl() = default;

void MailSocketCtrl::init() { send(CMD_UNREAD_MAILS); }

}  // namespace Module::mail::control

#include "features/social/Module/mail/control/MailViewCtrl.h"

#include "features/social/Module/mail/model/MailManager.h"

namespace Module::mail::control {

MailViewCtrl::MailViewCtrl() { model::MailManager::getInstance(); }

}  // namespace Module::mail::control

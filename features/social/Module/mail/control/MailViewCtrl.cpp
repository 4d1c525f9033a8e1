#include "features/social/Module/mail/control/MailViewCtrl.h"

namespace Module::mail::control {

MailViewCtrl::MailViewCtrl() = default;

}  // namespace Module::mail::control

/*
 * Passes the notice JSON to the shared LoginProxy and drops its success result.
 */
#include "login/GameBase/Login/model/SysLoginAnswers.h"

#include "login/GameBase/Login/model/LoginProxy.h"

namespace GameBase::Login::model {

void SysLoginAnswers::noticeText(const std::string& json) { LoginProxy::instance()->acceptNoticeText(json); }

}  // namespace GameBase::Login::model

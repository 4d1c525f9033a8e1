/*
 * Passes the login's three asks straight on to the main view, the main model and the daily award
 * controller, keeping no state. The award request is the one MainHooks also lists among its first
 * requests.
 */
#include "mainscreen/GameBase/Main/controller/LoginMainScreenAnswers.h"

#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/model/MainEssentialProxy.h"

namespace GameBase::Main::controller {

void LoginMainScreenAnswers::openMainView() { MainViewCtrl::getInstance()->openView(MainViewCtrl::ON_LOGIN); }

void LoginMainScreenAnswers::requestEssentialData() { model::MainEssentialProxy::getInstance().requestEssentialData(); }

void LoginMainScreenAnswers::dailyAward() { LoginAward::control::DailyAwardCtr::getInstance()->requestAwardInfo(); }

}  // namespace GameBase::Main::controller

/*
 * Registers the welfare and invitation start-up, request and clean-up steps with MainHooks under
 * fixed names. Installing only stores the callbacks: each one fetches its singleton when it runs,
 * so it works on the instance current at that moment. The names are the link to whoever runs the
 * steps, so a renamed step must be renamed there too.
 */
#include "features/welfare/Module/Welfare/MainScreenSteps.h"

#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Welfare {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // The returned instance is dropped on purpose; the step exists for the call itself, which
    // makes sure the controller is there.
    MainHooks::install("WelfareCtrl", [] { controller::WelfareCtrl::getInstance(); });
    MainHooks::install("WelfareBoxCtrl", [] { Module::welfareBox::WelfareBoxCtrl::getInstance(); });
    MainHooks::install("WelfareBoxManager.dispose",
                       [] { Module::welfareBox::WelfareBoxManager::getInstance()->dispose(); });
    MainHooks::install("WelfareManager.dispose", [] { module::WelfareManager::getInstance()->dispose(); });
    MainHooks::install("WelfareRequest.reqCZAwardInfo",
                       [] { controller::WelfareRequest::getInstance()->reqCZAwardInfo(); });
    MainHooks::install("WelfareRequest.init", [] { controller::WelfareRequest::getInstance()->init(); });
    MainHooks::install("WelfareController", [] { controller::WelfareController::getInstance(); });
    MainHooks::install("InviteController", [] { Module::InviteSystem::Controller::InviteController::GetInstance(); });
    // Sends the 107 request whose answer fills the record the invitation pages read.
    MainHooks::install("InviteRequest.getInviteDataReq",
                       [] { Module::InviteSystem::request::InviteRequest::instance()->getInviteDataReq(); });
}

}  // namespace Module::Welfare

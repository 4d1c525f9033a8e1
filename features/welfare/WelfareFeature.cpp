// The welfare feature's module: what it installs at start-up.
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "login/GameBase/Login/controller/LoginWelfareAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::Welfare {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::WelfareCtrl, [] { controller::WelfareCtrl::getInstance(); });
    MainHooks::install(MainStep::WelfareBoxCtrl, [] { Module::welfareBox::WelfareBoxCtrl::getInstance(); });
    MainHooks::install(MainStep::WelfareBoxManager_dispose,
                       [] { Module::welfareBox::WelfareBoxManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::WelfareManager_dispose, [] { module::WelfareManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::WelfareRequest_reqCZAwardInfo,
                       [] { controller::WelfareRequest::getInstance()->reqCZAwardInfo(); });
    MainHooks::install(MainStep::WelfareRequest_init, [] { controller::WelfareRequest::getInstance()->init(); });
    MainHooks::install(MainStep::WelfareController, [] { controller::WelfareController::getInstance(); });
    MainHooks::install(MainStep::InviteController,
                       [] { Module::InviteSystem::Controller::InviteController::GetInstance(); });
    MainHooks::install(MainStep::InviteRequest_getInviteDataReq,
                       [] { Module::InviteSystem::request::InviteRequest::instance()->getInviteDataReq(); });
}

}  // namespace
}  // namespace Module::Welfare

namespace Module::Welfare {
namespace {

// A re-login on the main screen asks for the chest, welfare and invitation data again.
class LoginWelfareAnswers : public GameBase::Login::controller::LoginWelfareAsks {
public:
    void boxInfo() override { controller::WelfareRequest::getInstance()->getBoxInfo(); }
    void welfareInit() override { controller::WelfareRequest::getInstance()->init(); }
    void inviteData() override { Module::InviteSystem::request::InviteRequest::instance()->getInviteDataReq(); }
};

}  // namespace
}  // namespace Module::Welfare

VELMORA_FEATURE_MODULE(welfare) {
    Module::Welfare::installMainScreenSteps();
    common::Seams::Seam<GameBase::Login::controller::LoginWelfareAsks>::provide(
        std::make_shared<Module::Welfare::LoginWelfareAnswers>());
}

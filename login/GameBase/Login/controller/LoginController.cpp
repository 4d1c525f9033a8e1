#include "login/GameBase/Login/controller/LoginController.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/TextureAtlas.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace GameBase::Login::controller {

namespace {
std::unique_ptr<LoginController> gLoginController;
constexpr const char* kFont = "QV_Font";
}  // namespace

LoginController& LoginController::GetInstance() {
    if (!gLoginController) gLoginController.reset(new LoginController());
    return *gLoginController;
}

void LoginController::resetInstance() {
    if (gLoginController && gLoginController->mView) gLoginController->mView->removeFromParent(true);
    gLoginController.reset();
    LoginProgress = 0;
}

void LoginController::go() {
    ++mGoCount;
    GameBase::Log::controller::Log::Add("LoginController.go", GameBase::Log::controller::Log::DEBUG);
    if (!mView && LayerMgr::LayerMgr::UILayer) {
        mView = std::make_shared<engine::display::Sprite>();
        double width = StageManager::StageProxy::UI_WIDTH;
        auto atlas = common::uiComponents::manager::TextureManager::uiAtls();
        double y = StageManager::StageProxy::UI_HEIGHT / 2.0 - 60;
        if (atlas) {
            std::vector<std::string> names;
            atlas->getNames("", names);
            double x = (width - 64.0 * static_cast<double>(names.size())) / 2;
            for (const auto& name : names) {
                auto image = std::make_shared<engine::display::Image>(atlas->getTexture(name));
                image->setX(x);
                image->setY(y);
                mView->addChild(image);
                x += 64;
            }
        }
        auto line = std::make_shared<engine::text::TextField>(static_cast<int32_t>(width), 40, WAITING_TEXT, kFont, 24,
                                                              0xF0D9A0);
        line->setY(y + 80);
        mView->addChild(line);
        LayerMgr::LayerMgr::UILayer->addChild(mView);
    }
    if (StageManager::StageProxy::engine()) gamehead::NativeStageCtrl::getInstance().clearNativeStage();
}

}  // namespace GameBase::Login::controller

/*
 * Starts the opening battle only if the scene model has a record for the requested scene;
 * otherwise the login goes on to the main view.
 */
#include "battle/GameBase/MinorFight/controller/LoginBattleAnswers.h"

#include <exception>
#include <string>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::MinorFight::controller {

void LoginBattleAnswers::switchScene(int32_t scene) {
    bool known = false;
    try {
        known = model::MSSceneManger::getInstance()->getCopyVo(scene) != nullptr;
    } catch (const std::exception& e) {
        // The failure is only traced: known stays false, so unreadable tables take the same way
        // out as a missing record.
        runtime::trace(std::string("opening battle: dungeon tables unreadable: ") + e.what());
    }
    if (!known) return Login::controller::LoginController::GetInstance().gotoMainView();
    MinorController::getInstance()->switchScene(scene);
}

}  // namespace GameBase::MinorFight::controller

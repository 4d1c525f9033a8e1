/*
 * Fills the callbacks of the result pop-up with lambdas that look up their managers when called,
 * not when installed, so installing them does not create a controller or a hint view.
 */
#include "app/CopyResultNeighbours.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/herogrowth/Module/StrongAwake/StrongAwakeManager.h"
#include "features/herogrowth/Module/StrongAwake/StrongAwakeView.h"

namespace app {

void installCopyResultNeighbours() {
    using GameBase::MinorFight::controller::MinorController;
    using GameBase::MinorFight::model::MSSceneManger;
    using Module::StrongAwake::StrongAwakeView;
    auto& n = GameBase::MinorFight::view::ui::MinorResult::neighbours;
    n.leaveScene = [](bool reopen) { MinorController::getInstance()->requestGetAwardAndShowUI(reopen); };
    n.sweepCount = [] { return MSSceneManger::getInstance()->saodanTime; };
    n.clearSweepCount = [] { MSSceneManger::getInstance()->saodanTime = 0; };
    // Scene and count are read at the moment of the call. This has to run before clearSweepCount,
    // after which it would request a count of 0.
    n.sweepAgain = [] {
        auto scenes = MSSceneManger::getInstance();
        MinorController::getInstance()->requestSaoDang(scenes->sceneId, scenes->saodanTime);
    };
    n.wantsDefeatHint = [] {
        auto& hints = Module::StrongAwake::StrongAwakeManager::getInstance();
        return hints.isNeedToStrong() && !hints.isNotShow;
    };
    n.makeDefeatHint = []() -> std::shared_ptr<engine::display::DisplayObject> {
        return std::make_shared<StrongAwakeView>();
    };
    // The pop-up knows the hint just as a display object. One of another type is left untouched,
    // because the cast then gives null.
    n.fillDefeatHint = [](engine::display::DisplayObject& hint) {
        if (auto* view = dynamic_cast<StrongAwakeView*>(&hint)) view->updateInfo();
    };
}

}  // namespace app

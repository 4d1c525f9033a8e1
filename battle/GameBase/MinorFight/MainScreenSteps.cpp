/*
 * Connects the battle to the main screen in both directions. Installed steps let the main screen
 * reset the scene model and send the catalogue requests, while the two answer structs forward its
 * questions to the battle's singletons.
 */
#include "battle/GameBase/MinorFight/MainScreenSteps.h"

#include <string>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::MinorFight {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // Both lambdas look the singleton up when the step runs, so nothing is created at installation
    // and a controller replaced later is still the one reached.
    MainHooks::install(MainStep::MSSceneManger_dispose, [] { model::MSSceneManger::getInstance()->dispose(); });
    MainHooks::install(MainStep::MinorController_requestAllCopyInfo,
                       [] { controller::MinorController::getInstance()->requestAllCopyInfo(); });
}

int32_t MainViewBattleAnswers::sceneCopyType() {
    try {
        const auto& copy = model::MSSceneManger::getInstance()->copyVo;
        // -1 stands for no current dungeon; a runtime::Error on the way gives the same answer, so
        // the caller has one case to handle.
        return copy ? copy->type : -1;
    } catch (const runtime::Error& e) {
        runtime::trace(std::string("main window: no dungeon scene: ") + e.what());
        return -1;
    }
}

void MainpageBattleAnswers::setBattleFree() { controller::MinorController::getInstance()->setFree(); }

std::shared_ptr<runtime::EventDispatcher> MainpageBattleAnswers::copyDispatcher() {
    return event::MinorDispatcher::getInstance();
}

}  // namespace GameBase::MinorFight

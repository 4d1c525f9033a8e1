/*
 * Registers the callbacks through which the main screen and the fight controller reach the dungeon
 * pages, and installs the MinorHideView hooks too.
 */
#include "features/copy/Module/Copy/MainScreenSteps.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"
#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Copy {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Fetching the instance is enough: its constructor subscribes to the window events that open
    // the pages.
    MainHooks::install("CopyContentCtrl", [] { controller::CopyContentCtrl::getInstance(); });
    GameBase::MinorFight::controller::MinorController::owners.copyContentLogout = [] {
        controller::CopyContentCtrl::getInstance()->disposeWhenLogout();
    };
    GameBase::MinorFight::view::ui::MinorHideView::install();
}

}  // namespace Module::Copy

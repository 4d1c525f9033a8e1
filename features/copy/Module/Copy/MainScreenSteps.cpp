#include "features/copy/Module/Copy/MainScreenSteps.h"

#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Copy {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("CopyContentCtrl", [] { controller::CopyContentCtrl::getInstance(); });
}

}  // namespace Module::Copy

/*
 * Ties the codex controllers and model to the main screen's steps by step name. Each lambda
 * fetches its singleton when the step runs; two steps only fetch it, the others go on to request
 * data, start listeners or clear the model.
 */
#include "features/codex/Module/tujian/MainScreenSteps.h"

#include "features/codex/Module/tujian/control/TuJianControl.h"
#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::tujian {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("Tujian2Ctrl", [] { Module::tujian2::controller::Tujian2Ctrl::getInstance(); });
    MainHooks::install("Tujian2Ctrl.req_info",
                       [] { Module::tujian2::controller::Tujian2Ctrl::getInstance()->req_info(); });
    MainHooks::install("TuJianControl", [] { control::TuJianControl::instance()->registListener(); });
    // Clears the collected entries and the total; the badge count is left for the logout path.
    MainHooks::install("TuJianProxy.dispose", [] { model::TuJianProxy::instance()->dispose(); });
    MainHooks::install("YingLingShareController",
                       [] { Module::yingLingShare::controller::YingLingShareController::getInstance(); });
}

}  // namespace Module::tujian

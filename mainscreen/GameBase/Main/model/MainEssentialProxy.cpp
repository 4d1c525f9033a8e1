/*
 * Both calls run a MainHooks list and do no work of their own; Resets must come before
 * FirstRequests, or it would wipe what the requests had set up.
 */
#include "mainscreen/GameBase/Main/model/MainEssentialProxy.h"

#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace GameBase::Main::model {

using controller::MainHooks;

MainEssentialProxy& MainEssentialProxy::getInstance() {
    static MainEssentialProxy proxy;
    return proxy;
}

void MainEssentialProxy::requestEssentialData() {
    resetData();
    MainHooks::run(MainHooks::List::FirstRequests);
}

void MainEssentialProxy::resetData() { MainHooks::run(MainHooks::List::Resets); }

}  // namespace GameBase::Main::model

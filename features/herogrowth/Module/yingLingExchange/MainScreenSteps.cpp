/*
 * Registers named steps with MainHooks that make three controllers, reset the exchange data and
 * send the first requests. The singletons are looked up inside the lambdas, so a step reaches
 * whichever instance is current when it runs.
 */
#include "features/herogrowth/Module/yingLingExchange/MainScreenSteps.h"

#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"
#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::yingLingExchange {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("YLDeliverCtrl",
                       [] { Module::YingLingNew::YLDeliver::controller::YLDeliverCtrl::getInstance(); });
    MainHooks::install("YLExchangeConroller", [] { controller::YLExchangeConroller::getInstance(); });
    // This dispose() is only a data reset: the controller keeps its subscriptions and goes on
    // hearing answers.
    MainHooks::install("YLExchangeConroller.dispose",
                       [] { controller::YLExchangeConroller::getInstance()->dispose(); });
    // Type 1 does not set _isNowFresh, so this request by itself asks for no refresh effect.
    MainHooks::install("YLExchangeConroller.toFresh(1)",
                       [] { controller::YLExchangeConroller::getInstance()->toFresh(1); });
    MainHooks::install("VocationAwakeCtr", [] { Module::vocationAwake::controller::VocationAwakeCtr::getInstance(); });
    MainHooks::install("VocationAwakeCtr.toGetVocationAwakeList", [] {
        Module::vocationAwake::controller::VocationAwakeCtr::getInstance()->toGetVocationAwakeList();
    });
}

}  // namespace Module::yingLingExchange

/*
 * Installs a main-screen step that creates StoryCtrl, since it is the controller's constructor
 * that starts listening for story events.
 */
#include "features/story/Module/storyNew/MainScreenSteps.h"

#include "features/story/Module/storyNew/controller/StoryCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::storyNew {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("StoryCtrl", [] { controller::StoryCtrl::getInstance(); });
}

}  // namespace Module::storyNew

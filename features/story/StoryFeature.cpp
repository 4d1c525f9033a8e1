// The story feature's module: what it installs at start-up.
#include "features/story/Module/storyNew/controller/StoryCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::storyNew {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::StoryCtrl, [] { controller::StoryCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::storyNew

VELMORA_FEATURE_MODULE(story) { Module::storyNew::installMainScreenSteps(); }

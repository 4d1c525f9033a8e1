// The item feature's module: what it installs at start-up.
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::Item {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::ItemManager_dispose, [] { Main::ItemManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::ItemController_initItem, [] { Main::ItemController::getInstance()->initItem(); });
}

}  // namespace
}  // namespace Module::Item

VELMORA_FEATURE_MODULE(item) {
    Module::Item::installMainScreenSteps();
}

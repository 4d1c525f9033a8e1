/*
 * Registers two named steps with MainHooks; the lambdas fetch the item store and controller only
 * when their step runs, so installing the steps calls neither of them.
 */
#include "features/item/Module/Item/MainScreenSteps.h"

#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Item {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("ItemManager.dispose", [] { Main::ItemManager::getInstance()->dispose(); });
    MainHooks::install("ItemController.initItem", [] { Main::ItemController::getInstance()->initItem(); });
}

}  // namespace Module::Item

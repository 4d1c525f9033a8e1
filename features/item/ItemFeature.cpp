// The item feature's module: what it installs at start-up.
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/vip/view/VipItemAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageItemAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::Item {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::ItemManager_dispose, [] { Main::ItemManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::ItemController_initItem, [] { Main::ItemController::getInstance()->initItem(); });
}

// The home page's bag badge counts the new items.
struct MainpageItemAnswers : mainpage::controller::MainpageItemAsks {
    double count(mainpage::controller::MainpageQuery q) override {
        if (q == mainpage::controller::MainpageQuery::NewItems) return Main::ItemManager::getInstance()->get_new_num();
        return 0;
    }
};

// The VIP windows and the daily award show items from the item table.
struct VipItemAnswers : GameBase::vip::view::VipItemAsks {
    std::optional<Item> item(int32_t itemId) override {
        auto cfg = Main::ItemManager::getInstance()->get_cfg(itemId);
        if (!cfg) return std::nullopt;
        return Item{cfg->IconPath(), cfg->quality, cfg->role_cfg, cfg->name, cfg->describe};
    }
};

}  // namespace
}  // namespace Module::Item

VELMORA_FEATURE_MODULE(item) {
    Module::Item::installMainScreenSteps();
    common::Seams::Seam<Module::mainpage::controller::MainpageItemAsks>::provide(
        std::make_shared<Module::Item::MainpageItemAnswers>());
    common::Seams::Seam<GameBase::vip::view::VipItemAsks>::provide(std::make_shared<Module::Item::VipItemAnswers>());
}

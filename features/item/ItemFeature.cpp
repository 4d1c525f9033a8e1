// The item feature's module: what it installs at start-up.
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "ui/Module/sysTips/tips/AwardItemAsks.h"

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

namespace Module::Item {
namespace {

// The award tips show items from the item table and the bag.
class AwardItemAnswers : public Module::sysTips::tips::AwardItemAsks {
public:
    std::optional<Module::sysTips::tips::AwardItemRecord> item(int32_t id) override {
        auto cfg = Main::ItemManager::getInstance()->get_cfg(id);
        if (!cfg) return std::nullopt;
        return Module::sysTips::tips::AwardItemRecord{id,           cfg->name,    cfg->IconPath(), cfg->describe,
                                                      cfg->quality, cfg->role_cfg};
    }
    int32_t ownedCount(int32_t id) override { return Main::ItemManager::getInstance()->get_num_by_cfg_id(id); }
    std::string attributeText(const std::string& name, int32_t value) override {
        return Main::ItemManager::getInstance()->get_attri_format_3(name, value);
    }
};

}  // namespace
}  // namespace Module::Item

VELMORA_FEATURE_MODULE(item) {
    Module::Item::installMainScreenSteps();
    common::Seams::Seam<Module::sysTips::tips::AwardItemAsks>::provide(
        std::make_shared<Module::Item::AwardItemAnswers>());
}

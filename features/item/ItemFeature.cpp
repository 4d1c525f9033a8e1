// The item feature's module: what it installs at start-up.
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipItemAsks.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/vip/view/VipItemAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageItemAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "ui/Module/sysTips/tips/AwardItemAsks.h"

namespace Module::Item {
namespace {

// The singletons are fetched inside the lambdas, so nothing here touches the manager or the
// controller until the main screen runs the step.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::ItemManager_dispose, [] { Main::ItemManager::getInstance()->dispose(); });
    // initItem asks the server for the bag and forgets waiting sales, so this step is also where
    // the bag starts afresh.
    MainHooks::install(MainStep::ItemController_initItem, [] { Main::ItemController::getInstance()->initItem(); });
}

// The hero details window's equipment page reads the worn pieces and their definitions.
class HeroEquipmentAnswers : public YingLingNew::Ziliao::view::YLZiliaoEquipItemAsks {
public:
    // Entries are copied one by one with nulls kept, so a piece's position still tells its slot;
    // ItemController::put_on indexes the same list by type_2.
    std::vector<Piece> roleEquipments(Socket::MercId id) override {
        std::vector<Piece> pieces;
        for (auto& item : Main::ItemManager::getInstance()->get_role_equipments(static_cast<int32_t>(id)))
            pieces.push_back(item);
        return pieces;
    }
    std::optional<ItemLine> itemLine(const Piece& piece) override {
        // The cast is unchecked, so a non-null piece must really be an ItemBase, as those from
        // roleEquipments are.
        auto item = std::static_pointer_cast<Record::ItemBase>(piece);
        auto cfg = item ? Main::ItemManager::getInstance()->get_cfg(item->cfg_id) : nullptr;
        // An empty slot and an item missing from the table both end here, and the window gets no
        // line.
        if (!cfg) return std::nullopt;
        // The values are matched by position, so this order must follow ItemLine's fields; swapped
        // numbers could compile unnoticed.
        return ItemLine{cfg->name, cfg->describe, cfg->quality, cfg->silver, cfg->type_2, cfg->att, cfg->def, cfg->hp};
    }
};

// The home page's bag badge counts the new items.
struct MainpageItemAnswers : mainpage::controller::MainpageItemAsks {
    // Queries other than NewItems are answered with 0.
    double count(mainpage::controller::MainpageQuery q) override {
        if (q == mainpage::controller::MainpageQuery::NewItems) return Main::ItemManager::getInstance()->get_new_num();
        return 0;
    }
};

// The VIP windows and the daily award show items from the item table.
struct VipItemAnswers : GameBase::vip::view::VipItemAsks {
    std::optional<Item> item(int32_t itemId) override {
        auto cfg = Main::ItemManager::getInstance()->get_cfg(itemId);
        // An unknown id gives no value rather than an empty item, so the caller has to check.
        if (!cfg) return std::nullopt;
        return Item{cfg->IconPath(), cfg->quality, cfg->role_cfg, cfg->name, cfg->describe};
    }
};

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
    // The same count by definition id that the materials page shows for its item rows.
    int32_t ownedCount(int32_t id) override { return Main::ItemManager::getInstance()->get_num_by_cfg_id(id); }
    std::string attributeText(const std::string& name, int32_t value) override {
        return Main::ItemManager::getInstance()->get_attri_format_3(name, value);
    }
};

}  // namespace
}  // namespace Module::Item

// Each answer object is handed over as its interface's provider, so the windows depend on the
// asking interface and not on the item classes. The main-screen steps are merely registered here;
// they run later.
VELMORA_FEATURE_MODULE(item) {
    Module::Item::installMainScreenSteps();
    common::Seams::Seam<Module::YingLingNew::Ziliao::view::YLZiliaoEquipItemAsks>::provide(
        std::make_shared<Module::Item::HeroEquipmentAnswers>());
    common::Seams::Seam<Module::mainpage::controller::MainpageItemAsks>::provide(
        std::make_shared<Module::Item::MainpageItemAnswers>());
    common::Seams::Seam<GameBase::vip::view::VipItemAsks>::provide(std::make_shared<Module::Item::VipItemAnswers>());
    common::Seams::Seam<Module::sysTips::tips::AwardItemAsks>::provide(
        std::make_shared<Module::Item::AwardItemAnswers>());
}

/*
 * Connects the VIP views and the role level-up code to the item definitions, the hero roster and
 * the cost table. It fills two shared neighbour objects with lambdas that find their manager at
 * each call, so the answers follow its current state. Lookups by id or level answer nullopt when
 * there is no row, and the caller has to handle that. The hooks must be set before those screens
 * use them.
 */
#include "app/VipNeighbours.h"

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/role/RoleNeighbours.h"
#include "mainscreen/GameBase/vip/view/VipNeighbours.h"

namespace app {

void installVipNeighbours() {
    auto& vip = GameBase::vip::view::VipNeighbours::instance();
    vip.item = [](int32_t id) -> std::optional<GameBase::vip::view::VipNeighbours::Item> {
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(id);
        if (!cfg) return std::nullopt;
        // Matched to Item by position, so the order here must follow the order of its fields.
        return GameBase::vip::view::VipNeighbours::Item{cfg->IconPath(), cfg->quality, cfg->role_cfg, cfg->name,
                                                        cfg->describe};
    };
    // Here cfg is the hero's configuration id, while in the item hook above cfg is the row that
    // was found.
    vip.hero = [](int32_t cfg) -> std::optional<GameBase::vip::view::VipNeighbours::Hero> {
        auto vo = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfg);
        if (!vo) return std::nullopt;
        return GameBase::vip::view::VipNeighbours::Hero{vo->rank, vo->star};
    };
    vip.showHero = [](int32_t cfg) {
        Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(cfg, 0);
    };

    auto& role = GameBase::role::RoleNeighbours::instance();
    using Module::YingLingNew::YLChuzhanManager;
    role.upgradeVo = [](int32_t level) -> std::optional<GameBase::role::RoleNeighbours::CostEntry> {
        auto row = YLChuzhanManager::getInstance()->getUpgradeVo(level);
        if (!row) return std::nullopt;
        // Cost comes first and power second; if both are plain numbers, swapping them would still
        // compile.
        return GameBase::role::RoleNeighbours::CostEntry{row->cost, row->power};
    };
    // Both levels go on unchanged, so getPower alone decides how the ends of the range count.
    role.power = [](int32_t from, int32_t to) { return YLChuzhanManager::getInstance()->getPower(from, to); };
}

}  // namespace app

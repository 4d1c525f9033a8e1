/*
 * Works out a cell's tick and red cover from the selection in EquipMgr, so a changed selection
 * shows once the cells are redrawn.
 */
#include "features/equip/Module/Equip/view/EquipItem.h"

#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

namespace Module::Equip::view {

bool EquipItem::ticked(const Module::Item::Record::ItemBase& item) const {
    return manager::EquipMgr::getInstance()->_ItemID == item.world_id;
}

bool EquipItem::masked(const Module::Item::Record::ItemBase& item, int32_t isEquip) {
    const auto& hero = manager::EquipMgr::getInstance()->_mercBase;
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(item.cfg_id);
    // Without a hero or a definition there is nothing to compare, so no cover.
    if (!hero || !cfg || isEquip != 0) return false;
    auto heroRow = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(hero->mercCfgId);
    const bool tooLow = hero->mercLv < cfg->level;
    // Career 0 fits every hero. An item of level 40 and career 2 on a level 45 hero of career 1 is
    // not too high but still covered.
    const bool otherCareer = cfg->career > 0 && (!heroRow || cfg->career != heroRow->career);
    return tooLow || otherCareer;
}

}  // namespace Module::Equip::view

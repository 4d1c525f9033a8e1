/*
 * Fills the hooks of the hero details views with lambdas over the skill, item, equipment and
 * level-up singletons. The lambdas capture nothing and look their manager up when called, so
 * installing them reads no game data. The equipment hooks work as a set: roleEquipments hands out
 * pieces, itemLine turns one into text and figures, makeSlot builds a cell and showInSlot puts a
 * piece into it. A row that is not found comes back as nullopt.
 */
#include "app/HeroDetailsNeighbours.h"

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquip.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoSkill.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

namespace app {

void installHeroDetailsNeighbours() {
    using GameBase::SkillMgr::Model::SkillMgr;
    using Module::Item::Record::ItemBase;
    using Module::YingLingNew::Ziliao::view::YLZiliaoEquip;
    using Module::YingLingNew::Ziliao::view::YLZiliaoSkill;

    Module::YingLingNew::Ziliao::controller::YLZiLiaoCtrl::neighbours.setShengJiType = [](int32_t type) {
        Module::YingLingNew::YLShengJi::manager::YLShengJiMrg::getInstance()->TYPE = type;
    };

    YLZiliaoSkill::neighbours.leaderSkill = [](int32_t id) -> std::optional<YLZiliaoSkill::SkillLine> {
        auto row = SkillMgr::GetInstance()->getLeaderSkillVo(id);
        if (!row) return std::nullopt;
        // Values go into SkillLine by position, so a change to its fields must be followed here
        // and in skillMain. The last one is 0 here, where skillMain passes the row's cd.
        return YLZiliaoSkill::SkillLine{row->id, 0, row->name, row->des, row->quality, 0};
    };
    YLZiliaoSkill::neighbours.skillMain = [](int32_t id) -> std::optional<YLZiliaoSkill::SkillLine> {
        auto row = SkillMgr::GetInstance()->getSkillMainVo(id);
        if (!row) return std::nullopt;
        return YLZiliaoSkill::SkillLine{row->id, 0, row->skillName, row->des, row->quality, row->cd};
    };
    // Enhanced skills come with the talents, which are not built yet.

    YLZiliaoEquip::neighbours.roleEquipments = [](Socket::MercId id) {
        std::vector<YLZiliaoEquip::Piece> pieces;
        for (auto& item : Module::Item::Main::ItemManager::getInstance()->get_role_equipments(static_cast<int32_t>(id)))
            pieces.push_back(item);
        return pieces;
    };
    YLZiliaoEquip::neighbours.itemLine =
        [](const YLZiliaoEquip::Piece& piece) -> std::optional<YLZiliaoEquip::ItemLine> {
        // The cast checks nothing at run time, so a piece must already be an ItemBase. A null
        // piece stays null, skips get_cfg and ends as nullopt, just like an item without a
        // definition.
        auto item = std::static_pointer_cast<ItemBase>(piece);
        auto cfg = item ? Module::Item::Main::ItemManager::getInstance()->get_cfg(item->cfg_id) : nullptr;
        if (!cfg) return std::nullopt;
        return YLZiliaoEquip::ItemLine{cfg->name,   cfg->describe, cfg->quality, cfg->silver,
                                       cfg->type_2, cfg->att,      cfg->def,     cfg->hp};
    };
    YLZiliaoEquip::neighbours.makeSlot = [](int32_t slot) -> std::shared_ptr<engine::display::DisplayObject> {
        auto cell = std::make_shared<Module::Equip::view::EquipItem>();
        // Despite its name, _isEquip takes the slot number here, not a yes or no.
        cell->_isEquip = slot;
        return cell;
    };
    YLZiliaoEquip::neighbours.showInSlot = [](engine::display::DisplayObject& cell, const YLZiliaoEquip::Piece& piece) {
        // A cell that is not an EquipItem gives a null pointer here and is left as it was.
        if (auto* equip = dynamic_cast<Module::Equip::view::EquipItem*>(&cell))
            equip->setInfo(std::static_pointer_cast<ItemBase>(piece));
    };
}

}  // namespace app

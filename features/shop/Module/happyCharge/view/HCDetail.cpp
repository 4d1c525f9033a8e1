/*
 * Opens the detail window that fits a reward and styles a reward grid, holding no state of its
 * own. Both jobs branch on role_cfg: a value of 1 or more makes the item a hero card and is itself
 * the hero's id, while anything lower is an ordinary item.
 */
#include "features/shop/Module/happyCharge/view/HCDetail.h"

#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/happyCharge/view/HCDetailAsks.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::happyCharge::view {

using ::common::Consts::Color;

void HCDetail::openItem(int32_t itemId) {
    auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(itemId);
    if (!cfg) return;
    // With role_cfg 7 this opens hero 7 and the compare window is not raised.
    if (cfg->role_cfg >= 1) return openHero(cfg->role_cfg);
    ::common::Seams::Seam<HCDetailAsks>::ask().compareTarget(itemId);
    ::common::Events::GameDispatcher::sendNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_COMPARE);
}

void HCDetail::openHero(int32_t heroCfgId) {
    YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(heroCfgId, 0, nullptr, nullptr);
}

void HCDetail::styleReward(const Item::Record::ItemCfg& cfg, ::common::uiComponents::Canvas* tab,
                           engine::display::DisplayObject* mark, engine::text::TextField* name) {
    if (cfg.role_cfg < 1) {
        engine::display::setShown(mark, false);
        if (tab) tab->setStyle(Color::StarHeadTab(cfg.quality));
        if (name) name->setColor(Color::StarColor(cfg.quality));
        return;
    }
    auto hero = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfg.role_cfg);
    // For a known hero the star and rank come from the hero's definition, not from the item's
    // quality.
    if (!hero) return;
    // The mark is only ever switched on in this branch, so a caller that reuses its grid must hide
    // it beforehand, as HCContentCell::updateView does.
    if (hero->rank >= 1) engine::display::setShown(mark, true);
    if (tab) tab->setStyle(Color::StarHeadTab(hero->star));
    if (name) name->setColor(Color::StarColor(hero->star));
}

}  // namespace Module::happyCharge::view

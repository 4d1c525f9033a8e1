/*
 * Draws one stack of an item into the shared cell: the icon and frame come from the item's config,
 * the number from the stack itself. The parts of the layout meant for heroes, the name and the
 * rank badge, are cleared or hidden.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseItem.h"

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLBag::view {

using ::common::Consts::Color;
using V = YLCailiao::YLCailiaoViews;

void YLBagElseItem::setInfo(Item item) {
    _vo = std::move(item);
    if (!skin()) return;
    if (!_vo) return showNothing();
    auto cfg = ::Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id);
    if (cfg) loadSingleAndFill(HEAD, cfg->IconPath());
    V::setText(_name, "");
    // Quality is used on the same scale as a hero's star to choose the frame; a missing config
    // counts as 0.
    if (_tab) _tab->setStyle(Color::StarHeadTab(cfg ? cfg->quality : 0));
    if (_jy) _jy->setVisible(false);
    // Compares the item objects, so of two stacks with the same `cfg_id` only the selected one is
    // ticked.
    if (_gou) _gou->setVisible(_showGou && _vo == YLCailiao::Manager::YLCailiaoMgr::getInstance()->_curElseItem);
    V::setText(_lv, std::to_string(_vo->stack_num));
}

}  // namespace Module::YingLingNew::YLBag::view

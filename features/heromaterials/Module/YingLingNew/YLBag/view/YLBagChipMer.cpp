/*
 * Draws one fragment row into the shared cell by joining three sources: the row itself, the config
 * of the hero it belongs to, and the owned and needed counts for its item. The row is stored even
 * while there is no skin, and refresh passes it through setInfo again once there is one.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipMer.h"

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLBag::view {

using ::common::Consts::Color;
using V = YLCailiao::YLCailiaoViews;

void YLBagChipMer::setInfo(Row row) {
    _vo = std::move(row);
    if (!skin()) return;
    if (!_vo) return showNothing();
    auto hero = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->merc_id);
    const auto count = YLCailiao::YLCailiaoItemRules::chipCount(_vo->item_id);
    const int32_t star = hero ? hero->star : 0;
    if (hero) loadSingleAndFill(HEAD, V::headPath(hero->resId));
    // The large cell has `_showGou` false and so gets no name here.
    V::setText(_name, _showGou && hero ? hero->name : "", Color::StarColor(star));
    if (_tab) _tab->setStyle(Color::StarHeadTab(star));
    V::setRank(_jy, hero ? hero->rank : 0);
    // Compares pointers, so the tick needs the very row object held in `_curChip`.
    if (_gou) _gou->setVisible(_showGou && _vo == YLCailiao::Manager::YLCailiaoMgr::getInstance()->_curChip);
    // With 12 owned of 30 needed this reads "12/30" in red; at 30 of 30 it turns green.
    V::setText(_lv, std::to_string(count.owned) + "/" + std::to_string(count.needed),
               count.owned < count.needed ? Color::COLOR_RED : Color::COLOR_GREEN);
}

}  // namespace Module::YingLingNew::YLBag::view

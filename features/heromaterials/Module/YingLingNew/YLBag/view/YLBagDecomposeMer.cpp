/*
 * Draws one owned hero into the shared cell from the hero's own record and its config. The tick
 * comes from the manager's list of picks, so the grid has to be refilled after the picks change.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeMer.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLBag::view {

using ::common::Consts::Color;
using V = YLCailiao::YLCailiaoViews;

void YLBagDecomposeMer::setInfo(Merc merc) {
    _vo = std::move(merc);
    // Without a record or, below, a config, the cell returns early and keeps what it showed
    // before.
    if (!skin() || !_vo) return;
    auto cfg = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId);
    if (!cfg) return;
    loadSingleAndFill(HEAD, V::headPath(cfg->resId));
    V::setText(_name, cfg->name, Color::StarColor(cfg->star));
    // The name is written but hidden, so nameField still carries the text.
    if (_name) _name->setVisible(false);
    if (_tab) _tab->setStyle(Color::StarHeadTab(cfg->star));
    V::setText(_lv, "Lv." + std::to_string(_vo->mercLv));
    V::setRank(_jy, cfg->rank);
    const auto& picks = YLCailiao::Manager::YLCailiaoMgr::getInstance()->_DecomposeArr;
    // Picks are int32_t hero ids, not pointers, so the id is cast to match and the tick survives a
    // replaced hero object.
    if (_gou) _gou->setVisible(std::find(picks.begin(), picks.end(), static_cast<int32_t>(_vo->mercId)) != picks.end());
}

}  // namespace Module::YingLingNew::YLBag::view

/*
 * Fills one row of the decomposition list from a hero and the shared pick list. A hero can arrive
 * before the layout exists, so setInfo stores it and stops there, and onInitView calls setInfo
 * again once the controls are bound. The row keeps no picked state of its own: each setInfo looks
 * the hero up in YLCailiaoMgr::_DecomposeArr, so a change of the picks shows only after the row is
 * filled again. Tapping the portrait hands the hero's id to YLZiLiaoManager and leaves the picks
 * alone.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeItem.h"

#include <algorithm>

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::YingLingNew::YLCailiao::YLDecompose {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;
using engine::text::TextField;
using Manager::YLCailiaoMgr;
using V = YLCailiaoViews;

YLDecomposeItem::YLDecomposeItem(Merc merc) : _vo(std::move(merc)) { setUiRPath(LAYOUT); }

// Controls are looked up by name and may come back null, which is why the code here and in setInfo
// tests those it uses directly. The career and star displays are reset with 0 before any hero is
// applied.
void YLDecomposeItem::onInitView() {
    _name = find<TextField>("_L_name");
    _lv = find<TextField>("_L_lv");
    _merCost = find<TextField>("_L_cost");
    _des = find<TextField>("_L_des");
    _career = find<Canvas>("_L_career");
    _gou = find<Canvas>("_N_gou");
    _gouBg = find<Canvas>("_N_canvas_choosebg_3");
    _gouBg1 = find<Canvas>("_N_canvas_choosebg_1");
    _itemTab = find<Canvas>("_L_tab");
    _rankTab = find<Canvas>("_L_rank_tab");
    _jy = find<Canvas>("_L_jy");
    _tips = find<::common::uiComponents::BitmapEx>("_L_czz");
    // Star controls are named from 1 while the array starts at 0, so "_L_star1" lands in
    // _starArr[0].
    for (int32_t i = 1; i <= V::STAR_SLOTS; ++i) _starArr[i - 1] = find<Canvas>("_L_star" + std::to_string(i));
    if (_tips) _tips->autoSearchTexture(TEAM_TEXTURE, ATLAS);
    if (auto* pic = getChildDeeply("_L_head")) mTouches += engine::events::onTap(*pic, [this] { onPicTouchHandler(); });
    V::setCareer(_career, 0);
    V::setStar(_starArr, 0);
    // Applies the hero that the constructor or an early setInfo stored while there was no skin.
    if (_vo) setInfo(_vo);
}

// Also the path for a reused row through update, so whatever depends on the hero has to be set
// again here, hidden states included.
void YLDecomposeItem::setInfo(Merc merc) {
    _vo = std::move(merc);
    if (!skin() || !_vo) return;
    if (_gou) _gou->setVisible(false);
    if (_tips) _tips->setVisible(_vo->isChuZhan >= 1);
    const auto& picks = YLCailiaoMgr::getInstance()->_DecomposeArr;
    // The picks hold 32-bit ids, so mercId is narrowed the same way as in
    // YLDecomposeView::clickCard; the two casts must agree for the tick to match.
    const bool picked = std::find(picks.begin(), picks.end(), static_cast<int32_t>(_vo->mercId)) != picks.end();
    if (_gou) _gou->setVisible(picked);
    auto& store = *Start::model::YLStartManager::getInstance();
    auto cfg = store.getMercInitCfgVo(_vo->mercCfgId);
    // The tick and the team mark come from the hero and the picks alone and are already set here.
    // Everything below needs the config record.
    if (!cfg) return;
    loadSingleAndFill("_L_head", V::headPath(cfg->resId));
    if (_name) {
        const auto& mainRoles = store.getmainRoles();
        // The font depends on the config's mainId being among the store's main roles, not on the
        // id of this particular hero.
        const bool mainRole = std::find(mainRoles.begin(), mainRoles.end(), cfg->mainId) != mainRoles.end();
        _name->setFontName(mainRole ? ::common::Consts::Global::SPECIAL_FONT : ::common::Consts::Global::NORMAL_FONT);
    }
    V::setText(_name, cfg->name, Color::StarColor(cfg->star));
    V::setText(_lv, "Lv." + std::to_string(_vo->mercLv));
    if (_rankTab) _rankTab->setStyle(Color::StarHeadTab(cfg->star));
    if (_itemTab) _itemTab->setStyle(Color::StarHeadTab(cfg->star));
    V::setRank(_jy, cfg->rank);
    V::setText(_merCost, std::to_string(cfg->cost));
    V::setText(_des, YLCailiaoMgr::getInstance()->getDecomposeDes(cfg->star));
    const bool decomposable = Manager::YLCailiaoRules::decomposable(_vo);
    // Both frames follow the same rule that clickCard applies, so a row without a frame also
    // ignores picking.
    for (auto* frame : {_gouBg, _gouBg1})
        if (frame) frame->setVisible(decomposable);
    // Has to come after the tick was set from the picks: an id can still be in the list when its
    // hero may no longer be decomposed, and the tick must not show then.
    if (!decomposable && _gou) _gou->setVisible(false);
    V::setCareer(_career, cfg->zhuanzhi);
    V::setStar(_starArr, cfg->star);
}

void YLDecomposeItem::onPicTouchHandler() {
    // A touch that ends a scroll of the list also reaches the portrait; IsMoved keeps such a drag
    // from opening the details.
    if (!_vo || !skin() || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    Ziliao::model::YLZiLiaoManager::getInstance()->setCurMecrId(_vo->mercId);
}

}  // namespace Module::YingLingNew::YLCailiao::YLDecompose

/*
 * Shows one formed combo as a row: its description in the colour of its quality, and a background
 * telling whether the combo is among those displayed. The selection is read from VillageMgr on
 * each setInfo, so a row follows a changed selection only when it is filled again.
 */
#include "features/village/Module/village/view/VillageBuildComboItem.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageBuildComboInfo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::village::view {

VillageBuildComboItem::VillageBuildComboItem(Info info) : _vo(std::move(info)) { setUiRPath(LAYOUT); }

void VillageBuildComboItem::onInitView() {
    _des = find<engine::text::TextField>("_N_label_info");
    _bg = find<::common::uiComponents::Canvas>("_N_btn_bg");
    bindTouchEvent("_N_btn_choose", [this](engine::events::TouchEvent* e) { choose(e); });
    setInfo(_vo);
}

void VillageBuildComboItem::setInfo(const Info& info) {
    _vo = info;
    // `_vo` is stored before this test, so an info given before the skin exists is drawn by
    // onInitView.
    if (!skin() || !_vo || !_vo->comboCfg) return;
    const auto& cfg = *_vo->comboCfg;
    putText(_des, cfg.des, ::common::Consts::Color::StarColor(cfg.quality));
    const auto& mgr = *manager::VillageMgr::getInstance();
    // Compares pointers, not contents: an equal info in another object is not found and gets -1.
    const auto at = std::find(mgr._curCombos.begin(), mgr._curCombos.end(), _vo);
    const int32_t index = at == mgr._curCombos.end() ? -1 : static_cast<int32_t>(at - mgr._curCombos.begin());
    // A `_showComboIndex` of 2 marks only the third combo; -1 marks every row.
    if (_bg) _bg->setStyle(index == mgr._showComboIndex || mgr._showComboIndex == -1 ? SHOWN : NOT_SHOWN);
}

void VillageBuildComboItem::choose(engine::events::TouchEvent* event) { chooseTap(event); }

}  // namespace Module::village::view

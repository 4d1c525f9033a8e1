/*
 * Shows one combo as a title and the bonus in force: setInfo keeps the record, then asks
 * VillageMgr by combo id which level counts now, so a row shows a changed level only after setInfo
 * runs again.
 */
#include "features/village/Module/village/view/VillageComboBItem.h"

#include "display/text/TextField.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageBuildComboVo.h"
#include "services/common/Consts/Color.h"

namespace Module::village::view {

VillageComboBItem::VillageComboBItem(Combo vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void VillageComboBItem::onInitView() {
    _des = find<engine::text::TextField>("_N_label_combodes");
    _value = find<engine::text::TextField>("_N_label_comboatt");
    bindTouchEvent("_N_btn_choose", [this](engine::events::TouchEvent* e) { choose(e); });
    setInfo(_vo);
}

void VillageComboBItem::setInfo(const Combo& vo) {
    _vo = vo;
    // A record that arrives before the layout is only stored; onInitView passes it in again once
    // the text fields are found.
    if (!skin() || !_vo) return;
    putText(_des, _vo->title);
    auto cur = manager::VillageMgr::getInstance()->getCurComboInfoByID(_vo->id);
    if (!cur) return putText(_value, NOT_IN_FORCE, GREY);
    putText(_value, cur->valDes, ::common::Consts::Color::StarColor(cur->quality));
}

void VillageComboBItem::choose(engine::events::TouchEvent* event) { chooseTap(event); }

}  // namespace Module::village::view

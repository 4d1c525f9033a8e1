/*
 * Shows one level of a combo: the text of its needs comes from VillageMgr, its bonus and colour
 * from the record itself. The ground is chosen by looking the record up among the levels in force,
 * at the moment setInfo runs.
 */
#include "features/village/Module/village/view/VillageComboSItem.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageBuildComboVo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::village::view {

VillageComboSItem::VillageComboSItem(Combo vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void VillageComboSItem::onInitView() {
    _des = find<engine::text::TextField>("_N_label_des");
    _value = find<engine::text::TextField>("_N_label_combo");
    _bg = find<::common::uiComponents::Canvas>("_N_canvas_bg");
    bindTouchEvent("_N_btn_choose", [this](engine::events::TouchEvent* e) { choose(e); });
    setInfo(_vo);
}

void VillageComboSItem::setInfo(const Combo& vo) {
    _vo = vo;
    if (!skin() || !_vo) return;
    auto& mgr = *manager::VillageMgr::getInstance();
    putText(_des, mgr.getComboDes(*_vo));
    putText(_value, _vo->valDes, ::common::Consts::Color::StarColor(_vo->quality));
    const auto inForce = mgr.getCurComboArr();
    // The search compares pointers, not ids or contents, so `_vo` has to be the very object the
    // manager's list holds; an equal copy would get the NOT_IN_FORCE ground.
    if (_bg) _bg->setStyle(std::find(inForce.begin(), inForce.end(), _vo) != inForce.end() ? IN_FORCE : NOT_IN_FORCE);
}

void VillageComboSItem::choose(engine::events::TouchEvent* event) { chooseTap(event); }

}  // namespace Module::village::view

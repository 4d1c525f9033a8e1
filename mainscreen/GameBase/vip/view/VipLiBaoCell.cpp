/*
 * Draws one gift pack from its level row, the item definition answered by VipItemAsks and the
 * player's VIP level. The row may arrive before or after the skin: setVipLevelVo and onInitView
 * both lead to updateView, which does nothing until both are there. The selection is kept in
 * _select, so a redraw brings the check mark back.
 */
#include "mainscreen/GameBase/vip/view/VipLiBaoCell.h"

#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VipItemAsks.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/ColorTxt2.h"
#include "ui/common/uiComponents/Canvas.h"

namespace GameBase::vip::view {

namespace {
constexpr double CAPTION_GAP = 3;
constexpr double CAPTION_DX = 15;
constexpr double CAPTION_DY = -10;
}  // namespace

VipLiBaoCell::VipLiBaoCell() { setUiRPath(LAYOUT); }

void VipLiBaoCell::onInitView() { updateView(); }

void VipLiBaoCell::setVipLevelVo(const std::shared_ptr<model::VipLevelVo>& row) {
    _vipLevelVo = row;
    if (_skin) updateView();
}

void VipLiBaoCell::setSelected(bool flag) {
    _select = flag;
    if (auto* mark = q("_N_choose_canvas_gou")) mark->setVisible(flag);
}

void VipLiBaoCell::onCellSelected(engine::events::Event* event) {
    // Compares the row object itself, not its id. A null event or a cell without a row counts as
    // not selected.
    setSelected(event && _vipLevelVo && event->data().as<model::VipLevelVo>() == _vipLevelVo);
}

void VipLiBaoCell::updateView() {
    if (!_vipLevelVo || !_skin) return;
    auto* label = t("_N_label_name");
    if (label) label->setText("");
    if (auto* mark = q("_N_choose_canvas_gou")) mark->setVisible(_select);
    // Made once and reused by later redraws. The label only marks the place: with the label at 40,
    // 100 the caption stands at 55, 90.
    if (!_vipLevelColorTf && label && label->parent()) {
        _vipLevelColorTf = common::Consts::ColorTxt2::create(label, CAPTION_GAP);
        _vipLevelColorTf->setX(label->x() + CAPTION_DX);
        _vipLevelColorTf->setY(label->y() + CAPTION_DY);
    }
    auto item = common::Seams::Seam<VipItemAsks>::ask().item(_vipLevelVo->itemId);
    if (!item) return;
    if (!item->icon.empty()) loadSingleAndFill("_N_bitmap_icon", item->icon);
    // The row's id is the VIP level it needs: at level 3 pack 4 is locked, while pack 3 shows its
    // quality colours.
    const bool locked = model::VipManager::getInstance()->vipLev() < _vipLevelVo->id;
    if (auto* frame = c("_N_canvas_tab"))
        frame->setStyle(locked ? LOCKED_FRAME : common::Consts::Color::StarHeadTab(item->quality));
    const uint32_t color = locked ? LOCKED_COLOR : common::Consts::Color::StarColor(item->quality);
    if (_vipLevelColorTf)
        _vipLevelColorTf->setTxtArr(
            {runtime::Value::object({{"text", "VIP" + std::to_string(_vipLevelVo->id)}, {"color", color}})});
}

}  // namespace GameBase::vip::view

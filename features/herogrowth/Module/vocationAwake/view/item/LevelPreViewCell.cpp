/*
 * Shows one skill row as two texts, keeping the row so that it can be set before the layout exists
 * and drawn once it does.
 */
#include "features/herogrowth/Module/vocationAwake/view/item/LevelPreViewCell.h"

#include "display/text/TextField.h"
#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"

namespace Module::vocationAwake::view::item {

LevelPreViewCell::LevelPreViewCell(Row row) : _row(std::move(row)) { setUiRPath(LAYOUT); }

void LevelPreViewCell::onInitView() {
    _lv = find<engine::text::TextField>("_N_label_lv");
    _des = find<engine::text::TextField>("_N_label_skilldes");
    // Draws the row given to the constructor. It is passed as a copy, so moving it back into _row
    // is harmless.
    setInfo(_row);
}

void LevelPreViewCell::setInfo(Row row) {
    _row = std::move(row);
    // Without a skin the row is just remembered for onInitView.
    if (!skin() || !_row) return;
    if (_lv) _lv->setText("LV." + std::to_string(_row->level));
    if (_des) _des->setText(_row->desc);
}

}  // namespace Module::vocationAwake::view::item

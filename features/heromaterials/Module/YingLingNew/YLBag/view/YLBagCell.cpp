/*
 * Looks up the cell's children once the layout is built and then has the subclass draw its record
 * through them, so a record stored before the layout was ready still appears.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagCell.h"

#include "display/text/TextField.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLBag::view {

using ::common::uiComponents::Canvas;

void YLBagCell::onInitView() {
    _tab = find<Canvas>("_N_canvas_tab");
    _gou = find<Canvas>("_N_canvas_choose");
    _jy = find<Canvas>("_N_canvas_jy");
    _lvBg = find<Canvas>("_N_canvas_numbg");
    _lv = find<engine::text::TextField>("_N_label_lv");
    _name = find<engine::text::TextField>("_N_label_name");
    // Comes last because refresh draws through the pointers found above.
    refresh();
}

bool YLBagCell::ticked() const { return _gou && _gou->visible(); }

void YLBagCell::showNothing() {
    if (_name) _name->setText("");
    if (_lv) _lv->setText("");
}

}  // namespace Module::YingLingNew::YLBag::view

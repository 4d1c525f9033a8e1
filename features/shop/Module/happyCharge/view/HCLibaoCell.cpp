/*
 * Draws one tier row as a pack cell and tracks whether that row is the selected one. Row and
 * selection are stored first and drawn only when a skin exists, so either may be set before the
 * layout; onInitView then draws what was kept.
 */
#include "features/shop/Module/happyCharge/view/HCLibaoCell.h"

#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::happyCharge::view {

using ::common::Consts::Color;
using engine::display::setShown;
using engine::text::TextField;

HCLibaoCell::HCLibaoCell() { setUiRPath(LAYOUT); }

void HCLibaoCell::onInitView() {
    // The row is taken by value, so passing the member hands over a copy and the move inside
    // setInfo is harmless.
    if (_cfgVo) setInfo(_cfgVo);
}

void HCLibaoCell::setInfo(Row row) {
    _cfgVo = std::move(row);
    if (skin()) updateView();
}

void HCLibaoCell::setSelected(bool value) {
    _select = value;
    if (skin()) setShown(getChildDeeply("_N_canvas_choose"), _select);
}

void HCLibaoCell::onCellSelected(const runtime::Value& payload) {
    auto row = payload.as<model::ChargeCfgVo>();
    // Rows are compared by pointer, so an equal row held in another object does not match. An
    // empty payload deselects the cell, even one without a row.
    setSelected(row && row == _cfgVo);
}

void HCLibaoCell::updateView() {
    if (!_cfgVo || !skin()) return;
    auto* name = find<TextField>("_N_libao_name");
    if (name) name->setText(_cfgVo->name);
    if (auto* num = find<TextField>("_N_label_num")) num->setText("");
    setShown(getChildDeeply("_N_canvas_jy"), false);
    setShown(getChildDeeply("_N_canvas_numbg"), false);
    setShown(getChildDeeply("_N_canvas_choose"), _select);
    auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(_cfgVo->goodsId);
    if (!cfg) return;
    // The path is remembered only when an icon node exists, and an unchanged path starts no second
    // load.
    if (auto* icon = getChildDeeply("_N_bitmap_icon"); icon && cfg->IconPath() != mIconPath) {
        mIconPath = cfg->IconPath();
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(icon->shared_from_this()),
                          mIconPath);
    }
    if (auto* tab = find<::common::uiComponents::Canvas>("_N_canvas_tab"))
        tab->setStyle(Color::StarHeadTab(cfg->quality));
    if (name) name->setColor(Color::StarColor(cfg->quality));
}

}  // namespace Module::happyCharge::view

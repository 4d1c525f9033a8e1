/*
 * Draws one hero of the strip, or an empty frame when there is none. Since cells are reused,
 * setInfo first hides the parts that depend on the hero and then shows those that apply. The tick
 * is read from the hero picker during that call, so a changed pick appears only after the cell is
 * filled again.
 */
#include "features/herogrowth/Module/vocationAwake/view/item/VocationMerCell.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::vocationAwake::view::item {

using ::common::Consts::Color;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::model::YLStartManager;
using Module::YingLingNew::YLShengJi::view::styleCareer;

VocationMerCell::VocationMerCell(Merc info, int32_t selection) : _info(std::move(info)), _selection(selection) {
    setUiRPath(LAYOUT);
}

void VocationMerCell::onInitView() {
    _headTab = find<::common::uiComponents::Canvas>("_N_canvas_headtab");
    _car = find<::common::uiComponents::Canvas>("_N_canvas_car");
    _choose = find<::common::uiComponents::Canvas>("_N_canvas_choose");
    _jingying = find<::common::uiComponents::Canvas>("_N_canvas_jingying");
    _head = find<::common::uiComponents::BitmapEx>("_N_bitmap_head");
    _lvBg = find<::common::uiComponents::Canvas>("_N_canvas_lvbg");
    _lv = find<engine::text::TextField>("_N_label_lv");
    // Taken from the layout before setInfo first resizes the background, as the fixed edge for
    // later widths.
    if (_lvBg) _lvBgRight = _lvBg->x() + _lvBg->width();
    setInfo(_info);
}

// Tells what the last setInfo drew, not what the picker holds now.
bool VocationMerCell::ticked() const { return _choose && _choose->visible(); }

void VocationMerCell::setInfo(Merc info) {
    _info = std::move(info);
    if (!skin()) return;
    // Clears what the previous hero left. The casts give the braced list one common element type.
    for (engine::display::DisplayObject* part :
         {static_cast<engine::display::DisplayObject*>(_lvBg), static_cast<engine::display::DisplayObject*>(_lv),
          static_cast<engine::display::DisplayObject*>(_jingying), static_cast<engine::display::DisplayObject*>(_head),
          static_cast<engine::display::DisplayObject*>(_choose)})
        if (part) part->setVisible(false);
    // A null hero, an id below 1 or a missing config all count as an empty slot, which gets the
    // one-star frame. Past this check both _info and cfg are set.
    auto cfg = _info && _info->mercId >= 1 ? YLStartManager::getInstance()->getMercInitCfgVo(_info->mercCfgId) : nullptr;
    if (!cfg) {
        if (_headTab) _headTab->setStyle(Color::StarHeadTab(1));
        return;
    }
    if (_lv) {
        _lv->setVisible(true);
        // The text has to be set before its width is measured below.
        _lv->setText("Lv." + std::to_string(_info->mercLv));
    }
    if (_lvBg && _lv) {
        // The background grows to the left: its right edge stays.
        _lvBg->setVisible(true);
        const double width = _lv->textBounds().width;
        // With the right edge at 70 and a text 45 wide, the background starts at 25; a text 30
        // wide would start it at 40.
        _lvBg->setWidth(width);
        _lvBg->setX(_lvBgRight - width);
    }
    if (_head) {
        _head->setVisible(true);
        // The loader gets a shared pointer to the head, made from the raw one. A resId of 1001
        // gives "Assets/ModelPic/Player/Head/1001.png".
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                          HEAD_DIR + std::to_string(cfg->resId) + ".png");
    }
    if (_headTab) _headTab->setStyle(Color::StarHeadTab(cfg->star));
    styleCareer(_car, cfg->zhuanzhi);
    // Rank 0 or below leaves the badge hidden by the reset above.
    if (_jingying && cfg->rank > 0) {
        _jingying->setVisible(true);
        _jingying->setStyle(Color::rankStytle(cfg->rank));
    }
    if (_choose) {
        const auto picks = YLSelectManager::getInstance()->getSelections(_selection);
        // Ticked when this hero's id is among the picks of the cell's purpose.
        _choose->setVisible(std::find(picks.begin(), picks.end(), _info->mercId) != picks.end());
    }
}

}  // namespace Module::vocationAwake::view::item

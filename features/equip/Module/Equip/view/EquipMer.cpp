/*
 * Draws one hero's cell from the hero's record and configuration row. onInitView looks up the
 * parts and then calls setInfo with the record kept from the constructor. Later setInfo calls
 * reuse the cell for another hero, so each one hides the parts first and shows again just what the
 * new hero has.
 */
#include "features/equip/Module/Equip/view/EquipMer.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Equip::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::text::TextField;

EquipMer::EquipMer(Merc vo, int32_t selection) : _vo(std::move(vo)), _selection(selection) { setUiRPath(LAYOUT); }

void EquipMer::onInitView() {
    _head = find<BitmapEx>("_head");
    _tab = find<Canvas>("_tab");
    _jy = find<Canvas>("_jy");
    _gou = find<Canvas>("_gou");
    _lv = find<TextField>("_lv");
    _lvBg = find<Canvas>("_lv_bg");
    // Measured from the layout before setInfo changes the badge's x and width.
    if (_lvBg) mBadgeRight = _lvBg->x() + _lvBg->width();
    _rankTab = find<Canvas>("_rank_rab");
    _rank = find<TextField>("_rank");
    setInfo(_vo);
}

void EquipMer::setInfo(Merc vo) {
    _vo = std::move(vo);
    // Without a skin the record is only kept; onInitView passes it in again.
    if (!skin()) return;
    for (engine::display::DisplayObject* part :
         {static_cast<engine::display::DisplayObject*>(_rankTab), static_cast<engine::display::DisplayObject*>(_rank),
          static_cast<engine::display::DisplayObject*>(_lvBg), static_cast<engine::display::DisplayObject*>(_lv),
          static_cast<engine::display::DisplayObject*>(_jy), static_cast<engine::display::DisplayObject*>(_head),
          static_cast<engine::display::DisplayObject*>(_gou)})
        if (part) part->setVisible(false);
    // Cleared with the badge, so rankStyle is empty for a hero without a rank.
    mRankStyle.clear();
    // No record, or a hero id below 1, leaves the bare frame in the style of one star.
    if (!_vo || _vo->mercId < 1) {
        if (_tab) _tab->setStyle(Color::StarHeadTab(1));
        return;
    }
    auto row = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId);
    if (_lv && _lvBg) {
        _lvBg->setVisible(true);
        _lv->setVisible(true);
        _lv->setText("Lv." + std::to_string(_vo->mercLv));
        // The badge grows leftwards from a fixed right edge: with mBadgeRight 95 and a text 38
        // wide, the width becomes 38 and x becomes 57.
        mBadgeWidth = _lv->textBounds().width;
        _lvBg->setWidth(mBadgeWidth);
        _lvBg->setX(mBadgeRight - mBadgeWidth);
    }
    if (row) {
        const std::string path = std::string(HEAD_DIR) + std::to_string(row->resId) + ".png";
        if (_head) {
            _head->setVisible(true);
            // The picture is loaded only when its path differs from the last one, so a redraw of
            // the same hero just shows it again.
            if (path != mHeadPath)
                loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                                  path);
        }
        mHeadPath = path;
        if (_tab) _tab->setStyle(Color::StarHeadTab(row->star));
        if (row->rank > 0 && _jy) {
            mRankStyle = Color::rankStytle(row->rank);
            _jy->setVisible(true);
            _jy->setStyle(mRankStyle);
        }
    }
    const auto picks = YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(_selection);
    // The picks are hero ids, so the tick does not depend on a configuration row being found.
    if (_gou && std::find(picks.begin(), picks.end(), _vo->mercId) != picks.end()) _gou->setVisible(true);
}

bool EquipMer::tickShown() const { return _gou && _gou->visible(); }
bool EquipMer::rankShown() const { return _jy && _jy->visible(); }

}  // namespace Module::Equip::view

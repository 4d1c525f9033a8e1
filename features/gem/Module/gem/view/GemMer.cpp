/*
 * Paints a hero cell from three sources: the hero record gives the level, the static record found
 * by mercCfgId gives portrait, frame and rank, and the hero picker gives the tick. Since a hero
 * may arrive before the layout, setInfo stores it and stops while there is no skin, and onInitView
 * calls it again once the parts are found. A fill hides the parts first and then shows them stage
 * by stage, so an early return leaves the later ones hidden.
 */
#include "features/gem/Module/gem/view/GemMer.h"

#include <algorithm>

#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/gem/Module/gem/view/GemInlay.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::gem::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::display::DisplayObject;
using engine::text::TextField;

GemMer::GemMer(Merc vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void GemMer::onInitView() {
    _tab = find<Canvas>("_tab");
    _rankTab = find<Canvas>("_rank_rab");
    _rank = find<TextField>("_rank");
    _gou = find<Canvas>("_gou");
    _jy = find<Canvas>("_jy");
    _head = find<BitmapEx>("_head");
    _lvBg = find<Canvas>("_lv_bg");
    _lv = find<TextField>("_lv");
    // Read before setInfo first resizes the background; later fills align to this stored edge.
    if (_lvBg) mBadgeRight = _lvBg->x() + _lvBg->width();
    setInfo(_vo);
}

void GemMer::setInfo(Merc vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    // _rankTab and _rank are hidden here and not shown again by this method; the rank appears
    // through _jy.
    for (DisplayObject* part :
         {static_cast<DisplayObject*>(_rankTab), static_cast<DisplayObject*>(_rank), static_cast<DisplayObject*>(_lvBg),
          static_cast<DisplayObject*>(_lv), static_cast<DisplayObject*>(_jy), static_cast<DisplayObject*>(_head),
          static_cast<DisplayObject*>(_gou)})
        setShown(part, false);
    auto frame = [this](const std::string& style) {
        mFrameStyle = style;
        if (_tab) _tab->setStyle(style);
    };
    // No hero, or an id below 1, gives the grade 1 frame and nothing else.
    if (!_vo || _vo->mercId < 1) return frame(Color::StarHeadTab(1));
    auto row = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId);
    if (_lv) {
        setShown(_lvBg, true);
        _lv->setVisible(true);
        _lv->setText("Lv." + std::to_string(_vo->mercLv));
        // The background takes the text's width and keeps its right edge.
        if (_lvBg) {
            // For a right edge of 90 and a text 34 wide, the background moves to x 56.
            const double width = _lv->textBounds().width;
            _lvBg->setWidth(width);
            _lvBg->setX(mBadgeRight - width);
        }
    }
    // An owned hero always has its static record; without one the cell shows the level alone.
    if (!row) return frame(Color::StarHeadTab(1));
    if (_head) {
        _head->setVisible(true);
        const std::string path = HEAD_DIR + std::to_string(row->resId) + ".png";
        // The path outlives a hidden portrait, so the same hero coming back only shows the part
        // again. A resId of 12 asks for 12.png under HEAD_DIR.
        if (path != mHeadPath)
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(_head->shared_from_this()), path);
        mHeadPath = path;
    }
    frame(Color::StarHeadTab(row->star));
    if (row->rank > 0 && _jy) {
        _jy->setVisible(true);
        _jy->setStyle(Color::rankStytle(row->rank));
    }
    // The picker is read at fill time, so a new choice moves the tick only once the cells are
    // filled again.
    const auto picks =
        YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(GemInlay::SELECT_PURPOSE);
    if (std::find(picks.begin(), picks.end(), _vo->mercId) != picks.end()) setShown(_gou, true);
}

bool GemMer::tickShown() const { return _gou && _gou->visible(); }
bool GemMer::rankShown() const { return _jy && _jy->visible(); }
bool GemMer::headShown() const { return _head && _head->visible(); }
std::string GemMer::levelText() const { return _lv && _lv->visible() ? _lv->text() : std::string(); }
double GemMer::badgeRight() const { return _lvBg ? _lvBg->x() + _lvBg->width() : 0; }

}  // namespace Module::gem::view

/*
 * Paints a gem cell that may be handed its gem before or after the layout exists. The constructor
 * only stores the gem and sets the layout path; onInitView looks up the parts and passes the
 * stored gem back through setInfo, which can run again for each later gem. A fill starts by hiding
 * the optional parts, so a reused cell shows only what the new gem calls for.
 */
#include "features/gem/Module/gem/view/GemItem.h"

#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::gem::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::display::DisplayObject;
using engine::text::TextField;

GemItem::GemItem(Item vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void GemItem::onInitView() {
    _tab = find<Canvas>("_tab");
    _head = find<BitmapEx>("_head");
    _new = find<TextField>("_new");
    _newBg = find<Canvas>("_new_bg");
    _lvBg = find<Canvas>("_lv_bg");
    _lv = find<TextField>("_lv");
    // Must be taken before setInfo below, which places the badge from it; left at 0, the badge
    // would land at minus its own width.
    if (_lvBg) mBadgeRight = _lvBg->x() + _lvBg->width();
    setShown(getChildDeeply("_N_bitmap_star"), false);
    // The shared layout's tick belongs to other screens.
    setShown(getChildDeeply("_gou"), false);
    setInfo(_vo);
}

void GemItem::setInfo(Item vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    for (DisplayObject* part : {static_cast<DisplayObject*>(_new), static_cast<DisplayObject*>(_newBg),
                                static_cast<DisplayObject*>(_lvBg), static_cast<DisplayObject*>(_lv)})
        setShown(part, false);
    auto cfg = _vo && _vo->cfg_id != 0 ? Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id) : nullptr;
    const std::string style = Color::StarHeadTab(cfg ? cfg->quality : 1);
    mFrameStyle = style;
    if (_tab) _tab->setStyle(style);
    if (!cfg) {
        // Forgetting the path makes the next gem with a definition load its picture, even if it is
        // the same one as before.
        mIconPath.clear();
        setShown(_head, false);
        return;
    }
    if (_lv) {
        setShown(_lvBg, true);
        _lv->setVisible(true);
        _lv->setText(std::to_string(_vo->stack_num));
        if (_lvBg) {
            // Measured after setText, as the width depends on the digits. With a right edge of 90
            // and a text 12 wide, the badge gets width 12 and x 78.
            const double width = _lv->textBounds().width;
            _lvBg->setWidth(width);
            _lvBg->setX(mBadgeRight - width);
        }
    }
    if (_head) {
        _head->setVisible(true);
        const std::string path = cfg->IconPath();
        if (path != mIconPath)
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(_head->shared_from_this()), path);
        mIconPath = path;
    }
}

std::string GemItem::countText() const { return _lv && _lv->visible() ? _lv->text() : std::string(); }
double GemItem::badgeRight() const { return _lvBg ? _lvBg->x() + _lvBg->width() : 0; }

}  // namespace Module::gem::view

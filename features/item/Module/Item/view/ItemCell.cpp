/*
 * Fills one item cell from its record and can be refilled at any time. onInitView looks up the
 * layout's parts, lets drawBg lay the hidden cover over the icon, then hands the stored record to
 * setInfo. setInfo hides the optional parts first and shows again only what this item calls for,
 * so nothing of the previous item stays. The derived page decides the tick and the cover through
 * ticked and covered.
 */
#include "features/item/Module/Item/view/ItemCell.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"
#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Item::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::display::setShown;
using engine::text::TextField;

namespace {
constexpr int32_t EMPTY_FRAME = 1;
constexpr const char* SLOT_LETTERS = "abcd";
}  // namespace

ItemCell::ItemCell(Item vo) : _vo(std::move(vo)) {}

void ItemCell::onInitView() {
    _head = find<BitmapEx>("_head");
    _tab = find<Canvas>("_tab");
    _star = find<BitmapEx>("_N_bitmap_star");
    _lv = find<TextField>("_lv");
    _lvBg = find<Canvas>("_lv_bg");
    // Read once, before setInfo first resizes the badge: a badge at x 60 and 40 wide fixes the
    // right edge at 100.
    if (_lvBg) mBadgeRight = _lvBg->x() + _lvBg->width();
    _new = find<TextField>("_new");
    _newBg = find<Canvas>("_new_bg");
    _gou = find<Canvas>("_gou");
    // Needs _head's size and _gou found above, and must come before setInfo, which may show the
    // cover.
    drawBg();
    setInfo(_vo);
}

void ItemCell::drawBg() {
    if (_img || !skin()) return;
    const double w = _head ? _head->width() : 0, h = _head ? _head->height() : 0;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(runtime::toInt32(w), runtime::toInt32(h), COVER_COLOR);
    if (!_img) return;
    if (_head) {
        _img->setX(_head->x());
        _img->setY(_head->y());
    }
    skin()->addChild(_img);
    // The tick lies above the cover.
    if (_gou && _gou->parent())
        _gou->parent()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(_gou->shared_from_this()));
    _img->setVisible(false);
}

void ItemCell::setInfo(Item vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    setShown(_img.get(), false);
    _hasMask = false;
    for (engine::display::DisplayObject* part :
         std::initializer_list<engine::display::DisplayObject*>{_new, _newBg, _lvBg, _lv, _gou, _star})
        setShown(part, false);
    // cfg is set only when _vo is, so the branches below that test cfg alone may dereference _vo.
    auto cfg = _vo ? Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id) : nullptr;
    if (_vo && _vo->world_id > 0 && ticked(*_vo)) setShown(_gou, true);
    if (cfg && _lv && _lvBg) {
        setShown(_lvBg, true);
        setShown(_lv, true);
        double after = STRONG_BADGE_WIDTH;
        if (cfg->type_1 == TYPE_GEAR) {
            _lv->setText("Lv." + std::to_string(cfg->level));
            // Measured after setText, so the gear badge is as wide as its new text.
            after = _lv->textBounds().width;
        } else {
            setShown(_star, true);
            _lv->setText("+" + std::to_string(_vo->strong));
        }
        mBadgeWidth = after;
        _lvBg->setWidth(after);
        // With the right edge at 100, a width of 80 puts x at 20 and a width of 46 puts it at 54.
        _lvBg->setX(mBadgeRight - after);
    }
    // Worn slots skip the mark, so _isEquip has to be set before this runs.
    if (_vo && _vo->state == Record::ItemBase::STATE_NEW && _isEquip == 0) {
        setShown(_new, true);
        setShown(_newBg, true);
    }
    if (cfg) {
        if (covered(*_vo, *cfg)) {
            setShown(_img.get(), true);
            _hasMask = true;
        }
        showIcon(cfg->IconPath());
        setFrame(Color::StarHeadTab(cfg->quality));
        return;
    }
    if (_isEquip == 0) {
        // Forgetting the path also makes the next showIcon load again, even for the same picture.
        mIconPath.clear();
        setShown(_head, false);
    } else {
        // Slots 1 to 4 pick "a" to "d", so slot 3 asks for "c.png"; the mask wraps other numbers
        // into the four letters.
        showIcon(std::string(SLOT_ICON_DIR) + SLOT_LETTERS[(_isEquip - 1) & 3] + ".png");
    }
    setFrame(Color::StarHeadTab(EMPTY_FRAME));
}

void ItemCell::showIcon(const std::string& path) {
    setShown(_head, true);
    // A refresh with the same picture starts no new load.
    if (path == mIconPath || !_head) return;
    mIconPath = path;
    loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()), path);
}

void ItemCell::setFrame(const std::string& style) {
    mFrameStyle = style;
    if (_tab) _tab->setStyle(style);
}

bool ItemCell::tickShown() const { return _gou && _gou->visible(); }
bool ItemCell::newShown() const { return _new && _new->visible(); }
// setInfo hides the badge without clearing its text, so a hidden badge must report an empty string
// here.
std::string ItemCell::badgeText() const { return _lv && _lv->visible() ? _lv->text() : std::string(); }
engine::display::DisplayObject* ItemCell::badge() const { return _lvBg; }

}  // namespace Module::Item::view

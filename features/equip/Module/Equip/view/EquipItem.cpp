#include "features/equip/Module/Equip/view/EquipItem.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Equip::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::text::TextField;

namespace {
constexpr int32_t TYPE_EQUIPMENT = 1;
constexpr int32_t EMPTY_FRAME = 1;
constexpr const char* SLOT_LETTERS = "abcd";
}  // namespace

EquipItem::EquipItem(Item vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void EquipItem::onInitView() {
    _head = find<BitmapEx>("_head");
    _tab = find<Canvas>("_tab");
    _star = find<BitmapEx>("_N_bitmap_star");
    _lv = find<TextField>("_lv");
    _lvBg = find<Canvas>("_lv_bg");
    if (_lvBg) mBadgeRight = _lvBg->x() + _lvBg->width();
    _new = find<TextField>("_new");
    _newBg = find<Canvas>("_new_bg");
    _gou = find<Canvas>("_gou");
    drawBg();
    setInfo(_vo);
}

void EquipItem::drawBg() {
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

void EquipItem::setInfo(Item vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    if (_img) _img->setVisible(false);
    _hasMask = false;
    for (engine::display::DisplayObject* part :
         {static_cast<engine::display::DisplayObject*>(_new), static_cast<engine::display::DisplayObject*>(_newBg),
          static_cast<engine::display::DisplayObject*>(_lvBg), static_cast<engine::display::DisplayObject*>(_lv),
          static_cast<engine::display::DisplayObject*>(_gou), static_cast<engine::display::DisplayObject*>(_star)})
        if (part) part->setVisible(false);
    auto cfg = _vo ? Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id) : nullptr;
    if (_vo) {
        auto equip = manager::EquipMgr::getInstance();
        const auto& hero = equip->_mercBase;
        auto heroRow = hero
                           ? YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(hero->mercCfgId)
                           : nullptr;
        if (_gou && equip->_ItemID == _vo->world_id && _vo->world_id > 0) _gou->setVisible(true);
        if (cfg && _lv && _lvBg) {
            _lvBg->setVisible(true);
            _lv->setVisible(true);
            double after = STRONG_BADGE_WIDTH;
            if (cfg->type_1 == TYPE_EQUIPMENT) {
                _lv->setText("Lv." + std::to_string(cfg->level));
                after = _lv->textBounds().width;
            } else {
                if (_star) _star->setVisible(true);
                _lv->setText("+" + std::to_string(_vo->strong));
            }
            // The badge keeps its right edge.
            mBadgeWidth = after;
            _lvBg->setWidth(after);
            _lvBg->setX(mBadgeRight - after);
        }
        if (_vo->state == Module::Item::Record::ItemBase::STATE_NEW && _isEquip == 0) {
            if (_new) _new->setVisible(true);
            if (_newBg) _newBg->setVisible(true);
        }
        if (cfg) {
            if (masked(*_vo, _isEquip)) {
                if (_img) _img->setVisible(true);
                _hasMask = true;
            }
            showIcon(cfg->IconPath());
            setFrame(Color::StarHeadTab(cfg->quality));
            return;
        }
    }
    if (_isEquip == 0) {
        mIconPath.clear();
        if (_head) _head->setVisible(false);
    } else {
        showIcon(std::string(SLOT_ICON_DIR) + SLOT_LETTERS[(_isEquip - 1) & 3] + ".png");
    }
    setFrame(Color::StarHeadTab(EMPTY_FRAME));
}

bool EquipItem::masked(const Module::Item::Record::ItemBase& item, int32_t isEquip) {
    const auto& hero = manager::EquipMgr::getInstance()->_mercBase;
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(item.cfg_id);
    if (!hero || !cfg || isEquip != 0) return false;
    auto heroRow = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(hero->mercCfgId);
    const bool tooLow = hero->mercLv < cfg->level;
    const bool otherCareer = cfg->career > 0 && (!heroRow || cfg->career != heroRow->career);
    return tooLow || otherCareer;
}

void EquipItem::showIcon(const std::string& path) {
    if (_head) _head->setVisible(true);
    if (path == mIconPath) return;
    mIconPath = path;
    if (_head)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()), path);
}

void EquipItem::setFrame(const std::string& style) {
    mFrameStyle = style;
    if (_tab) _tab->setStyle(style);
}

bool EquipItem::tickShown() const { return _gou && _gou->visible(); }
bool EquipItem::newShown() const { return _new && _new->visible(); }
std::string EquipItem::badgeText() const { return _lv && _lv->visible() ? _lv->text() : std::string(); }
engine::display::DisplayObject* EquipItem::badge() const { return _lvBg; }

}  // namespace Module::Equip::view

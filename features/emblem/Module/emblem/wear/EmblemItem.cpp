/*
 * Draws one emblem, or an empty slot, and plays a short effect over it. setInfo is the single
 * drawing path: it stores the emblem, resets the optional parts, then fills them from the item and
 * its definition. It may be called before the skin exists, as onInitView draws the stored emblem
 * again. The choice mark depends on `mode` and the shared select_dic, so a change there shows only
 * after another setInfo.
 */
#include "features/emblem/Module/emblem/wear/EmblemItem.h"

#include "core/common/Display/EffectMovie.h"
#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::emblem::wear {

using ::common::Consts::Color;

namespace {

// Grades up to 7, 8 to 13, 14 and above.
constexpr int32_t LOW_GRADES = 7, MIDDLE_GRADES = 13;

}  // namespace

EmblemItem::EmblemItem(Item vo) : _vo(std::move(vo)), _emblemMgr(Manager::EmblemMgr::getInstance()) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

// The completion listener captures this cell, so it is removed before the cell goes away.
EmblemItem::~EmblemItem() { mEffectEnd.clear(); }

// Both limits are inclusive: grade 7 still takes the first badge, 8 the second and 14 the third.
// Zero and negative grades also take the first.
const char* EmblemItem::rankTexture(int32_t rank) {
    if (rank <= LOW_GRADES) return "emblem_icon_je01";
    if (rank <= MIDDLE_GRADES) return "emblem_icon_je02";
    return "emblem_icon_je03";
}

void EmblemItem::onInitView() {
    using ::common::uiComponents::BitmapEx;
    using ::common::uiComponents::Canvas;
    _tab = find<Canvas>("_N_canvas_iconbg");
    _head = find<BitmapEx>("_N_bitmap_goodicon");
    _rankBg = find<BitmapEx>("_N_bitmap_rankbg");
    _rank = find<engine::text::TextField>("_N_label_ranknum");
    _lvBg = getChildDeeply("_N_canvas_lvbg");
    _lv = find<engine::text::TextField>("_N_label_lvnum");
    _gou = find<Canvas>("_N_canvas_choose_bg3");
    setInfo(_vo);
}

// World ids below 1 never count as chosen, so an entry of 0 cannot mark a cell. The lookup uses
// find, which adds no entry for an unused mode.
bool EmblemItem::checked() const {
    if (!_vo || _vo->world_id < 1) return false;
    auto it = _emblemMgr->select_dic.find(mode);
    return it != _emblemMgr->select_dic.end() && it->second == _vo->world_id;
}

void EmblemItem::setInfo(Item vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    // List cells are refilled with other emblems, so the parts of the previous one are hidden
    // before anything is drawn.
    setShown(_rankBg, false);
    setShown(_lvBg, false);
    setShown(_gou, false);
    if (_rank) _rank->setText("");
    if (_lv) _lv->setText("");
    auto cfg = _vo ? Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id) : nullptr;
    if (checked()) setShown(_gou, true);
    if (_vo && cfg) {
        setShown(_lvBg, true);
        if (_rankBg) {
            _rankBg->setVisible(true);
            _rankBg->autoSearchTexture(rankTexture(_vo->rank), ATLAS);
        }
        if (_rank) _rank->setText(std::to_string(_vo->rank));
        if (_lv) {
            _lv->setText("Lv." + std::to_string(_vo->strong));
            if (_lvBg) {
                // Fits the background to the level text and keeps its right edge in place. At x 10
                // with width 40, a text 52 wide moves it to x -2, and the right edge stays at 50.
                // The text must be set first.
                const double before = _lvBg->width();
                _lvBg->setWidth(_lv->textBounds().width);
                _lvBg->setX(_lvBg->x() + (before - _lvBg->width()));
            }
        }
        if (_head) {
            _head->setVisible(true);
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                              cfg->IconPath());
        }
        if (_tab) _tab->setStyle(Color::StarHeadTab(cfg->quality));
        return;
    }
    // Reached with no emblem or an unknown definition. Slot 2 loads "2.png" from the empty-slot
    // folder, while a cell that stands for no slot hides its icon.
    if (_head) {
        _head->setVisible(_isEquip >= 1);
        if (_isEquip >= 1)
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                              EMPTY_SLOT_DIR + std::to_string(_isEquip) + ".png");
    }
    if (_tab) _tab->setStyle(Color::StarHeadTab(1));
}

void EmblemItem::PlayEffect(int32_t kind) {
    // Ends an effect still running, so a cell holds one movie and one listener at a time.
    OnCircleEffEnd();
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    addChild(_CircleEff);
    _CircleEff->IsCenterPivot = true;
    // Kind 1 means success and other values mean failure; the two pictures need different offsets.
    _CircleEff->setX(kind == 1 ? EFFECT_DONE_X : EFFECT_FAILED_X);
    _CircleEff->setY(kind == 1 ? EFFECT_DONE_Y : EFFECT_FAILED_Y);
    mEffectEnd += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(kind == 1 ? EFFECT_DONE : EFFECT_FAILED, EFFECT_SECONDS, true, 1);
}

void EmblemItem::OnCircleEffEnd() {
    mEffectEnd.clear();
    // The member is emptied before the movie is removed and disposed of, so a nested call finds
    // nothing to do. The local pointer keeps the movie alive until both steps are done.
    if (auto gone = std::exchange(_CircleEff, nullptr)) {
        if (gone->parent() == this) removeChild(gone.get());
        gone->dispose();
    }
}

void EmblemItem::dispose() {
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

}  // namespace Module::emblem::wear

/*
 * Draws one cell of the cave grid and handles its tap. setInfo works out the picture, hint, guard
 * band and dimming from the block's record, its first event's table row and the neighbours held by
 * CaveMgr. It also leaves behind the flags that choose reads to route a tap, and the effect kind
 * that the next setInfo compares with. Blocks must therefore be in CaveMgr before their cells are
 * refreshed.
 */
#include "features/cave/Module/cave/view/CaveItem.h"

#include <algorithm>
#include <cmath>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/vo/CaveEventCfg.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "platform/runtime/lang/Random.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::cave::view {

using manager::CaveMgr;
using vo::CaveInstance;

namespace {

template <class T>
int32_t val(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

void showIf(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

}  // namespace

CaveItem::CaveItem(Block vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

CaveItem::~CaveItem() { mTouch.cancel(); }

void CaveItem::dispose() {
    mTouch.cancel();
    // A running effect hangs on the tips layer and not in the cell, so disposing of the cell's own
    // children would leave it on the stage.
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

// The order matters: init finds the parts setInfo fills, and resetRand picks the floor variant it
// draws.
void CaveItem::onInitView() {
    init();
    resetRand();
    setInfo(_vo);
}

void CaveItem::init() {
    _down = getChildDeeply("_N_bitmap_1");
    _item = getChildDeeply("_N_bitmap_2");
    _tips = getChildDeeply("_N_bitmap_3");
    _band = getChildDeeply("_N_bitmap_4");
    _mercTab = getChildDeeply("_N_canvas_tab");
    _icon = getChildDeeply("_N_bitmap_icon");
    _barBg = getChildDeeply("_bar_bg");
    _bar = getChildDeeply("_bar");
    // Added after the layout's own parts, the dimming image lies over them.
    drawBg();
    if (_skin) mTouch = engine::events::onTap(*_skin, [this](engine::events::TouchEvent& e) { choose(e); });
}

void CaveItem::drawBg() {
    if (_img || !_skin) return;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(WIDTH, HEIGHT, DIM_COLOR);
    if (_img) _skin->addChild(_img);
}

// Maps a draw from 0 to 1 onto the variants 1 to 3: 0.5 gives 2.5, cut to 2, and a full 1.0 would
// give 4 but is held at 3. A negative draw counts as 0 and gives 1.
void CaveItem::resetRand() {
    const auto& source = randomSource();
    double draw = source ? source() : runtime::Random::next();
    if (!(draw >= 0)) draw = 0;  // NaN too
    draw = std::min(draw, 1.0);
    _rand = static_cast<int32_t>(std::min(3.0, 1 + draw * 3));
}

// Each slot keeps its own shown path, so a refresh with the same picture loads nothing. The path
// is noted before loading, so a failed load is not repeated until the path changes. The target
// must be owned by a shared_ptr.
void CaveItem::fill(DisplayObject* target, const std::string& path, std::string& shown) {
    if (!target || shown == path) return;
    shown = path;
    loadSingleAndFill(std::static_pointer_cast<DisplayObject>(target->shared_from_this()), path);
}

void CaveItem::setInfo(const Block& vo) {
    // Kept even without a skin, so that onInitView can draw it later.
    _vo = vo;
    if (!_skin || !_vo) return;
    auto model = CaveMgr::getInstance();
    fill(_down, Path(PIC_FLOOR + _rand), mDownPath);
    // Both flags are cleared at each refresh, or a cell whose weapon is gone would still open the
    // tips. _curEventId may stay stale, as choose reads it just when _isWeapon is set.
    _isWeapon = false;
    _isNeedKey = false;
    const int32_t state = val(_vo->b_state);
    const int32_t id = val(_vo->a_id);
    std::string head;
    int32_t picture = 0;
    int32_t kind = EFF_NONE;
    std::shared_ptr<Socket::caveCmd::SCMD5201Event> shown;
    if (state <= 0) {
        picture = _rand == 1 ? PIC_COVER_ALT : PIC_COVER;
        kind = EFF_CLOSED;
    } else if (!_vo->c_events.empty() && _vo->c_events.front()) {
        shown = _vo->c_events.front();
        _curEventId = val(shown->a_id);
        if (auto row = model->getEventCfg(_curEventId)) {
            if (row->type == CaveInstance::TYPE_BOX) kind = EFF_BOX;
            if (row->type == CaveInstance::TYPE_DOOR) kind = EFF_DOOR;
            _isNeedKey = row->need_key == 1;
            if (row->type == CaveInstance::TYPE_MONSTER) {
                // b_arg1 tells how to read c_arg2: below 1 it is a monster id to look up,
                // otherwise it names the hero's head file, so 205 gives 205.png. An unknown
                // monster leaves head empty and the cell shows its floor alone.
                if (shown->b_arg1 < 1) {
                    auto monster =
                        GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonster(val(shown->c_arg2));
                    if (monster) head = MONSTER_HEAD_DIR + std::to_string(monster->headId) + ".png";
                } else {
                    head = HERO_HEAD_DIR + std::to_string(val(shown->c_arg2)) + ".png";
                }
            } else if (row->type == CaveInstance::TYPE_WEAPON || row->type == CaveInstance::TYPE_TOOL) {
                _isWeapon = true;
                head = Path(row->icon);
            } else {
                picture = row->icon;
            }
        }
    }
    if (head.empty()) {
        showIf(_icon, false);
        showIf(_mercTab, false);
        showIf(_barBg, false);
        showIf(_bar, false);
        showIf(_item, picture >= 1);
        if (picture >= 1) fill(_item, Path(picture), mItemPath);
    } else {
        showIf(_item, false);
        showIf(_icon, true);
        showIf(_mercTab, true);
        const int32_t hp = shown ? val(shown->d_arg3) : 0;
        showIf(_barBg, hp >= 1);
        showIf(_bar, hp >= 1);
        // d_arg3 works as a percentage: 45 scales the bar to 0.45, and 250 is held at full width.
        if (hp >= 1 && _bar) _bar->setScaleX(std::min(hp, 100) / 100.0);
        fill(_icon, head, mHeadPath);
    }
    const int32_t hint = get_tips(_vo->c_events);
    const bool hinted = hint >= 1 && state == 0;
    showIf(_tips, hinted);
    if (hinted) fill(_tips, Path(hint), mHintPath);
    const bool guarded = state == 0 && model->is_mon_around(id);
    showIf(_band, guarded);
    if (guarded) fill(_band, Path(PIC_GUARD), mBandPath);
    // A closed cell is dimmed until one of its four side neighbours opens. When a block opens, the
    // cells beside it need setInfo too, as their dimming and guard band depend on it.
    showIf(_img.get(), !(state > 0 || model->is_near_open(id)));
    // The effect belongs to the kind being left, so it must run before _effType is overwritten: a
    // closed cell that opens plays the opening, a box that is emptied plays the box. Going back to
    // state 0 plays nothing.
    if (_effType != kind && _effType != EFF_NONE && state != 0) PlayEffect(_effType);
    _effType = kind;
}

// A key hint overrides the others wherever it stands; between monster and box the earlier event
// wins. With all three flags on, box, monster, key gives the key hint, and box, monster gives the
// box hint.
int32_t CaveItem::get_tips(const Events& events) const {
    auto model = CaveMgr::getInstance();
    int32_t result = 0;
    for (const auto& event : events) {
        if (!event) continue;
        auto row = model->getEventCfg(val(event->a_id));
        if (!row) continue;
        if (row->type == CaveInstance::TYPE_MONSTER && result == 0 && model->_showMonster) result = PIC_HINT_MONSTER;
        if (row->type == CaveInstance::TYPE_BOX && result == 0 && model->_showBox) result = PIC_HINT_BOX;
        if (row->type == CaveInstance::TYPE_KEY && model->_showKey) result = PIC_HINT_KEY;
    }
    return result;
}

void CaveItem::PlayEffect(int32_t kind) {
    OnCircleEffEnd();
    const char* file = kind == EFF_CLOSED ? EFFECT_OPEN : kind == EFF_BOX ? EFFECT_BOX : EFFECT_DOOR;
    mLastEffect = file;
    auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (!layer) return;
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setTouchable(false);
    _CircleEff->setFrameRate(EFFECT_FPS);
    _CircleEff->IsCenterPivot = true;
    // Over the middle of the cell, wherever the grid stands on the stage.
    const auto at = localToGlobal(runtime::Point(WIDTH / 2.0, HEIGHT / 2.0));
    _CircleEff->setX(at.x);
    _CircleEff->setY(at.y);
    layer->addChild(_CircleEff);
    // Listening starts before playback, so the end of the movie is not missed.
    mEffect += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(file, 0, false, 1);
}

void CaveItem::OnCircleEffEnd() {
    mEffect.clear();
    if (!_CircleEff) return;
    auto effect = std::move(_CircleEff);
    // The member is emptied before the effect is disposed of, so a nested call finds nothing left
    // to end.
    _CircleEff.reset();
    auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (layer && effect->parent() == layer.get()) layer->removeChild(effect.get(), false);
    effect->dispose();
}

void CaveItem::choose(engine::events::TouchEvent& touch) {
    touch.stopImmediatePropagation();
    if (!_vo) return;
    auto model = CaveMgr::getInstance();
    // The selection is stored before the notices go out, so their listeners can read it from
    // CaveMgr. Closed cells have neither flag set and go to clickBlock.
    model->_curBlock = val(_vo->a_id);
    if (_isWeapon) {
        model->_curEvent = _curEventId;
        ::common::Events::GameDispatcher::sendNotify(CaveInstance::CAVE_SHOW_TIPS);
    } else if (_isNeedKey) {
        ::common::Events::GameDispatcher::sendNotify(CaveInstance::CAVE_SHOW_KEY_TIPS);
    } else {
        controller::CaveCtrl::getInstance()->clickBlock(val(_vo->a_id), val(_vo->d_lv));
    }
}

}  // namespace Module::cave::view

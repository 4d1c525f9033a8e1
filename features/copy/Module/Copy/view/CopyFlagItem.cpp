/*
 * Draws one dungeon flag on the area map and plays its opening effect. setInfo() derives the
 * texts, icon, badge and position from the dungeon, before or after the layout exists. A tap
 * stores the dungeon in MSSceneManger and opens the information page, which is filled from there.
 * effect() runs a movie whose end leads through onPlayEnd() to a delayed reveal of the skin;
 * cancelTimers() stops that chain at either stage.
 */
#include "features/copy/Module/Copy/view/CopyFlagItem.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "platform/runtime/system/EventLoop.h"

namespace Module::Copy::view {

using GameBase::MinorFight::model::MSSceneManger;

CopyFlagItem::CopyFlagItem() { setUiRPath(LAYOUT); }

// The delayed reveal captures this item, so it must not outlive it.
CopyFlagItem::~CopyFlagItem() { cancelTimers(); }

const GameBase::WindowMgr::view::TouchHandlerTable* CopyFlagItem::touchHandlers() const {
    // Built once and shared by all flags; it starts from the base class's handlers, so those keep
    // working.
    static const GameBase::WindowMgr::view::TouchHandlerTable table =
        GameBase::WindowMgr::view::TouchHandlerTable(BaseView::touchHandlers())
            .add("copy_flagitemTouchHandler", &CopyFlagItem::copy_flagitemTouchHandler);
    return &table;
}

void CopyFlagItem::onInitView() {
    _atlasName = ATLAS;
    skin()->setName(SKIN_NAME);
    bindTouchEvent(SKIN_NAME);
    // Draws a dungeon that was set before the skin existed; with none set this does nothing.
    setInfo(_copyVo);
}

void CopyFlagItem::setInfo(std::shared_ptr<::Module::Copy::Entry::model::CopyVo> copy) {
    _copyVo = std::move(copy);
    if (!skin() || !_copyVo) return;
    const auto& c = *_copyVo;
    constexpr int32_t FULL = MSSceneManger::FULL_RATE;
    setText("_N_label_copy_flagitemname", c.name);
    // A rate of 0 shows the new text, for key mazes too. Above 0 a key maze shows nothing and
    // other dungeons show the percentage, such as "45%".
    if (auto* rate = t("_N_label_copy_flagitemrate")) {
        rate->setColor(c.searchRate == 0 ? NEW_COLOR : RATE_COLOR);
        if (c.searchRate == 0)
            rate->setText(NEW_TEXT);
        else
            rate->setText(
                c.type == GameBase::MinorFight::model::SceneType::YAOSHI ? "" : std::to_string(c.searchRate) + "%");
    }
    // Once the hidden part is open, only its own rate counts: a dungeon with a full searchRate
    // still gets the HIDE_OPEN icon while hideExplorationRate is below FULL.
    const char* state =
        c.isHideOpen ? (c.hideExplorationRate < FULL ? HIDE_OPEN : DONE) : (c.searchRate >= FULL ? DONE : NOT_DONE);
    setTextureByName(ICON, std::string(ICON_PREFIX) + state);
    switch (c.quality) {
        case 1:
            show("_N_bitmapex_hg");
            setTextureByName("_N_bitmapex_hg", BADGE_1);
            break;
        case 2:
            show("_N_bitmapex_hg");
            setTextureByName("_N_bitmapex_hg", BADGE_2);
            break;
        case 3:
            hide("_N_bitmapex_hg");
            // Replaces the state icon set above, so this switch has to come after it.
            setTextureByName(ICON, TOWER_ICON);
            break;
        default: hide("_N_bitmapex_hg");
    }
    setX(c.x);
    setY(c.y);
}

void CopyFlagItem::copy_flagitemTouchHandler() {
    if (!_copyVo) return;
    // Must precede the open call: the information page is not shown while the catalogue has no
    // dungeon.
    MSSceneManger::getInstance()->copyVo = _copyVo;
    GameBase::MinorFight::controller::MinorController::getInstance()->openCopyInfoUI();
}

void CopyFlagItem::effect(int32_t kind) {
    if (!skin()) return;
    // A movie still playing is reused and restarted, so its end listener is added just once.
    if (!_effect) {
        _effect = std::make_shared<::common::Display::EffectMovie>();
        mEffectEnd = _effect->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { onPlayEnd(); }));
    }
    skin()->addChild(_effect);
    auto* icon = getChildDeeply(ICON);
    const double x = icon ? icon->x() : 0, y = icon ? icon->y() : 0;
    // The offsets are relative to the icon. With the icon at (40, 60), kind 1 plays at (24, 21)
    // and any other kind at (16.5, 27); without an icon the offsets count from 0.
    if (kind == 1) {
        _effect->setX(x - 16);
        _effect->setY(y - 39);
        mEffectPath = NORMAL_OPEN_EFFECT;
    } else {
        _effect->setX(x - 23.5);
        _effect->setY(y - 33);
        mEffectPath = HIDE_OPEN_EFFECT;
    }
    _effect->ResetAndPlay(mEffectPath, 0, false, 1);
}

void CopyFlagItem::onPlayEnd() {
    mEffectEnd.cancel();
    if (_effect) {
        _effect->removeEventListeners();
        _effect->removeFromParent(true);
    }
    // Dropping the movie makes the next effect() build a new one with a new end listener.
    _effect.reset();
    // Bound through mTimers so that cancelTimers() can revoke it; the skin is checked again
    // because it may be gone after the delay.
    runtime::setTimeout(mTimers.bind([this] {
        if (skin()) skin()->setVisible(true);
    }),
                        SHOW_AFTER_EFFECT_MS);
}

void CopyFlagItem::cancelTimers() {
    // Comes before the early return, because after onPlayEnd() the movie is gone while the reveal
    // may still be pending.
    mTimers.clear();
    if (!_effect) return;
    mEffectEnd.cancel();
    _effect->removeFromParent(true);
    _effect.reset();
}

}  // namespace Module::Copy::view

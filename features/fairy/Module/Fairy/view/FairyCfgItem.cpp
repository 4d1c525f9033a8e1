/*
 * Draws one item definition in a cell and runs a timed effect for it on the tips layer. setInfo is
 * the single redraw path: onInitView and setBlick both go through it with the stored definition,
 * so it can be called before the layout exists. The effect is driven by a frame counter: fly
 * starts it, startFly advances it once per ENTER_FRAME, PlayEffect creates the movie and
 * OnCircleEffEnd removes it. The movie lives outside the cell's own display tree, so it has to be
 * removed explicitly.
 */
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/manager/FairyInstance.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Fairy::view {

using ::common::Consts::Color;
using ::common::Display::EffectMovie;
using engine::display::setShown;
using GameBase::LayerMgr::LayerMgr;

namespace {

// The fly's frames, the distance of its path below the cell and where it heads.
constexpr int32_t TOTAL_FLAME = 20, STOP_FLAME = 10, APPEAR_FLAME = 10, OFFSET = 220;
constexpr double TARGET_X = 110, TARGET_Y = OFFSET - 50;

}  // namespace

FairyCfgItem::FairyCfgItem(Cfg vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

// Both subscriptions call back into this object, so they end here even when dispose was not called
// first.
FairyCfgItem::~FairyCfgItem() {
    mFrames.cancel();
    mEffectEnd.clear();
}

void FairyCfgItem::onInitView() {
    mParts.lookUp(skin().get(), [this](const char* name) { return getChildDeeply(name); });
    setInfo(_vo);
}

void FairyCfgItem::setInfo(Cfg vo) {
    _vo = std::move(vo);
    // Without a layout the definition is only stored; onInitView passes it in again once the parts
    // are found.
    if (!skin()) return;
    auto& p = mParts;
    setShown(p._lvBg, false);
    setShown(p._lv, false);
    setShown(p._selectTab, false);
    setShown(p._gou, false);
    setShown(p._nameBg, false);
    if (p._name) p._name->setText("");
    if (!_vo) return p.showEmpty();
    const bool fairy = _vo->type_1 == manager::FairyInstance::FAIRY_TYPE_1;
    if (fairy) {
        setShown(p._nameBg, true);
        p.setName(_vo->name, Color::StarColor(_vo->quality));
    }
    p.setLevel(fairy ? "Lv.1" : "");
    p.showIcon(*this, _vo->IconPath(), _vo->quality);
    setShown(p._gou, _IsBlick);
}

void FairyCfgItem::setBlick(bool on) {
    _IsBlick = on;
    setInfo(_vo);
}

// A call during a running flight only resets the counter; a second listener would advance it twice
// per frame.
void FairyCfgItem::fly() {
    _currentFlame = 0;
    if (!mFrames.active())
        mFrames =
            addEventListener(engine::events::Event::ENTER_FRAME, engine::events::EventListener([this] { startFly(); }));
}

void FairyCfgItem::startFly() {
    ++_currentFlame;
    // Counted in frames after fly: the effect appears on frame 10, stands still until frame 20,
    // moves from there on, and is removed on frame 41.
    if (_currentFlame < APPEAR_FLAME) return;
    if (_currentFlame == APPEAR_FLAME) PlayEffect();
    if (_currentFlame < STOP_FLAME + APPEAR_FLAME) return;
    // The path is in the cell's parent's coordinates although the effect stands on the tips layer.
    if (_CircleEff) {
        // One twentieth of the way from the start, x() - 45, to TARGET_X. For a cell at x 55 the
        // effect starts at 10 and each frame adds (110 - 55 + 45) / 20 = 5.
        _CircleEff->setX(_CircleEff->x() + (TARGET_X - x() + FLY_DX) / TOTAL_FLAME);
        _CircleEff->setY(_CircleEff->y() + (TARGET_Y - y() - OFFSET - FLY_DY) / TOTAL_FLAME);
    }
    if (_currentFlame > TOTAL_FLAME + STOP_FLAME + APPEAR_FLAME) {
        mFrames.cancel();
        OnCircleEffEnd();
    }
}

void FairyCfgItem::PlayEffect() {
    // Removes an effect still playing, so that the cell has at most one on the layer.
    OnCircleEffEnd();
    auto layer = LayerMgr::TipsLayer;
    if (!layer) return;
    _CircleEff = std::make_shared<EffectMovie>("", 1);
    _CircleEff->setFrameRate(FLY_FRAME_RATE);
    layer->addChild(_CircleEff);
    _CircleEff->setX(x() - FLY_DX);
    _CircleEff->setY(y() + OFFSET - FLY_DY);
    _CircleEff->IsCenterPivot = true;
    mEffectEnd += _CircleEff->addEventListener(EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(FLY_EFFECT, FLY_SECONDS, true, 1);
}

void FairyCfgItem::OnCircleEffEnd() {
    mEffectEnd.clear();
    // The member is emptied before the movie is removed and disposed, so a further call finds
    // nothing and returns. This matters because the end can come from the movie's own completion,
    // from the frame count, from a new PlayEffect or from dispose.
    auto gone = std::exchange(_CircleEff, nullptr);
    if (!gone) return;
    if (auto layer = LayerMgr::TipsLayer; layer && gone->parent() == layer.get()) layer->removeChild(gone.get());
    gone->dispose();
}

void FairyCfgItem::dispose() {
    mFrames.cancel();
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

}  // namespace Module::Fairy::view

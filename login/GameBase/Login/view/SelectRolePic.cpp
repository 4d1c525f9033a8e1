/*
 * Fills a hero's card from its configuration row and runs the frame effect around it. The row
 * supplies the portrait, while the stats come from a hero lookup that may have no answer.
 * playEffect and OnCircleEffEnd work as a pair around one effect object, and dispose ends the
 * effect before the base cleans up.
 */
#include "login/GameBase/Login/view/SelectRolePic.h"

#include "core/common/Display/EffectMovie.h"
#include "display/events/Event.h"
#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::Login::view {

std::optional<SelectRolePic::Hero> SelectRolePic::hero(int32_t cfg) {
    try {
        return common::Seams::Seam<SelectRolePicAsks>::ask().heroOf(cfg);
    } catch (...) {
        runtime::reportCaught("starting hero lookup");
        return std::nullopt;
    }
}

// The growth factor counts once at level 1: a value of 100 with a factor of 2 gives 102.
int32_t SelectRolePic::levelOne(int32_t value, double factor) { return runtime::toInt32(value + factor * 1); }

SelectRolePic::SelectRolePic(std::shared_ptr<model::SelectRoleCfg> row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

SelectRolePic::~SelectRolePic() = default;

void SelectRolePic::onInitView() { setInfo(_vo); }

void SelectRolePic::setInfo(std::shared_ptr<model::SelectRoleCfg> row) {
    _vo = std::move(row);
    // Before the skin exists the row is just stored; onInitView passes it in again to fill the
    // card.
    if (!_skin || !_vo) return;
    loadSingleAndFill("_N_pic", PORTRAIT_FOLDER + std::to_string(_vo->id) + ".png");
    auto h = hero(_vo->cfg);
    if (!h) return;
    setText("_N_atk", std::to_string(levelOne(h->attValue, h->attFactor)));
    setText("_N_def", std::to_string(levelOne(h->defValue, h->defFactor)));
    setText("_N_hp", std::to_string(levelOne(h->hpValue, h->hpFactor)));
}

void SelectRolePic::playEffect() {
    // Ends a running effect first, so a card never holds two.
    OnCircleEffEnd();
    _CircleEff1 = std::make_shared<common::Display::EffectMovie>("", 1);
    _CircleEff1->setFrameRate(EFFECT_FRAME_RATE);
    _CircleEff1->IsCenterPivot = true;
    // Index 0 puts the effect behind the card's other children.
    addChildAt(_CircleEff1, 0);
    _CircleEff1->setX(EFFECT_X);
    _CircleEff1->setY(EFFECT_Y);
    mEffectEnd = _CircleEff1->addEventListener(common::Display::EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener(this, &SelectRolePic::OnCircleEffEnd));
    _CircleEff1->ResetAndPlay(FRAME_EFFECT, EFFECT_DURATION, true, 1);
}

void SelectRolePic::OnCircleEffEnd() {
    mEffectEnd = {};
    if (!_CircleEff1) return;
    // Moved out of the member before the teardown, so a nested call finds it empty and returns.
    auto effect = std::move(_CircleEff1);
    if (effect->parent() == this) effect->removeFromParent();
    effect->dispose();
}

void SelectRolePic::dispose() {
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

}  // namespace GameBase::Login::view

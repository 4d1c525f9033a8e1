#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"

#include "core/common/Display/EffectMovie.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"

namespace Module::YingLingNew::YLShengJi::view {

using ::common::Display::EffectMovie;

YLCard::YLCard(Merc vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

YLCard::~YLCard() = default;

void YLCard::playEffect(const std::string& path) {
    removeEffect();
    _effect = std::make_shared<EffectMovie>("", 1);
    _effect->setFrameRate(EFFECT_FRAME_RATE);
    _effect->IsCenterPivot = true;
    _effect->setX(EFFECT_X);
    _effect->setY(EFFECT_Y);
    addChild(_effect);
    mEffectEnd += _effect->addEventListener(EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { removeEffect(); }));
    _effect->ResetAndPlay(path, EFFECT_SECONDS, true, 1);
}

void YLCard::removeEffect() {
    mEffectEnd.clear();
    if (auto effect = std::exchange(_effect, nullptr)) {
        effect->removeFromParent();
        effect->dispose();
    }
}

void YLCard::dispose() {
    removeEffect();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::YLShengJi::view

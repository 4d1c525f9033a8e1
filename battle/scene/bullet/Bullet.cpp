/*
 * Builds and tears down the looping movie that a pooled bullet carries; initEffect() drops the
 * previous movie before it makes the next.
 */
#include "battle/scene/bullet/Bullet.h"

#include "core/common/Display/EffectMovie.h"

namespace scene::bullet {

using common::Display::EffectMovie;

std::string Bullet::effectPath(int32_t id) { return EFFECT_DIR + std::to_string(id) + EFFECT_EXT; }

void Bullet::initEffect(int32_t id) {
    if (mEffect) {
        mEffect->removeFromParent();
        mEffect->dispose();
    }
    mEffect = std::make_shared<EffectMovie>("", 1.0, std::nullopt);
    mEffect->ForceToCenter = true;
    mEffect->setFrameRate(FRAME_RATE);
    mEffect->ResetAndPlay(effectPath(id), 0, true, 1);
    addChild(mEffect);
}

void Bullet::dispose() {
    if (mEffect) {
        mEffect->removeFromParent();
        mEffect->dispose();
        // Cleared so that a repeated dispose() or the next initEffect() does not dispose the same
        // movie again.
        mEffect.reset();
    }
    Sprite::dispose();
}

}  // namespace scene::bullet

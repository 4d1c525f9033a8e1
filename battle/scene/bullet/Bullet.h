#pragma once
// The flying picture of a ranged attack: a looping frame animation centred on
// the sprite. Bullets are pooled by class and get a fresh animation each use.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace common::Display {
class EffectMovie;
}

namespace scene::bullet {

class Bullet : public engine::display::Sprite {
public:
    static constexpr const char* EFFECT_DIR = "Assets/Effects/Battle/bullet/";
    static constexpr const char* EFFECT_EXT = ".atf";
    static constexpr int32_t FRAME_RATE = 10;

    static std::string effectPath(int32_t id);

    // Replaces the animation by the one of that number, playing in a loop.
    void initEffect(int32_t id);
    // The animation goes (it is taken off the bullet, so a pooled bullet does not
    // gather dead children), then the sprite's own clean-up.
    void dispose() override;

    const std::shared_ptr<common::Display::EffectMovie>& effect() const { return mEffect; }

    std::string className() const override { return "Bullet"; }

private:
    std::shared_ptr<common::Display::EffectMovie> mEffect;
};

}  // namespace scene::bullet

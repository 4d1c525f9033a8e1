#pragma once

namespace engine::animation {

// Anything a juggler can advance: tweens, delayed calls, movie clips, jugglers, game classes.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    // Advances the animation by `time` seconds since the previous call.
    virtual void advanceTime(double time) = 0;
};

}  // namespace engine::animation

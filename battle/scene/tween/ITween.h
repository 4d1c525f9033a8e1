#pragma once
// What a tween group asks of each of its tweens.
namespace scene::tween {

class ITween {
public:
    virtual ~ITween() = default;
    virtual void start() = 0;
    // With `complete` the tween and every tween chained after it end at once;
    // without, only this one leaves the juggler (quietly).
    virtual void stop(bool complete) = 0;
    virtual void complete() = 0;
};

}  // namespace scene::tween

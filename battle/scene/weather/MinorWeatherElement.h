#pragma once
// One weather picture: a sprite moved by a tween, either a pooled tween towards
// `endX` over `time` seconds (made anew at each start) or a tween of its own
// (which keeps its progress across a pause). At the end its owner recycles it.
// Its picture belongs to its owner's spares once it showed, so an element in
// the pool holds no picture.
#include <cmath>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::animation {
class Tween;
}
namespace common::uiComponents {
class BitmapEx;
}

namespace scene::weather {

class WeatherGenerator;

class MinorWeatherElement : public engine::display::Sprite {
public:
    static constexpr const char* TWEEN_COMPLETE = "TWEEN_COMPLETE";

    // The generator that recycles the element when its tween ends and keeps
    // its pictures (held weakly); set before the element's init.
    void setOwner(const std::shared_ptr<WeatherGenerator>& owner) { mOwner = owner; }
    void start();
    void stop();
    void pause();
    // "TWEEN_COMPLETE", then the owner (while there is one) recycles the element.
    void onComplete();
    // Ready for the pool: the picture is taken off, then the sprite's own
    // clean-up; a picture that showed goes to the owner's spares (with the
    // store's texture) for a later element, which then loads nothing.
    void recycle();
    // The same, and the picture is disposed.
    void dispose() override;

    std::shared_ptr<engine::animation::Tween> tween;
    double endX = std::nan("");
    double time = std::nan("");

    std::string className() const override { return "MinorWeatherElement"; }

protected:
    // A picture with its own size: one of the owner's spares of that path, or
    // a new one loaded through the store's queue.
    void loadPicture(const std::string& path);
    // Calls onComplete while the element lives; made once, kept through the pool,
    // so a start allocates no callback.
    const std::shared_ptr<const runtime::Function>& completion();
    std::shared_ptr<common::uiComponents::BitmapEx> mPicture;

private:
    void takeOffPicture(bool keep);

    bool mPictureShown = false;  // the picture's load ended: it may serve a later element
    std::weak_ptr<WeatherGenerator> mOwner;
    std::shared_ptr<const runtime::Function> mCompletion;

protected:
    runtime::Subscriptions mLoad;  // last: cleared first on destruction
};

}  // namespace scene::weather

#pragma once
// One weather picture: a sprite moved by a tween, either its own tween towards
// `targetProperties` over `time` seconds (made anew at each start) or a tween
// supplied from outside (which keeps its progress across a pause).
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

class MinorWeatherElement : public engine::display::Sprite {
public:
    static constexpr const char* TWEEN_COMPLETE = "TWEEN_COMPLETE";
    static constexpr const char* KEY_ON_COMPLETE = "onComplete";

    // Copies the properties of `from` the element has; `to` (or an empty object)
    // gets the element's onComplete unless it names one.
    void reset(const runtime::Value& from, const runtime::Value& to, double time,
               std::shared_ptr<engine::animation::Tween> tween = nullptr);
    void start();
    void stop();
    void pause();
    void onComplete();
    // The picture is taken off, disposed and forgotten, then the sprite's own clean-up.
    void dispose() override;

    std::shared_ptr<engine::animation::Tween> tween;
    runtime::Value targetProperties;
    double time = std::nan("");

    std::string className() const override { return "MinorWeatherElement"; }

protected:
    // A picture with its own size, loaded through the store's queue.
    void loadPicture(const std::string& path);
    std::shared_ptr<common::uiComponents::BitmapEx> mPicture;
    runtime::Subscriptions mLoad;  // last: cleared first on destruction
};

}  // namespace scene::weather

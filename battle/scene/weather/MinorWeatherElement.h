#pragma once
// One weather picture: a sprite moved by a tween, either its own tween towards
// `targetProperties` over `time` seconds (made anew at each start) or a tween
// supplied from outside (which keeps its progress across a pause).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
    // Ready for the pool: the picture is taken off, then the sprite's own
    // clean-up; a picture that showed is kept (with the store's texture) for the
    // element's next use, which then loads nothing.
    void recycle();
    // The same, and the kept pictures are disposed.
    void dispose() override;

    std::shared_ptr<engine::animation::Tween> tween;
    runtime::Value targetProperties;
    double time = std::nan("");

    std::string className() const override { return "MinorWeatherElement"; }

protected:
    // A picture with its own size, loaded through the store's queue.
    void loadPicture(const std::string& path);
    std::shared_ptr<common::uiComponents::BitmapEx> mPicture;

private:
    // The pictures this element has shown, by path (a leaf has two to pick from).
    struct Kept {
        std::string path;
        std::shared_ptr<common::uiComponents::BitmapEx> picture;
    };
    static constexpr size_t MAX_KEPT = 2;
    std::vector<Kept> mKept;

protected:
    runtime::Subscriptions mLoad;  // last: cleared first on destruction
};

}  // namespace scene::weather

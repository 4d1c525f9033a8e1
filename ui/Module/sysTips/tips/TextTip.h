#pragma once
// A toast: a row of styled text pieces on a background that fades out in 3 s
// and then closes itself through the tip registry ("TextTip"). Data is a list
// of pieces {width, height, text, size, color}; each piece overlaps the one
// before it by 3 pixels.
#include <memory>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::animation {
class Tween;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Canvas;
}

namespace Module::sysTips::tips {

class TextTip : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "TextTip";
    static constexpr const char* BACKGROUND = "Canvas21";
    static constexpr const char* FONT = "QV_Font";
    static constexpr double FIRST_X = 60;
    static constexpr double OVERLAP = 3;
    static constexpr double MARGIN = 100;
    static constexpr double FADE_TIME = 3.0;
    static constexpr double FADED = 0.001;

    TextTip();
    ~TextTip() override;

    // Throws std::invalid_argument for data that is not a list (the registry logs it).
    virtual void setData(const runtime::Value& value);
    virtual void completedHandler();
    void dispose() override;

    const std::shared_ptr<common::uiComponents::Canvas>& background() const { return _bgCvs; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& pieces() const { return _txts; }
    std::string className() const override { return "TextTip"; }

private:
    void stopFade();

    std::shared_ptr<common::uiComponents::Canvas> _bgCvs;
    std::shared_ptr<engine::animation::Tween> _tween;
    std::vector<std::shared_ptr<engine::text::TextField>> _txts;
    runtime::Subscriptions mLife;  // last: voids a pending completion first
};

}  // namespace Module::sysTips::tips

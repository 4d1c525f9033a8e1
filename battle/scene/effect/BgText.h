#pragma once
// One floating name: a background picture loaded by path with a centred
// bitmap-font text on it. It places itself on an anchor once its picture is
// there, and a later name can be stacked on it (on top, or below when reversed).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace scene::effect {

class BgText : public engine::display::Sprite {
public:
    static constexpr const char* FONT = "QV_Font";
    static constexpr double X_OFF = -20;
    static constexpr double Y_OFF = -15;
    static constexpr double Y_OFF_REVERSED = -38;

    // Starts loading the background through the asset store.
    BgText(const std::string& bgUrl, const std::string& txt, int32_t fontSize, uint32_t color, bool bold,
           bool isReversion);
    ~BgText() override;

    // Acts on a ratio of 1: the picture and the text appear and the name is placed.
    void textrueCallBack(double ratio);
    // Without a point: on the anchor (the default one while none is set); with
    // one: on that point shifted by xOff. Then places the name waiting to stack.
    void centerTo(std::optional<runtime::Point> point);
    // Stacks `next` on this name now when this one is placed, else once it is.
    void setNextAdjust(const std::shared_ptr<BgText>& next);

    double xOff() const { return X_OFF; }
    double yOff() const { return _isReversion ? Y_OFF_REVERSED : Y_OFF; }
    bool isReversion() const { return _isReversion; }
    void setIsReversion(bool value) { _isReversion = value; }
    const std::string& text() const { return _txt; }
    void resetTxt(const std::string& text);
    // Alpha to `from`, then a tween to `to` on the main juggler.
    void tweenAlpha(double from, double to, double seconds);
    // Gives the background back to the store (only a reference that was taken).
    void disposeTexture();
    // The background goes back and the fade and the load are ended; the children stay.
    void dispose() override;

    const runtime::Point& centerPoint() const { return _centerPoint; }
    const std::shared_ptr<engine::text::TextField>& textField() const { return _texfield; }

    std::string className() const override { return "BgText"; }

private:
    bool _isReversion;
    std::string _bgUrl;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::string _txt;
    std::shared_ptr<engine::text::TextField> _texfield;
    int32_t _fontSize;
    uint32_t _color;
    bool _bold;
    runtime::Point _centerPoint;
    std::shared_ptr<BgText> _btAdjust;
    bool mHoldsTexture = false;
    runtime::Subscriptions mLoad;  // last: cleared first on destruction
};

}  // namespace scene::effect

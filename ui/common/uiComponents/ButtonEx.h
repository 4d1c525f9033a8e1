#pragma once
// A push button drawn from one texture (up) and an optional second one (down),
// with an optional label; without a down texture it shrinks to 90 % while pressed.
// The touch rules are the nine-slice button's.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/ButtonLabel.h"
#include "display/display/Sprite.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class Texture;
}

namespace common::uiComponents {

class ButtonEx : public engine::display::Sprite {
public:
    static constexpr double MAX_DRAG_DIST = utils::ButtonTouch::MAX_DRAG_DIST;
    static constexpr const char* NULL_TEXTURE = "Texture cannot be null";

    // A null up texture throws ArgumentError NULL_TEXTURE.
    explicit ButtonEx(std::shared_ptr<engine::textures::Texture> upState, const std::string& text = "",
                      std::shared_ptr<engine::textures::Texture> downState = nullptr);
    ~ButtonEx() override;

    void dispose() override;

    const std::shared_ptr<engine::textures::Texture>& upState() const { return mUpState; }
    void setUpState(std::shared_ptr<engine::textures::Texture> value);
    const std::shared_ptr<engine::textures::Texture>& downState() const { return mDownState; }
    void setDownState(std::shared_ptr<engine::textures::Texture> value);

    bool enabled() const { return mEnabled; }
    void setEnabled(bool value);
    double scaleWhenDown() const { return mScaleWhenDown; }
    void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    bool useHandCursor() const { return mUseHandCursor; }
    void setUseHandCursor(bool value) override { mUseHandCursor = value; }
    bool isDown() const { return mIsDown; }

    std::string text() const;
    void setText(const std::string& value);
    std::string fontName() const { return mLabel.fontName(); }
    void setFontName(const std::string& value) { mLabel.setFontName(value); }
    double fontSize() const { return mLabel.fontSize(); }
    void setFontSize(double value) { mLabel.setFontSize(value); }
    uint32_t fontColor() const { return mLabel.fontColor(); }
    void setFontColor(uint32_t value) { mLabel.setFontColor(value); }
    bool fontBold() const { return mLabel.fontBold(); }
    void setFontBold(bool value) { mLabel.setFontBold(value); }
    runtime::Rectangle textBounds() const { return mLabel.bounds; }
    void setTextBounds(const runtime::Rectangle& value);
    // Passed on to the label as they are; the getters need a label.
    std::string textHAlign() const;
    void setTextHAlign(const std::string& value);
    std::string textVAlign() const;
    void setTextVAlign(const std::string& value);

    const std::shared_ptr<engine::display::Sprite>& contents() const { return mContents; }
    const std::shared_ptr<engine::display::Image>& background() const { return mBackground; }
    const std::shared_ptr<engine::text::TextField>& textField() const { return mLabel.field; }

    std::string className() const override { return "ButtonEx"; }

protected:
    virtual void resetContents();
    virtual void onTouch(engine::events::TouchEvent* event);

private:

    std::shared_ptr<engine::textures::Texture> mUpState;
    std::shared_ptr<engine::textures::Texture> mDownState;
    std::shared_ptr<engine::display::Sprite> mContents;
    std::shared_ptr<engine::display::Image> mBackground;
    engine::display::ButtonLabel mLabel;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mUseHandCursor = true;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace common::uiComponents

#pragma once
// A push button: background texture, optional label, a pressed look (another
// texture or the same one shrunk), dimmed while disabled; dispatches "triggered"
// (bubbling) when a touch that went down on it ends without straying too far.
#include <memory>
#include <string>

#include "display/display/ButtonLabel.h"
#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::textures {
class Texture;
}
namespace engine::text {
class TextField;
}
namespace engine::events {
class TouchEvent;
}

namespace engine::display {

class Image;
class Sprite;

// A pressed button's look: its contents scaled by `scale` about the middle of the
// background.
void shrinkContents(DisplayObject& contents, double scale, const DisplayObject& background);

class Button : public DisplayObjectContainer {
public:
    // A null up texture throws ArgumentError "Texture cannot be null".
    explicit Button(std::shared_ptr<textures::Texture> upState, const std::string& text = "",
                    std::shared_ptr<textures::Texture> downState = nullptr);
    ~Button() override;

    double scaleWhenDown() const { return mScaleWhenDown; }
    void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool value);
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
    // Centred until a text field exists.
    std::string textVAlign() const;
    void setTextVAlign(const std::string& value);
    std::string textHAlign() const;
    void setTextHAlign(const std::string& value);
    runtime::Rectangle textBounds() const { return mLabel.bounds; }
    void setTextBounds(const runtime::Rectangle& value);

    const std::shared_ptr<textures::Texture>& upState() const { return mUpState; }
    void setUpState(std::shared_ptr<textures::Texture> value);
    const std::shared_ptr<textures::Texture>& downState() const { return mDownState; }
    void setDownState(std::shared_ptr<textures::Texture> value);

    // Only the flag: the button sets the cursor itself.
    bool useHandCursor() const { return mUseHandCursor; }
    void setUseHandCursor(bool value) override { mUseHandCursor = value; }

    // The contents sprite and the label (null until needed), for tests and layouts.
    Sprite& contents() const { return *mContents; }
    const std::shared_ptr<text::TextField>& textField() const { return mLabel.field; }

    std::string className() const override { return "Button"; }

private:
    static constexpr double MAX_DRAG_DIST = 50;

    void resetContents();
    void createTextField();
    void onTouch(events::TouchEvent* event);

    std::shared_ptr<textures::Texture> mUpState;
    std::shared_ptr<textures::Texture> mDownState;
    std::shared_ptr<Sprite> mContents;
    std::shared_ptr<Image> mBackground;
    ButtonLabel mLabel;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mUseHandCursor = true;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace engine::display

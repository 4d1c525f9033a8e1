#pragma once
// What every push button shares: the contents sprite that shrinks about the
// background's centre while pressed, the enabled, pressed and hand-cursor state,
// and the touch rules (a press begins on the button; straying beyond the tap
// margin cancels it for good; the release triggers "triggered", bubbling).
// `LabelButton` adds the optional label. The look itself (which texture the
// background shows) is the concrete button's. Instantiated for
// `DisplayObjectContainer` and `Sprite` bases only.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/ButtonLabel.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}

namespace engine::display {

class DisplayObject;
class Sprite;

// A pressed button's look: its contents scaled by `scale` about the middle of the
// background.
void shrinkContents(DisplayObject& contents, double scale, const DisplayObject& background);

template <class Container>
class ButtonBase : public Container {
public:
    ~ButtonBase() override;

    double scaleWhenDown() const { return mScaleWhenDown; }
    void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    bool enabled() const { return mEnabled; }
    // On a change: the contents' alpha follows and the button goes up.
    void setEnabled(bool value);
    bool useHandCursor() const { return mUseHandCursor; }
    // Only the flag: the button sets the cursor itself.
    void setUseHandCursor(bool value) override { mUseHandCursor = value; }
    bool isDown() const { return mIsDown; }

protected:
    enum class Look { UP, DOWN };

    // Makes the contents sprite and adds it as the only child.
    ButtonBase();

    // Shows the look's texture on the background; false when there is no
    // background to show it on (the contents then stay as they are).
    virtual bool showLook(Look look) = 0;
    // The background whose size centres the pressed look; without one the button
    // ignores touches.
    virtual DisplayObject* backgroundObject() const = 0;
    // A button that only releases (no pressed look, no drag test): a selected tab.
    virtual bool releasesOnly() const { return false; }
    // As a release triggers, before the button goes up.
    virtual void clicked() {}

    // Up: not pressed, the up look, the contents unscaled at (0, 0).
    virtual void resetContents();
    virtual void onTouch(events::TouchEvent* event);
    // Starts listening to the button's own touches.
    void listenForTouches();

    std::shared_ptr<Sprite> mContents;
    double mScaleWhenDown = 1.0;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mUseHandCursor = true;
    runtime::Subscriptions mSubs;
};

template <class Container>
class LabelButton : public ButtonBase<Container> {
public:
    ~LabelButton() override;

    // A non-empty text makes the label if needed and shows it above the
    // background; an empty one empties the label and takes it out (kept).
    std::string text() const { return mLabel.text(); }
    void setText(const std::string& value);
    std::string fontName() const { return mLabel.fontName(); }
    void setFontName(const std::string& value) { mLabel.setFontName(value); }
    double fontSize() const { return mLabel.fontSize(); }
    void setFontSize(double value) { mLabel.setFontSize(value); }
    uint32_t fontColor() const { return mLabel.fontColor(); }
    void setFontColor(uint32_t value) { mLabel.setFontColor(value); }
    bool fontBold() const { return mLabel.fontBold(); }
    void setFontBold(bool value) { mLabel.setFontBold(value); }
    // A copy; the setter makes the label and lays it over the new bounds.
    runtime::Rectangle textBounds() const { return mLabel.bounds; }
    void setTextBounds(const runtime::Rectangle& value) { mLabel.fit(value); }
    // Null until needed.
    const std::shared_ptr<text::TextField>& textField() const { return mLabel.field; }

protected:
    LabelButton() = default;

    // The label before a text is set: made when missing.
    virtual void prepareLabel() { mLabel.make(); }

    ButtonLabel mLabel;
};

}  // namespace engine::display

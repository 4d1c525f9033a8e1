#pragma once
// The runtime's native stage: the window's drawing surface in pixels, its frame
// rate and the input events the backends dispatch on it.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/geom/Rectangle.h"

namespace runtime {

class Stage3D;

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height) : mStageWidth(width), mStageHeight(height) {}

    int stageWidth() const { return mStageWidth; }
    int stageHeight() const { return mStageHeight; }
    // Backends change the size and dispatch "resize".
    void resize(int width, int height);

    double frameRate() const { return mFrameRate; }
    // The runtime keeps the rate between 0.01 and 1000.
    void setFrameRate(double fps);
    uint32_t color() const { return mColor; }
    void setColor(uint32_t c) { mColor = c; }
    const std::string& scaleMode() const { return mScaleMode; }
    void setScaleMode(std::string m) { mScaleMode = std::move(m); }
    const std::string& align() const { return mAlign; }
    void setAlign(std::string a) { mAlign = std::move(a); }
    // Device pixels per stage pixel, when the platform reports one.
    bool hasContentsScaleFactor() const { return mHasContentsScaleFactor; }
    double contentsScaleFactor() const { return mContentsScaleFactor; }
    void setContentsScaleFactor(double f) {
        mContentsScaleFactor = f;
        mHasContentsScaleFactor = true;
    }
    // The device's orientation; a desktop window never turns, so it stays
    // "default" unless set.
    static constexpr const char* ORIENTATION_DEFAULT = "default";
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
    const std::string& orientation() const { return mOrientation; }
    void setOrientation(std::string o) { mOrientation = std::move(o); }
    double mouseX() const { return mMouseX; }
    double mouseY() const { return mMouseY; }
    void setMousePosition(double x, double y) {
        mMouseX = x;
        mMouseY = y;
    }
    std::string className() const override { return "Stage"; }

    // The object that receives key and text input; nullptr for the stage itself.
    // Held weakly: a holder that is gone leaves the focus empty.
    EventDispatcher* focus() const { return mFocusRef.expired() ? nullptr : mFocus; }
    // Moves the focus ("focusOut" on the old holder, then "focusIn" on the new
    // one); nullptr or the stage itself clears it. Only objects held by a
    // shared_ptr can take the focus.
    void setFocus(EventDispatcher* target);
    // Delivers a key or text event from a backend: to the focus first, then (keys
    // whose propagation was not stopped) to the stage.
    void dispatchInput(Event& event);

    // Where text is being entered, for window backends that start the platform's
    // text input and place the input method's window; set by focused text fields.
    bool textEntryActive() const { return mTextEntryActive; }
    const Rectangle& textEntryRect() const { return mTextEntryRect; }
    void setTextEntry(bool active, const Rectangle& rect = Rectangle()) {
        mTextEntryActive = active;
        mTextEntryRect = rect;
    }

    // The stage's GPU surfaces (one), made on first use.
    const std::vector<std::shared_ptr<Stage3D>>& stage3Ds();

private:
    std::vector<std::shared_ptr<Stage3D>> mStage3Ds;
    int mStageWidth, mStageHeight;
    double mFrameRate = 30;
    uint32_t mColor = 0xFFFFFF;
    std::string mScaleMode = "noScale";
    std::string mAlign = "TL";
    std::string mOrientation = ORIENTATION_DEFAULT;
    bool mHasContentsScaleFactor = false;
    double mContentsScaleFactor = 1;
    double mMouseX = 0, mMouseY = 0;
    EventDispatcher* mFocus = nullptr;
    std::weak_ptr<Object> mFocusRef;
    bool mTextEntryActive = false;
    Rectangle mTextEntryRect;
};

}  // namespace runtime

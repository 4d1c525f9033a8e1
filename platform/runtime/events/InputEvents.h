/*
 * Defines the events that carry mouse, touch, keyboard, focus and text input to listeners. Apart
 * from the public modifier flags of the mouse event, their own data is fixed at construction and
 * only read afterwards. The constructors also settle the base flags: mouse and touch events bubble
 * but cannot be cancelled, keyboard events do both, and text events can only be cancelled. That
 * decides whether preventDefault() has an effect and so whether dispatchEvent() can return false.
 */
#pragma once
// The runtime's input events as the native stage dispatches them.
#include <cstdint>

#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

class MouseEvent : public Event {
public:
    // Listeners are looked up by the text of the type, and the constructor accepts any string, so
    // a misspelt type simply finds no listeners.
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    // Only the bubbling flag is passed on. EventDispatcher::dispatchEvent calls its own listeners
    // whatever that flag says, so passing the event on to parents is up to the sender.
    MouseEvent(std::string type, double stageX, double stageY, bool buttonDown = false, int delta = 0)
        : Event(std::move(type), true), mStageX(stageX), mStageY(stageY), mButtonDown(buttonDown), mDelta(delta) {}
    double stageX() const { return mStageX; }
    double stageY() const { return mStageY; }
    bool buttonDown() const { return mButtonDown; }
    int delta() const { return mDelta; }
    // Not constructor arguments: a sender has to set these before dispatching, or listeners see
    // false.
    bool ctrlKey = false, altKey = false, shiftKey = false;
    std::string className() const override { return "MouseEvent"; }

private:
    double mStageX, mStageY;
    bool mButtonDown;
    int mDelta;
};

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";

    // Pressure and sizes default to 1 rather than 0, so a sender without measurements still gives
    // listeners nonzero values to scale by.
    TouchEvent(std::string type, int32_t touchPointID, bool isPrimaryTouchPoint, double stageX, double stageY,
               double pressure = 1, double sizeX = 1, double sizeY = 1)
        : Event(std::move(type), true), mTouchPointID(touchPointID), mPrimary(isPrimaryTouchPoint),
          mStageX(stageX), mStageY(stageY), mPressure(pressure), mSizeX(sizeX), mSizeY(sizeY) {}
    int32_t touchPointID() const { return mTouchPointID; }
    bool isPrimaryTouchPoint() const { return mPrimary; }
    double stageX() const { return mStageX; }
    double stageY() const { return mStageY; }
    double pressure() const { return mPressure; }
    double sizeX() const { return mSizeX; }
    double sizeY() const { return mSizeY; }
    std::string className() const override { return "TouchEvent"; }

private:
    int32_t mTouchPointID;
    bool mPrimary;
    double mStageX, mStageY, mPressure, mSizeX, mSizeY;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    // charCode comes before keyCode, and both are uint32_t, so swapped arguments still compile.
    // The second true passed to Event makes the event cancelable.
    KeyboardEvent(std::string type, uint32_t charCode, uint32_t keyCode, uint32_t keyLocation = 0,
                  bool ctrlKey = false, bool altKey = false, bool shiftKey = false)
        : Event(std::move(type), true, true), mCharCode(charCode), mKeyCode(keyCode), mKeyLocation(keyLocation),
          mCtrl(ctrlKey), mAlt(altKey), mShift(shiftKey) {}
    uint32_t charCode() const { return mCharCode; }
    uint32_t keyCode() const { return mKeyCode; }
    uint32_t keyLocation() const { return mKeyLocation; }
    bool ctrlKey() const { return mCtrl; }
    bool altKey() const { return mAlt; }
    bool shiftKey() const { return mShift; }
    std::string className() const override { return "KeyboardEvent"; }

private:
    uint32_t mCharCode, mKeyCode, mKeyLocation;
    bool mCtrl, mAlt, mShift;
};

// Keyboard focus moving between the native stage's objects (not bubbling).
class FocusEvent : public Event {
public:
    // The inherited constructor also takes the bubbling and cancelable flags; both stay false
    // unless the sender passes them.
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    using Event::Event;
    std::string className() const override { return "FocusEvent"; }
};

// Text typed into the focused object: committed text ("textInput"), or the
// input method's composition in progress ("imeComposition", empty when it ends)
// with the cursor inside it in code points.
class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* IME_COMPOSITION = "imeComposition";
    // A cursor of -1 means that none was given, as it cannot be a position in the text. The value
    // is not checked against the text's length.
    TextEvent(std::string type, std::string text, int32_t cursor = -1)
        : Event(std::move(type), false, true), mText(std::move(text)), mCursor(cursor) {}
    // The reference lives only as long as the event, so a listener that keeps the text must copy
    // it.
    const std::string& text() const { return mText; }
    int32_t cursor() const { return mCursor; }
    std::string className() const override { return "TextEvent"; }

private:
    std::string mText;
    int32_t mCursor;
};

// The runtime's key codes the game and the engine read.
namespace Keyboard {
// Key codes need their full 32 bits: MENU cut to 16 bits would be 18, the same as ALTERNATE.
constexpr uint32_t BACKSPACE = 8, TAB = 9, ENTER = 13, COMMAND = 15, SHIFT = 16, CONTROL = 17, ALTERNATE = 18,
                   ESCAPE = 27, SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36, LEFT = 37,
                   UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46, F1 = 112,
                   BACK = 16777238, MENU = 16777234, SEARCH = 16777247;
// The soft keyboard's "next" key.
constexpr uint32_t NEXT = 16777230;
}  // namespace Keyboard

}  // namespace runtime

#pragma once
// What a text input needs of its editor child: the text and entry rules, focus
// and selection, and its natural size. An editor dispatches "change" when its
// text changes, "enter" when the player confirms, "focusIn" and "focusOut".
#include <string>

#include "platform/runtime/geom/Point.h"
#include "textinput/core/InputControl.h"

namespace textinput::core {

class ITextEditor : public InputControl {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(const std::string& value) = 0;
    virtual bool displayAsPassword() const = 0;
    virtual void setDisplayAsPassword(bool value) = 0;
    virtual int32_t maxChars() const = 0;
    virtual void setMaxChars(int32_t value) = 0;
    virtual const std::string& restrict() const = 0;
    virtual void setRestrict(const std::string& value) = 0;
    virtual bool isEditable() const = 0;
    virtual void setIsEditable(bool value) = 0;
    // True: the editor takes focus when a touch ends; false: when it begins.
    virtual bool setTouchFocusOnEndedPhase() const = 0;
    // `position` in the editor's own coordinates, or nullptr.
    virtual void setFocus(const runtime::Point* position = nullptr) = 0;
    virtual void clearFocus() = 0;
    virtual void selectRange(int32_t startIndex, int32_t endIndex) = 0;
    // The natural width in x and height in y.
    virtual runtime::Point& measureText(runtime::Point& result) = 0;
};

}  // namespace textinput::core

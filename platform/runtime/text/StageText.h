#pragma once
// The platform's native text field: an input text field on the native stage,
// placed by a view port in native stage pixels, over the GPU-drawn frame. It
// takes keys, committed text and the input method's composition while it holds
// the native stage's focus (window backends start the platform's text input and
// place the input method's window at it; headless runs type through the stage's
// input events). Its events are the field's, dispatched again from this object.
#include <memory>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"

namespace runtime {

class BitmapData;
class Stage;
class TextField;

struct StageTextInitOptions {
    bool multiline = false;
};

class StageText : public EventDispatcher {
public:
    explicit StageText(const StageTextInitOptions& options = {});
    ~StageText() override;

    // Whether this platform offers the field; code that has a fallback asks first.
    static bool isSupported();
    // Tests switch the platform's answer.
    static void setSupported(bool supported);

    const std::string& text() const;
    void setText(const std::string& text);
    const std::string& restrict() const;
    void setRestrict(const std::string& pattern);
    int32_t maxChars() const;
    void setMaxChars(int32_t n);
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool v);
    bool visible() const;
    void setVisible(bool v);
    bool multiline() const;
    bool editable() const;
    void setEditable(bool v);
    // The selection's ends, in characters (the caret is the active end).
    int32_t selectionActiveIndex() const;
    int32_t selectionAnchorIndex() const;

    const std::string& fontFamily() const;
    void setFontFamily(const std::string& v);
    int32_t fontSize() const;
    void setFontSize(int32_t v);
    uint32_t color() const;
    void setColor(uint32_t v);
    // "bold" or "normal".
    std::string fontWeight() const;
    void setFontWeight(const std::string& v);
    // "italic" or "normal".
    std::string fontPosture() const;
    void setFontPosture(const std::string& v);
    // "start", "end", "left", "right", "center" as given; start and end align left and right.
    const std::string& textAlign() const { return mTextAlign; }
    void setTextAlign(const std::string& v);

    // Soft-keyboard settings: stored, there is no soft keyboard here.
    const std::string& autoCapitalize() const { return mAutoCapitalize; }
    void setAutoCapitalize(const std::string& v) { mAutoCapitalize = v; }
    bool autoCorrect() const { return mAutoCorrect; }
    void setAutoCorrect(bool v) { mAutoCorrect = v; }
    const std::string& locale() const { return mLocale; }
    void setLocale(const std::string& v) { mLocale = v; }
    const std::string& returnKeyLabel() const { return mReturnKeyLabel; }
    void setReturnKeyLabel(const std::string& v) { mReturnKeyLabel = v; }
    const std::string& softKeyboardType() const { return mSoftKeyboardType; }
    void setSoftKeyboardType(const std::string& v) { mSoftKeyboardType = v; }

    Stage* stage() const;
    // Shows the field on `stage` (nullptr takes it off, and takes its focus away).
    void setStage(Stage* stage);
    const Rectangle& viewPort() const { return mViewPort; }
    // A missing rectangle or a negative side is refused with RangeError.
    void setViewPort(const Rectangle* rect);
    void setViewPort(const Rectangle& rect) { setViewPort(&rect); }

    // Selection clamped to the text.
    void selectRange(int32_t anchorIndex, int32_t activeIndex);
    // Gives the field the native stage's focus (when it is on a stage).
    void assignFocus();
    // The field's picture without its caret; the bitmap must be the view port's size.
    void drawViewPortToBitmapData(BitmapData* bitmap) const;
    void dispose();
    bool isComplete() const { return mIsComplete; }

    // The input field itself (tests, tools).
    TextField& field() const { return *mField; }
    std::string className() const override { return "StageText"; }

private:
    void forward(Event* event);
    void dispatchCompleteIfPossible();
    void applyFormat();
    // Places the field in the view port (after the view port or the font changed).
    void place();

    std::shared_ptr<TextField> mField;
    Rectangle mViewPort;
    // How far a single line's box lies below the view port's top.
    double mLineTop = 0;
    bool mIsComplete = false;
    std::string mAutoCapitalize = "none";
    bool mAutoCorrect = false;
    std::string mLocale = "en";
    std::string mReturnKeyLabel = "default";
    std::string mSoftKeyboardType = "default";
    std::string mTextAlign = "start";
    Subscriptions mSubs;
};

}  // namespace runtime

/*
 * Puts a native text field behind the ITextEditor interface and inherits sizing, flags and
 * validation from InputControl. The text, entry rules and font settings live in plain members, so
 * the getters answer without touching a native object. InputControl::validate() calls draw() when
 * something has been invalidated. Display list events and native field events reach the editor
 * through separate groups of handlers.
 */
#pragma once
// The text editor of a text input: it drives the platform's native text field,
// which floats over the GPU-drawn stage, keeps the field's view port on the
// editor's place, and while the field has no focus shows a snapshot of the
// field's pixels as a texture in its place (the field itself hidden). An
// invisible text field on the native stage with the same text and font
// measures the text and turns a touch point into a caret index.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "textinput/core/ITextEditor.h"

namespace runtime {
// Forward declarations are enough for the members below because a shared_ptr, unlike a default
// unique_ptr, fixes its deleter when it is given the object. Code that uses the returned pointers
// must include the full types itself.
class Event;
class StageText;
class TextField;
}  // namespace runtime
namespace engine::display {
class Image;
}

namespace textinput::controls::text {

// InputControl.cpp includes this header to build its default editor, while this class derives from
// InputControl. The base header must therefore not include this one, or the two would form a
// cycle.
class StageTextTextEditor : public core::ITextEditor {
public:
    // Flags are kept as strings in one set, so this value must differ from the flags of the base
    // class. It is used through invalidate() and isInvalid(), and isInvalid() also reports it when
    // the whole control is invalid.
    static constexpr const char* INVALIDATION_FLAG_POSITION = "position";

    StageTextTextEditor();
    ~StageTextTextEditor() override;

    // Returns a reference to the member, so the caller sees later changes through it and must copy
    // the string to keep an old value.
    const std::string& text() const override { return mText; }
    void setText(const std::string& value) override;
    bool displayAsPassword() const override { return mDisplayAsPassword; }
    void setDisplayAsPassword(bool value) override;
    int32_t maxChars() const override { return mMaxChars; }
    void setMaxChars(int32_t value) override;
    const std::string& restrict() const override { return mRestrict; }
    void setRestrict(const std::string& value) override;
    bool isEditable() const override { return mIsEditable; }
    void setIsEditable(bool value) override;
    bool setTouchFocusOnEndedPhase() const override { return true; }

    const std::string& autoCapitalize() const { return mAutoCapitalize; }
    void setAutoCapitalize(const std::string& value);
    bool autoCorrect() const { return mAutoCorrect; }
    void setAutoCorrect(bool value);
    uint32_t color() const { return mColor; }
    void setColor(uint32_t value);
    const std::string& fontFamily() const { return mFontFamily; }
    void setFontFamily(const std::string& value);
    const std::string& fontPosture() const { return mFontPosture; }
    void setFontPosture(const std::string& value);
    int32_t fontSize() const { return mFontSize; }
    void setFontSize(int32_t value);
    const std::string& fontWeight() const { return mFontWeight; }
    void setFontWeight(const std::string& value);
    const std::string& locale() const { return mLocale; }
    void setLocale(const std::string& value);
    bool multiline() const { return mMultiline; }
    void setMultiline(bool value);
    const std::string& returnKeyLabel() const { return mReturnKeyLabel; }
    void setReturnKeyLabel(const std::string& value);
    const std::string& softKeyboardType() const { return mSoftKeyboardType; }
    void setSoftKeyboardType(const std::string& value);
    const std::string& textAlign() const { return mTextAlign; }
    void setTextAlign(const std::string& value);

    // The native field is not a child in the display list and does not follow a move of the editor
    // by itself, which is why both position setters are overridden.
    void setX(double value) override;
    void setY(double value) override;

    // Default arguments follow the static type of the call, not the override that runs, so this
    // default must stay equal to the one in ITextEditor.
    void setFocus(const runtime::Point* position = nullptr) override;
    void clearFocus() override;
    void selectRange(int32_t startIndex, int32_t endIndex) override;
    runtime::Point& measureText(runtime::Point& result) override;
    bool applyProperty(const std::string& name, const runtime::Value& value) override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    void dispose() override;

    // Introspection (tests, tools).
    runtime::StageText* stageText() const { return mStageText.get(); }
    // This and the other introspection pointers are borrowed. They are null while the member is
    // empty and must not outlive the editor's own reference.
    runtime::TextField* measureTextField() const { return mMeasureTextField.get(); }
    engine::display::Image* textSnapshot() const { return mTextSnapshot.get(); }
    bool stageTextHasFocus() const { return mStageTextHasFocus; }

    std::string className() const override { return "StageTextTextEditor"; }

protected:
    // Runs inside validate(), where invalidate() puts flags aside for a following pass, so a flag
    // raised here does not show up in isInvalid() during the same pass.
    void draw() override;

private:
    void commit();
    runtime::Point& measure(runtime::Point& result);
    void layout(bool sizeInvalid);
    bool autoSizeIfNeeded();
    void refreshStageTextProperties();
    void doPendingActions();
    void refreshSnapshot();
    void refreshViewPort();
    void disposeContent();
    void disposeStageText();
    void createStageText();
    void addedToStageHandler(engine::events::Event* event);
    void removedFromStageHandler(engine::events::Event* event);
    void enterFrameHandler(engine::events::Event* event);
    bool shownUncovered();
    // From here on the handlers take runtime::Event, the native side's type. The three display
    // list handlers above take engine::events::Event, and the two are not interchangeable.
    void stageTextChangeHandler(runtime::Event* event);
    void stageTextCompleteHandler(runtime::Event* event);
    void stageTextFocusInHandler(runtime::Event* event);
    void stageTextFocusOutHandler(runtime::Event* event);
    void stageTextKeyDownHandler(runtime::Event* event);
    void stageTextKeyUpHandler(runtime::Event* event);
    void styleChanged();

    std::shared_ptr<runtime::StageText> mStageText;
    std::shared_ptr<engine::display::Image> mTextSnapshot;
    std::shared_ptr<runtime::TextField> mMeasureTextField;
    std::string mText;
    bool mNeedsNewTexture = false;
    bool mIgnoreStageTextChanges = false;
    bool mStageTextHasFocus = false;
    bool mIsWaitingToSetFocus = false;
    // Both start at -1, which is no valid character index, so 0 stays usable for a caret before
    // the first character.
    int32_t mPendingSelectionStartIndex = -1, mPendingSelectionEndIndex = -1;
    bool mStageTextIsComplete = false;
    double mOldGlobalX = 0, mOldGlobalY = 0;
    // The engine's viewport at the last render: a window resized moves and scales the native field.
    std::optional<runtime::Rectangle> mEngineViewPort;

    std::string mAutoCapitalize = "none";
    bool mAutoCorrect = false;
    uint32_t mColor = 0;
    bool mDisplayAsPassword = false;
    bool mIsEditable = true;
    std::string mFontFamily;
    std::string mFontPosture = "normal";
    int32_t mFontSize = 12;
    std::string mFontWeight = "normal";
    std::string mLocale = "en";
    int32_t mMaxChars = 0;
    bool mMultiline = false;
    std::string mRestrict;
    std::string mReturnKeyLabel = "default";
    std::string mSoftKeyboardType = "default";
    std::string mTextAlign = "start";

    // Kept apart from the group below so that it can be ended on its own. Members are destroyed in
    // reverse order, so both subscription members go before the native objects declared above
    // them.
    runtime::Subscription mCompleteSub;
    runtime::Subscriptions mStageTextSubs;
};

}  // namespace textinput::controls::text

#pragma once
// The text-entry control: a text editor child that does the typing, a prompt
// shown while the text is empty, up to three background skins and a padding.
// It keeps its own copy of the text, passes the entry rules and the editor's
// style entries on at its validation, focuses the editor when a tap ends over
// it, and reports "change", "enter", "focusIn" and "focusOut".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "textinput/core/IFocusDisplayObject.h"
#include "textinput/core/InputControl.h"

namespace engine::events {
class Touch;
}

namespace textinput::core {
class ITextEditor;
class ITextRenderer;
class PropertyProxy;
}  // namespace textinput::core

namespace textinput::controls {

class TextInput : public core::InputControl, public core::IFocusDisplayObject {
public:
    static constexpr const char* INVALIDATION_FLAG_PROMPT_FACTORY = "promptFactory";
    using TextEditorFactory = std::function<std::shared_ptr<core::ITextEditor>()>;
    using PromptFactory = std::function<std::shared_ptr<core::ITextRenderer>()>;

    TextInput();
    ~TextInput() override;

    const std::string& text() const { return mText; }
    void setText(const std::string& value);
    const std::string& prompt() const { return mPrompt; }
    void setPrompt(const std::string& value);
    const std::string& typicalText() const { return mTypicalText; }
    void setTypicalText(const std::string& value);
    int32_t maxChars() const { return mMaxChars; }
    void setMaxChars(int32_t value);
    const std::string& restrict() const { return mRestrict; }
    void setRestrict(const std::string& value);
    bool displayAsPassword() const { return mDisplayAsPassword; }
    void setDisplayAsPassword(bool value);
    bool isEditable() const { return mIsEditable; }
    void setIsEditable(bool value);
    void setTextEditorFactory(TextEditorFactory value);
    void setPromptFactory(PromptFactory value);
    // Created empty on first use; every change marks the styles invalid.
    core::PropertyProxy& textEditorProperties();
    // Nothing gives a new empty proxy; an open object is copied entry by entry.
    void setTextEditorProperties(const runtime::Value& value);
    core::PropertyProxy& promptProperties();
    void setPromptProperties(const runtime::Value& value);
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return mBackgroundSkin; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> value);
    const std::shared_ptr<DisplayObject>& backgroundFocusedSkin() const { return mBackgroundFocusedSkin; }
    void setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> value);
    const std::shared_ptr<DisplayObject>& backgroundDisabledSkin() const { return mBackgroundDisabledSkin; }
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> value);
    double padding() const { return mPaddingTop; }
    void setPadding(double value);
    double paddingTop() const { return mPaddingTop; }
    void setPaddingTop(double value);
    double paddingRight() const { return mPaddingRight; }
    void setPaddingRight(double value);
    double paddingBottom() const { return mPaddingBottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return mPaddingLeft; }
    void setPaddingLeft(double value);

    bool isFocusEnabled() const override;
    void setVisible(bool value) override;
    void setFocus();
    // A negative end means the start; a negative start or an end past the text is a RangeError.
    void selectRange(int32_t startIndex, int32_t endIndex = -1);
    void showFocus() override;
    void hideFocus() override { InputControl::hideFocus(); }

    // The children (after the first validation).
    core::ITextEditor* textEditor() const { return mTextEditor.get(); }
    core::ITextRenderer* promptTextRenderer() const { return mPromptTextRenderer.get(); }
    DisplayObject* currentBackground() const { return mCurrentBackground; }
    bool textEditorHasFocus() const { return mTextEditorHasFocus; }

    std::string className() const override { return "TextInput"; }

protected:
    void draw() override;
    void focusInHandler(engine::events::Event* event) override;
    void focusOutHandler(engine::events::Event* event) override;

private:
    bool autoSizeIfNeeded();
    void createTextEditor();
    void createPrompt();
    void doPendingActions();
    void refreshTextEditorProperties();
    void refreshPromptProperties();
    void refreshBackground();
    void layout();
    void setFocusOnTextEditorWithTouch(engine::events::Touch& touch);
    void childPropertiesOnChange(core::PropertyProxy* proxy, const std::string& name);
    void replaceSkin(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> value);
    void setStyleNumber(double& member, double value);
    std::shared_ptr<core::PropertyProxy> replaceProxy(const std::shared_ptr<core::PropertyProxy>& old,
                                                      const runtime::Value& value);
    void textInputRemovedFromStageHandler(engine::events::Event* event);
    void textInputTouchHandler(engine::events::Event* event);
    void textEditorChangeHandler(engine::events::Event* event);
    void textEditorEnterHandler(engine::events::Event* event);
    void textEditorFocusInHandler(engine::events::Event* event);
    void textEditorFocusOutHandler(engine::events::Event* event);

    std::shared_ptr<core::ITextEditor> mTextEditor;
    std::shared_ptr<core::ITextRenderer> mPromptTextRenderer;
    DisplayObject* mCurrentBackground = nullptr;
    bool mTextEditorHasFocus = false;
    bool mIgnoreTextChanges = false;
    int32_t mTouchPointID = -1;
    std::string mText;
    std::string mPrompt;
    std::string mTypicalText;
    int32_t mMaxChars = 0;
    std::string mRestrict;
    bool mDisplayAsPassword = false;
    bool mIsEditable = true;
    TextEditorFactory mTextEditorFactory;
    PromptFactory mPromptFactory;
    std::shared_ptr<core::PropertyProxy> mPromptProperties;
    double mOriginalSkinWidth, mOriginalSkinHeight;
    std::shared_ptr<DisplayObject> mBackgroundSkin, mBackgroundFocusedSkin, mBackgroundDisabledSkin;
    double mPaddingTop = 0, mPaddingRight = 0, mPaddingBottom = 0, mPaddingLeft = 0;
    bool mIsWaitingToSetFocus = false;
    int32_t mPendingSelectionStartIndex = -1, mPendingSelectionEndIndex = -1;
    std::shared_ptr<core::PropertyProxy> mTextEditorProperties;
    runtime::Subscriptions mEditorSubs;
};

}  // namespace textinput::controls

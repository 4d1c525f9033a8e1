#pragma once
// Base of the text-input controls: a sprite that defers its visual work. A
// property write stores the value, marks a named aspect invalid and queues the
// control on the one validation queue; once per frame, before drawing, the queue
// runs the control's draw() once for everything changed since. The base keeps
// the size model (explicit, actual, minimum, maximum and touch sizes), the name
// list, the quick hit test, the bounds of the actual size and the optional focus
// model, and names the default factories of text renderers and editors.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "textinput/core/TokenList.h"

namespace textinput::core {

class IFocusManager;
class ILayoutData;
class ITextEditor;
class ITextRenderer;
class ValidationQueue;

class InputControl : public engine::display::Sprite {
public:
    static constexpr const char* INVALIDATION_FLAG_ALL = "all";
    static constexpr const char* INVALIDATION_FLAG_STATE = "state";
    static constexpr const char* INVALIDATION_FLAG_SIZE = "size";
    static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
    static constexpr const char* INVALIDATION_FLAG_SKIN = "skin";
    static constexpr const char* INVALIDATION_FLAG_LAYOUT = "layout";
    static constexpr const char* INVALIDATION_FLAG_DATA = "data";
    static constexpr const char* INVALIDATION_FLAG_SCROLL = "scroll";
    static constexpr const char* INVALIDATION_FLAG_SELECTED = "selected";
    static constexpr const char* INVALIDATION_FLAG_FOCUS = "focus";
    static constexpr const char* INVALIDATION_FLAG_TEXT_RENDERER = "textRenderer";
    static constexpr const char* INVALIDATION_FLAG_TEXT_EDITOR = "textEditor";

    static constexpr const char* ILLEGAL_WIDTH_ERROR = "A component's width cannot be NaN.";
    static constexpr const char* ILLEGAL_HEIGHT_ERROR = "A component's height cannot be NaN.";
    static constexpr const char* FLATTEN_ERROR =
        "Cannot flatten this component until it is initialized and has access to the stage.";
    // Self-invalidations in a row after which a control waits for the next frame.
    static constexpr int32_t MAX_INVALIDATIONS_IN_A_ROW = 10;

    // The queue every control shares.
    static ValidationQueue& validationQueue();
    static runtime::Matrix HELPER_MATRIX;
    static runtime::Point HELPER_POINT;
    // The children text controls make when they have none of their own:
    // InputControlAsks' answers when provided, else the bitmap-font renderer and
    // the stage-text editor.
    static std::shared_ptr<ITextRenderer> makeDefaultTextRenderer();
    static std::shared_ptr<ITextEditor> makeDefaultTextEditor();

    InputControl();
    ~InputControl() override;

    // Engine surface.
    using Sprite::getBounds;
    runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const override;
    DisplayObject* hitTest(const runtime::Point& localPoint, bool forTouch = false) override;
    // The actual size (what the control lays itself out to), unscaled.
    double width() const { return actualWidth; }
    double height() const { return actualHeight; }
    void setWidth(double value) override;
    void setHeight(double value) override;
    const std::string& name() const override;
    void setName(const std::string& value) override;

    TokenList& nameList() { return mNameList; }
    bool isQuickHitAreaEnabled() const { return mIsQuickHitAreaEnabled; }
    void setIsQuickHitAreaEnabled(bool value) { mIsQuickHitAreaEnabled = value; }
    bool isInitialized() const { return mIsInitialized; }
    bool isEnabled() const { return mIsEnabled; }
    virtual void setIsEnabled(bool value);
    double minTouchWidth() const { return mMinTouchWidth; }
    void setMinTouchWidth(double value);
    double minTouchHeight() const { return mMinTouchHeight; }
    void setMinTouchHeight(double value);
    double minWidth() const { return mMinWidth; }
    void setMinWidth(double value);
    double minHeight() const { return mMinHeight; }
    void setMinHeight(double value);
    double maxWidth() const { return mMaxWidth; }
    void setMaxWidth(double value);
    double maxHeight() const { return mMaxHeight; }
    void setMaxHeight(double value);
    bool includeInLayout() const { return mIncludeInLayout; }
    void setIncludeInLayout(bool value);
    const std::shared_ptr<ILayoutData>& layoutData() const { return mLayoutData; }
    void setLayoutData(std::shared_ptr<ILayoutData> value);

    // Focus model; writes throw IllegalOperationError on controls that cannot hold focus.
    IFocusManager* focusManager() const { return mFocusManager; }
    void setFocusManager(IFocusManager* value);
    virtual bool isFocusEnabled() const { return mIsFocusEnabled; }
    void setIsFocusEnabled(bool value);
    InputControl* nextTabFocus() const { return mNextTabFocus; }
    void setNextTabFocus(InputControl* value);
    InputControl* previousTabFocus() const { return mPreviousTabFocus; }
    void setPreviousTabFocus(InputControl* value);
    const std::shared_ptr<DisplayObject>& focusIndicatorSkin() const { return mFocusIndicatorSkin; }
    void setFocusIndicatorSkin(std::shared_ptr<DisplayObject> value);
    double focusPadding() const { return mFocusPaddingTop; }
    void setFocusPadding(double value);
    double focusPaddingTop() const { return mFocusPaddingTop; }
    void setFocusPaddingTop(double value);
    double focusPaddingRight() const { return mFocusPaddingRight; }
    void setFocusPaddingRight(double value);
    double focusPaddingBottom() const { return mFocusPaddingBottom; }
    void setFocusPaddingBottom(double value);
    double focusPaddingLeft() const { return mFocusPaddingLeft; }
    void setFocusPaddingLeft(double value);

    // Marks `flag` invalid ("" or "all": everything) and queues the control.
    void invalidate(const std::string& flag = INVALIDATION_FLAG_ALL);
    // With "" : whether any flag is set; else whether that flag is (always when all are).
    bool isInvalid(const std::string& flag = "") const;
    // Runs draw() when the control is on the stage, initialized and invalid.
    void validate();
    void setSize(double width, double height);
    virtual void showFocus();
    virtual void hideFocus();
    bool isValidating() const { return mIsValidating; }
    int32_t invalidateCount() const { return mInvalidateCount; }

    // Sets a property a style proxy names; false when the control has none of that name.
    virtual bool applyProperty(const std::string& name, const runtime::Value& value);

    double explicitWidth, actualWidth = 0, explicitHeight, actualHeight = 0;

    std::string className() const override { return "InputControl"; }

protected:
    // Subclasses size themselves with their measured size inside draw();
    // true when the actual size changed.
    bool setSizeInternal(double width, double height, bool canInvalidate);
    virtual void initialize() {}
    virtual void draw() {}
    void refreshFocusIndicator();
    virtual void focusInHandler(engine::events::Event* event);
    virtual void focusOutHandler(engine::events::Event* event);
    bool hasFocus() const { return mHasFocus; }

    runtime::Subscriptions mControlSubs;

private:
    void inputControlFlattenHandler(engine::events::Event* event);
    void initializeAddedToStageHandler(engine::events::Event* event);
    void layoutDataChangeHandler(engine::events::Event* event);
    void requireFocusObject(const char* message) const;

    TokenList mNameList;
    mutable std::string mNameText;
    bool mIsQuickHitAreaEnabled = false;
    runtime::Rectangle mHitArea;
    bool mIsInitialized = false;
    bool mIsAllInvalid = false;
    std::set<std::string> mInvalidationFlags;
    std::set<std::string> mDelayedInvalidationFlags;
    bool mIsEnabled = true;
    double mMinTouchWidth = 0, mMinTouchHeight = 0;
    double mMinWidth = 0, mMinHeight = 0;
    double mMaxWidth, mMaxHeight;
    bool mIncludeInLayout = true;
    std::shared_ptr<ILayoutData> mLayoutData;
    runtime::Subscription mLayoutDataSub;
    IFocusManager* mFocusManager = nullptr;
    runtime::Subscriptions mFocusSubs;
    bool mIsFocusEnabled = true;
    InputControl* mNextTabFocus = nullptr;
    InputControl* mPreviousTabFocus = nullptr;
    std::shared_ptr<DisplayObject> mFocusIndicatorSkin;
    double mFocusPaddingTop = 0, mFocusPaddingRight = 0, mFocusPaddingBottom = 0, mFocusPaddingLeft = 0;
    bool mHasFocus = false;
    bool mShowFocus = false;
    bool mIsValidating = false;
    int32_t mInvalidateCount = 0;
};

}  // namespace textinput::core

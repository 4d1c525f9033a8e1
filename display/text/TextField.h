#pragma once
// The display object that shows a string inside a rectangle. With a registered
// bitmap font of its font name the text is laid out into a quad batch; otherwise
// the runtime's native text field renders it with a device font into a bitmap,
// shown as the texture of an image. Contents are rebuilt lazily, at the next
// render, bounds or text-bounds query or "flatten". The field's size and touch
// area are those of an invisible quad.
//
// The class keeps the registry of bitmap fonts, one per GPU context (in the
// current engine's context data): names are looked up in lower case.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class BitmapData;
class TextField;
struct TextFormat;
}  // namespace runtime
namespace engine::display {
class Image;
class Quad;
class QuadBatch;
class Sprite;
}  // namespace engine::display

namespace engine::text {

class BitmapFont;

class TextField : public display::DisplayObjectContainer {
public:
    // Needs a current engine (the font registry lives in its context data). A
    // subclass that overrides setFontName and wants its override applied to the
    // constructor's name calls it again from its own constructor.
    TextField(int32_t width, int32_t height, const std::string& text, const std::string& fontName = "Verdana",
              double fontSize = 12, uint32_t color = 0, bool bold = false);
    ~TextField() override;

    void dispose() override;
    // A rendered text also gives its texture back; the next render makes it again.
    void releaseBuffers() override;
    using DisplayObjectContainer::getBounds;
    // The field's rectangle (its hit area), after a pending rebuild.
    runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;
    // Resize the hit area and always mark a rebuild.
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Rebuilds the contents when marked. An error leaves the mark set.
    virtual void redraw();

    // Where the text lies within the field, in its coordinates (a copy).
    runtime::Rectangle textBounds();

    const std::string& text() const { return mText; }
    virtual void setText(const std::string& value);
    const std::string& fontName() const { return mFontName; }
    // Registers the built-in font for "mini" when needed and fixes the path
    // (bitmap font or device font) until the name changes again.
    virtual void setFontName(const std::string& value);
    double fontSize() const { return mFontSize; }
    virtual void setFontSize(double value);
    uint32_t color() const { return mColor; }
    virtual void setColor(uint32_t value);
    const std::string& hAlign() const { return mHAlign; }
    // ArgumentError "Invalid horizontal align: <value>".
    virtual void setHAlign(const std::string& value);
    const std::string& vAlign() const { return mVAlign; }
    // ArgumentError "Invalid vertical align: <value>".
    virtual void setVAlign(const std::string& value);
    bool border() const { return mBorder != nullptr; }
    virtual void setBorder(bool value);
    bool bold() const { return mBold; }
    virtual void setBold(bool value);
    bool italic() const { return mItalic; }
    virtual void setItalic(bool value);
    bool underline() const { return mUnderline; }
    virtual void setUnderline(bool value);
    bool kerning() const { return mKerning; }
    virtual void setKerning(bool value);
    bool autoScale() const { return mAutoScale; }
    virtual void setAutoScale(bool value);
    const std::string& autoSize() const { return mAutoSize; }
    // Any name is accepted; unknown names size like "none".
    virtual void setAutoSize(const std::string& value);
    bool batchable() const { return mBatchable; }
    // Reaches an existing quad batch at once, without a rebuild.
    virtual void setBatchable(bool value);
    const runtime::Value& nativeFilters() const { return mNativeFilters; }
    // Device fonts only (Error otherwise); stores a copy of the array.
    virtual void setNativeFilters(const runtime::Value& value);

    // Stores the font under `name` (its own name when none) in lower case,
    // replacing any font of that name without disposing it; returns the name as given.
    static std::string registerBitmapFont(std::shared_ptr<BitmapFont> bitmapFont,
                                          const std::optional<std::string>& name = std::nullopt);
    static void unregisterBitmapFont(const std::string& name, bool dispose = true);
    static std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name);

    // Introspection: the children of the two paths (nullptr when absent).
    const std::shared_ptr<display::QuadBatch>& quadBatch() const { return mQuadBatch; }
    const std::shared_ptr<display::Image>& image() const { return mImage; }
    const std::shared_ptr<display::Quad>& hitArea() const { return mHitArea; }
    bool requiresRedraw() const { return mRequiresRedraw; }
    bool isRenderedText() const { return mIsRenderedText; }

    std::string className() const override { return "TextField"; }

protected:
    // Device path: called after the text and format are in the native field and
    // before auto-scaling and measuring. Must not render another text field.
    virtual void formatText(runtime::TextField& textField, runtime::TextFormat& textFormat) {}

private:
    // Stores a changed value and marks the contents for rebuilding; an equal value
    // (by !=, so NaN always counts as a change, as the runtime compares) does nothing.
    template <class T>
    void setAndMark(T& field, const T& value) {
        if (field != value) {
            field = value;
            mRequiresRedraw = true;
        }
    }
    void layoutBox(double scale, double& width, double& height, std::string& hAlign, std::string& vAlign) const;
    void onFlatten();
    void createRenderedContents();
    std::shared_ptr<runtime::BitmapData> renderText(double scale, runtime::Rectangle& resultTextBounds);
    void autoScaleNativeTextField(runtime::TextField& textField);
    void createComposedContents();
    void updateBorder();
    // A text that does not fit (cut, wrapped below the field or drawn as
    // nothing) is reported once, and again only after a layout of the field fits.
    void noteFit(bool fits);
    bool isHorizontalAutoSize() const;
    bool isVerticalAutoSize() const;

    double mFontSize;
    uint32_t mColor;
    std::string mText;
    std::string mFontName;
    std::string mHAlign = "center";
    std::string mVAlign = "center";
    bool mBold;
    bool mItalic = false;
    bool mUnderline = false;
    bool mAutoScale = false;
    std::string mAutoSize = "none";
    bool mKerning = true;
    runtime::Value mNativeFilters = runtime::Value::null();
    bool mRequiresRedraw = false;
    bool mIsRenderedText = false;
    int32_t mReleasedImageIndex = -1;  // where the rendered text's image stood
    // The content scale the rendered text was drawn at: a window resized since draws it again.
    double mRenderedScale = 0;
    std::optional<runtime::Rectangle> mTextBounds;
    bool mBatchable = false;
    bool mFontNameSet = false;
    bool mUnfitReported = false;

    std::shared_ptr<display::Quad> mHitArea;
    std::shared_ptr<display::Sprite> mBorder;
    std::shared_ptr<display::Image> mImage;
    std::shared_ptr<display::QuadBatch> mQuadBatch;
};

}  // namespace engine::text

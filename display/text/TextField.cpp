/*
 * Shows a text in one of two ways: a font name found in the bitmap font registry fills a batch of
 * glyph quads, and another name is drawn by one shared native field into a bitmap that becomes the
 * texture of an image. Changes to size, font name or filters just mark the field, and redraw()
 * rebuilds the contents when it is rendered, flattened or asked for bounds. An invisible quad, the
 * hit area, holds the size of the field: layout reads it, and auto-sizing writes the measured size
 * back. The registry lives in the data of the current engine, so even constructing a field needs
 * an engine.
 */
#include "display/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/errors/Errors.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextFieldAutoSize.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/Texture.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "display/utils/shrinkToFit.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/display3D/Context3DConstants.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/text/TextFormat.h"
#include "platform/runtime/lang/Trace.h"

namespace engine::text {

namespace {

constexpr const char* BITMAP_FONT_DATA_NAME = "engine.display.TextField.BitmapFonts";
// Width or height of an auto-sized direction, 2^31 - 1, so large that the text sets its own
// extent.
constexpr double UNBOUNDED = 2147483647.0;

// The per-context registry of bitmap fonts, keyed by lower-case name.
class FontRegistry : public runtime::Object {
public:
    std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    std::string className() const override { return "FontRegistry"; }
};

// Gives the registry of the current engine and creates it on first use. The entry is held by
// reference, so assigning to it stores the new registry in the context data.
std::map<std::string, std::shared_ptr<BitmapFont>>& bitmapFonts() {
    core::Engine* engine = core::Engine::current();
    if (!engine) throw errors::MissingContextError();
    // A key made once: looking the registry up on every redraw builds no string.
    static const std::string kKey = BITMAP_FONT_DATA_NAME;
    runtime::Value& entry = engine->contextData()[kKey];
    auto registry = entry.as<FontRegistry>();
    if (!registry) {
        registry = std::make_shared<FontRegistry>();
        entry = runtime::Value(registry);
    }
    return registry->fonts;
}

// Changes ASCII letters only, so the bytes of a multi-byte UTF-8 character stay as they are.
std::string toLowerCase(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return name;
}

// One native text field renders every device-font field.
runtime::TextField& nativeTextField() {
    // Its settings carry over from one text to the next, so renderText() sets again each property
    // it depends on.
    static const std::shared_ptr<runtime::TextField> sNativeTextField = std::make_shared<runtime::TextField>();
    return *sNativeTextField;
}

// Measured text (or a huge field) can ask for more pixels than a texture may
// hold: the bitmap is cut to the largest size a bitmap and a GPU texture allow,
// and the text beyond it is not shown.
constexpr int64_t MAX_TEXT_SIDE = std::min<int64_t>(runtime::Context3D::MAX_TEXTURE_SIZE, runtime::BitmapData::MAX_SIDE);

// Returns true when either side was changed. When the area is still too large after both sides are
// limited, the width stays and the height gives way; the width is at least 1 by then, so the
// division is defined.
bool clampBitmapSize(int64_t& width, int64_t& height) {
    const int64_t w = width, h = height;
    width = std::clamp<int64_t>(width, 1, MAX_TEXT_SIDE);
    height = std::clamp<int64_t>(height, 1, MAX_TEXT_SIDE);
    if (width * height > runtime::BitmapData::MAX_PIXELS) height = runtime::BitmapData::MAX_PIXELS / width;
    return width != w || height != h;
}

// "outer/inner/field": the names of the field and its named ancestors, nearest last.
std::string namePath(const display::DisplayObject& field) {
    // Counts names, not levels: unnamed ancestors are skipped and take no place. With the names
    // a/b/c/d/e from the root to the field, the path is "b/c/d/e".
    constexpr int kMaxNames = 4;
    std::vector<const std::string*> names;
    for (const display::DisplayObject* object = &field; object && names.size() < kMaxNames; object = object->parent())
        if (!object->name().empty()) names.push_back(&object->name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += **name;
    }
    return path.empty() ? "(no name)" : path;
}

// The text on one line: line breaks shown as "\n".
std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

// Bitmaps texts were rendered into, kept for the next rendering of the same
// size (a field whose text changes keeps its size unless it is auto-sized), so
// rendering a text again allocates nothing. A few small ones, the newest first.
class RenderBitmaps {
public:
    static constexpr size_t kKept = 4;
    static constexpr int64_t kMaxPixels = 512 * 256;

    // A transparent bitmap of that size, cleared.
    std::shared_ptr<runtime::BitmapData> take(int32_t width, int32_t height) {
        for (auto it = mKept.begin(); it != mKept.end(); ++it) {
            if ((*it)->width() != width || (*it)->height() != height) continue;
            std::shared_ptr<runtime::BitmapData> bitmap = std::move(*it);
            mKept.erase(it);
            // A kept bitmap still holds the previous text, which would show through the new one.
            bitmap->fillRect(bitmap->rect(), 0);
            return bitmap;
        }
        return std::make_shared<runtime::BitmapData>(width, height, true, 0);
    }

    // Done with: kept when small and used by nothing else, freed otherwise.
    void give(std::shared_ptr<runtime::BitmapData> bitmap) {
        // Callers move their pointer in, so a count of 1 means that no one else can still read the
        // pixels when the next text overwrites them. A bitmap of 512 x 256 is just small enough to
        // keep; the product is taken in 64 bits so that it cannot overflow.
        if (bitmap.use_count() != 1 || static_cast<int64_t>(bitmap->width()) * bitmap->height() > kMaxPixels) {
            bitmap->dispose();
            return;
        }
        // take() removes from the list and give() inserts at the front, so the last entry is the
        // one unused for longest.
        if (mKept.size() == kKept) {
            mKept.back()->dispose();
            mKept.pop_back();
        }
        mKept.insert(mKept.begin(), std::move(bitmap));
    }

private:
    std::vector<std::shared_ptr<runtime::BitmapData>> mKept;
};

RenderBitmaps& renderBitmaps() {
    // Each thread has its own list, so no lock is needed.
    thread_local RenderBitmaps bitmaps;
    return bitmaps;
}

// Turns a size into whole pixels, at least 1: 0.4 gives 1 and 12.9 gives 12. The upper bound keeps
// the conversion defined for huge or infinite values, which int64_t could not hold.
int64_t truncatedSize(double value) {
    if (!(value >= 1)) return 1;  // NaN too
    if (value >= 1e15) return static_cast<int64_t>(1e15);
    return static_cast<int64_t>(value);
}

}  // namespace

TextField::TextField(int32_t width, int32_t height, const std::string& text, const std::string& fontName,
                     double fontSize, uint32_t color, bool bold)
    : mFontSize(fontSize), mColor(color), mText(text), mBold(bold) {
    // The qualified call does not go through virtual dispatch, as a derived part does not exist
    // yet. It also decides whether the field renders or composes its text.
    TextField::setFontName(fontName);
    mHitArea = std::make_shared<display::Quad>(width, height);
    // Alpha 0 keeps the quad invisible; it is there to carry the size that layout and getBounds()
    // use.
    mHitArea->setAlpha(0.0);
    addChild(mHitArea);
    addEventListener(events::Event::FLATTEN, events::EventListener(this, &TextField::onFlatten));
}

TextField::~TextField() = default;

void TextField::dispose() {
    removeEventListener(events::Event::FLATTEN, events::EventListener(this, &TextField::onFlatten));
    // The texture was made for this field's text alone, so the field disposes it itself.
    if (mImage && mImage->texture()) mImage->texture()->dispose();
    if (mQuadBatch) mQuadBatch->dispose();
    DisplayObjectContainer::dispose();
}

void TextField::releaseBuffers() {
    DisplayObjectContainer::releaseBuffers();
    if (!mIsRenderedText || !mImage) return;
    // The position is noted before the image is removed, so that the rebuilt image returns to the
    // same depth, for example below a border added later. Composed text has left this method
    // already.
    mReleasedImageIndex = getChildIndex(mImage.get());
    // Fetched first, as the image is disposed and dropped before its texture is.
    std::shared_ptr<textures::Texture> texture = mImage->texture();
    mImage->removeFromParent(true);
    if (texture) texture->dispose();
    mImage = nullptr;
    mRequiresRedraw = true;
}

void TextField::onFlatten() {
    if (mRequiresRedraw) redraw();
}

// Reports the box, not the glyphs, so text reaching past the box does not enlarge the bounds. The
// redraw has to come first because auto-sizing changes the box.
runtime::Rectangle& TextField::getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const {
    // The contents are rebuilt lazily, also from a query.
    if (mRequiresRedraw) const_cast<TextField*>(this)->redraw();
    return mHitArea->getBounds(targetSpace, result);
}

void TextField::render(core::RenderSupport& support, double parentAlpha) {
    // The bitmap has the pixels of one content scale, so another scale needs a new rendering.
    // Composed text is laid out in points and is not affected.
    if (mIsRenderedText && mImage && mRenderedScale != core::Engine::contentScaleFactor()) mRequiresRedraw = true;
    if (mRequiresRedraw) redraw();
    DisplayObjectContainer::render(support, parentAlpha);
}

// Changes the box the text is laid out in and does not stretch the glyphs.
void TextField::setWidth(double value) {
    mHitArea->setWidth(value);
    mRequiresRedraw = true;
}

void TextField::setHeight(double value) {
    mHitArea->setHeight(value);
    mRequiresRedraw = true;
}

// The border follows the contents because these may resize the hit area. The flag is cleared last:
// if building the contents throws, the field stays marked and the next call tries again.
void TextField::redraw() {
    if (!mRequiresRedraw) return;
    if (mIsRenderedText)
        createRenderedContents();
    else
        createComposedContents();
    updateBorder();
    mRequiresRedraw = false;
}

void TextField::createRenderedContents() {
    // The field may have used a bitmap font before; its batch must not stay visible beside the
    // image.
    if (mQuadBatch) {
        mQuadBatch->removeFromParent(true);
        mQuadBatch = nullptr;
    }
    if (!mTextBounds) mTextBounds = runtime::Rectangle();

    const double scale = core::Engine::contentScaleFactor();
    mRenderedScale = scale;
    std::shared_ptr<runtime::BitmapData> bitmap = renderText(scale, *mTextBounds);
    const char* format = runtime::Context3DTextureFormat::HAS_BGRA_PACKED ? "bgraPacked4444" : "bgra";

    // The box takes the size of the bitmap in points, also without auto-sizing. At scale 2 a width
    // of 100.3 asks for 200.6 pixels, gets 200, and the box becomes 100 wide.
    mHitArea->setWidth(bitmap->width() / scale);
    mHitArea->setHeight(bitmap->height() / scale);

    // A texture of the same size and kind takes the new text in place: its restore
    // renders the field as it is then, so it stays right for the new text too.
    if (textures::ConcreteTexture* shown = mImage && mImage->texture() ? mImage->texture()->root() : nullptr;
        shown && shown == mImage->texture().get() && shown->base() && !shown->base()->isDisposed() &&
        shown->nativeWidth() == bitmap->width() && shown->nativeHeight() == bitmap->height() &&
        shown->scale() == scale && shown->format() == format && !shown->mipMapping()) {
        // Reached only when the image shows a whole, live texture without mipmaps that matches in
        // size, scale and format. Image and texture objects stay the same, so neither the child
        // list nor the image size needs a change.
        shown->uploadBitmapData(*bitmap);
        renderBitmaps().give(std::move(bitmap));
        return;
    }

    std::shared_ptr<textures::Texture> texture = textures::Texture::fromBitmapData(bitmap, false, false, scale, format);
    if (textures::ConcreteTexture* root = texture->root()) {
        // The restore renders the text again from the field as it is then; the
        // bitmap of this rendering is not kept for it.
        auto self = std::weak_ptr<TextField>(std::static_pointer_cast<TextField>(shared_from_this()));
        // The callback holds the field weakly: a strong pointer would close a circle from field to
        // image to texture and back, and none of them would be freed. It keeps the scale the
        // texture was made with, even if the content scale has changed since.
        root->setOnRestore([self, root, scale] {
            auto field = self.lock();
            if (!field) return;
            if (!field->mTextBounds) field->mTextBounds = runtime::Rectangle();
            std::shared_ptr<runtime::BitmapData> restored = field->renderText(scale, *field->mTextBounds);
            root->uploadBitmapData(*restored);
            renderBitmaps().give(std::move(restored));
        });
    }
    // Handed back only after the texture was made from it. If something still shares the bitmap,
    // give() does not keep it for reuse.
    renderBitmaps().give(std::move(bitmap));

    if (!mImage) {
        mImage = std::make_shared<display::Image>(texture);
        mImage->setTouchable(false);
        // An index noted by releaseBuffers() is used once. Children may have been removed in the
        // meantime, so an index past the end falls back to adding on top; -1 means none was noted.
        if (mReleasedImageIndex >= 0 && mReleasedImageIndex <= numChildren())
            addChildAt(mImage, mReleasedImageIndex);
        else
            addChild(mImage);
        mReleasedImageIndex = -1;
    } else {
        if (mImage->texture()) mImage->texture()->dispose();
        mImage->setTexture(texture);
        // Setting a texture leaves the image at its old size, so it has to adopt the size of the
        // new one.
        mImage->readjustSize();
    }
}

// The box text is laid out in: auto-sized directions are unbounded and aligned to
// the start, so the measured text decides the size.
void TextField::layoutBox(double scale, double& width, double& height, std::string& hAlign,
                          std::string& vAlign) const {
    // The scale is the content scale for rendered text, which gives pixels, and 1 for bitmap
    // fonts, which gives points.
    width = mHitArea->width() * scale;
    height = mHitArea->height() * scale;
    hAlign = mHAlign;
    vAlign = mVAlign;
    if (isHorizontalAutoSize()) {
        // The alignment must change together with the width: centred in the unbounded box, a text
        // would start about 1073741823 units to the right.
        width = UNBOUNDED;
        hAlign = utils::HAlign::LEFT;
    }
    if (isVerticalAutoSize()) {
        height = UNBOUNDED;
        vAlign = utils::VAlign::TOP;
    }
}

// Draws the text into a bitmap with the shared native field and returns the bitmap in pixels;
// resultTextBounds receives the place of the text in points. Used both for a normal redraw and for
// restoring a lost texture.
std::shared_ptr<runtime::BitmapData> TextField::renderText(double scale, runtime::Rectangle& resultTextBounds) {
    double width, height;
    std::string hAlign, vAlign;
    layoutBox(scale, width, height, hAlign, vAlign);

    // The font grows with the scale like the box does: size 12 at scale 2 is set as 24 pixels.
    runtime::TextFormat textFormat(mFontName, mFontSize * scale, mColor, mBold, mItalic, mUnderline, hAlign);
    textFormat.kerning = mKerning;

    runtime::TextField& textField = nativeTextField();
    textField.setDefaultTextFormat(textFormat);
    textField.setWidth(width);
    textField.setHeight(height);
    textField.antiAliasType = "advanced";
    textField.selectable = false;
    textField.setMultiline(true);
    textField.setWordWrap(true);
    textField.setText(mText);
    // Switched on again for each text, as the previous one may have turned it off. A measured size
    // of zero is then taken to mean that no embedded font matches.
    textField.setEmbedFonts(true);
    textField.filters = mNativeFilters;

    // An embedded font of that name first, a device font otherwise.
    if (textField.textWidth() == 0.0 || textField.textHeight() == 0.0) textField.setEmbedFonts(false);

    // Runs with the text in place but before shrinking and measuring, so what it changes in the
    // native field counts in both.
    formatText(textField, textFormat);

    if (mAutoScale) autoScaleNativeTextField(textField);

    // Measured after auto-scaling, since the fit check, the auto size and the offsets all need the
    // final font size.
    const double textWidth = textField.textWidth();
    const double textHeight = textField.textHeight();
    // Wrapped text taller than the field, or a word wider than it, is cut by the bitmap.
    noteFit(mText.empty() || ((isHorizontalAutoSize() || textWidth <= width) &&
                              (isVerticalAutoSize() || textHeight <= height)));

    // The extra pixels leave room for the 2-pixel margin on either side of native text. A measured
    // 60.2 x 14 gives a field of 66 x 18.
    if (isHorizontalAutoSize()) textField.setWidth(width = std::ceil(textWidth + 5));
    if (isVerticalAutoSize()) textField.setHeight(height = std::ceil(textHeight + 4));

    if (width < 1) width = 1;
    if (height < 1) height = 1;

    // Used for the reported bounds only. With a width of 100 and text 60 wide, the offset is 2 for
    // left, 20 for center and 38 for right.
    double xOffset = 0.0;
    if (hAlign == utils::HAlign::LEFT)
        xOffset = 2;
    else if (hAlign == utils::HAlign::CENTER)
        xOffset = (width - textWidth) / 2.0;
    else if (hAlign == utils::HAlign::RIGHT)
        xOffset = width - textWidth - 2;

    // Used for the reported bounds and also for the vertical shift when drawing.
    double yOffset = 0.0;
    if (vAlign == utils::VAlign::TOP)
        yOffset = 2;
    else if (vAlign == utils::VAlign::CENTER)
        yOffset = (height - textHeight) / 2.0;
    else if (vAlign == utils::VAlign::BOTTOM)
        yOffset = height - textHeight - 2;

    int64_t bitmapWidth = truncatedSize(width);
    int64_t bitmapHeight = truncatedSize(height);
    // Both sizes are at least 1 here, so a change can only mean that the bitmap was cut.
    if (clampBitmapSize(bitmapWidth, bitmapHeight)) {
        runtime::trace("[Engine] Warning: text is larger than a texture may be; it is cut to " +
                       std::to_string(bitmapWidth) + " x " + std::to_string(bitmapHeight) + " pixels.");
    }
    std::shared_ptr<runtime::BitmapData> bitmap =
        renderBitmaps().take(static_cast<int32_t>(bitmapWidth), static_cast<int32_t>(bitmapHeight));

    // The native field aligns horizontally itself; the vertical alignment is this shift.
    runtime::Matrix drawMatrix(1, 0, 0, 1, 0, std::trunc(yOffset) - 2);
    // The native text already starts 2 pixels down, hence the - 2: top alignment shifts by 0. A
    // height of 50 with text 21 high gives an offset of 14.5, truncated to 14, and a shift of 12,
    // so the text moves by whole pixels.
    bitmap->draw(textField, &drawMatrix);
    // The shared field does not hold on to this text until the next rendering.
    textField.setText("");

    resultTextBounds.setTo(xOffset / scale, yOffset / scale, textWidth / scale, textHeight / scale);
    return bitmap;
}

// Shrinks the font until the text fits inside the margins of the box, 2 pixels on each side. A
// text that fits at once keeps its format, including ranges formatted separately.
void TextField::autoScaleNativeTextField(runtime::TextField& textField) {
    const double size = textField.defaultTextFormat().size;
    const int32_t maxHeight = runtime::toInt32(textField.boxHeight() - 4);
    const int32_t maxWidth = runtime::toInt32(textField.boxWidth() - 4);
    auto fits = [&] { return !(textField.textWidth() > maxWidth || textField.textHeight() > maxHeight); };
    if (fits()) return;

    // The whole text takes the default format at the sizes size, size - 1, ...
    // while they are above 4 (none when a point cannot change the size), and the
    // first that fits stays; found by search, as each try lays the text out again.
    if (!(size > 4) || size - 1 == size) return;
    // Steps count from 0, the full size. Size 12 gives ceil(8) - 1 = 7, so the sizes tried are 12
    // down to 5; size 4.5 gives 0, so only 4.5 itself.
    const uint64_t lastStep = static_cast<uint64_t>(std::ceil(size - 4)) - 1;
    // One past the last step, a value no real step has, marks that nothing has been applied yet.
    uint64_t applied = lastStep + 1;
    auto apply = [&](uint64_t step) {
        runtime::TextFormat format = textField.defaultTextFormat();
        format.size = size - static_cast<double>(step);
        textField.setTextFormat(format, -1, -1);
        applied = step;
    };
    const uint64_t step = utils::shrinkToFit(lastStep, [&](uint64_t k) {
        apply(k);
        return fits();
    });
    // The search may end on a trial other than its answer, which would leave the text in the wrong
    // size.
    if (applied != step) apply(step);
}

void TextField::createComposedContents() {
    if (mImage) {
        // Kept in a local pointer so that the texture can still be disposed after the image is
        // gone.
        std::shared_ptr<textures::Texture> texture = mImage->texture();
        mImage->removeFromParent(true);
        if (texture) texture->dispose();
        mImage = nullptr;
    }

    if (!mQuadBatch) {
        mQuadBatch = std::make_shared<display::QuadBatch>();
        mQuadBatch->setTouchable(false);
        addChild(mQuadBatch);
    } else {
        // The font adds quads without emptying the batch, so the old glyphs have to go first.
        mQuadBatch->reset();
    }

    std::shared_ptr<BitmapFont> bitmapFont = getBitmapFont(mFontName);
    // The choice of bitmap font was made when the name was set; the font may have been
    // unregistered since then.
    if (!bitmapFont) throw runtime::Error("Bitmap font not registered: " + mFontName);

    double width, height;
    std::string hAlign, vAlign;
    layoutBox(1.0, width, height, hAlign, vAlign);
    bitmapFont->fillQuadBatch(*mQuadBatch, width, height, mText, mFontSize, mColor, hAlign, vAlign, mAutoScale,
                              mKerning);
    // Read directly after the layout, as the font is shared and its next layout, for whichever
    // field, overwrites the answer.
    noteFit(bitmapFont->lastLayoutFits());
    mQuadBatch->setBatchable(mBatchable);

    if (mAutoSize != TextFieldAutoSize::NONE) {
        if (!mTextBounds) mTextBounds = runtime::Rectangle();
        mQuadBatch->getBounds(mQuadBatch.get(), *mTextBounds);
        // The box reaches from its own origin to the right edge of the glyphs: glyphs starting at
        // 3 and 50 wide make it 53 wide.
        if (isHorizontalAutoSize()) mHitArea->setWidth(mTextBounds->x + mTextBounds->width);
        if (isVerticalAutoSize()) mHitArea->setHeight(mTextBounds->y + mTextBounds->height);
    } else {
        // Nothing has been measured here; textBounds() does so when asked.
        mTextBounds.reset();
    }
}

// Warns once for each run of layouts that do not fit. A layout that fits arms the warning again,
// so a field redrawn often does not fill the log.
void TextField::noteFit(bool fits) {
    if (fits) {
        mUnfitReported = false;
        return;
    }
    if (mUnfitReported) return;
    mUnfitReported = true;
    runtime::trace("[Engine] Warning: text does not fit its field " + namePath(*this) + " (" +
                   runtime::numberToString(mHitArea->width()) + " x " + runtime::numberToString(mHitArea->height()) +
                   ", font size " + runtime::numberToString(mFontSize) + "): \"" + oneLine(mText) + "\"");
}

// The four quads are told apart by child index alone: top, right, bottom, left. The lines lie
// inside the box, so at a width of 100 the right one stands at x = 99.
void TextField::updateBorder() {
    if (!mBorder) return;
    const double width = mHitArea->width();
    const double height = mHitArea->height();
    auto* topLine = static_cast<display::Quad*>(mBorder->getChildAt(0));
    auto* rightLine = static_cast<display::Quad*>(mBorder->getChildAt(1));
    auto* bottomLine = static_cast<display::Quad*>(mBorder->getChildAt(2));
    auto* leftLine = static_cast<display::Quad*>(mBorder->getChildAt(3));

    topLine->setWidth(width);
    topLine->setHeight(1);
    bottomLine->setWidth(width);
    bottomLine->setHeight(1);
    leftLine->setWidth(1);
    leftLine->setHeight(height);
    rightLine->setWidth(1);
    rightLine->setHeight(height);
    rightLine->setX(width - 1);
    bottomLine->setY(height - 1);
    topLine->setColor(mColor);
    rightLine->setColor(mColor);
    bottomLine->setColor(mColor);
    leftLine->setColor(mColor);
}

bool TextField::isHorizontalAutoSize() const {
    return mAutoSize == TextFieldAutoSize::HORIZONTAL || mAutoSize == TextFieldAutoSize::BOTH_DIRECTIONS;
}

bool TextField::isVerticalAutoSize() const {
    return mAutoSize == TextFieldAutoSize::VERTICAL || mAutoSize == TextFieldAutoSize::BOTH_DIRECTIONS;
}

// Rendered and auto-sized text left its bounds during the redraw. For other composed text the
// batch is measured on the first request, and the result stays until the next redraw drops it.
runtime::Rectangle TextField::textBounds() {
    if (mRequiresRedraw) redraw();
    if (!mTextBounds) {
        mTextBounds = runtime::Rectangle();
        if (mQuadBatch) mQuadBatch->getBounds(mQuadBatch.get(), *mTextBounds);
    }
    return *mTextBounds;
}

void TextField::setText(const std::string& value) {
    setAndMark(mText, value);
}

void TextField::setFontName(const std::string& value) {
    // The flag lets the first call through even if the name equals the member's initial value;
    // otherwise the kind of field would never be decided.
    if (mFontNameSet && value == mFontName) return;
    // The built-in font is created for the first field that asks for it and is then shared through
    // the registry.
    if (value == BitmapFont::MINI && bitmapFonts().count(BitmapFont::MINI) == 0)
        registerBitmapFont(std::make_shared<BitmapFont>());
    mFontName = value;
    mFontNameSet = true;
    mRequiresRedraw = true;
    // Decided here and not on later redraws, so a bitmap font has to be registered before a field
    // is given its name.
    mIsRenderedText = getBitmapFont(value) == nullptr;
}

void TextField::setFontSize(double value) {
    setAndMark(mFontSize, value);
}

void TextField::setColor(uint32_t value) {
    setAndMark(mColor, value);
}

void TextField::setHAlign(const std::string& value) {
    // Checked before storing, so a rejected value leaves the field unchanged.
    if (!utils::HAlign::isValid(value)) throw runtime::ArgumentError("Invalid horizontal align: " + value);
    setAndMark(mHAlign, value);
}

void TextField::setVAlign(const std::string& value) {
    if (!utils::VAlign::isValid(value)) throw runtime::ArgumentError("Invalid vertical align: " + value);
    setAndMark(mVAlign, value);
}

void TextField::setBorder(bool value) {
    if (value && !mBorder) {
        mBorder = std::make_shared<display::Sprite>();
        addChild(mBorder);
        for (int i = 0; i < 4; ++i) mBorder->addChild(std::make_shared<display::Quad>(1.0, 1.0));
        // Gives the new 1 x 1 quads their places and color at once, as switching the border on
        // does not mark the field for a redraw.
        updateBorder();
    } else if (!value && mBorder) {
        mBorder->removeFromParent(true);
        mBorder = nullptr;
    }
}

void TextField::setBold(bool value) {
    setAndMark(mBold, value);
}

void TextField::setItalic(bool value) {
    setAndMark(mItalic, value);
}

void TextField::setUnderline(bool value) {
    setAndMark(mUnderline, value);
}

void TextField::setKerning(bool value) {
    setAndMark(mKerning, value);
}

void TextField::setAutoScale(bool value) {
    setAndMark(mAutoScale, value);
}

void TextField::setAutoSize(const std::string& value) {
    setAndMark(mAutoSize, value);
}

void TextField::setBatchable(bool value) {
    // Remembered even without a batch, since the next composed redraw applies it. The glyphs do
    // not depend on it, so no redraw is needed.
    mBatchable = value;
    if (mQuadBatch) mQuadBatch->setBatchable(value);
}

void TextField::setNativeFilters(const runtime::Value& value) {
    // Only the native field applies these filters; composed glyph quads never pass through it.
    if (!mIsRenderedText)
        throw runtime::Error("The TextField.nativeFilters property cannot be used on Bitmap fonts.");
    std::shared_ptr<runtime::Array> filters = value.getArray();
    if (!filters)
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    mNativeFilters = runtime::Value::array(*filters);
    mRequiresRedraw = true;
}

std::string TextField::registerBitmapFont(std::shared_ptr<BitmapFont> bitmapFont,
                                          const std::optional<std::string>& name) {
    if (!bitmapFont) throw runtime::ArgumentError("Bitmap font cannot be null");
    // The registry key is in lower case but the returned name keeps its spelling: "MyFont" is
    // stored as "myfont" and returned as "MyFont". A font already under that key is replaced but
    // not disposed.
    std::string fontName = name ? *name : bitmapFont->name();
    bitmapFonts()[toLowerCase(fontName)] = std::move(bitmapFont);
    return fontName;
}

void TextField::unregisterBitmapFont(const std::string& name, bool dispose) {
    auto& fonts = bitmapFonts();
    auto it = fonts.find(toLowerCase(name));
    if (it == fonts.end()) return;
    // Moved out before the entry is erased, so that the font is still there to be disposed. An
    // unknown name is ignored.
    std::shared_ptr<BitmapFont> font = std::move(it->second);
    fonts.erase(it);
    if (dispose && font) font->dispose();
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(const std::string& name) {
    auto& fonts = bitmapFonts();
    // Asked on every redraw: the lower-case name goes into a kept buffer.
    thread_local std::string lower;
    // Assigning reuses the memory of the buffer, so a repeated lookup normally allocates nothing.
    lower.assign(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    auto it = fonts.find(lower);
    // The caller shares ownership, so a font unregistered while in use lives on until the caller
    // lets go.
    return it == fonts.end() ? nullptr : it->second;
}

}  // namespace engine::text

/*
 * Draws a texture cut into nine pieces so that its borders keep their size while the centre
 * stretches. The setters only record values and raise a dirty flag; validate then rebuilds the
 * quad batch once, just before rendering or flattening, however many setters ran. Hit tests and
 * bounds use _hitArea, which the size setters keep up to date, so they are right even before the
 * batch has been rebuilt. One stamp image is shared by the instances, so validate sets it up
 * afresh for its own use.
 */
#include "ui/common/uiComponents/Scale9Image.h"

#include <algorithm>

#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "display/events/Event.h"
#include "display/textures/Texture.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/Scale9Textures.h"

namespace common::uiComponents {

namespace {

// One stamp for every instance, placed once per piece. Held for the process and
// never destroyed, so no GPU object outlives its context in a static destructor.
std::shared_ptr<engine::display::Image>& helperImage() {
    static auto* image = new std::shared_ptr<engine::display::Image>();
    return *image;
}

}  // namespace

Scale9Image::Scale9Image(std::shared_ptr<Scale9Textures> textures, double textureScale) {
    // Textures come first: readjustSize reads _frame, and setWidth asks the texture for its width.
    setTextures(std::move(textures));
    setTextureScale(textureScale);
    _hitArea = runtime::Rectangle();
    readjustSize();
    _batch = std::make_shared<engine::display::QuadBatch>();
    // Touches are answered by hitTest on the whole rectangle, not by the batch.
    _batch->setTouchable(false);
    addChild(_batch);
    mSubs += addEventListener(engine::events::Event::FLATTEN,
                              engine::events::EventListener(this, &Scale9Image::flattenHandler));
}

Scale9Image::~Scale9Image() = default;

void Scale9Image::dispose() {
    if (_batch) {
        _batch->dispose();
        _batch.reset();
    }
    mSubs.clear();
    Sprite::dispose();
}

void Scale9Image::setTextures(std::shared_ptr<Scale9Textures> value) {
    if (!value) throw runtime::IllegalOperationError(NULL_TEXTURES);
    if (_textures == value) return;
    _textures = std::move(value);
    // Just the frame is refreshed. The current width and height stay as they are until
    // readjustSize is called.
    _frame = _textures->texture()->frame();
    _propertiesChanged = true;
    _layoutChanged = true;
}

void Scale9Image::setTextureScale(double value) {
    if (_textureScale == value) return;
    _textureScale = value;
    _layoutChanged = true;
}

void Scale9Image::setSmoothing(const std::string& value) {
    if (_smoothing == value) return;
    _smoothing = value;
    _propertiesChanged = true;
}

void Scale9Image::setColor(uint32_t value) {
    if (_color == value) return;
    _color = value;
    _propertiesChanged = true;
}

void Scale9Image::setWidth(double value) {
    if (_width == value) return;
    const double textureWidth = _textures->texture()->width();
    if (value >= textureWidth) {
        _hitArea.width = _width = value;
        setScaleX(1);
        setScaleY(1);
    } else {
        // Narrower than the texture: the borders would overlap, so the whole image scales.
        _hitArea.width = _width = textureWidth;
        // With a texture 40 wide, a request for 20 keeps _width at 40 and sets scaleX to 0.5, so
        // the pieces are laid out at full width and appear as 20.
        setScaleX(value / textureWidth);
    }
    _layoutChanged = true;
}

void Scale9Image::setHeight(double value) {
    if (_height == value) return;
    _hitArea.height = _height = value;
    _layoutChanged = true;
}

// The natural size is the frame times the texture scale: a frame 30 wide at scale 2 asks for a
// width of 60.
void Scale9Image::readjustSize() {
    setWidth(_frame.width * _textureScale);
    setHeight(_frame.height * _textureScale);
}

void Scale9Image::validate() {
    if (!_propertiesChanged && !_layoutChanged) return;
    _batch->reset();

    auto& stamp = helperImage();
    if (!stamp) stamp = std::make_shared<engine::display::Image>(_textures->topLeft());
    // Another instance may have used the stamp last, so smoothing and colour are set on each
    // rebuild.
    stamp->setSmoothing(_smoothing);
    stamp->setColor(_color);

    const runtime::Rectangle& grid = _textures->scale9Grid();
    const double s = _textureScale;
    const double left = grid.x * s;
    const double top = grid.y * s;
    // The right and bottom borders are what the grid leaves over. For a frame 50 wide, a grid at x
    // 10 with width 20 and scale 2, left is 20 and right is 40; at a _width of 100 the centre gets
    // 40.
    const double right = (_frame.width - grid.x - grid.width) * s;
    const double bottom = (_frame.height - grid.y - grid.height) * s;
    const double centre = _width - left - right;
    const double middle = _height - top - bottom;

    engine::display::Image& image = *stamp;
    auto take = [&](const std::shared_ptr<engine::textures::Texture>& piece) {
        image.setTexture(piece);
        // The stamp still carries the previous piece's stretch, so its scale goes back to 1 before
        // it is measured for the new texture.
        image.setScaleX(1);
        image.setScaleY(1);
        image.readjustSize();
        image.setScaleX(s);
        image.setScaleY(s);
    };
    // One row: the three pieces at y, stretched to the row's height when given.
    auto row = [&](const std::shared_ptr<engine::textures::Texture>& l,
                   const std::shared_ptr<engine::textures::Texture>& c,
                   const std::shared_ptr<engine::textures::Texture>& r, auto placeY, double rowHeight) {
        auto place = [&](const std::shared_ptr<engine::textures::Texture>& piece, double columnSize, auto placeX,
                         double stretchWidth) {
            take(piece);
            // Stretching comes before placing, because placeX and placeY may read the image's
            // final size. A negative size means the piece keeps its own.
            if (rowHeight >= 0) image.setHeight(rowHeight);
            if (stretchWidth >= 0) image.setWidth(stretchWidth);
            image.setY(placeY(image));
            image.setX(placeX(image));
            // A column with no width adds no quad, for example when the grid starts at x 0 and
            // there is no left border.
            if (columnSize > 0) _batch->addImage(image);
        };
        // The left piece ends at the inner edge of its column: a piece 16 wide in a border of 20
        // goes to x 4.
        place(
            l, left, [&](const engine::display::Image& i) { return left - i.width(); }, -1);
        place(
            c, centre, [&](const engine::display::Image&) { return left; }, centre);
        place(
            r, right, [&](const engine::display::Image&) { return _width - right; }, -1);
    };

    // A trimmed corner stays flush with the inner edge of its row.
    if (top > 0)
        row(
            _textures->topLeft(), _textures->topCenter(), _textures->topRight(),
            [&](const engine::display::Image& i) { return top - i.height(); }, -1);
    // With borders of 10 and 10 in a height of 15, middle is -5 and this row is left out.
    if (middle > 0)
        row(
            _textures->middleLeft(), _textures->middleCenter(), _textures->middleRight(),
            [&](const engine::display::Image&) { return top; }, middle);
    if (bottom > 0)
        row(
            _textures->bottomLeft(), _textures->bottomCenter(), _textures->bottomRight(),
            [&](const engine::display::Image&) { return _height - bottom; }, -1);

    _propertiesChanged = false;
    _layoutChanged = false;
}

void Scale9Image::render(engine::core::RenderSupport& support, double parentAlpha) {
    validate();
    Sprite::render(support, parentAlpha);
}

void Scale9Image::flatten() {
    // The batch must be current before the base flattens it, or the flattened copy would hold the
    // old layout.
    validate();
    Sprite::flatten();
}

// Covers a FLATTEN event that arrives without a call to flatten() here. After such a call the
// flags are already clear and validate returns at once.
void Scale9Image::flattenHandler(engine::events::Event*) { validate(); }

engine::display::DisplayObject* Scale9Image::hitTest(const runtime::Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // The whole rectangle counts as a hit, transparent parts included, and the result is the image
    // itself rather than a child.
    return _hitArea.contains(localPoint.x, localPoint.y) ? this : nullptr;
}

runtime::Rectangle& Scale9Image::getBounds(const engine::display::DisplayObject* targetSpace,
                                           runtime::Rectangle& result) const {
    if (targetSpace == this) {
        result = _hitArea;
        return result;
    }
    // Maps the four corners of the hit area and takes the box around them, so a turned image still
    // gets an upright box: 100 by 20 turned a quarter gives 20 by 100.
    runtime::Matrix matrix = getTransformationMatrix(targetSpace);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    const double xs[4] = {_hitArea.x, _hitArea.x + _hitArea.width, _hitArea.x, _hitArea.x + _hitArea.width};
    const double ys[4] = {_hitArea.y, _hitArea.y, _hitArea.y + _hitArea.height, _hitArea.y + _hitArea.height};
    for (int i = 0; i < 4; ++i) {
        runtime::Point p = matrix.transformPoint(runtime::Point(xs[i], ys[i]));
        // The first corner seeds the limits; otherwise the starting zeros would pull a box
        // spanning 50 to 80 down to 0.
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    result.setTo(minX, minY, maxX - minX, maxY - minY);
    return result;
}

}  // namespace common::uiComponents

/*
 * Turns a style into a background image and keeps that image as the bottom child. setStyle
 * resolves a name to a style record, drawBackground gets the pieces for it from cutOf, and the
 * image is reused when it is already of the right kind. cutOf holds a small ring of finished
 * pieces, so that switching between a few styles does not slice the texture again.
 */
#include "ui/common/uiComponents/Canvas.h"

#include "display/display/Image.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/CanvasStyle.h"
#include "ui/common/uiComponents/manager/style/PanelStyle.h"

namespace common::uiComponents {

namespace {

// Only 0 by 0 means no grid: a rectangle of 10 by 0 still counts as one, and x and y play no part.
bool hasGrid(const runtime::Rectangle& rect) { return !(rect.width == 0 && rect.height == 0); }

// The canvas's place in its view: the names from the outermost named container down.
std::string placeOf(const engine::display::DisplayObject& canvas) {
    std::string place = canvas.name().empty() ? canvas.className() : canvas.name();
    // Unnamed containers are skipped: an unnamed canvas in "row" inside "bag" gives
    // "bag/row/Canvas".
    for (const engine::display::DisplayObject* up = canvas.parent(); up; up = up->parent())
        if (!up->name().empty()) place = up->name() + "/" + place;
    return place;
}

}  // namespace

Canvas::Canvas() {
    // A virtual call in a constructor does not reach an override, so this is Canvas's own default.
    // A derived class uses the Deferred constructor, then sets its style before calling
    // initialize.
    _currentStyle = defaultStyle();
    initialize();
}

Canvas::~Canvas() = default;

void Canvas::initialize() {
    auto texture = manager::TextureManager::instance().getUiTexture(_currentStyle.skin);
    if (!hasGrid(_currentStyle.rect))
        _backGroundImage = std::make_shared<engine::display::Image>(texture);
    else
        _backGroundImage =
            std::make_shared<Scale9Image>(std::make_shared<Scale9Textures>(texture, _currentStyle.rect), 1);
    addChildAt(_backGroundImage, 0);
}

void Canvas::setStyle(const std::string& name) {
    if (_currentStyle.name == name) return;
    auto record = manager::CssManager::getStyle(name);
    if (auto canvas = std::dynamic_pointer_cast<manager::style::CanvasStyle>(record))
        _currentStyle = {canvas->name, canvas->skin, canvas->rect};
    else if (auto panel = std::dynamic_pointer_cast<manager::style::PanelStyle>(record))
        _currentStyle = {panel->name, panel->skin, panel->rect};
    else {
        // The default's own name is not reported, as its values are built in. After a miss the
        // current name is the default's, so asking for the missing name again repeats the look-up.
        if (name != defaultStyle().name) manager::CssManager::reportMissing(name, [&] { return placeOf(*this); });
        _currentStyle = defaultStyle();
    }
    drawBackground();
}

Canvas::Cut& Canvas::cutOf(const Style& style) {
    // A piece is matched by skin, grid and atlas, not by style name, so two styles with equal
    // entries share one. Once the UI atlas is replaced, the pieces of the old one no longer match.
    const auto& atlas = manager::TextureManager::uiAtls();
    for (auto& cut : mCuts)
        if (atlas && cut.texture && cut.skin == style.skin && cut.rect == style.rect && cut.atlas.lock() == atlas)
            return cut;
    // Without a UI atlas the look-up below reports it; a missing texture is looked up (and reported) each time.
    auto texture = manager::TextureManager::instance().getUiTexture(style.skin);
    Cut* slot = nullptr;
    if (mCuts.size() < mKeptCuts) {
        slot = &mCuts.emplace_back();
    } else {
        // The ring is full, so the oldest slot is overwritten: with two kept, the third style
        // takes slot 0, the fourth slot 1, the fifth slot 0 again. At least one piece is always
        // kept, so the remainder is never taken by zero.
        slot = &mCuts[mNextCut];
        mNextCut = (mNextCut + 1) % mCuts.size();
    }
    Cut& cut = *slot;
    cut = {style.skin, style.rect, atlas, texture,
           hasGrid(style.rect) ? std::make_shared<Scale9Textures>(texture, style.rect) : nullptr};
    return cut;
}

void Canvas::drawBackground() {
    // Taken off first, since the code below may put a different object in the pointer, and the old
    // one would then stay on as a child.
    if (_backGroundImage && _backGroundImage->parent() == this) removeChild(_backGroundImage.get());
    const Cut& cut = cutOf(_currentStyle);
    const auto& texture = cut.texture;
    if (!hasGrid(_currentStyle.rect)) {
        if (auto image = std::dynamic_pointer_cast<engine::display::Image>(_backGroundImage))
            image->setTexture(texture);
        else
            _backGroundImage = std::make_shared<engine::display::Image>(texture);
    } else {
        const auto& textures = cut.textures;
        if (auto sliced = std::dynamic_pointer_cast<Scale9Image>(_backGroundImage))
            sliced->setTextures(textures);
        else
            _backGroundImage = std::make_shared<Scale9Image>(textures, 1);
    }
    addChildAt(_backGroundImage, 0);
}

void Canvas::setWidth(double value) {
    // The canvas stores no size itself; the value goes to the background object of the moment.
    if (_backGroundImage) _backGroundImage->setWidth(value);
}

void Canvas::setHeight(double value) {
    if (_backGroundImage) _backGroundImage->setHeight(value);
}

void Canvas::dispose() {
    if (_backGroundImage) {
        removeChild(_backGroundImage.get());
        _backGroundImage->dispose();
        _backGroundImage.reset();
    }
    _currentStyle = {};
    mCuts.clear();
    DisplayObjectContainer::dispose();
}

}  // namespace common::uiComponents

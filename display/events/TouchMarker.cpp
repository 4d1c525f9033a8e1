/*
 * Draws one ring texture and shows it in two images that mirror each other about mCenter. The
 * images are told apart by child index alone, and their own positions are the state, since mCenter
 * is the one coordinate stored here. Moving either the real marker or the centre ends in
 * moveMarker, which places the mock marker anew.
 */
#include "display/events/TouchMarker.h"

#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/Shape.h"

namespace engine::events {

// The first image added becomes child 0, the real marker, and the second child 1, the mock marker.
// The pivots put each ring's middle on its position, and being untouchable keeps the markers from
// becoming touch targets themselves.
TouchMarker::TouchMarker() : mTexture(createTexture()) {
    for (int i = 0; i < 2; ++i) {
        auto marker = std::make_shared<display::Image>(mTexture);
        marker->setPivotX(mTexture->width() / 2);
        marker->setPivotY(mTexture->height() / 2);
        marker->setTouchable(false);
        addChild(marker);
    }
}

TouchMarker::~TouchMarker() = default;

void TouchMarker::dispose() {
    if (mTexture) mTexture->dispose();
    Sprite::dispose();
}

void TouchMarker::moveMarker(double x, double y, bool withCenter) {
    // The shift is measured against the marker's old position, so this must come before the marker
    // is moved.
    if (withCenter) {
        mCenter.x += x - realMarker()->x();
        mCenter.y += y - realMarker()->y();
    }
    realMarker()->setX(x);
    realMarker()->setY(y);
    // With the centre at (100, 100) and the real marker at (130, 90), the mock marker lands at
    // (70, 110).
    mockMarker()->setX(2 * mCenter.x - x);
    mockMarker()->setY(2 * mCenter.y - y);
}

void TouchMarker::moveCenter(double x, double y) {
    mCenter.setTo(x, y);
    // The real marker stays where it is; the call serves to mirror the mock marker about the new
    // centre.
    moveMarker(realX(), realY());
}

std::shared_ptr<textures::Texture> TouchMarker::createTexture() {
    double scale = core::Engine::contentScaleFactor();
    double radius = 12 * scale;
    auto width = static_cast<int32_t>(32 * scale);
    auto height = static_cast<int32_t>(32 * scale);
    double thickness = 1.5 * scale;
    double cx = width / 2.0, cy = height / 2.0;

    runtime::Shape shape;
    auto& graphics = shape.graphics();
    // The dark ring lies one line width outside the white one. At scale 2 the bitmap is 64 pixels
    // wide, the white radius 24 and the dark one 27, whose line reaches 28.5 and so fits within
    // the half width of 32.
    graphics.lineStyle(thickness, 0x000000, 0.3);
    graphics.drawCircle(cx, cy, radius + thickness);
    graphics.beginFill(0xffffff, 0.4);
    graphics.lineStyle(thickness, 0xffffff, 1.0);
    graphics.drawCircle(cx, cy, radius);
    graphics.endFill();

    auto bmpData = std::make_shared<runtime::BitmapData>(width, height, true, 0x0);
    bmpData->draw(shape);
    return textures::Texture::fromBitmapData(bmpData, false, false, scale);
}

// The casts are unchecked and rely on children 0 and 1 staying the images added by the
// constructor.
display::Image* TouchMarker::realMarker() const { return static_cast<display::Image*>(getChildAt(0)); }
display::Image* TouchMarker::mockMarker() const { return static_cast<display::Image*>(getChildAt(1)); }

double TouchMarker::realX() const { return realMarker()->x(); }
double TouchMarker::realY() const { return realMarker()->y(); }
double TouchMarker::mockX() const { return mockMarker()->x(); }
double TouchMarker::mockY() const { return mockMarker()->y(); }

}  // namespace engine::events

#pragma once
// The two fingers of simulated multitouch: the real marker at the mouse and the
// mock marker at the point reflection of it about a centre. The sprite stays at
// the stage's origin, so the markers' positions are stage coordinates.
#include <memory>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}

namespace engine::events {

class TouchMarker : public display::Sprite {
public:
    TouchMarker();
    ~TouchMarker() override;

    // Disposes the marker texture, then the sprite and its children.
    void dispose() override;
    // Places the real marker; with `withCenter` the centre moves along by the same amount.
    void moveMarker(double x, double y, bool withCenter = false);
    void moveCenter(double x, double y);

    double realX() const;
    double realY() const;
    double mockX() const;
    double mockY() const;
    const runtime::Point& center() const { return mCenter; }
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }

    std::string className() const override { return "TouchMarker"; }

private:
    static std::shared_ptr<textures::Texture> createTexture();
    display::Image* realMarker() const;
    display::Image* mockMarker() const;

    runtime::Point mCenter;
    std::shared_ptr<textures::Texture> mTexture;
};

}  // namespace engine::events

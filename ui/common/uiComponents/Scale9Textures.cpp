/*
 * Cuts one source texture into nine sub-textures along a grid, all in the constructor; afterwards
 * the pieces are only read through getters. The grid is measured on the untrimmed frame, while the
 * cuts are made on the pixels the texture really holds, so two sets of sizes are worked out side
 * by side. Where the two differ, the piece gets a frame that gives back its untrimmed size.
 */
#include "ui/common/uiComponents/Scale9Textures.h"

#include <optional>

#include "display/textures/Texture.h"
#include "platform/runtime/lang/Error.h"

namespace common::uiComponents {

using engine::textures::Texture;
using runtime::Rectangle;

Scale9Textures::Scale9Textures(TexturePtr texture, const Rectangle& scale9Grid)
    : _texture(std::move(texture)), _scale9Grid(scale9Grid) {
    // Checked before initialize(), which reads the texture's frame and size at once.
    if (!_texture)
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    initialize();
}

void Scale9Textures::initialize() {
    const Rectangle frame = _texture->frame();
    const Rectangle& grid = _scale9Grid;
    const double textureWidth = _texture->width();
    const double textureHeight = _texture->height();

    const double left = grid.x;
    const double centre = grid.width;
    // Right and bottom are whatever the grid leaves over: a frame 40 wide with grid x 10 and width
    // 20 leaves 10.
    const double right = frame.width - grid.width - grid.x;
    const double top = grid.y;
    const double middle = grid.height;
    const double bottom = frame.height - grid.height - grid.y;

    // A trimmed texture has a negative frame origin: its outer regions are smaller.
    const double regionLeft = left + frame.x;
    const double regionTop = top + frame.y;
    // Takes off only the columns trimmed on the right: with frame x -4, frame width 40 and texture
    // width 30, regionLeft is 10 - 4 = 6 and regionRight is 10 - 10 + 4 = 4, so 6 + 20 + 4 fills
    // the 30 stored columns.
    const double regionRight = right - (frame.width - textureWidth) - frame.x;
    const double regionBottom = bottom - (frame.height - textureHeight) - frame.y;

    // A side counts as trimmed when its region differs from its grid size. The centre is cut
    // without a frame, so trimming has to stay within the outer rows and columns.
    const bool leftTrimmed = regionLeft != left;
    const bool topTrimmed = regionTop != top;
    const bool rightTrimmed = regionRight != right;
    const bool bottomTrimmed = regionBottom != bottom;

    auto cut = [this](const Rectangle& region, bool framed, const Rectangle& pieceFrame) {
        return Texture::fromTexture(_texture, region, framed ? std::optional<Rectangle>(pieceFrame) : std::nullopt);
    };

    const double centreX = regionLeft + centre;
    const double middleY = regionTop + middle;
    // Left and top pieces keep the negative frame origin because their missing pixels come first:
    // 6 columns in a frame 10 wide at -4. Right and bottom pieces start at 0, as their missing
    // pixels come last.
    _topLeft =
        cut(Rectangle(0, 0, regionLeft, regionTop), leftTrimmed || topTrimmed, Rectangle(frame.x, frame.y, left, top));
    _topCenter = cut(Rectangle(regionLeft, 0, centre, regionTop), topTrimmed, Rectangle(0, frame.y, centre, top));
    _topRight = cut(Rectangle(centreX, 0, regionRight, regionTop), topTrimmed || rightTrimmed,
                    Rectangle(0, frame.y, right, top));
    _middleLeft = cut(Rectangle(0, regionTop, regionLeft, middle), leftTrimmed, Rectangle(frame.x, 0, left, middle));
    _middleCenter = cut(Rectangle(regionLeft, regionTop, centre, middle), false, Rectangle());
    _middleRight =
        cut(Rectangle(centreX, regionTop, regionRight, middle), rightTrimmed, Rectangle(0, 0, right, middle));
    _bottomLeft = cut(Rectangle(0, middleY, regionLeft, regionBottom), leftTrimmed || bottomTrimmed,
                      Rectangle(frame.x, 0, left, bottom));
    _bottomCenter =
        cut(Rectangle(regionLeft, middleY, centre, regionBottom), bottomTrimmed, Rectangle(0, 0, centre, bottom));
    _bottomRight = cut(Rectangle(centreX, middleY, regionRight, regionBottom), bottomTrimmed || rightTrimmed,
                       Rectangle(0, 0, right, bottom));
}

}  // namespace common::uiComponents

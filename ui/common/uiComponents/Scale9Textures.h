#pragma once
// One texture cut into nine pieces along a grid (x = left column width, y = top
// row height, width and height = the centre), measured on the texture's untrimmed
// frame. The pieces share the source's GPU texture; nothing here is disposed.
#include <memory>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Object.h"

namespace engine::textures {
class Texture;
}

namespace common::uiComponents {

class Scale9Textures final : public runtime::Object {
public:
    using TexturePtr = std::shared_ptr<engine::textures::Texture>;

    // A null texture throws TypeError #1009. The grid is used as it is: one
    // outside the frame gives pieces of negative size.
    Scale9Textures(TexturePtr texture, const runtime::Rectangle& scale9Grid);

    const TexturePtr& texture() const { return _texture; }
    const runtime::Rectangle& scale9Grid() const { return _scale9Grid; }
    const TexturePtr& topLeft() const { return _topLeft; }
    const TexturePtr& topCenter() const { return _topCenter; }
    const TexturePtr& topRight() const { return _topRight; }
    const TexturePtr& middleLeft() const { return _middleLeft; }
    const TexturePtr& middleCenter() const { return _middleCenter; }
    const TexturePtr& middleRight() const { return _middleRight; }
    const TexturePtr& bottomLeft() const { return _bottomLeft; }
    const TexturePtr& bottomCenter() const { return _bottomCenter; }
    const TexturePtr& bottomRight() const { return _bottomRight; }

    std::string className() const override { return "Scale9Textures"; }

private:
    void initialize();

    TexturePtr _texture;
    runtime::Rectangle _scale9Grid;
    TexturePtr _topLeft, _topCenter, _topRight;
    TexturePtr _middleLeft, _middleCenter, _middleRight;
    TexturePtr _bottomLeft, _bottomCenter, _bottomRight;
};

}  // namespace common::uiComponents

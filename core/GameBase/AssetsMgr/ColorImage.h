#pragma once
// An image over a pooled colour texture; it gives the texture back to the pool
// when disposed (once, however often dispose is called).
#include <memory>

#include "display/display/Image.h"

namespace GameBase::AssetsMgr {

class ColorImage : public engine::display::Image {
public:
    explicit ColorImage(std::shared_ptr<engine::textures::Texture> texture);
    void dispose() override;

    std::string className() const override { return "ColorImage"; }

private:
    bool mReleased = false;
};

}  // namespace GameBase::AssetsMgr

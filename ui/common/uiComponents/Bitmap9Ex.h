#pragma once
// A picture by texture name shown as a nine-slice image over a grid. Store
// counts are held as by BitmapEx; a texture is never disposed here.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace common::uiComponents {

class Scale9Image;
class Scale9Textures;

class Bitmap9Ex : public BitmapEx {
public:
    Bitmap9Ex();
    ~Bitmap9Ex() override;

    // The source texture of the pieces; throws TypeError #1009 without pieces.
    const std::shared_ptr<engine::textures::Texture>& texture() const override;
    void setTexture(std::shared_ptr<engine::textures::Texture> value) override;

    double width() const override;
    void setWidth(double value) override;
    double height() const override;
    void setHeight(double value) override;
    void autoAdjustSize() override;
    void destory() override;

    // The grid, or 0,0,0,0 while none is set.
    runtime::Rectangle scale9Rect() const { return rect ? *rect : runtime::Rectangle(0, 0, 0, 0); }
    void setScale9Rect(const runtime::Rectangle& value) { rect = value; }

    const std::shared_ptr<Scale9Image>& image9() const { return mImage9; }
    const std::shared_ptr<Scale9Textures>& texture9() const { return mTexture9; }

    std::string className() const override { return "Bitmap9Ex"; }

private:
    std::shared_ptr<Scale9Image> mImage9;
    std::shared_ptr<Scale9Textures> mTexture9;
    std::optional<runtime::Rectangle> rect;
};

}  // namespace common::uiComponents

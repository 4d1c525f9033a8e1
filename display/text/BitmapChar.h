#pragma once
// One glyph of a bitmap font: its code, its region of the font texture, its
// metrics (points) and the kerning amounts that apply after certain characters.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/runtime/lang/Object.h"

namespace engine::textures {
class Texture;
}
namespace engine::display {
class Image;
}

namespace engine::text {

class BitmapChar : public runtime::Object {
public:
    BitmapChar(int32_t id, std::shared_ptr<textures::Texture> texture, double xOffset, double yOffset,
               double xAdvance);
    ~BitmapChar() override;

    // Stores the amount that applies when this glyph follows `charID`.
    void addKerning(int32_t charID, double amount);
    // 0 when none is stored.
    double getKerning(int32_t charID) const;
    std::shared_ptr<display::Image> createImage() const;

    int32_t charID() const { return mCharID; }
    double xOffset() const { return mXOffset; }
    double yOffset() const { return mYOffset; }
    double xAdvance() const { return mXAdvance; }
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }
    // The texture's size in points (0 without a texture).
    double width() const;
    double height() const;

    std::string className() const override { return "BitmapChar"; }

private:
    std::shared_ptr<textures::Texture> mTexture;
    int32_t mCharID;
    double mXOffset;
    double mYOffset;
    double mXAdvance;
    std::unique_ptr<std::unordered_map<int32_t, double>> mKernings;
};

}  // namespace engine::text

/*
 * Holds what a font needs to place one glyph and hands out images of its texture region.
 */
#include "display/text/BitmapChar.h"

#include "display/display/Image.h"
#include "display/textures/Texture.h"

namespace engine::text {

BitmapChar::BitmapChar(int32_t id, std::shared_ptr<textures::Texture> texture, double xOffset, double yOffset,
                       double xAdvance)
    : mTexture(std::move(texture)), mCharID(id), mXOffset(xOffset), mYOffset(yOffset), mXAdvance(xAdvance) {}

BitmapChar::~BitmapChar() = default;

void BitmapChar::addKerning(int32_t charID, double amount) {
    // The map is created with the first pair, so a glyph without kerning carries only a null
    // pointer. A repeated pair replaces its amount.
    if (!mKernings) mKernings = std::make_unique<std::unordered_map<int32_t, double>>();
    (*mKernings)[charID] = amount;
}

double BitmapChar::getKerning(int32_t charID) const {
    if (!mKernings) return 0;
    auto it = mKernings->find(charID);
    return it == mKernings->end() ? 0 : it->second;
}

std::shared_ptr<display::Image> BitmapChar::createImage() const { return std::make_shared<display::Image>(mTexture); }

// A glyph without a texture measures 0, which makes the layout leave it out of the drawn result.
double BitmapChar::width() const { return mTexture ? mTexture->width() : 0; }
double BitmapChar::height() const { return mTexture ? mTexture->height() : 0; }

}  // namespace engine::text

/*
 * Shows a texture as a nine-slice image in place of the plain image of BitmapEx. setTexture cuts
 * the texture by the current grid and hands the pieces to one Scale9Image child, which is reused
 * from then on. The size setters, autoAdjustSize and setTexture all end by flattening again.
 */
#include "ui/common/uiComponents/Bitmap9Ex.h"

#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"

namespace common::uiComponents {

Bitmap9Ex::Bitmap9Ex() = default;
Bitmap9Ex::~Bitmap9Ex() = default;

const std::shared_ptr<engine::textures::Texture>& Bitmap9Ex::texture() const {
    if (!mTexture9)
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    return mTexture9->texture();
}

void Bitmap9Ex::setTexture(std::shared_ptr<engine::textures::Texture> value) {
    const bool shown = value != nullptr;
    if (shown) {
        // The grid is read at this moment, so setScale9Rect must be called first; a grid set later
        // applies from the next setTexture.
        mTexture9 = std::make_shared<Scale9Textures>(std::move(value), scale9Rect());
        if (!mImage9)
            mImage9 = std::make_shared<Scale9Image>(mTexture9, 1);
        else
            mImage9->setTextures(mTexture9);
        mImage9->setSmoothing(engine::textures::TextureSmoothing::NONE);
        mImage9->setWidth(_w);
        mImage9->setHeight(_h);
        if (mImage9->parent() != this) addChild(mImage9);
        if (_autoSize) autoAdjustSize();
    } else {
        // Clearing detaches the image but keeps it for reuse. The pieces are dropped, so texture()
        // throws until a new texture is set.
        if (mImage9 && mImage9->parent() == this) removeChild(mImage9.get());
        mTexture9.reset();
    }
    flatten();
    holdShown(shown);
}

double Bitmap9Ex::width() const { return mImage9 ? mImage9->width() : _w; }
double Bitmap9Ex::height() const { return mImage9 ? mImage9->height() : _h; }

void Bitmap9Ex::setWidth(double value) {
    // Remembered even without a picture, because setTexture applies it to the next one.
    _w = value;
    if (mImage9 && mTexture9) {
        mImage9->setWidth(value);
        flatten();
    }
}

void Bitmap9Ex::setHeight(double value) {
    _h = value;
    if (mImage9 && mTexture9) {
        mImage9->setHeight(value);
        flatten();
    }
}

// Changes the image but not _w and _h, so a texture set after auto-sizing is turned off returns to
// the requested size.
void Bitmap9Ex::autoAdjustSize() {
    if (!mImage9 || !mTexture9) return;
    mImage9->setWidth(mTexture9->texture()->nativeWidth());
    mImage9->setHeight(mTexture9->texture()->nativeHeight());
    flatten();
}

void Bitmap9Ex::destory() {
    BitmapEx::destory();
    if (mImage9 && mImage9->parent() == this) removeChild(mImage9.get());
    mImage9.reset();
}

}  // namespace common::uiComponents

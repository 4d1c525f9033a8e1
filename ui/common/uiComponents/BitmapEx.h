#pragma once
// A picture that knows its texture by name (and atlas), so a view can describe it
// before its atlases are loaded and it finds its texture again when the view
// broadcasts "texture_refill". It flattens itself after every change. A texture
// the asset store counted for it (found by name) is given back once another
// replaces it, or when the picture is disposed.
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/utils/StoreReference.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::textures {
class Texture;
}

namespace common::uiComponents {

class BitmapEx : public engine::display::Sprite {
public:
    BitmapEx();
    ~BitmapEx() override;

    void dispose() override;

    // Throws TypeError #1009 before any texture was set.
    virtual const std::shared_ptr<engine::textures::Texture>& texture() const;
    // Null takes the picture off (the image object stays for the next texture).
    virtual void setTexture(std::shared_ptr<engine::textures::Texture> value);
    const std::string& textureName() const { return _textureName; }
    void setTextureName(const std::string& value) { _textureName = value; }
    const std::string& altasName() const { return _altasName; }
    void setAltasName(const std::string& value) { _altasName = value; }

    // The requested size; the picture's own once it shows a texture.
    virtual double width() const;
    void setWidth(double value) override;
    virtual double height() const;
    void setHeight(double value) override;

    bool autoSize() const { return _autoSize; }
    // Only true has an effect; setAutoSize(false) turns it off.
    void setAutoSizeProperty(bool value);
    void setAutoSize(bool flag);
    // The texture's pixel size.
    virtual void autoAdjustSize();

    // In the atlas first when one is named, then anywhere in the asset store. A
    // texture not found takes the picture off until a later refill finds it.
    virtual void autoSearchTexture(const std::string& textureName, const std::string& atlasName);
    virtual void refill();
    // Disposes the picture and lets go of its image.
    virtual void destory();

    const std::shared_ptr<engine::display::Image>& image() const { return mImage; }

    std::string className() const override { return "BitmapEx"; }

protected:
    virtual void onRefillTexture(engine::events::Event* event);
    // To be called by a texture setter once the new texture (null: none) is
    // shown: holds the store's count for it when autoSearchTexture found it by
    // name, and gives back the one held before.
    void holdShown(bool shown) { mHeld.replace(shown ? mCountedName : std::string()); }

    std::string _textureName;
    std::string _altasName;
    bool _autoSize = false;
    double _w = 0;
    double _h = 0;

private:
    std::shared_ptr<engine::display::Image> mImage;
    std::string mCountedName;  // counted by the store while autoSearchTexture sets what it found
    utils::StoreReference mHeld;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace common::uiComponents

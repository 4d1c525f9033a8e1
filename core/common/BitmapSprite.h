#pragma once
// A sprite that shows one image given by its asset path: the texture comes from
// the asset store when held, else through the asset queue, and "load_complete"
// announces it. Changing the path gives the old texture back.
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}

namespace common {

class BitmapSprite : public engine::display::Sprite {
public:
    static constexpr const char* EVENT_LOAD_COMPLETE = "load_complete";

    // A texture already held fills the sprite within the constructor: check
    // hasFill() before listening for "load_complete".
    explicit BitmapSprite(const std::string& path = "");
    ~BitmapSprite() override;

    // Nothing for an empty path or the path shown (or loading) already.
    void ChangeImage(const std::string& path);
    void OnLoadProgress(double ratio);
    void FillTexture(const std::shared_ptr<engine::textures::Texture>& texture);
    bool hasFill() const { return _Image != nullptr; }
    // Empties the sprite and gives its texture back; it can be filled again.
    void Dispose();
    // Also gives the texture back.
    void dispose() override;

    const std::string& path() const { return _path; }
    const std::shared_ptr<engine::display::Image>& image() const { return _Image; }

    std::string className() const override { return "BitmapSprite"; }

private:
    std::shared_ptr<engine::display::Image> _Image;
    std::string _path;
    // A reference to the texture was taken (and is given back once).
    bool mHoldsTexture = false;
    runtime::Subscriptions mLoad;
};

}  // namespace common

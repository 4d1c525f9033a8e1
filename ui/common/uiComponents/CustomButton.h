#pragma once
// A label-less push button whose textures are known by name (and atlas), so it
// finds them again when its view broadcasts "texture_refill". Without a down
// texture it shrinks to 80 % while pressed; made without an up texture it stays
// inert (disabled, no touches) for good. Textures the asset store counted for
// it (found by name) are given back once replaced, or when it is disposed.
#include <memory>
#include <string>

#include "display/display/ButtonBase.h"
#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/geom/Point.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"
#include "ui/common/uiComponents/utils/StoreReference.h"

namespace engine::display {
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class Texture;
}

namespace common::uiComponents {

class CustomButton : public engine::display::ButtonBase<engine::display::DisplayObjectContainer> {
public:
    static constexpr double MAX_DRAG_DIST = utils::ButtonTouch::MAX_DRAG_DIST;

    explicit CustomButton(std::shared_ptr<engine::textures::Texture> upState = nullptr,
                          std::shared_ptr<engine::textures::Texture> downState = nullptr);
    ~CustomButton() override;

    void dispose() override;

    // Null or the current texture is ignored.
    void setUpState(std::shared_ptr<engine::textures::Texture> value);
    const std::shared_ptr<engine::textures::Texture>& upState() const { return mUpState; }
    const std::shared_ptr<engine::textures::Texture>& downState() const { return mDownState; }
    void setDownState(std::shared_ptr<engine::textures::Texture> value);

    // Stored for the view builder; the button does not use them.
    runtime::Point upTextureXY() const { return mUpPoint; }
    void setUpTextureXY(const runtime::Point& value) { mUpPoint = value; }
    runtime::Point downTextureXY() const { return mDownPoint; }
    void setDownTextureXY(const runtime::Point& value) { mDownPoint = value; }
    bool autoSize() const { return mAutoSize; }
    void setAutoSize(bool value) { mAutoSize = value; }

    // Finds both textures in the asset store (in the atlas first, when one is
    // named, then anywhere); a name not found keeps the texture shown.
    virtual void autoSearchTexture(const std::string& upName, const std::string& downName,
                                   const std::string& atlasName);
    // Searches the stored names again, unless the up name is a placeholder.
    virtual void refill();

    const std::shared_ptr<engine::display::Sprite>& contents() const { return mContents; }
    const std::shared_ptr<engine::display::Image>& background() const { return mBackground; }

    std::string className() const override { return "CustomButton"; }

protected:
    virtual void onRefillTexture(engine::events::Event* event);
    bool showLook(Look look) override;
    engine::display::DisplayObject* backgroundObject() const override;
    void clicked() override { utils::ButtonTouch::requestClickSound(); }

private:
    std::string _upTextureName;
    std::string _downTextureName;
    std::string _altasName;
    std::shared_ptr<engine::textures::Texture> mUpState;
    std::shared_ptr<engine::textures::Texture> mDownState;
    std::shared_ptr<engine::display::Image> mBackground;
    runtime::Point mUpPoint;
    runtime::Point mDownPoint;
    bool mAutoSize = false;
    utils::StoreReference mHeldUp;
    utils::StoreReference mHeldDown;
};

}  // namespace common::uiComponents

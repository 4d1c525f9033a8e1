#pragma once
// A push button drawn from one texture (up) and an optional second one (down),
// with an optional label; without a down texture it shrinks to 90 % while pressed.
// The touch rules are the nine-slice button's.
#include <memory>
#include <string>

#include "display/display/ButtonBase.h"
#include "display/display/Sprite.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}

namespace common::uiComponents {

class ButtonEx : public engine::display::LabelButton<engine::display::Sprite> {
public:
    static constexpr double MAX_DRAG_DIST = utils::ButtonTouch::MAX_DRAG_DIST;
    static constexpr const char* NULL_TEXTURE = "Texture cannot be null";

    // A null up texture throws ArgumentError NULL_TEXTURE.
    explicit ButtonEx(std::shared_ptr<engine::textures::Texture> upState, const std::string& text = "",
                      std::shared_ptr<engine::textures::Texture> downState = nullptr);
    ~ButtonEx() override;

    void dispose() override;

    const std::shared_ptr<engine::textures::Texture>& upState() const { return mUpState; }
    void setUpState(std::shared_ptr<engine::textures::Texture> value);
    const std::shared_ptr<engine::textures::Texture>& downState() const { return mDownState; }
    void setDownState(std::shared_ptr<engine::textures::Texture> value);

    // Passed on to the label as they are; the getters need a label.
    std::string textHAlign() const;
    void setTextHAlign(const std::string& value);
    std::string textVAlign() const;
    void setTextVAlign(const std::string& value);

    const std::shared_ptr<engine::display::Sprite>& contents() const { return mContents; }
    const std::shared_ptr<engine::display::Image>& background() const { return mBackground; }

    std::string className() const override { return "ButtonEx"; }

protected:
    bool showLook(Look look) override;
    engine::display::DisplayObject* backgroundObject() const override;
    void clicked() override { utils::ButtonTouch::requestClickSound(); }

private:
    std::shared_ptr<engine::textures::Texture> mUpState;
    std::shared_ptr<engine::textures::Texture> mDownState;
    std::shared_ptr<engine::display::Image> mBackground;
};

}  // namespace common::uiComponents

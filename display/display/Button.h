#pragma once
// A push button: background texture, optional label, a pressed look (another
// texture or the same one shrunk), dimmed while disabled; dispatches "triggered"
// (bubbling) when a touch that went down on it ends without straying too far.
#include <memory>
#include <string>

#include "display/display/ButtonBase.h"
#include "display/display/DisplayObjectContainer.h"

namespace engine::textures {
class Texture;
}

namespace engine::display {

class Image;
class Sprite;

class Button : public LabelButton<DisplayObjectContainer> {
public:
    // A null up texture throws ArgumentError "Texture cannot be null".
    explicit Button(std::shared_ptr<textures::Texture> upState, const std::string& text = "",
                    std::shared_ptr<textures::Texture> downState = nullptr);
    ~Button() override;

    // Centred until a text field exists.
    std::string textVAlign() const;
    void setTextVAlign(const std::string& value);
    std::string textHAlign() const;
    void setTextHAlign(const std::string& value);

    const std::shared_ptr<textures::Texture>& upState() const { return mUpState; }
    void setUpState(std::shared_ptr<textures::Texture> value);
    const std::shared_ptr<textures::Texture>& downState() const { return mDownState; }
    void setDownState(std::shared_ptr<textures::Texture> value);

    // The contents sprite, for tests and layouts.
    Sprite& contents() const { return *mContents; }

    std::string className() const override { return "Button"; }

private:
    bool showLook(Look look) override;
    DisplayObject* backgroundObject() const override;
    // Made when missing, and laid over the text bounds again.
    void prepareLabel() override { createTextField(); }
    void createTextField();

    std::shared_ptr<textures::Texture> mUpState;
    std::shared_ptr<textures::Texture> mDownState;
    std::shared_ptr<Image> mBackground;
};

}  // namespace engine::display

#pragma once
// The stock push button: a nine-slice background that stretches to any size, an
// optional centred label, a pressed look (down textures, contents shrunk about
// the centre), a selected look for tab-like use. A release on the button asks for
// the click sound and raises "triggered" (bubbling).
#include <memory>
#include <string>

#include "display/display/ButtonBase.h"
#include "display/display/DisplayObjectContainer.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"

namespace engine::display {
class Sprite;
}

namespace common::uiComponents {

class Scale9Image;
class Scale9Textures;

class Scale9Button : public engine::display::LabelButton<engine::display::DisplayObjectContainer> {
public:
    static constexpr double MAX_DRAG_DIST = utils::ButtonTouch::MAX_DRAG_DIST;

    // Null up textures throw from the background. The down textures default to the up ones.
    explicit Scale9Button(std::shared_ptr<Scale9Textures> upState, const std::string& text = "",
                          std::shared_ptr<Scale9Textures> downState = nullptr);
    ~Scale9Button() override;

    void dispose() override;
    // Disposes the button and lets go of its parts; it cannot be shown again.
    virtual void destory();

    const std::shared_ptr<Scale9Textures>& upState() const { return mUpState; }
    void setUpState(std::shared_ptr<Scale9Textures> value);
    const std::shared_ptr<Scale9Textures>& downState() const { return mDownState; }
    void setDownState(std::shared_ptr<Scale9Textures> value);
    const std::shared_ptr<Scale9Textures>& selectedState() const { return mSelectedState; }
    void setSelectedState(std::shared_ptr<Scale9Textures> value) { mSelectedState = std::move(value); }

    // Without selected textures, setting it does nothing; true triggers at once.
    bool selected() const { return mIsSelected; }
    void setSelected(bool value);
    // Set by the view builder from description files; the button does not read it.
    bool isFilter() const { return _isFilter; }
    void setIsFilter(bool value) { _isFilter = value; }

    // Resize the background and reset the label's box to the whole button.
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Values that are not an alignment of the axis are ignored; the getters need a label.
    std::string textHAlign() const;
    void setTextHAlign(const std::string& value);
    std::string textVAlign() const;
    void setTextVAlign(const std::string& value);

    // The style sheet's "Button" look of that name (up and down skins of the UI atlas
    // over its grid); a missing style changes nothing.
    void setStyle(const std::string& name);

    // Parts, for layouts and tests.
    const std::shared_ptr<engine::display::Sprite>& contents() const { return mContents; }
    const std::shared_ptr<Scale9Image>& background() const { return mBackground; }

    std::string className() const override { return "Scale9Button"; }

protected:
    bool showLook(Look look) override;
    engine::display::DisplayObject* backgroundObject() const override;
    bool releasesOnly() const override { return mIsSelected; }
    void clicked() override { utils::ButtonTouch::requestClickSound(); }

private:
    std::shared_ptr<Scale9Image> mBackground;
    std::shared_ptr<Scale9Textures> mUpState;
    std::shared_ptr<Scale9Textures> mDownState;
    std::shared_ptr<Scale9Textures> mSelectedState;
    bool _isFilter = false;
    bool mIsSelected = false;
};

}  // namespace common::uiComponents

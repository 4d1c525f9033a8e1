#pragma once
// A canvas with a close button in its top-right corner. A touch that ends on the
// button raises "close"; the panel stays where it is until its owner hides it.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/Canvas.h"

namespace engine::display {
class Button;
}
namespace engine::events {
class TouchEvent;
}

namespace common::uiComponents {

class Panel : public Canvas {
public:
    Panel();
    ~Panel() override;

    void dispose() override;

    Style defaultStyle() const override { return {"PanelNo", "Panel_backgroundSkin", runtime::Rectangle(0, 0, 0, 0)}; }
    void setStyle(const std::string& name) override;
    void setWidth(double value) override;
    void setHeight(double value) override;

    void layout();
    // Takes the close button away for good and the panel off its parent.
    void hide();
    bool hasCloseBtn() const { return _hasCloseBtn; }
    void setHasCloseBtn(bool value);
    const std::shared_ptr<engine::display::Button>& closeBtn() const { return mCloseBtn; }

    std::string className() const override { return "Panel"; }

private:
    void onClose(engine::events::TouchEvent* event);

    bool _hasCloseBtn = true;
    std::shared_ptr<engine::display::Button> mCloseBtn;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace common::uiComponents

#pragma once
// A small vertical menu of buttons over a dimmed background; a touch that ends
// on a button raises "SELECTED" with the button's index.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents

namespace Module::Guild::view {

class BtnListMenu : public engine::display::Sprite {
public:
    static constexpr const char* SELECTED = "SELECTED";
    static constexpr const char* FONT = "QV_Font";
    static constexpr double BG_ALPHA = 0.8;

    std::string btnStyle = "Button1";
    double h_margin = 20;
    double v_margin = 10;
    double v_grap = 5;
    double btnWidth = 110;
    double btnHeight = 50;
    uint32_t btnFontColor = 0xFFFFFF;
    uint32_t btnFontSize = 27;

    BtnListMenu();
    ~BtnListMenu() override;
    std::string className() const override { return "BtnListMenu"; }

    const std::vector<std::string>& btnLabels() const { return _btnLabels; }
    // Rebuilds the buttons.
    void setBtnLabels(std::vector<std::string> labels);
    const std::vector<std::shared_ptr<::common::uiComponents::Scale9Button>>& buttons() const { return _btnList; }
    const std::shared_ptr<::common::uiComponents::Canvas>& background() const { return _bg; }
    void dispose() override;

private:
    void layout();

    std::shared_ptr<::common::uiComponents::Canvas> _bg;
    std::vector<std::shared_ptr<::common::uiComponents::Scale9Button>> _btnList;
    std::vector<std::string> _btnLabels;
    runtime::Subscriptions mButtons;
};

}  // namespace Module::Guild::view

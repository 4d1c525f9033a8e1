#pragma once
// The pop-up that chooses which of the three line-up presets is current. A
// choice goes to the server; the page changes only with its answer (1562).
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}

namespace Module::mainpage::view {

class ZhengRongSelectView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "main/item_zr.ui";
    static constexpr const char* BUTTON_PREFIX = "_N_btn_";
    static constexpr int32_t FRAME_STYLE = 2;
    static constexpr uint32_t MASK_COLOR = 0x77000000;
    static constexpr double MASK_ALPHA = 0.8;
    static constexpr int32_t PRESETS = 3;

    ZhengRongSelectView();
    std::string className() const override { return "ZhengRongSelectView"; }

    void initMask();
    void _N_btn_TouchHandler(engine::events::TouchEvent* event);

    const std::shared_ptr<engine::display::Image>& mask() const { return _mask; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    std::shared_ptr<engine::display::Image> _mask;
};

}  // namespace Module::mainpage::view

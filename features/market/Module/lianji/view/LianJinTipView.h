#pragma once
// The alchemy's help pop-up: shown on the tips layer over a dimmed stage,
// outside the pop-up manager's stack.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::lianji::view {

class LianJinTipView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "goldmake/goldmake_tips.ui";
    static constexpr uint32_t DIM_COLOR = 0xB9000000;

    LianJinTipView();
    ~LianJinTipView() override;
    std::string className() const override { return "LianJinTipView"; }

    bool isPop() const override { return _isPop; }
    void setIsPop(bool value) override;
    bool onTipsLayer() const;

protected:
    void onInitView() override;

private:
    void drawBg();

    std::shared_ptr<engine::display::Image> _img;
};

}  // namespace Module::lianji::view

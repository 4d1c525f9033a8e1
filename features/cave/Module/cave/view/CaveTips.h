#pragma once
// The cave's rules pop-up (window 365, over the main view): its layout over a
// dimming layer, closed by its button.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::cave::view {

class CaveTips : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "cave/cave_tips.ui";
    static constexpr uint32_t DIM = 0x77000000;

    CaveTips();
    std::string className() const override { return "CaveTips"; }
    void close();
    DisplayObject* element(const std::string& name) const { return getChildDeeply(name); }

protected:
    void onInitView() override;

private:
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscription mClose;
};

}  // namespace Module::cave::view

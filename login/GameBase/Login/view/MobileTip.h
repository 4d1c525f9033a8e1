#pragma once
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace GameBase::Login::view {

// A two-button tip of the login screen, laid out from its own file.
class MobileTip : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "login/MobileTip.ui";

    void addToStage(engine::display::DisplayObjectContainer* container);
    void removeFromStage();

    std::string className() const override { return "MobileTip"; }

protected:
    void onInitView() override;
};

}  // namespace GameBase::Login::view

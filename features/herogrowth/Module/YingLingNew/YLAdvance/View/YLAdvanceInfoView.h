#pragma once
// The advancement rules panel: its text lies in its layout; its close element
// raises "AUTO_BATTLE_CLOSE" on the bus, which the advancement page hides it on.
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::YingLingNew::YLAdvance::View {

class YLAdvanceInfoView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_jinjie_info.ui";

    YLAdvanceInfoView();
    ~YLAdvanceInfoView() override;

    void dispose() override;
    std::string className() const override { return "YLAdvanceInfoView"; }

protected:
    void onInitView() override;

private:
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLAdvance::View

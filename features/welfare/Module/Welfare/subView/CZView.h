#pragma once
// The recharge tab (key 46): the tiers and the running recharge activities;
// each showing asks the channel's SDK for its binding view.
#include <string>

#include "features/welfare/Module/Welfare/subView/CZViewBase.h"

namespace Module::Welfare::subView {

class CZView : public CZViewBase {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_cz.ui";
    static constexpr int32_t LIST_X = 40;
    static constexpr const char* SHOW_BINDING_VIEW = "showBindingView";

    CZView() : CZViewBase(LIST_X) { setUiRPath(LAYOUT); }
    std::string className() const override { return "CZView"; }

protected:
    void dataBuilder() override;
};

}  // namespace Module::Welfare::subView

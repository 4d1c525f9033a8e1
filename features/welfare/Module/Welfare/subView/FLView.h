#pragma once
// The welfare notice tab (key 61): the welfare notices, refreshed whenever the
// page comes out of the pool.
#include <cstdint>
#include <string>

#include "features/welfare/Module/Welfare/subView/GGPageBase.h"

namespace Module::Welfare::subView {

class FLView : public GGPageBase {
public:
    static constexpr int32_t KEY = 61;
    static constexpr const char* LAYOUT = "welfare/welfare_jl.ui";
    static constexpr int32_t LIST_X = 36;
    static constexpr int32_t LIST_Y = 13;

    FLView();
    std::string className() const override { return "FLView"; }

protected:
    void onInitView() override;
    void dataBuild() override;
    Notices notices() const override;
};

}  // namespace Module::Welfare::subView

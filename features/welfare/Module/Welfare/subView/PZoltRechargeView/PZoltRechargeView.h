#pragma once
// The recharge tab of channel 17: the tiers as on the recharge page, and one
// button that orders the amount 6 (after an alert while the first-recharge
// offer runs). That order carries no goods.
#include <cstdint>
#include <optional>
#include <string>

#include "features/welfare/Module/Welfare/subView/CZViewBase.h"

namespace Module::Welfare::subView::PZoltRechargeView {

class PZoltRechargeView : public CZViewBase {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_cz_tw.ui";
    static constexpr int32_t LIST_X = 30;
    static constexpr int32_t AMOUNT = 6;
    static constexpr int32_t TEXT_ALERT = 1602;
    static constexpr int32_t TEXT_ALERT_OK = 1603;
    static constexpr int32_t ALERT_WIDTH = 390;
    static constexpr int32_t ALERT_HEIGHT = 200;

    PZoltRechargeView() : CZViewBase(LIST_X) { setUiRPath(LAYOUT); }
    std::string className() const override { return "PZoltRechargeView"; }

    // The recharge button.
    void onRecharge();
    void alertBack(std::optional<int32_t> detail);
    void charge();

protected:
    void _initView() override;
    void dataBuilder() override;
};

}  // namespace Module::Welfare::subView::PZoltRechargeView

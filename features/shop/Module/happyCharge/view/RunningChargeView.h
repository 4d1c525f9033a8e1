#pragma once
// Partial: the page's own layout work is still to come.
// The cumulative recharge page (window key 99): the open tiers, the bar to the next one and the claim.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}

namespace Module::happyCharge::view {

class RunningChargeView : public GameBase::Main::view::ContentView {
public:
    using Contents = std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>>;
    static constexpr const char* LAYOUT = "purchase/purchase_sum.ui";

    RunningChargeView();
    std::string className() const override { return "RunningChargeView"; }

    // Shows the model's rows and progress again.
    void updateView();
    // The selected pack's contents (message 1298 of type 2).
    void updateContentList(const Contents& list);
    Contents _contents;
    // Refreshes asked of the page, read by tests.
    int32_t _updates = 0;
};

}  // namespace Module::happyCharge::view

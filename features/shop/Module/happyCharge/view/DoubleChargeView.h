#pragma once
// Partial: the page's own layout work is still to come.
// The first-recharge gift page (window key 98): the career's reward rows, one enlarged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}

namespace Module::happyCharge::view {

class DoubleChargeView : public GameBase::Main::view::ContentView {
public:
    using Contents = std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>>;
    static constexpr const char* LAYOUT = "purchase/purchasefirst.ui";

    DoubleChargeView();
    std::string className() const override { return "DoubleChargeView"; }

    // Shows the model's rows and progress again.
    void updateView();

    // Refreshes asked of the page, read by tests.
    int32_t _updates = 0;
};

}  // namespace Module::happyCharge::view

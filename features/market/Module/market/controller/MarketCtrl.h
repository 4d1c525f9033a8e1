#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The market controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::market::controller {

class MarketCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<MarketCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "MarketCtrl is a singleton!" while the instance exists.
    MarketCtrl();

    std::string className() const override { return "MarketCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the market's goods table.
    void toGetMarketCfgList();
};

}  // namespace Module::market::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The player trade controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::Trade::controller {

class TradeCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<TradeCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TradeCtrl is a singleton!" while the instance exists.
    TradeCtrl();

    std::string className() const override { return "TradeCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::Trade::controller

#pragma once
// The mystery shop's controller. Partial: the main screen makes it at start; the
// feature completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::smshop::controller {

class SmShopCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<SmShopCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "SmShopCtrl is a singleton!" while the instance exists.
    SmShopCtrl();

    std::string className() const override { return "SmShopCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::smshop::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The rankings' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::Rank::Controller {

class RankCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<RankCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "RankCtrl is a singleton!" while the instance exists.
    RankCtrl();

    std::string className() const override { return "RankCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::Rank::Controller

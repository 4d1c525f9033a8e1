#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The fairies' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::Fairy::controller {

class FairyCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<FairyCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "FairyCtrl is a singleton!" while the instance exists.
    FairyCtrl();

    std::string className() const override { return "FairyCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::Fairy::controller

#pragma once
// The dungeon pages' controller (chapters, flag list, dungeon information). Partial:
// the main screen makes it at start; the feature completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::Copy::controller {

class CopyContentCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<CopyContentCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "CopyContentCtrl is a singleton!" while the instance exists.
    CopyContentCtrl();

    std::string className() const override { return "CopyContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::Copy::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The achievements' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::chengjiu::control {

class ChengJiuControl : public MVCBase::MGController {
public:
    static std::shared_ptr<ChengJiuControl> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ChengJiuControl is a singleton!" while the instance exists.
    ChengJiuControl();

    std::string className() const override { return "ChengJiuControl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Starts its listeners; a second call adds nothing.
    void registListener();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::chengjiu::control

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero albums' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::tujian::control {

class TuJianControl : public MVCBase::MGController {
public:
    static std::shared_ptr<TuJianControl> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TuJianControl is a singleton!" while the instance exists.
    TuJianControl();

    std::string className() const override { return "TuJianControl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Starts its listeners; a second call adds nothing.
    void registListener();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::tujian::control

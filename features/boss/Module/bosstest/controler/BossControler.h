#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The boss trial controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::bosstest::controler {

class BossControler : public MVCBase::MGController {
public:
    static std::shared_ptr<BossControler> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "BossControler is a singleton!" while the instance exists.
    BossControler();

    std::string className() const override { return "BossControler"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Starts its listeners; a second call adds nothing.
    void onRegist();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::bosstest::controler

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The alchemy controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::lianji::controller {

class LianJiCtrl : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_ALCHEMY_STATE = 2700;

    static std::shared_ptr<LianJiCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "LianJiCtrl is a singleton!" while the instance exists.
    LianJiCtrl();

    std::string className() const override { return "LianJiCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the alchemy state.
    void requestLianJiInfo();
};

}  // namespace Module::lianji::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The vocation awakening controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::vocationAwake::controller {

class VocationAwakeCtr : public MVCBase::MGController {
public:
    static std::shared_ptr<VocationAwakeCtr> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "VocationAwakeCtr is a singleton!" while the instance exists.
    VocationAwakeCtr();

    std::string className() const override { return "VocationAwakeCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the awakening states.
    void toGetVocationAwakeList();
};

}  // namespace Module::vocationAwake::controller

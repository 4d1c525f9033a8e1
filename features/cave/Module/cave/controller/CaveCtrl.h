#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The cave controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::cave::controller {

class CaveCtrl : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_CAVE_STATE = 5200;

    static std::shared_ptr<CaveCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "CaveCtrl is a singleton!" while the instance exists.
    CaveCtrl();

    std::string className() const override { return "CaveCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the cave state.
    void reqCaveInfo();
};

}  // namespace Module::cave::controller

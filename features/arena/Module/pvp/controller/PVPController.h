#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The PvP messages' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::pvp::controller {

class PVPController : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_PLUNDER_STATE = 1900;
    static constexpr int32_t CMD_PLUNDER_REPORTS = 1904;

    static std::shared_ptr<PVPController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "PVPController is a singleton!" while the instance exists.
    PVPController();

    std::string className() const override { return "PVPController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the plunder state and its battle reports.
    void init();
};

}  // namespace Module::pvp::controller

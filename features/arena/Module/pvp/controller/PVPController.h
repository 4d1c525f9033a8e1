#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The PvP messages' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::pvp::controller {

class PVPController : public MVCBase::MGController {
    VELMORA_SINGLETON(PVPController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_PLUNDER_STATE = 1900;
    static constexpr int32_t CMD_PLUNDER_REPORTS = 1904;

    PVPController();

    std::string className() const override { return "PVPController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<PVPController>::endIfCurrent(this); }

    // Asks for the plunder state and its battle reports.
    void init();
};

}  // namespace Module::pvp::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The PvP pages' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::pvp::controller {

class PVPContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(PVPContentCtrl, Shared, getInstance, Account)
public:
    PVPContentCtrl();

    std::string className() const override { return "PVPContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<PVPContentCtrl>::endIfCurrent(this); }
};

}  // namespace Module::pvp::controller

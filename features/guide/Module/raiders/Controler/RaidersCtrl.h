#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The in-game help pages' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::raiders::Controler {

class RaidersCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(RaidersCtrl, Shared, getInstance, Account)
public:
    RaidersCtrl();

    std::string className() const override { return "RaidersCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<RaidersCtrl>::endIfCurrent(this); }
};

}  // namespace Module::raiders::Controler

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The treasures' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::treasure::controller {

class TreasureCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(TreasureCtrl, Shared, getInstance, Account)
public:
    TreasureCtrl();

    std::string className() const override { return "TreasureCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TreasureCtrl>::endIfCurrent(this); }
};

}  // namespace Module::treasure::controller

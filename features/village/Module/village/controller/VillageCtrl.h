#pragma once
// Partial: the first-data routine makes it; the feature completes it.
// The village controller (made by the first-data routine).
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::village::controller {

class VillageCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(VillageCtrl, Shared, getInstance, Account)
public:
    VillageCtrl();

    std::string className() const override { return "VillageCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<VillageCtrl>::endIfCurrent(this); }
};

}  // namespace Module::village::controller

#pragma once
// Partial: the first-data routine makes it; the feature completes it.
// The welfare answers' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Welfare::controller {

class WelfareController : public MVCBase::MGController {
    VELMORA_SINGLETON(WelfareController, Shared, getInstance, Account)
public:
    WelfareController();

    std::string className() const override { return "WelfareController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareController>::endIfCurrent(this); }
};

}  // namespace Module::Welfare::controller

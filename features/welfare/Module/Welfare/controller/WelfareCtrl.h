#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The welfare screens' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Welfare::controller {

class WelfareCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(WelfareCtrl, Shared, getInstance, Account)
public:
    WelfareCtrl();

    std::string className() const override { return "WelfareCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareCtrl>::endIfCurrent(this); }
};

}  // namespace Module::Welfare::controller

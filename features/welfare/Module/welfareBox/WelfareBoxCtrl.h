#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The reward boxes' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::welfareBox {

class WelfareBoxCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(WelfareBoxCtrl, Shared, getInstance, Account)
public:
    WelfareBoxCtrl();

    std::string className() const override { return "WelfareBoxCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareBoxCtrl>::endIfCurrent(this); }
};

}  // namespace Module::welfareBox

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The gems' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::gem::controller {

class GemCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GemCtrl, Shared, getInstance, Account)
public:
    GemCtrl();

    std::string className() const override { return "GemCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GemCtrl>::endIfCurrent(this); }
};

}  // namespace Module::gem::controller

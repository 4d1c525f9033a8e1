#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The achievements' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::chengjiu::control {

class ChengJiuControl : public MVCBase::MGController {
    VELMORA_SINGLETON(ChengJiuControl, Shared, instance, Account)
public:
    ChengJiuControl();

    std::string className() const override { return "ChengJiuControl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChengJiuControl>::endIfCurrent(this); }

    // Starts its listeners; a second call adds nothing.
    void registListener();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::chengjiu::control

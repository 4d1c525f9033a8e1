#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero albums' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::tujian::control {

class TuJianControl : public MVCBase::MGController {
    VELMORA_SINGLETON(TuJianControl, Shared, instance, Account)
public:
    TuJianControl();

    std::string className() const override { return "TuJianControl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TuJianControl>::endIfCurrent(this); }

    // Starts its listeners; a second call adds nothing.
    void registListener();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::tujian::control

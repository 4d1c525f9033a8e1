#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero share card's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::yingLingShare::controller {

class YingLingShareController : public MVCBase::MGController {
    VELMORA_SINGLETON(YingLingShareController, Shared, getInstance, Account)
public:
    YingLingShareController();

    std::string className() const override { return "YingLingShareController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YingLingShareController>::endIfCurrent(this); }
};

}  // namespace Module::yingLingShare::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The controller of growth transfers between heroes.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::YLDeliver::controller {

class YLDeliverCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLDeliverCtrl, Shared, getInstance, Account)
public:
    YLDeliverCtrl();

    std::string className() const override { return "YLDeliverCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLDeliverCtrl>::endIfCurrent(this); }
};

}  // namespace Module::YingLingNew::YLDeliver::controller

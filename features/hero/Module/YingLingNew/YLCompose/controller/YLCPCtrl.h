#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero composition controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::YLCompose::controller {

class YLCPCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLCPCtrl, Shared, getInstance, Account)
public:
    YLCPCtrl();

    std::string className() const override { return "YLCPCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLCPCtrl>::endIfCurrent(this); }
};

}  // namespace Module::YingLingNew::YLCompose::controller

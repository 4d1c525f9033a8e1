#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The summoning activities' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::CallActivity::controller {

class YLCallActivityCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLCallActivityCtrl, Shared, instance, Account)
public:
    YLCallActivityCtrl();

    std::string className() const override { return "YLCallActivityCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLCallActivityCtrl>::endIfCurrent(this); }
};

}  // namespace Module::YingLingNew::CallActivity::controller

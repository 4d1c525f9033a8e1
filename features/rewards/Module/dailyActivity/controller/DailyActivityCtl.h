#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The daily activity controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::dailyActivity::controller {

class DailyActivityCtl : public MVCBase::MGController {
    VELMORA_SINGLETON(DailyActivityCtl, Shared, instance, Account)
public:
    DailyActivityCtl();

    std::string className() const override { return "DailyActivityCtl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<DailyActivityCtl>::endIfCurrent(this); }
};

}  // namespace Module::dailyActivity::controller

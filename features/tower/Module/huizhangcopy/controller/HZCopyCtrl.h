#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The emblem tower and hero hall controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::huizhangcopy::controller {

class HZCopyCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(HZCopyCtrl, Shared, getInstance, Account)
public:
    HZCopyCtrl();

    std::string className() const override { return "HZCopyCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<HZCopyCtrl>::endIfCurrent(this); }

    // Asks for the tower's times and waits.
    void toGetTimeAndCD();

    // Asks for the hero hall.
    void toGetYingLingDianInfo();
};

}  // namespace Module::huizhangcopy::controller

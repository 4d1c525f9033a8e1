#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The alchemy controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::lianji::controller {

class LianJiCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(LianJiCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_ALCHEMY_STATE = 2700;

    LianJiCtrl();

    std::string className() const override { return "LianJiCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<LianJiCtrl>::endIfCurrent(this); }

    // Asks for the alchemy state.
    void requestLianJiInfo();
};

}  // namespace Module::lianji::controller

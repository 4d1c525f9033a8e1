#pragma once
// The achievement requests: the whole list (2900) and a claim (2902).
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::chengjiu::request {

class ChengJiuRequest : public MVCBase::MGController {
    VELMORA_SINGLETON(ChengJiuRequest, Shared, instance, Account)
public:
    static constexpr int32_t CMD_ACHIEVEMENTS = 2900;

    ChengJiuRequest();

    std::string className() const override { return "ChengJiuRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChengJiuRequest>::endIfCurrent(this); }

    // Asks for the achievements.
    void requestInitData();
    // Claims the reward of the achievement's current level.
    void requestGetItem(int32_t id);
};

}  // namespace Module::chengjiu::request

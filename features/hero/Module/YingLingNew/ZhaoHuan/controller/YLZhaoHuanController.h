#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero summoning controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::ZhaoHuan::controller {

class YLZhaoHuanController : public MVCBase::MGController {
    VELMORA_SINGLETON(YLZhaoHuanController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_SUMMON_WAITS = 1526;
    static constexpr int32_t CMD_SUMMON_LUCK = 1527;

    YLZhaoHuanController();

    std::string className() const override { return "YLZhaoHuanController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLZhaoHuanController>::endIfCurrent(this); }

    // Asks for the summon kinds' waiting times and the luck meter.
    void InitServerData();
};

}  // namespace Module::YingLingNew::ZhaoHuan::controller

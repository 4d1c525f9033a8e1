#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero summoning controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::ZhaoHuan::controller {

class YLZhaoHuanController : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_SUMMON_WAITS = 1526;
    static constexpr int32_t CMD_SUMMON_LUCK = 1527;

    static std::shared_ptr<YLZhaoHuanController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLZhaoHuanController is a singleton!" while the instance exists.
    YLZhaoHuanController();

    std::string className() const override { return "YLZhaoHuanController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the summon kinds' waiting times and the luck meter.
    void InitServerData();
};

}  // namespace Module::YingLingNew::ZhaoHuan::controller

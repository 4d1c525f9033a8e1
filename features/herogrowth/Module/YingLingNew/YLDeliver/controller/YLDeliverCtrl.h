#pragma once
// Partial: page 114 is not opened until the transfer page exists.
// The controller of growth transfers between heroes.
#include <cstdint>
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

    // Sends the transfer from hero `giveId` to hero `takeId`. The flags come in
    // the page's order (level with breakthroughs and stars first), which is not
    // the order they travel in.
    void req_deliver(int32_t takeId, int32_t giveId, int32_t normal, int32_t aoyi, int32_t lead, int32_t talent,
                     int32_t advance, int32_t vocationAwake, int32_t autoBuy);
};

}  // namespace Module::YingLingNew::YLDeliver::controller

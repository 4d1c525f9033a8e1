#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero vocation-change controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::YLZhuanZhi::controller {

class YLZhuanZhiCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLZhuanZhiCtrl, Shared, getInstance, Account)
public:
    YLZhuanZhiCtrl();

    std::string className() const override { return "YLZhuanZhiCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLZhuanZhiCtrl>::endIfCurrent(this); }
};

}  // namespace Module::YingLingNew::YLZhuanZhi::controller

#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero vocation-change controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::YLZhuanZhi::controller {

class YLZhuanZhiCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLZhuanZhiCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLZhuanZhiCtrl is a singleton!" while the instance exists.
    YLZhuanZhiCtrl();

    std::string className() const override { return "YLZhuanZhiCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::YLZhuanZhi::controller

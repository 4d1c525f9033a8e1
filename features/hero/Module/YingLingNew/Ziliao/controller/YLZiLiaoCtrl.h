#pragma once
// The hero details window's controller. Partial: the main screen makes it at start; the
// feature completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::Ziliao::controller {

class YLZiLiaoCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLZiLiaoCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLZiLiaoCtrl is a singleton!" while the instance exists.
    YLZiLiaoCtrl();

    std::string className() const override { return "YLZiLiaoCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::Ziliao::controller

#pragma once
// The developer sample content pages' controller. Partial: the main screen makes
// it at start; the sample pages come with the window framework's samples.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::testcontent::controller {

class TestContentCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<TestContentCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TestContentCtrl is a singleton!" while the instance exists.
    TestContentCtrl();

    std::string className() const override { return "TestContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::testcontent::controller

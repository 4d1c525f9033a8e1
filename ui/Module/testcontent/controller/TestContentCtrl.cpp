/*
 * Keeps one shared controller in a function-local slot that getInstance fills on first use and the
 * two teardown methods empty.
 */
#include "ui/Module/testcontent/controller/TestContentCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::testcontent::controller {

namespace {

std::shared_ptr<TestContentCtrl>& testContentCtrlSlot() {
    static std::shared_ptr<TestContentCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TestContentCtrl> TestContentCtrl::getInstance() {
    auto& instance = testContentCtrlSlot();
    if (!instance) instance = std::make_shared<TestContentCtrl>();
    return instance;
}

void TestContentCtrl::resetInstance() {
    auto& instance = testContentCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TestContentCtrl::TestContentCtrl() {
    // getInstance fills the slot only after construction, so its own call passes this check.
    if (testContentCtrlSlot()) throw runtime::Error("TestContentCtrl is a singleton!");
}

void TestContentCtrl::disposeStatic() {
    // This copy keeps the object alive until the method returns, even after the slot lets go.
    auto instance = testContentCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    testContentCtrlSlot().reset();
}

}  // namespace Module::testcontent::controller

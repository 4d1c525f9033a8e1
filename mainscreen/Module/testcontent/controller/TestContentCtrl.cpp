#include "mainscreen/Module/testcontent/controller/TestContentCtrl.h"

#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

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
    if (instance) instance->disposeStatic();
    instance.reset();
}

TestContentCtrl::TestContentCtrl() {
    if (testContentCtrlSlot()) throw runtime::Error("TestContentCtrl is a singleton!");
    addEventListeners();
}

void TestContentCtrl::addEventListeners() {
    using common::Events::GameDispatcher;
    using GameBase::WindowMgr::model::PopKey;
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(view::TestContentView::KEY),
                                       runtime::Listener([this] { showContentTest(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(view::TestContentView2::KEY),
                                       runtime::Listener([this] { showContentTest2(); }));
}

void TestContentCtrl::showContentTest() { _testContentView.show(); }

void TestContentCtrl::showContentTest2() { _testContentView2.show(); }

void TestContentCtrl::disposeStatic() {
    // The listeners go with the instance: a controller made again would
    // otherwise open each page twice.
    mSubs.clear();
    _testContentView.dispose();
    _testContentView2.dispose();
    if (testContentCtrlSlot().get() != this) return;
    dispose();
    testContentCtrlSlot().reset();
}

}  // namespace Module::testcontent::controller

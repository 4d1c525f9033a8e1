/*
 * Connects the show events of two pages to the pooled holders that open them. The constructor
 * subscribes, each event then calls its show method, and both teardown paths first go through the
 * same helper to end subscriptions and pages.
 */
#include "mainscreen/Module/testcontent/controller/TestContentCtrl.h"

#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::testcontent::controller {

void TestContentCtrl::endSingleton() {
    endListenersAndPages();
    dispose();
}

void TestContentCtrl::endListenersAndPages() {
    // The listeners go with the instance: a controller made again would
    // otherwise open each page twice.
    mSubs.clear();
    // Runs after the subscriptions are cleared, so a show event can no longer reopen a page being
    // disposed.
    _testContentView.dispose();
    _testContentView2.dispose();
}

TestContentCtrl::TestContentCtrl() { addEventListeners(); }

void TestContentCtrl::addEventListeners() {
    using common::Events::GameDispatcher;
    using GameBase::WindowMgr::model::PopKey;
    // The listener captures a bare this, so the subscription kept in mSubs must not outlive the
    // controller.
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(view::TestContentView::KEY),
                                       runtime::Listener([this] { showContentTest(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(view::TestContentView2::KEY),
                                       runtime::Listener([this] { showContentTest2(); }));
}

void TestContentCtrl::showContentTest() { _testContentView.show(); }

void TestContentCtrl::showContentTest2() { _testContentView2.show(); }

void TestContentCtrl::disposeStatic() {
    endListenersAndPages();
    ::common::Singleton<TestContentCtrl>::endIfCurrent(this);
}

}  // namespace Module::testcontent::controller

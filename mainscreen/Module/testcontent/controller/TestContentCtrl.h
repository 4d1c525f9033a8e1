#pragma once
// The developer sample content pages' controller: opens each page on the show
// event of its key and hands it back to the pool when it closes.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "mainscreen/Module/testcontent/view/TestContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::testcontent::controller {

class TestContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(TestContentCtrl, Shared, getInstance, Account)
public:
    TestContentCtrl();

    void showContentTest();
    void showContentTest2();
    const std::shared_ptr<view::TestContentView>& testContentView() const { return _testContentView.page(); }
    const std::shared_ptr<view::TestContentView2>& testContentView2() const { return _testContentView2.page(); }

    std::string className() const override { return "TestContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
    // resetInstance(): the listeners and pages, then dispose().
    void endSingleton();

private:
    void endListenersAndPages();
    void addEventListeners();

    GameBase::Main::model::PooledPage<view::TestContentView> _testContentView{view::TestContentView::KEY};
    GameBase::Main::model::PooledPage<view::TestContentView2> _testContentView2{view::TestContentView2::KEY};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::testcontent::controller

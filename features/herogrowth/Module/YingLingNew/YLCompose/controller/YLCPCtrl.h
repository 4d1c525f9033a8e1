#pragma once
// The star-up compose controller: opens the compose page (window key 32)
// through the content view pool and pools it again once it has gone back.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::YLCompose::view {
class YLCPView;
}

namespace Module::YingLingNew::YLCompose::controller {

class YLCPCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLCPCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the page too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    YLCPCtrl();
    ~YLCPCtrl() override;

    std::string className() const override { return "YLCPCtrl"; }

    void addEventListeners();
    void showView();
    void OnViewClosed();

    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<YLCPCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::YLCPView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<view::YLCPView> _view{GameBase::WindowMgr::model::PopKey::YINGLING_CP};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLCompose::controller

#pragma once
// The hero picker's controller: opens the picker page (key 34) on its window
// event and hands it back to the content-page pool when it closes.
#include <memory>
#include <string>

#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::SelectHelper::controller {

class YLSelectCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLSelectCtrl, Shared, getInstance, Account)
public:
    YLSelectCtrl();

    void showView();
    const std::shared_ptr<view::YLSelectView>& ylSelectView() const { return _ylSelectView.page(); }

    std::string className() const override { return "YLSelectCtrl"; }
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
    // resetInstance(): the listener and window, then dispose().
    void endSingleton();

private:
    GameBase::Main::model::PooledPage<view::YLSelectView> _ylSelectView{view::YLSelectView::KEY};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::SelectHelper::controller

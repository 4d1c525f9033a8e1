#pragma once
// The award box pop-up's opener: "evt_show_ui_53" (the home page's box button)
// makes the pop-up the first time and then flips it, shown or closed.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::welfareBox {

class WelfareBoxView;

class WelfareBoxCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(WelfareBoxCtrl, Shared, getInstance, Account)
public:
    WelfareBoxCtrl();
    ~WelfareBoxCtrl() override;

    std::string className() const override { return "WelfareBoxCtrl"; }
    void addEventListeners();
    void showView();
    const std::shared_ptr<WelfareBoxView>& view() const { return _view; }
    // Disposes the pop-up and forgets it.
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareBoxCtrl>::endIfCurrent(this); }
    void endSingleton() {
        disposeViewResource();
        mSubs.clear();
    }

private:
    std::shared_ptr<WelfareBoxView> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::welfareBox

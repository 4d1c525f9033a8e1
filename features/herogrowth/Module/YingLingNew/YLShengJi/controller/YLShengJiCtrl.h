#pragma once
// Opens the level-up and breakthrough pages (through the content view pool)
// and the level-up result pop-up.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Event;
}
namespace Module::YingLingNew::YLShengJi::view {
class YLShengJiView;
class YLTuPoView;
class YLSJTips;
}  // namespace Module::YingLingNew::YLShengJi::view

namespace Module::YingLingNew::YLShengJi::controller {

class YLShengJiCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLShengJiCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    YLShengJiCtrl();
    ~YLShengJiCtrl() override;

    std::string className() const override { return "YLShengJiCtrl"; }

    void addEventListeners();
    void showView();
    void showView2();
    void showShengJiTip();
    void OnSJViewClosed();
    void OnTPViewClosed();

    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<YLShengJiCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::YLShengJiView>& sjView() const { return _view; }
    const std::shared_ptr<view::YLTuPoView>& tpView() const { return _TPview; }
    const std::shared_ptr<view::YLSJTips>& tips() const { return _ylSJTips; }

private:
    std::shared_ptr<view::YLShengJiView> _view;
    std::shared_ptr<view::YLTuPoView> _TPview;
    std::shared_ptr<view::YLSJTips> _ylSJTips;
    runtime::Subscription mSJClosed, mTPClosed;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLShengJi::controller

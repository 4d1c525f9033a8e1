#pragma once
// Opens the level-up and breakthrough pages (through the content view pool)
// and the level-up result pop-up.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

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
public:
    static std::shared_ptr<YLShengJiCtrl> getInstance();
    // Disposes and drops the controller (tests, a full restart).
    static void resetInstance();
    // Throws "YLShengJiCtrl is a singleton!" while the instance exists.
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
    void disposeStatic() override;
    void dispose() override;

    const std::shared_ptr<view::YLShengJiView>& sjView() const { return _view.page(); }
    const std::shared_ptr<view::YLTuPoView>& tpView() const { return _TPview.page(); }
    const std::shared_ptr<view::YLSJTips>& tips() const { return _ylSJTips; }

private:
    GameBase::Main::model::PooledPage<view::YLShengJiView> _view{GameBase::WindowMgr::model::PopKey::YINGLING_SHENGJI};
    GameBase::Main::model::PooledPage<view::YLTuPoView> _TPview{GameBase::WindowMgr::model::PopKey::YINGLING_TUPO};
    std::shared_ptr<view::YLSJTips> _ylSJTips;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLShengJi::controller

/*
 * Declares the singleton controller that owns two pooled page holders, one lazily built tip and
 * the subscriptions whose handlers open them. Views are only forward-declared here, so code that
 * uses what the accessors return needs the view headers as well.
 */
#pragma once
// Opens the level-up and breakthrough pages (through the content view pool)
// and the level-up result pop-up.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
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
    VELMORA_SINGLETON(YLShengJiCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        // Windows first, then subscriptions and base: dispose alone would leave the pages and the
        // tip held.
        disposeViewResource();
        dispose();
    }
    YLShengJiCtrl();
    // Defined in the .cpp, where the view types held by the members are complete.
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

    const std::shared_ptr<view::YLShengJiView>& sjView() const { return _view.page(); }
    const std::shared_ptr<view::YLTuPoView>& tpView() const { return _TPview.page(); }
    // Null until the first showShengJiTip and again after disposeViewResource.
    const std::shared_ptr<view::YLSJTips>& tips() const { return _ylSJTips; }

private:
    GameBase::Main::model::PooledPage<view::YLShengJiView> _view{GameBase::WindowMgr::model::PopKey::YINGLING_SHENGJI};
    GameBase::Main::model::PooledPage<view::YLTuPoView> _TPview{GameBase::WindowMgr::model::PopKey::YINGLING_TUPO};
    std::shared_ptr<view::YLSJTips> _ylSJTips;
    // Its listeners hold this object's address. Declared last, it is destroyed first, ahead of the
    // holders and the tip that the handlers use.
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLShengJi::controller

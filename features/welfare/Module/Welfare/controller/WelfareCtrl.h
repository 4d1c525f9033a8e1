#pragma once
// The welfare hall's page opener: shows the page of each welfare window key
// from the content-page pool (or a new one) and gives it back to the pool once
// its closing has completed. The recharge key opens the channel edition's page
// in channel 17; key 40 asks the consecutive-login rewards for their view;
// key 42 opens the goal rewards, which the notice of the goal rewards names.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Welfare::subView {
class CZView;
class DHView;
class FLView;
class HDView;
class JLView;
class NewDAView;
class SWView;
class TLView;
namespace newQF {
class NewQFView;
}
namespace PZoltRechargeView {
class PZoltRechargeView;
}
}  // namespace Module::Welfare::subView

namespace Module::Welfare::controller {

class WelfareCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(WelfareCtrl, Shared, getInstance, Account)
public:
    using PopKey = GameBase::WindowMgr::model::PopKey;
    // The channel whose recharge tab is the edition page.
    static constexpr int32_t ZOLT_CHANNEL = 17;

    WelfareCtrl();
    ~WelfareCtrl() override;

    std::string className() const override { return "WelfareCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareCtrl>::endIfCurrent(this); }
    // Ending the singleton releases the shown pages too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    void showQFView(const runtime::Value& = runtime::Value());
    void showZFView(const runtime::Value& = runtime::Value());
    void showDHView(const runtime::Value& = runtime::Value());
    void showDAView(const runtime::Value& = runtime::Value());
    void showJLView(const runtime::Value& = runtime::Value());
    void showHDView(const runtime::Value& = runtime::Value());
    void showCZView(const runtime::Value& = runtime::Value());
    void showFLView(const runtime::Value& = runtime::Value());
    void showTLView(const runtime::Value& = runtime::Value());
    void showSWView(const runtime::Value& = runtime::Value());
    void showCZViewNormal();
    void showCZViewPZolt();

    void disposeViewResource() override;
    void dispose() override;

    // The pages while shown (null otherwise).
    const std::shared_ptr<subView::newQF::NewQFView>& qfView() const { return _QFView.page(); }
    const std::shared_ptr<subView::DHView>& dhView() const { return _DHView.page(); }
    const std::shared_ptr<subView::NewDAView>& daView() const { return _DAView.page(); }
    const std::shared_ptr<subView::JLView>& jlView() const { return _JLView.page(); }
    const std::shared_ptr<subView::HDView>& hdView() const { return _HDView.page(); }
    const std::shared_ptr<subView::CZView>& czView() const { return _CZView.page(); }
    const std::shared_ptr<subView::PZoltRechargeView::PZoltRechargeView>& zoltView() const {
        return _CZVIEWZolt.page();
    }
    const std::shared_ptr<subView::FLView>& flView() const { return _FLView.page(); }
    const std::shared_ptr<subView::TLView>& tlView() const { return _TLView.page(); }
    const std::shared_ptr<subView::SWView>& swView() const { return _SWView.page(); }

private:
    void addEventListeners();

    GameBase::Main::model::PooledPage<subView::newQF::NewQFView> _QFView{PopKey::UI_WELFARE_QF};
    GameBase::Main::model::PooledPage<subView::DHView> _DHView{PopKey::UI_WELFARE_DH};
    GameBase::Main::model::PooledPage<subView::NewDAView> _DAView{PopKey::UI_WELFARE_DA};
    GameBase::Main::model::PooledPage<subView::JLView> _JLView{PopKey::UI_WELFARE_JL};
    GameBase::Main::model::PooledPage<subView::HDView> _HDView{PopKey::UI_WELFARE_HD};
    GameBase::Main::model::PooledPage<subView::CZView> _CZView{PopKey::UI_WELFARE_CZ};
    GameBase::Main::model::PooledPage<subView::PZoltRechargeView::PZoltRechargeView> _CZVIEWZolt{PopKey::UI_WELFARE_CZ};
    GameBase::Main::model::PooledPage<subView::FLView> _FLView{PopKey::UI_WELFARE_FL};
    GameBase::Main::model::PooledPage<subView::TLView> _TLView{PopKey::UI_WELFARE_TL};
    GameBase::Main::model::PooledPage<subView::SWView> _SWView{PopKey::UI_WELFARE_SW};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Welfare::controller

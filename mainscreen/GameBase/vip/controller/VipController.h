#pragma once
// The VIP feature on the bus: opens the VIP window on "evt_show_ui_70" (the
// award list pop-up on "evt_show_ui_71"), the
// member contact form when the VIP state asks for it, the prompt after a VIP
// level rise, and has the welfare hints redone on every VIP change. It keeps no
// VIP data (that is VipManager's); the window and the form are made once and kept.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::vip::model {
class VipManager;
}
namespace GameBase::vip::view {
class VIPView;
class VipMemberView;
class VipRewardListView;
}  // namespace GameBase::vip::view

namespace GameBase::vip::controller {

class VipController : public MVCBase::MGController {
    VELMORA_SINGLETON(VipController, Shared, getInstance, Account)
public:
    static constexpr int32_t TEXT_PROMPT = 866;
    static constexpr int32_t TEXT_PROMPT_YES = 867;

    VipController();
    ~VipController() override;

    std::string className() const override { return "VipController"; }

    void showVip();
    void showVipAlert();
    void vipInfoChange();
    void showMemberView();
    void showAwardList();

    view::VIPView* vipView() const { return _view.get(); }
    view::VipMemberView* memberView() const { return _memberView.get(); }
    view::VipRewardListView* awardList() const { return _awardList.get(); }

    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<VipController>::endIfCurrent(this); }

private:
    std::shared_ptr<view::VIPView> _view;
    std::shared_ptr<view::VipMemberView> _memberView;
    std::shared_ptr<view::VipRewardListView> _awardList;
    std::shared_ptr<model::VipManager> _manager;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::vip::controller

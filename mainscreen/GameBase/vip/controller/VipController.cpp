/*
 * Ties five bus events to handlers that build a window on first use and reopen the same object
 * later. A Yes in the level-rise prompt sends the show event back over the bus, so it ends in
 * showVip like any other request. disposeViewResource drops the windows but keeps the
 * subscriptions, so the next event builds new ones; dispose ends both.
 */
#include "mainscreen/GameBase/vip/controller/VipController.h"

#include "core/Config/LanguageConfig.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtrAsks.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VIPView.h"
#include "mainscreen/GameBase/vip/view/VipMemberView.h"
#include "mainscreen/GameBase/vip/view/VipRewardListView.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"

namespace GameBase::vip::controller {

using common::Events::GameDispatcher;
using common::uiComponents::Alert;

VipController::VipController() {
    _manager = model::VipManager::getInstance();
    // Each listener captures a bare this, so its subscription must be kept in mSubs and end before
    // the controller does.
    auto on = [this](const char* type, void (VipController::*handler)()) {
        mSubs += GameDispatcher::addNotify(type, runtime::Listener([this, handler](runtime::Event*) { (this->*handler)(); }));
    };
    on(common::Events::MGUIEvent::EVENT_SHOW_UI_VIP, &VipController::showVip);
    on(common::Events::MGEvents::EVENT_VIP_LEV_CHANGE, &VipController::showVipAlert);
    on(common::Events::MGEvents::EVENT_VIP_CHANGE, &VipController::vipInfoChange);
    on(common::Events::MGEvents::EVENT_VIP_MEMBER_RECORD, &VipController::showMemberView);
    // Nothing in the game asks for the award list; its key opens it.
    mSubs += GameDispatcher::addNotify("evt_show_ui_" + std::to_string(WindowMgr::model::PopKey::VIP_AWARD_LIST),
                                       runtime::Listener([this](runtime::Event*) { showAwardList(); }));
}

// Cuts the listeners off before any member they use is destroyed.
VipController::~VipController() { mSubs.clear(); }

void VipController::showVip() {
    if (!_view) _view = std::make_shared<view::VIPView>();
    // Fresh data is asked for at every opening, and the window pops up without waiting for the
    // reply.
    _manager->requstVipInfo();
    _view->setIsPop(true);
}

void VipController::showVipAlert() {
    auto labels = runtime::Value::object({{Alert::YES_LABEL_KEY, Config::LanguageConfig::Get(TEXT_PROMPT_YES)}});
    Alert::show(Config::LanguageConfig::Get(TEXT_PROMPT), Alert::YES | Alert::CANCEL,
                [](common::uiComponents::CloseEvent* event) {
                    // Cancel, any other way of closing and a missing event all stop here. The
                    // callback captures nothing, so it does not depend on the controller still
                    // existing when the player answers.
                    if (!event || event->detail != Alert::YES) return;
                    common::Events::ParamEvent open(common::Events::MGUIEvent::EVENT_SHOW_UI_VIP);
                    GameDispatcher::getInstance()->dispatchEvent(open);
                },
                false, 370, 200, labels);
}

// The welfare hints count the VIP allowances.
void VipController::vipInfoChange() {
    // Runs for each VIP state the manager receives, not just for level rises, since used-up counts
    // change as well.
    common::Seams::Seam<LoginAward::control::DailyAwardCtrAsks>::ask().refreshHDTips();
}

void VipController::showMemberView() {
    if (!_memberView) _memberView = std::make_shared<view::VipMemberView>();
    _memberView->showView();
}

void VipController::showAwardList() {
    if (!_awardList) _awardList = std::make_shared<view::VipRewardListView>();
    _awardList->setIsPop(true);
}

void VipController::disposeViewResource() {
    // Each window may never have been opened, hence the null checks. Resetting the pointers lets
    // the show methods build anew and makes a second call do nothing.
    if (_view) _view->dispose();
    _view.reset();
    if (_awardList) _awardList->dispose();
    _awardList.reset();
    if (_memberView) {
        _memberView->destroy();
        _memberView->dispose();
    }
    _memberView.reset();
}

void VipController::dispose() {
    // Subscriptions go first, so no event can reopen a window during the teardown.
    mSubs.clear();
    disposeViewResource();
    MGController::dispose();
}

}  // namespace GameBase::vip::controller

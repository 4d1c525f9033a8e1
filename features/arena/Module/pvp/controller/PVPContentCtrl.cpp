/*
 * Turns window-open events into showings of one tabbed main window, and a fight result into its
 * pop-up. Listeners set up in the constructor lead four window keys through thin show methods to
 * showTab, which makes the window on first use, selects the tab and pops it up. The window's split
 * event then leads to OnViewClosed, which puts it to rest but keeps the object for the next
 * showing. Results take a separate path: they fill their own pop-up and then end the battle scene.
 */
#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPResultView.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace Module::pvp::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;

PVPContentCtrl::PVPContentCtrl() {
    auto route = [this](int32_t key, void (PVPContentCtrl::*handler)()) {
        mSubs += GameDispatcher::addNotify(PopKey::showEvent(key), runtime::Listener(this, handler));
    };
    route(PopKey::PVP_ROBMAIN, &PVPContentCtrl::showPVPRobView);
    route(PopKey::PVP_ATKREPORT, &PVPContentCtrl::showPVPAtkReportView);
    route(PopKey::PVP_DEFREPORT, &PVPContentCtrl::showPVPDefReportView);
    route(PopKey::PVP_WEEKAWARD, &PVPContentCtrl::showPVPWeekAwardView);
    // An event that is not a ParamEvent fails the cast and is ignored, as it has no payload to
    // show.
    mSubs += GameDispatcher::addNotify(model::PVPEvent::SHOW_PVP_RESULT, runtime::Listener([this](runtime::Event* e) {
                                           if (auto* p = dynamic_cast<::common::Events::ParamEvent*>(e))
                                               showPvpResult(p->data());
                                       }));
}

PVPContentCtrl::~PVPContentCtrl() {
    mClosed.cancel();
    mSubs.clear();
}

void PVPContentCtrl::dispose() {
    mClosed.cancel();
    mSubs.clear();
}

// The close listener goes first, so destroying the window cannot call back into OnViewClosed.
// Moving the pointer out empties _view before destroy() runs, so anything asking for the window
// meanwhile finds none.
void PVPContentCtrl::disposeViewResource() {
    mClosed.cancel();
    if (auto page = std::move(_view)) page->destroy();
    _view.reset();
}

void PVPContentCtrl::showPVPRobView() { showTab(TAB_ROB); }

void PVPContentCtrl::showPVPAtkReportView() { showTab(TAB_ATTACK); }

void PVPContentCtrl::showPVPDefReportView() { showTab(TAB_DEFEND); }

void PVPContentCtrl::showPVPWeekAwardView() { showTab(TAB_AWARD); }

void PVPContentCtrl::showTab(int32_t tab) {
    if (!_view) _view = std::make_shared<view::PVPMainView>();
    _view->OnGetFromPool();
    // One close listener however often the window is asked for.
    mClosed = _view->addEventListener(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                      engine::events::EventListener([this] { OnViewClosed(); }));
    _view->setSelectIndex(tab);
    _view->popView();
}

void PVPContentCtrl::OnViewClosed() {
    // SPLIT_COMPLETED is also ignored while the status is anything but SPLIT_BACK, so only a
    // finished closing puts the window to rest.
    if (!_view || _view->splitStatus() != GameBase::WindowMgr::view::SplitBaseView::SPLIT_BACK) return;
    mClosed.cancel();
    _view->OnPutIntoPool();
}

const std::shared_ptr<view::PVPResultView>& PVPContentCtrl::pvpResultView() {
    if (!_resultView) _resultView = std::make_shared<view::PVPResultView>(0, 0, 0);
    return _resultView;
}

// A payload of another type gives a null reply and returns before the pop-up is made or the scene
// is left.
void PVPContentCtrl::showPvpResult(const runtime::Value& result) {
    auto reply = result.as<Socket::pvpCmd::SCMD1903>();
    if (!reply) return;
    const auto& pop = pvpResultView();
    pop->setIsPop(true);
    pop->setResult(reply);
    GameBase::MinorFight::controller::MinorController::getInstance()->exitScene();
}

}  // namespace Module::pvp::controller

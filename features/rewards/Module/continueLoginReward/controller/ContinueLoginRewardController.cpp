/*
 * Runs the exchange for the consecutive-login rewards: requests go out without arguments, and the
 * answers are put in the ContinueLoginRewardManager or shown as a warning. The constructor
 * subscribes the handlers, so creating the instance is enough to receive messages. The view is
 * made on first opening and reused until disposeViewResource drops it.
 */
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"

#include "core/Config/LanguageConfig.h"
#include "features/rewards/Module/common/WireValue.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/continueLoginReward/view/ContinueLoginRewardView.h"
#include "features/rewards/Module/continueLoginReward/vo/LoginRewardEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "net/Socket/continueLoginReward/CCMD3902.h"
#include "net/Socket/continueLoginReward/CCMD3903.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3903.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::continueLoginReward::controller {

using ::common::Events::GameDispatcher;
using model::ContinueLoginRewardManager;
using rewards::wireInt;

ContinueLoginRewardController::ContinueLoginRewardController() {
    mSubs += on(this, &ContinueLoginRewardController::handle3902);
    mSubs += on(this, &ContinueLoginRewardController::handle3903);
    mSubs += on(this, &ContinueLoginRewardController::handle9002);
}

ContinueLoginRewardController::~ContinueLoginRewardController() = default;

void ContinueLoginRewardController::disposeViewResource() {
    if (_view) _view->dispose();
    _view.reset();
}

void ContinueLoginRewardController::dispose() {
    // Subscriptions end first, so no message reaches a handler while the view is being taken down.
    mSubs.clear();
    disposeViewResource();
    MGController::dispose();
}

void ContinueLoginRewardController::toGetRewardInfos() {
    send(std::make_shared<Socket::continueLoginReward::CCMD3902>());
}

void ContinueLoginRewardController::toGetRewardInfo() {
    send(std::make_shared<Socket::continueLoginReward::CCMD3903>());
}

void ContinueLoginRewardController::showLoginRewardView() {
    // A held view is reused, but the state is requested on every opening.
    if (!_view) _view = std::make_shared<view::ContinueLoginRewardView>();
    _view->setIsPop(true);
    toGetRewardInfos();
}

void ContinueLoginRewardController::handle3902(const std::shared_ptr<Socket::continueLoginReward::SCMD3902>& m) {
    // Stored before the two events, so their listeners find the new state in the model.
    ContinueLoginRewardManager::getInstance()->loginRewardInfo = m;
    GameDispatcher::sendNotify(vo::LoginRewardEvent::LOGINI_REARD_INFO_CHANGE);
    GameDispatcher::sendNotify(Module::Welfare::controller::WelfareEvent::WELFARE_GG_CHANGE);
}

// Records the drawn reward's id and raises the isnowGet flag; no event is sent from here. A
// missing id is stored as 0.
void ContinueLoginRewardController::handle3903(const std::shared_ptr<Socket::continueLoginReward::SCMD3903>& m) {
    auto model = ContinueLoginRewardManager::getInstance();
    model->selectRewardId = wireInt(m->a_rewardId);
    model->isnowGet = true;
}

void ContinueLoginRewardController::handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& m) {
    const int32_t code = wireInt(m->a_ErrCode);
    int32_t text = 0;
    if (code == CODE_NO_DRAW) text = TEXT_NO_DRAW;
    if (code == CODE_DRAW_FAILED) text = TEXT_DRAW_FAILED;
    // Zero marks a code that is not about a draw, and the message is then ignored here. Code 903
    // gives text 1614 and 904 gives 1615; a message without a code reads as 0 and is ignored as
    // well.
    if (text == 0) return;
    // A refusal can arrive with no view made; the warning is shown either way.
    if (_view) _view->drawRefused();
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(Config::LanguageConfig::Get(text)));
}

}  // namespace Module::continueLoginReward::controller

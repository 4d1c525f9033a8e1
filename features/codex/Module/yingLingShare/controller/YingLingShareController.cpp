/*
 * Queues the heroes carried by a 1542 message and feeds them to a single reused share card. The
 * message handler fills the queue and starts a timer. When it fires, the next hero's id goes into
 * currentCfgId before the card is raised, because the card reads that id while filling itself. The
 * card calls takeNext again when it is closed.
 */
#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"

#include "features/codex/Module/yingLingShare/view/YingLingShareView.h"
#include "net/Socket/yinglingCmd/SCMD1542.h"
#include "net/Socket/yinglingCmd/SCMD1542Info.h"
#include "platform/runtime/system/EventLoop.h"

namespace Module::yingLingShare::controller {

YingLingShareController::YingLingShareController() { initListerners(); }

YingLingShareController::~YingLingShareController() {
    mSubs.clear();
    mSteps.clear();
}

void YingLingShareController::dispose() {
    mSubs.clear();
    mSteps.clear();
    MGController::dispose();
}

void YingLingShareController::initListerners() { mSubs += on(this, &YingLingShareController::handler1542); }

void YingLingShareController::handler1542(const std::shared_ptr<Socket::yinglingCmd::SCMD1542>& msg) {
    // Heroes of an earlier message not shown yet make way for the new ones.
    needShowArr.clear();
    for (const auto& entry : msg->a_arr)
        if (entry) needShowArr.push_back(entry);
    runtime::setTimeout(mSteps.bind([this] { showYinglingShareView(); }), SHOW_AFTER_MS);
}

bool YingLingShareController::takeNext() {
    if (needShowArr.empty()) return false;
    auto next = needShowArr.front();
    needShowArr.pop_front();
    // An entry without an id still uses up its turn and leaves currentCfgId at 0.
    currentCfgId = next->a_yinglingId.has_value() ? next->a_yinglingId->value : 0;
    return true;
}

void YingLingShareController::showYinglingShareView() {
    if (!_view) _view = std::make_shared<view::YingLingShareView>();
    if (takeNext()) _view->setIsPop(true);
}

}  // namespace Module::yingLingShare::controller

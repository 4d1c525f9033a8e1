/*
 * Turns one notification into a toggle of a single window: the constructor subscribes, and
 * showView builds the window if needed and flips its pop state. Teardown is split in two: dispose
 * ends the subscription, while disposeViewResource drops the window, after which the next showView
 * builds a new one.
 */
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrlAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoMain.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::Ziliao::controller {

YLZiLiaoCtrl::YLZiLiaoCtrl() {
    // The listener captures this, so the subscription must not outlive the controller; dispose
    // clears it.
    mSubs += ::common::Events::GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_SHOW_ZILIAO,
                                                       runtime::Listener([this] { showView(); }));
}

YLZiLiaoCtrl::~YLZiLiaoCtrl() = default;

// The level-up mode is set on every call, when the window closes as well as when it opens.
void YLZiLiaoCtrl::showView(const runtime::Value&) {
    ::common::Seams::Seam<YLZiLiaoCtrlAsks>::ask().setShengJiType(SHENGJI_TYPE);
    if (!_view) _view = std::make_shared<view::YLZiliaoMain>();
    // A second event while the window is open closes it, whichever hero it names.
    _view->setIsPop(!_view->isPop());
}

void YLZiLiaoCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

void YLZiLiaoCtrl::disposeViewResource() {
    if (_view) _view->dispose();
    _view.reset();
}

}  // namespace Module::YingLingNew::Ziliao::controller

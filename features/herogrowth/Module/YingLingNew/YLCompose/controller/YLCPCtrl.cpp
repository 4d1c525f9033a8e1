/*
 * Opens the compose page when its show event arrives on the game dispatcher, and leaves showing,
 * closing and disposal to the pooled page holder. The constructor subscribes, so the controller
 * has to exist before the event is sent.
 */
#include "features/herogrowth/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"

#include "features/herogrowth/Module/YingLingNew/YLCompose/view/YLCPView.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"

namespace Module::YingLingNew::YLCompose::controller {

using ::common::Events::GameDispatcher;

YLCPCtrl::YLCPCtrl() { addEventListeners(); }

YLCPCtrl::~YLCPCtrl() = default;

void YLCPCtrl::addEventListeners() {
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_CP,
                                       runtime::Listener(this, &YLCPCtrl::showView));
}

void YLCPCtrl::showView() { _view.show(); }

void YLCPCtrl::OnViewClosed() { _view.onClosed(); }

void YLCPCtrl::disposeViewResource() { _view.dispose(); }

void YLCPCtrl::dispose() {
    // The show listener goes first, so the event cannot reopen the page through a disposed
    // controller.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLCompose::controller

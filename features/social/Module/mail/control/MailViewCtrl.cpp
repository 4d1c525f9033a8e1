/*
 * Opens the mail page on its window event and passes the model's records on to it, with the pooled
 * holder _view deciding which page object is used.
 */
#include "features/social/Module/mail/control/MailViewCtrl.h"

#include "features/social/Module/mail/model/MailManager.h"
#include "features/social/Module/mail/view/MailView.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::mail::control {

MailViewCtrl::MailViewCtrl() {
    model::MailManager::getInstance();
    addEventListeners();
}

MailViewCtrl::~MailViewCtrl() = default;

void MailViewCtrl::dispose() {
    // The window listener is bound to this object, so it goes before the base is torn down.
    mSubs.clear();
    MGController::dispose();
}

void MailViewCtrl::disposeViewResource() { _view.dispose(); }

void MailViewCtrl::addEventListeners() {
    mSubs += ::common::Events::GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(KEY),
                                                         runtime::Listener(this, &MailViewCtrl::openMailView));
}

void MailViewCtrl::openMailView() { view().setIsPop(true); }

view::MailView& MailViewCtrl::view() { return _view.take(); }

void MailViewCtrl::updateMailListView(const Titles& titles) {
    // Uses the held page rather than view(), which would take a page out of the pool just because
    // an answer came in.
    if (const auto& page = _view.page()) page->updateTitleView(titles);
}

}  // namespace Module::mail::control

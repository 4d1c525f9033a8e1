/*
 * Turns the pop-up's show event into a toggle of one view that is made on first use and kept while
 * closed.
 */
#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"

#include "features/welfare/Module/welfareBox/WelfareBoxView.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::welfareBox {

WelfareBoxCtrl::WelfareBoxCtrl() { addEventListeners(); }

WelfareBoxCtrl::~WelfareBoxCtrl() { endSingleton(); }

void WelfareBoxCtrl::addEventListeners() {
    // Without this a second call would subscribe twice, and each event would flip the pop-up open
    // and shut again.
    mSubs.clear();
    mSubs += ::common::Events::GameDispatcher::addNotify(
        GameBase::WindowMgr::model::PopKey::showEvent(GameBase::WindowMgr::model::PopKey::WELFARE_BOX),
        runtime::Listener([this] { showView(); }));
}

void WelfareBoxCtrl::showView() {
    if (!_view) _view = std::make_shared<WelfareBoxView>();
    _view->setIsPop(!_view->isPop());
}

void WelfareBoxCtrl::disposeViewResource() {
    if (auto view = std::exchange(_view, nullptr)) view->dispose();
}

}  // namespace Module::welfareBox

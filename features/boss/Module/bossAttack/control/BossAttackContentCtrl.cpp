/*
 * Ties the page's show event to a pooled page holder. The event and direct callers take the same
 * path through showBossAttackView, and the holder decides which page object is used.
 */
#include "features/boss/Module/bossAttack/control/BossAttackContentCtrl.h"

#include "features/boss/Module/bossAttack/view/BossAttackView.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::bossAttack::control {

BossAttackContentCtrl::BossAttackContentCtrl() : _view(view::BossAttackView::KEY) {
    mSubs += ::common::Events::GameDispatcher::addNotify(
        GameBase::WindowMgr::model::PopKey::showEvent(view::BossAttackView::KEY),
        runtime::Listener([this] { showBossAttackView(); }));
}

BossAttackContentCtrl::~BossAttackContentCtrl() = default;

void BossAttackContentCtrl::showBossAttackView() { _view.show(); }

void BossAttackContentCtrl::OnBossAttackViewClosed() { _view.onClosed(); }

const std::shared_ptr<view::BossAttackView>& BossAttackContentCtrl::view() const { return _view.page(); }

void BossAttackContentCtrl::disposeViewResource() { _view.dispose(); }

// Clearing the subscription keeps the show event from calling a listener that still captures this
// controller after it is disposed.
void BossAttackContentCtrl::dispose() {
    _view.dispose();
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::bossAttack::control

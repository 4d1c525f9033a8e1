/*
 * Turns window events into dungeon-selection pages. The constructor subscribes one show method per
 * event; the area and information handlers read the current choice from MSSceneManger, so whoever
 * raises those events must have stored the area or dungeon there first. Three pages live in pooled
 * holders, which the closed callbacks notify, while the key-maze page is held directly and needs
 * its own teardown.
 */
#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "features/copy/Module/Copy/view/CopyChapterView.h"
#include "features/copy/Module/Copy/view/CopyFlagListView.h"
#include "features/copy/Module/Copy/view/CopyInfoView.h"
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Copy::controller {

using GameBase::MinorFight::model::MSSceneManger;
using GameBase::WindowMgr::model::PopKey;

// disposeViewResource() covers the pooled pages only, so the key-maze page is disposed separately
// before the listeners go.
void CopyContentCtrl::endSingleton() {
    disposeViewResource();
    if (_ysCopyInfoView) _ysCopyInfoView->dispose();
    dispose();
}

CopyContentCtrl::CopyContentCtrl() { initListener(); }

CopyContentCtrl::~CopyContentCtrl() = default;

void CopyContentCtrl::initListener() {
    using ::common::Events::GameDispatcher;
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::COPY_CHAPTER),
                                       runtime::Listener([this] { showUICopyChapterView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::COPY_FLAG),
                                       runtime::Listener([this] { showUICopyFlagView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::COPY_INFO),
                                       runtime::Listener([this] { showUICopyInfoView(); }));
}

void CopyContentCtrl::showUICopyChapterView() { _chapterView.show(); }

void CopyContentCtrl::showUICopyFlagView() {
    auto area = MSSceneManger::getInstance()->areaVo();
    // With no area chosen the event is ignored, before a page is taken from the pool.
    if (!area) return;
    auto& page = _flagView.take();
    // The page gets its area before it pops up, so it never opens on the area of an earlier use.
    page.areaVo(area);
    page.popView();
}

void CopyContentCtrl::showUICopyInfoView() {
    auto catalogue = MSSceneManger::getInstance();
    auto copy = catalogue->copyVo;
    if (!copy) return;
    if (copy->type == GameBase::MinorFight::model::SceneType::YAOSHI) {
        // A key maze that is not in the fresh area ends in a warning tip; no page opens and the
        // catalogue's choice stays as it was.
        if (!catalogue->isFreshAreaCopy(copy.get())) {
            ::common::uiComponents::manager::TipsManager::show(
                Module::sysTips::tips::WarnTip::NAME, runtime::Value(Config::LanguageConfig::Get(TEXT_NOT_FRESH)), true,
                -1, -1);
            return;
        }
        // Made once and kept: never pooled, no close handler.
        if (!_ysCopyInfoView) _ysCopyInfoView = std::make_shared<view::YSCopyInfoView>();
        _ysCopyInfoView->copyVo(copy);
        _ysCopyInfoView->popView();
        return;
    }
    auto& page = _infoView.take();
    page.copyVo(copy);
    page.popView();
}

void CopyContentCtrl::OnCopyChapterViewClosed() { _chapterView.onClosed(); }

void CopyContentCtrl::OnCopyFlagListViewClosed() { _flagView.onClosed(); }

void CopyContentCtrl::OnCopyInfoViewClosed() { _infoView.onClosed(); }

// Only the flag page is released here; the other pages and the event listeners stay.
void CopyContentCtrl::disposeWhenLogout() { _flagView.release(); }

void CopyContentCtrl::disposeViewResource() {
    _chapterView.dispose();
    _flagView.dispose();
    _infoView.dispose();
}

void CopyContentCtrl::disposeStatic() {
    // An instance that no longer occupies the slot must not drop its successor.
    if (::common::Singleton<CopyContentCtrl>::slot().get() != this) return;
    // This extra reference keeps the object alive until the method returns, since drop() may give
    // up the last other one while its code is still running.
    auto keep = ::common::Singleton<CopyContentCtrl>::slot();
    dispose();
    ::common::Singleton<CopyContentCtrl>::drop();
}

void CopyContentCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::Copy::controller

#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "features/copy/Module/Copy/view/CopyChapterView.h"
#include "features/copy/Module/Copy/view/CopyFlagListView.h"
#include "features/copy/Module/Copy/view/CopyInfoView.h"
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Copy::controller {

using GameBase::Main::model::ViewPool;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::view::SplitBaseView;

namespace {

std::shared_ptr<CopyContentCtrl>& copyContentCtrlSlot() {
    static std::shared_ptr<CopyContentCtrl> instance;
    return instance;
}

// The pooled page of `key` (or a new one) with its data listeners on and the
// controller's close handler added; the page already taken stays as it is.
template <class V>
void takePage(std::shared_ptr<V>& field, int32_t key, runtime::Subscription& split, std::function<void()> closed) {
    if (field) return;
    field = std::dynamic_pointer_cast<V>(ViewPool::GetInstance().GetView(key));
    if (!field) field = std::make_shared<V>();
    field->OnGetFromPool();
    split = field->addEventListener(SplitBaseView::SPLIT_COMPLETED, engine::events::EventListener(std::move(closed)));
}

template <class V>
void givePage(std::shared_ptr<V>& field, runtime::Subscription& split) {
    if (!field || field->splitStatus() != SplitBaseView::SPLIT_BACK) return;
    split.cancel();
    auto page = std::move(field);
    field.reset();
    page->OnPutIntoPool();
    ViewPool::GetInstance().PushView(page);
}

}  // namespace

std::shared_ptr<CopyContentCtrl> CopyContentCtrl::getInstance() {
    auto& instance = copyContentCtrlSlot();
    if (!instance) instance = std::make_shared<CopyContentCtrl>();
    return instance;
}

void CopyContentCtrl::resetInstance() {
    auto& instance = copyContentCtrlSlot();
    if (!instance) return;
    instance->disposeViewResource();
    if (instance->_ysCopyInfoView) instance->_ysCopyInfoView->dispose();
    instance->dispose();
    instance.reset();
}

CopyContentCtrl::CopyContentCtrl() {
    if (copyContentCtrlSlot()) throw runtime::Error("CopyContentCtrl is a singleton!");
    initListener();
}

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

void CopyContentCtrl::showUICopyChapterView() {
    takePage(_chapterView, view::CopyChapterView::KEY, mChapterSplit, [this] { OnCopyChapterViewClosed(); });
    _chapterView->popView();
}

void CopyContentCtrl::showUICopyFlagView() {
    auto area = MSSceneManger::getInstance()->areaVo();
    if (!area) return;
    takePage(_flagView, view::CopyFlagListView::KEY, mFlagSplit, [this] { OnCopyFlagListViewClosed(); });
    _flagView->areaVo(area);
    _flagView->popView();
}

void CopyContentCtrl::showUICopyInfoView() {
    auto catalogue = MSSceneManger::getInstance();
    auto copy = catalogue->copyVo;
    if (!copy) return;
    if (copy->type == GameBase::MinorFight::model::SceneType::YAOSHI) {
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
    takePage(_infoView, view::CopyInfoView::KEY, mInfoSplit, [this] { OnCopyInfoViewClosed(); });
    _infoView->copyVo(copy);
    _infoView->popView();
}

void CopyContentCtrl::OnCopyChapterViewClosed() { givePage(_chapterView, mChapterSplit); }

void CopyContentCtrl::OnCopyFlagListViewClosed() { givePage(_flagView, mFlagSplit); }

void CopyContentCtrl::OnCopyInfoViewClosed() { givePage(_infoView, mInfoSplit); }

void CopyContentCtrl::disposeWhenLogout() {
    mFlagSplit.cancel();
    _flagView.reset();
}

void CopyContentCtrl::disposeViewResource() {
    mChapterSplit.cancel();
    mFlagSplit.cancel();
    mInfoSplit.cancel();
    if (_chapterView) _chapterView->dispose();
    _chapterView.reset();
    if (_flagView) _flagView->dispose();
    _flagView.reset();
    if (_infoView) _infoView->dispose();
    _infoView.reset();
}

void CopyContentCtrl::disposeStatic() {
    if (copyContentCtrlSlot().get() != this) return;
    auto keep = copyContentCtrlSlot();
    dispose();
    copyContentCtrlSlot().reset();
}

void CopyContentCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::Copy::controller

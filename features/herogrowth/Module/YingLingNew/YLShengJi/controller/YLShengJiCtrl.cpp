#include "features/herogrowth/Module/YingLingNew/YLShengJi/controller/YLShengJiCtrl.h"

#include "display/events/EventDispatcher.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace Module::YingLingNew::YLShengJi::controller {

using ::common::Events::GameDispatcher;
using ::common::Events::MGUIEvent;
using GameBase::Main::model::ViewPool;
using GameBase::WindowMgr::view::SplitBaseView;
using manager::YLShengJiMrg;

namespace {

// The pooled page of `key` when it is of class T, else a new one.
template <class T>
std::shared_ptr<T> pooledOrNew(int32_t key) {
    if (auto page = std::dynamic_pointer_cast<T>(ViewPool::GetInstance().GetView(key))) return page;
    return std::make_shared<T>();
}

}  // namespace

YLShengJiCtrl::YLShengJiCtrl() {
    // The hero messages write the level-up state from the first answer on.
    YLShengJiMrg::getInstance();
    addEventListeners();
}

YLShengJiCtrl::~YLShengJiCtrl() = default;

void YLShengJiCtrl::addEventListeners() {
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_SHENGJI,
                                       runtime::Listener(this, &YLShengJiCtrl::showView));
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_TUPO,
                                       runtime::Listener(this, &YLShengJiCtrl::showView2));
    mSubs += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_SHOW_SHENGJI_TIP,
                                       runtime::Listener(this, &YLShengJiCtrl::showShengJiTip));
}

void YLShengJiCtrl::showView() {
    YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_SHENGJI;
    if (!_view) _view = pooledOrNew<view::YLShengJiView>(view::YLShengJiView::KEY);
    _view->OnGetFromPool();
    mSJClosed.cancel();
    mSJClosed = _view->addEventListener(SplitBaseView::SPLIT_COMPLETED,
                                        engine::events::EventListener(this, &YLShengJiCtrl::OnSJViewClosed));
    _view->popView();
}

void YLShengJiCtrl::showView2() {
    YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_TUPO;
    if (!_TPview) _TPview = pooledOrNew<view::YLTuPoView>(view::YLTuPoView::KEY);
    _TPview->OnGetFromPool();
    mTPClosed.cancel();
    mTPClosed = _TPview->addEventListener(SplitBaseView::SPLIT_COMPLETED,
                                          engine::events::EventListener(this, &YLShengJiCtrl::OnTPViewClosed));
    _TPview->popView();
}

void YLShengJiCtrl::showShengJiTip() {
    if (!_ylSJTips) _ylSJTips = std::make_shared<view::YLSJTips>();
    _ylSJTips->setIsPop(true);
}

void YLShengJiCtrl::OnSJViewClosed() {
    if (!_view || _view->splitStatus() != SplitBaseView::SPLIT_BACK) return;
    mSJClosed.cancel();
    auto page = std::exchange(_view, nullptr);
    page->OnPutIntoPool();
    ViewPool::GetInstance().PushView(page);
}

void YLShengJiCtrl::OnTPViewClosed() {
    if (!_TPview || _TPview->splitStatus() != SplitBaseView::SPLIT_BACK) return;
    mTPClosed.cancel();
    auto page = std::exchange(_TPview, nullptr);
    page->OnPutIntoPool();
    ViewPool::GetInstance().PushView(page);
}

void YLShengJiCtrl::disposeViewResource() {
    mSJClosed.cancel();
    mTPClosed.cancel();
    if (auto page = std::exchange(_view, nullptr)) page->dispose();
    if (auto page = std::exchange(_TPview, nullptr)) page->dispose();
    if (auto tips = std::exchange(_ylSJTips, nullptr)) tips->dispose();
}

void YLShengJiCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLShengJi::controller

#include "features/codex/Module/tujian/control/TuJianControl.h"

#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian/view/TuJian.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/yinglingCmd/SCMD1504.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace Module::tujian::control {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::view::SplitBaseView;

TuJianControl::TuJianControl() = default;

TuJianControl::~TuJianControl() {
    mSubs.clear();
    mClosed.cancel();
}

void TuJianControl::disposeStatic() {
    unRegistListener();
    ::common::Singleton<TuJianControl>::endIfCurrent(this);
}

void TuJianControl::registListener() {
    if (mRegistered) return;
    mRegistered = true;
    mSubs += on(this, &TuJianControl::onTuJianListHandle);
    mSubs += on(this, &TuJianControl::onTuJianUpdateHandle);
    mSubs += on(this, &TuJianControl::onGetBaseInfo);
    mSubs += GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(view::TuJian::KEY),
                                       runtime::Listener([this] { onShowHandle(); }));
}

void TuJianControl::unRegistListener() {
    mSubs.clear();
    mRegistered = false;
}

void TuJianControl::onTuJianListHandle(const std::shared_ptr<Socket::tujian::SCMD3000>& msg) {
    auto& model = *model::TuJianProxy::instance();
    model.totalCount = msg->a_count.has_value() ? msg->a_count->value : 0;
    std::vector<model::TuJianProxy::Entry> entries(msg->b_list.begin(), msg->b_list.end());
    model.addList(entries);
}

void TuJianControl::onTuJianUpdateHandle(const std::shared_ptr<Socket::tujian::SCMD3001>& msg) {
    model::TuJianProxy::instance()->updateItem(msg);
}

void TuJianControl::onGetBaseInfo(const std::shared_ptr<Socket::yinglingCmd::SCMD1504>& msg) {
    GameDispatcher::sendNotify(message::TuJianMessage::tuJianInfoWatch, runtime::Value::box(msg));
}

void TuJianControl::onShowHandle() {
    if (!_view) {
        auto pooled = std::dynamic_pointer_cast<view::TuJian>(GameBase::Main::model::ViewPool::GetInstance().GetView(
            view::TuJian::KEY, [](const GameBase::Main::view::ContentView& page) {
                return dynamic_cast<const view::TuJian*>(&page) != nullptr;
            }));
        _view = pooled ? pooled : std::make_shared<view::TuJian>();
        _view->OnGetFromPool();
        mClosed = _view->addEventListener(SplitBaseView::SPLIT_COMPLETED,
                                          engine::events::EventListener([this] { OnViewClosed(); }));
    }
    _view->hideMenu();
    _view->popView();
    tujian2::controller::Tujian2Ctrl::getInstance()->req_info();
    model::TuJianProxy::instance()->clearNewYingLingNum();
}

void TuJianControl::OnViewClosed() {
    if (!_view || _view->splitStatus() != SplitBaseView::SPLIT_BACK) return;
    mClosed.cancel();
    auto page = std::move(_view);
    _view.reset();
    page->OnPutIntoPool();
    GameBase::Main::model::ViewPool::GetInstance().PushView(page);
}

void TuJianControl::disposeViewResource() {
    mClosed.cancel();
    if (auto page = std::move(_view)) page->dispose();
    _view.reset();
}

}  // namespace Module::tujian::control

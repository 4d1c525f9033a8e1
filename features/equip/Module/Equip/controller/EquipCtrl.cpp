#include "features/equip/Module/Equip/controller/EquipCtrl.h"

#include "features/equip/Module/Equip/view/EquipView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Equip::controller {

using GameBase::Main::model::ViewPool;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::view::SplitBaseView;

EquipCtrl::EquipCtrl() {
    mSubs += ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EQUIP),
                                                         runtime::Listener([this] { showView(); }));
}

EquipCtrl::~EquipCtrl() = default;

void EquipCtrl::showView(const runtime::Value&) {
    if (!_view) {
        _view = std::dynamic_pointer_cast<view::EquipView>(ViewPool::GetInstance().GetView(PopKey::UI_EQUIP));
        if (!_view) _view = std::make_shared<view::EquipView>();
        _view->OnGetFromPool();
        mSplit = _view->addEventListener(SplitBaseView::SPLIT_COMPLETED,
                                         engine::events::EventListener([this] { OnEquipViewClosed(); }));
    }
    _view->popView();
}

void EquipCtrl::OnEquipViewClosed() {
    if (!_view || _view->splitStatus() != SplitBaseView::SPLIT_BACK) return;
    mSplit.cancel();
    auto view = std::move(_view);
    _view.reset();
    view->OnPutIntoPool();
    ViewPool::GetInstance().PushView(view);
}

void EquipCtrl::disposeViewResource() {
    mSplit.cancel();
    if (_view) _view->dispose();
    _view.reset();
}

void EquipCtrl::dispose() {
    mSubs.clear();
    mSplit.cancel();
    MGController::dispose();
}

}  // namespace Module::Equip::controller

#include "features/hero/Module/YingLingNew/SelectHelper/controller/YLSelectCtrl.h"

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::SelectHelper::controller {

void YLSelectCtrl::endSingleton() {
    // The listener goes with the instance: a controller made again would
    // otherwise open the picker twice.
    mSubs.clear();
    disposeViewResource();
    dispose();
}

YLSelectCtrl::YLSelectCtrl() {
    mSubs += common::Events::GameDispatcher::addNotify(
        GameBase::WindowMgr::model::PopKey::showEvent(view::YLSelectView::KEY),
        runtime::Listener([this] { showView(); }));
}

void YLSelectCtrl::showView() {
    auto& page = _ylSelectView.take();
    // Picking small mates ends the home page's reminder of a newly opened slot.
    if (model::YLSelectManager::getInstance()->TYPE() == 16) YLMate::manager::YLMateMgr::getInstance()->_mainpageBlick = false;
    page.popView();
}

void YLSelectCtrl::disposeViewResource() { _ylSelectView.dispose(); }

void YLSelectCtrl::disposeStatic() {
    mSubs.clear();
    disposeViewResource();
    ::common::Singleton<YLSelectCtrl>::endIfCurrent(this);
}

}  // namespace Module::YingLingNew::SelectHelper::controller

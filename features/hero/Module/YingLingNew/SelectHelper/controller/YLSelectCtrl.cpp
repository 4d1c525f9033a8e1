#include "features/hero/Module/YingLingNew/SelectHelper/controller/YLSelectCtrl.h"

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::SelectHelper::controller {

namespace {

std::shared_ptr<YLSelectCtrl>& yLSelectCtrlSlot() {
    static std::shared_ptr<YLSelectCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLSelectCtrl> YLSelectCtrl::getInstance() {
    auto& instance = yLSelectCtrlSlot();
    if (!instance) instance = std::make_shared<YLSelectCtrl>();
    return instance;
}

void YLSelectCtrl::resetInstance() {
    auto& instance = yLSelectCtrlSlot();
    if (instance) instance->disposeStatic();
    instance.reset();
}

YLSelectCtrl::YLSelectCtrl() {
    if (yLSelectCtrlSlot()) throw runtime::Error("YLSelectCtrl is a singleton!");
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
    // The listener goes with the instance: a controller made again would
    // otherwise open the picker twice.
    mSubs.clear();
    disposeViewResource();
    auto instance = yLSelectCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLSelectCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::SelectHelper::controller

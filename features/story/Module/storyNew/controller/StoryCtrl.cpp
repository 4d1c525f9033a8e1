#include "features/story/Module/storyNew/controller/StoryCtrl.h"

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/view/StoryView.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::storyNew::controller {

using GameBase::WindowMgr::model::PopKey;

namespace {

std::shared_ptr<StoryCtrl>& storyCtrlSlot() {
    static std::shared_ptr<StoryCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<StoryCtrl> StoryCtrl::getInstance() {
    auto& instance = storyCtrlSlot();
    if (!instance) instance = std::make_shared<StoryCtrl>();
    return instance;
}

void StoryCtrl::resetInstance() {
    auto& instance = storyCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

StoryCtrl::StoryCtrl() {
    if (storyCtrlSlot()) throw runtime::Error("StoryCtrl is a singleton!");
    mSubs += common::Events::GameDispatcher::addNotify(
        PopKey::showEvent(view::StoryView::KEY),
        runtime::Listener([this](runtime::Event*) { showView(); }));
    mSubs += GameBase::MinorFight::event::MinorDispatcher::getInstance()->addEventListener(
        GameBase::MinorFight::event::StepEvent::STORY, runtime::Listener(this, &StoryCtrl::showHandler));
}

void StoryCtrl::showHandler(runtime::Event* event) {
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    const runtime::Value data = param ? param->param : runtime::Value();
    model::StoryMgr::getInstance()->setStoryID(runtime::toInt32(data.get("id").toNumber()));
    showView();
}

void StoryCtrl::showView(const runtime::Value&) {
    if (!_view) _view = std::make_shared<view::StoryView>();
    _view->setIsPop(true);
}

void StoryCtrl::disposeViewResource() {
    if (_view) _view->dispose();
    _view.reset();
}

void StoryCtrl::dispose() {
    mSubs.clear();
    disposeViewResource();
    MGController::dispose();
}

void StoryCtrl::disposeStatic() {
    auto instance = storyCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    storyCtrlSlot().reset();
}

}  // namespace Module::storyNew::controller

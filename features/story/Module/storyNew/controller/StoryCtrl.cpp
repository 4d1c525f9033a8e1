/*
 * Turns two kinds of event into the one story dialogue. A step event stores its story id in
 * StoryMgr and then shows the view, while the window's show event goes straight to the view and
 * leaves the stored id as it was.
 */
#include "features/story/Module/storyNew/controller/StoryCtrl.h"

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/view/StoryView.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::storyNew::controller {

using GameBase::WindowMgr::model::PopKey;

StoryCtrl::StoryCtrl() {
    mSubs += common::Events::GameDispatcher::addNotify(
        PopKey::showEvent(view::StoryView::KEY),
        runtime::Listener([this](runtime::Event*) { showView(); }));
    mSubs += GameBase::MinorFight::event::MinorDispatcher::getInstance()->addEventListener(
        GameBase::MinorFight::event::StepEvent::STORY, runtime::Listener(this, &StoryCtrl::showHandler));
}

void StoryCtrl::showHandler(runtime::Event* event) {
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    const runtime::Value data = param ? param->param : runtime::Value();
    // Stored before showView(), so the new id is already in place when the view opens.
    model::StoryMgr::getInstance()->setStoryID(runtime::toInt32(data.get("id").toNumber()));
    showView();
}

void StoryCtrl::showView(const runtime::Value&) {
    if (!_view) _view = std::make_shared<view::StoryView>();
    _view->setIsPop(true);
}

void StoryCtrl::disposeViewResource() {
    if (_view) _view->dispose();
    // With the pointer empty, the next showView() builds a fresh view instead of reusing a
    // disposed one.
    _view.reset();
}

void StoryCtrl::dispose() {
    // Listeners go first, so no event can bring the view back during teardown.
    mSubs.clear();
    disposeViewResource();
    MGController::dispose();
}

}  // namespace Module::storyNew::controller

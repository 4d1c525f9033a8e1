#pragma once
// The story dialogues' controller: a walk's "story" event (or window 11's
// opening event) stores the first line in the manager and shows the one
// dialogue view, made for the first story and reused.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Event;
}
namespace Module::storyNew::view {
class StoryView;
}

namespace Module::storyNew::controller {

class StoryCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(StoryCtrl, Shared, getInstance, Account)
public:
    StoryCtrl();

    std::string className() const override { return "StoryCtrl"; }
    // The walk event's `id` becomes the story to play.
    void showHandler(runtime::Event* event);
    void showView(const runtime::Value& param = runtime::Value());
    void disposeViewResource() override;
    // Drops the singleton and its listeners, so a new one does not double them.
    void disposeStatic() override { ::common::Singleton<StoryCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::StoryView>& storyView() const { return _view; }

private:
    std::shared_ptr<view::StoryView> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::storyNew::controller

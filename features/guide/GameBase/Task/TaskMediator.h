#pragma once
// Connects the task model's events to the main page's task line and to the
// reward pop-up of a handed-in task.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::Task {
namespace View {
class TaskRewardView;
class TaskView;
}  // namespace View

class TaskMediator : public MVCBase::MGController {
    VELMORA_SINGLETON(TaskMediator, Shared, getInstance, Account)
public:
    TaskMediator();
    ~TaskMediator() override;

    std::string className() const override { return "TaskMediator"; }
    // Drops the singleton with its listeners (the controllers' static teardown).
    void disposeStatic() override;

    const std::shared_ptr<View::TaskRewardView>& rewardView() const { return _rewardView; }

private:
    void onFinish(int32_t id);

    View::TaskView& _view;
    std::shared_ptr<View::TaskRewardView> _rewardView;
    // The last task whose reward was shown: a repeated hand-in answer shows it once.
    int32_t mRewarded = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Task

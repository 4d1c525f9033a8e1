/*
 * Listens to the task events on the bus and drives the two task views. Accepted tasks and progress
 * redraw the task line, a finished task opens the reward pop-up, and the end of all tasks hides
 * the line. The pop-up is created at the first reward and reused for later ones.
 */
#include "features/guide/GameBase/Task/TaskMediator.h"

#include "features/guide/GameBase/Task/View/TaskRewardView.h"
#include "features/guide/GameBase/Task/View/TaskView.h"
#include "features/guide/GameBase/Task/event/TaskEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::Task {

using ::common::Events::GameDispatcher;
using event::TaskEvent;

namespace {

// An event of another type gives an empty value instead of failing.
runtime::Value paramOf(runtime::Event* e) {
    auto* param = dynamic_cast<::common::Events::ParamEvent*>(e);
    return param ? param->param : runtime::Value();
}

}  // namespace

TaskMediator::TaskMediator() : _view(View::TaskView::getInstance()) {
    auto bus = GameDispatcher::getInstance();
    mSubs += bus->addEventListener(TaskEvent::TASK_REC_CHANGE, runtime::Listener([this](runtime::Event* e) {
                                       const auto p = paramOf(e);
                                       // Removals are ignored, so a handed-in task stays on the
                                       // line until another id replaces it.
                                       if (p.get("state").toString() == TaskEvent::STATE_ADD)
                                           _view.updateTask(p.get("taskId").toInt());
                                   }));
    mSubs +=
        bus->addEventListener(TaskEvent::TASK_PRO_CHANGE,
                              runtime::Listener([this](runtime::Event* e) { _view.updateTask(paramOf(e).toInt()); }));
    mSubs += bus->addEventListener(TaskEvent::TASK_FINISH,
                                   runtime::Listener([this](runtime::Event* e) { onFinish(paramOf(e).toInt()); }));
    mSubs += bus->addEventListener(TaskEvent::TASK_ALL_FINISH, runtime::Listener([this] { _view.hide(); }));
}

TaskMediator::~TaskMediator() = default;

void TaskMediator::onFinish(int32_t id) {
    // mRewarded starts at 0, so id 0, which the controller reads from a missing field, opens no
    // pop-up either.
    if (id == mRewarded) return;
    mRewarded = id;
    if (!_rewardView) _rewardView = std::make_shared<View::TaskRewardView>();
    _rewardView->setIsPop(true);
    // The order with setIsPop does not matter for the icons: the view stores the id and fills
    // itself in onInitView if its skin is not there yet.
    _rewardView->updateTaskId(id);
}

void TaskMediator::disposeStatic() {
    mSubs.clear();
    // The move empties the member first, so rewardView() already gives null while the pop-up is
    // disposed of.
    if (auto view = std::move(_rewardView)) view->dispose();
    ::common::Singleton<TaskMediator>::endIfCurrent(this);
}

}  // namespace GameBase::Task

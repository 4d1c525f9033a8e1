// The task line's and the newcomer guide's stops. "task": the home page with
// the task line showing the account's current task; "taskcopy": the line
// tapped, which opens the dungeon a running task names. "taskreward": the line
// of a complete task tapped, which hands it in; come once the reward pop-up is
// up, the purse holds the task's gold more and the line shows the next task.
// "tasknext": the pop-up closed and the line tapped again: the next task, not
// done yet, opens where it is done (a summon: the summon area). "guide": the settings page opened, whose showing starts
// the guide's button row (the mask and the hand over its target); "guidedialog":
// the target tapped, which ends that row and starts its dialog row; "guideend":
// a tap on the dialog, which ends the guide.
#include "features/guide/visits/GuideStops.h"

#include <memory>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/guide/GameBase/NewerGuide/controller/NewerGuideController.h"
#include "features/guide/GameBase/NewerGuide/controller/SingleGuide.h"
#include "features/guide/GameBase/NewerGuide/view/GuideDialogView.h"
#include "features/guide/GameBase/NewerGuide/view/MaskWithHole.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "features/guide/GameBase/Task/TaskMediator.h"
#include "features/guide/GameBase/Task/View/TaskRewardView.h"
#include "features/guide/GameBase/Task/View/TaskView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/GuideAsks.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace GameBase::Task::visits {

namespace {

using engine::display::DisplayObject;
using NewerGuide::controller::NewerGuideController;
using NewerGuide::controller::SingleGuide;
using View::TaskView;
using WindowMgr::model::PopKey;

using tour::settled;

// The task the line shows, once it is drawn on the shown home page; 0 otherwise.
int32_t lineTask() {
    const auto& line = TaskView::getInstance();
    const auto* text = line.txt();
    if (!tour::pageShown(PopKey::UI_MAIN_PAGE) || !text || !text->stage() || !text->visible() || text->text().empty() ||
        !line.bg() || !settled())
        return 0;
    return line.taskId();
}

bool lineComplete() {
    const int32_t id = lineTask();
    if (!id) return false;
    auto& tasks = *Model::TaskManager::getInstance();
    const auto row = tasks.getTaskVo(id);
    return row && tasks.GetNowCount(id) >= row->count;
}

// The line's background while it shows a task: running or complete as asked.
DisplayObject* line(bool complete) {
    if (!lineTask() || lineComplete() != complete) return nullptr;
    return TaskView::getInstance().bg();
}

// The dungeon the shown task names has its information page up.
bool taskCopyShown() {
    const auto row = Model::TaskManager::getInstance()->getTaskVo(TaskView::getInstance().taskId());
    const auto& copy = MinorFight::model::MSSceneManger::getInstance()->copyVo;
    return row && copy && copy->id == row->targetId && tour::pageShown(PopKey::COPY_INFO) && settled();
}

int64_t gold() { return Module::Economy::EconomyManager::getInstance().economy().gold; }

bool rewardShown() {
    using WindowMgr::view::PopContainer;
    const auto& mediator = ::common::Singleton<TaskMediator>::slot();
    if (!mediator || PopContainer::lock()) return false;
    const auto& reward = mediator->rewardView();
    return reward && reward->isPop() && reward->stage() && reward->skin() && reward->iconBar() &&
           !reward->iconBar()->icons().empty() && settled();
}

// The one guide step on screen, once the page under it has settled.
std::shared_ptr<SingleGuide> shownStep() {
    const auto steps = NewerGuideController::GetInstance().shown();
    if (steps.size() != 1 || !settled()) return nullptr;
    return steps.front();
}

bool buttonRowShown() {
    const auto step = shownStep();
    return step && tour::pageShown(PopKey::SYSSETTING) && step->mask() && step->mask()->stage() && step->hand() &&
           step->hand()->stage();
}

bool dialogShown() {
    const auto step = shownStep();
    if (!step || !step->dialog() || !step->mask()) return false;
    const auto& dialog = *step->dialog();
    return dialog.stage() && dialog.skin() && dialog.alpha() >= 1;
}

// Where a player taps to go on with the step that holds the screen: its
// target's hole, or its dialog (a step that any tap ends).
struct TourAnswers : tour::GuideAsks {
    std::optional<runtime::Point> nextTap() override {
        const auto step = shownStep();
        if (!step || !step->Data() || !step->mask() || !step->mask()->stage() || !SingleGuide::InteractiveEnable)
            return std::nullopt;
        if (step->Data()->dieTriggerV == "target") {
            const auto& r = step->Data()->TargetRect;
            return runtime::Point(r.x + r.width / 2, r.y + r.height / 2);
        }
        const auto* stage = step->mask()->stage();
        if (!step->dialog() || !step->dialog()->stage()) return runtime::Point(stage->stageWidth() / 2, 20);
        const auto bounds = step->dialog()->getBounds(stage);
        return runtime::Point(bounds.x + bounds.width / 2, bounds.y + bounds.height - 20);
    }
};

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    ::common::Seams::Seam<tour::GuideAsks>::provide(std::make_shared<TourAnswers>());
    VisitStops::add({.name = "task",
                     .via = "home",
                     .press = [](engine::core::Engine&) { return true; },
                     .reached = [] { return lineTask() > 0; },
                     .accounts = tour::ANY_ROLE});
    // The sample's running task names a dungeon; a new role's first running task is a summon.
    VisitStops::add({.name = "taskcopy",
                     .via = "home",
                     .button = [](DisplayObject&) { return line(false); },
                     .reached = taskCopyShown});
    struct HandIn {
        int32_t task = 0;
        int64_t gold = 0;
    };
    auto handIn = std::make_shared<HandIn>();
    VisitStops::add({.name = "taskreward",
                     .via = "home",
                     .button = [](DisplayObject&) { return line(true); },
                     .reached =
                         [handIn] {
                             const int32_t shown = TaskView::getInstance().taskId();
                             return rewardShown() && gold() == handIn->gold && shown != 0 && shown != handIn->task;
                         },
                     .tapped =
                         [handIn] {
                             handIn->task = TaskView::getInstance().taskId();
                             const auto row = Model::TaskManager::getInstance()->getTaskVo(handIn->task);
                             handIn->gold = gold() + (row ? row->gold : 0);
                         },
                     .accounts = tour::NEW_ROLE});
    // On from the hand-in: the line shows a task again while the pop-up is still up.
    VisitStops::add({.name = "tasknext",
                     .via = "task",
                     .press =
                         [close = std::make_shared<tour::HeadlessTap>(),
                          again = std::make_shared<tour::HeadlessTap>()](engine::core::Engine& engine) {
                             const auto& mediator = ::common::Singleton<TaskMediator>::slot();
                             const auto& reward = mediator ? mediator->rewardView() : nullptr;
                             if (reward && reward->isPop()) {
                                 close->tapWhenSettled(engine, tour::HeadlessTap::findNamed(
                                                                   reward.get(), View::TaskRewardView::CLOSE_BUTTON));
                                 return false;
                             }
                             // The closing pop-up still takes the touches over it.
                             if ((reward && reward->stage()) || WindowMgr::view::PopContainer::lock()) return false;
                             return again->tapWhenSettled(engine, line(false));
                         },
                     .reached =
                         [] {
                             const auto* summon = VisitStops::named("summon");
                             return summon && summon->reached && summon->reached() && settled();
                         },
                     .accounts = tour::NEW_ROLE});
    // The settings button opens the settings area on its help tab; the settings
    // stop's own wait brings its settings tab, whose showing starts the guide.
    VisitStops::add(
        {.name = "guide",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, "_N_btn_setting"); },
         .reached = buttonRowShown,
         .whileWaiting =
             [](engine::core::Engine& engine) {
                 const auto* settings = VisitStops::named("settings");
                 if (settings && settings->whileWaiting && !tour::pageShown(PopKey::SYSSETTING))
                     settings->whileWaiting(engine);
             },
         .accounts = tour::NEW_ROLE});
    // The tap lands in the hole: the button under it is pressed as well.
    VisitStops::add({.name = "guidedialog",
                     .via = "guide",
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             const auto step = shownStep();
                             if (!step || !step->Data()) return false;
                             const auto& r = step->Data()->TargetRect;
                             return tap.tapWhenSettled(engine, true, r.x + r.width / 2, r.y + r.height / 2);
                         },
                     .reached = dialogShown,
                     .accounts = tour::NEW_ROLE});
    // A tap on the dialog ends the guide; the panel it led to takes taps again.
    VisitStops::add({.name = "guideend",
                     .via = "guidedialog",
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             const auto step = shownStep();
                             if (!step || !step->dialog()) return false;
                             const auto bounds = step->dialog()->getBounds(engine.stage().get());
                             return tap.tapWhenSettled(engine, true, bounds.x + bounds.width / 2,
                                                       bounds.y + bounds.height - 20);
                         },
                     .reached =
                         [] {
                             return NewerGuideController::GetInstance().shown().empty() &&
                                    tour::pageShown(PopKey::SYSSETTING) && settled();
                         },
                     .accounts = tour::NEW_ROLE});
}

}  // namespace GameBase::Task::visits

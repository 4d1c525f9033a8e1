/*
 * Six trigger events share one handler, which asks the model for a matching guide row and launches
 * it as a SingleGuide. Each launched step sits in mSteps beside its event subscriptions until it
 * ends, and its start and end events each ask the model for a follow-up, so one trigger can run a
 * whole chain. A guide launched on entering a dungeon also pauses the walk, which starts again
 * once a delayed check finds no guide visible. For an account with no guides left, the first
 * trigger drops the handlers and detaches the guide layer; a later login can undo both.
 */
#include "features/guide/GameBase/NewerGuide/controller/NewerGuideController.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Sprite.h"
#include "features/guide/GameBase/NewerGuide/controller/SingleGuide.h"
#include "features/guide/GameBase/NewerGuide/model/NewerGuideModel.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"

namespace GameBase::NewerGuide::controller {

using ::common::Events::GameDispatcher;
using ::common::Events::MGEvents;
using GameBase::LayerMgr::LayerMgr;
using GameBase::Log::controller::SLOG;
using WindowMgr::model::PopManager;

namespace {

// A null event, or one of another class, fails the cast and yields an empty value instead of an
// error.
runtime::Value paramOf(runtime::Event* event) {
    auto* param = dynamic_cast<::common::Events::ParamEvent*>(event);
    return param ? param->param : runtime::Value();
}

// Joins ids for the log: {3, 7} gives "3,7" and an empty list gives an empty text.
std::string listText(const std::vector<int32_t>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
    return out;
}

}  // namespace

void NewerGuideController::Walk::pause() { MinorFight::controller::StepHandOut::getInstance()->pause(); }
void NewerGuideController::Walk::start() { MinorFight::controller::StepHandOut::getInstance()->start(); }

NewerGuideController& NewerGuideController::GetInstance() {
    static NewerGuideController controller;
    return controller;
}

// The login subscription is kept out of mTriggers, so dropHandlers leaves it alive and a later
// account can switch the triggers back on.
NewerGuideController::NewerGuideController()
    : _Mgr(std::make_unique<model::NewerGuideModel>()), mWalk(std::make_shared<Walk>()) {
    AddListener();
    // After the model's own login handler, which registered first.
    mLogin = GameDispatcher::addNotify(MGEvents::EVENT_GAME_LOGINED_IN, runtime::Listener([this] { onLogin(); }));
}

NewerGuideController::~NewerGuideController() { reset(); }

void NewerGuideController::AddListener() {
    // Clearing first keeps a second call from registering the handler twice, which would handle
    // each event twice.
    mTriggers.clear();
    mListening = true;
    runtime::Listener handler(this, &NewerGuideController::OnTriggerGuide);
    mTriggers += GameDispatcher::addNotify(PopManager::POPUP_CONTAINER, handler);
    mTriggers += GameDispatcher::addNotify(PopManager::POPBACK_CONTAINER, handler);
    mTriggers += MinorFight::event::MinorDispatcher::getInstance()->addEventListener(
        MinorFight::event::SceneEvent::COPY_OPEN, handler);
    mTriggers += GameDispatcher::addNotify(MGEvents::GUIDE_TRIGGER_EndACopy, handler);
    mTriggers += GameDispatcher::addNotify(MGEvents::GUIDE_TRIGGER_ENDnCOPY, handler);
    mTriggers += GameDispatcher::addNotify(MGEvents::GUIDE_TRIGGER_GUIDE_ENTER_COPY, handler);
}

void NewerGuideController::dropHandlers() {
    mTriggers.clear();
    mListening = false;
    // The parent is remembered only when the layer is attached, and weakly, so this controller
    // does not keep the container alive.
    if (auto& layer = LayerMgr::GuideLayer; layer && layer->parent()) {
        mLayerParent =
            std::static_pointer_cast<engine::display::DisplayObjectContainer>(layer->parent()->shared_from_this());
        layer->removeFromParent();
    }
}

// A finished account drops the handlers for its session only: the next
// account that logs in may still have guides to see.
void NewerGuideController::onLogin() {
    // Still listening means the handlers were never dropped, so there is nothing to restore. The
    // finished test needs the new account's state, hence the order of the login handlers.
    if (listening() || _Mgr->IsNewGuideFinished()) return;
    AddListener();
    // The layer goes back only if its old parent still exists and nothing has attached it
    // elsewhere meanwhile.
    if (auto parent = mLayerParent.lock(); parent && LayerMgr::GuideLayer && !LayerMgr::GuideLayer->parent())
        parent->addChild(LayerMgr::GuideLayer);
    mLayerParent.reset();
}

void NewerGuideController::OnTriggerGuide(runtime::Event* event) {
    // Triggers that come before the configuration is ready are dropped, not queued.
    if (!_Mgr->IsConfigInited) return;
    if (_Mgr->IsNewGuideFinished()) {
        dropHandlers();
        return;
    }
    const std::string& type = event->type();
    const runtime::Value param = paramOf(event);
    if (type == PopManager::POPUP_CONTAINER) {
        ProcessPanelOpen(SingleGuide::guideKeyOf(param.toInt()));
    } else if (type == PopManager::POPBACK_CONTAINER) {
        ProcessPanelClose(SingleGuide::guideKeyOf(param.toInt()));
    } else if (type == MinorFight::event::SceneEvent::COPY_OPEN) {
        auto copy = param.as<Module::Copy::Entry::model::CopyVo>();
        if (copy) ProcessCopyOpen(copy->id);
    } else if (type == MGEvents::GUIDE_TRIGGER_EndACopy) {
        // This only advances the model's count; no guide is launched from here.
        _Mgr->IncrPassedCopy();
    } else if (type == MGEvents::GUIDE_TRIGGER_ENDnCOPY) {
        // This event carries the guide row itself, so no lookup is made; an empty row is ignored.
        if (const auto* row = param.unbox<model::NewerGuideModel::Row>(); row && *row) LaunchANewGuide(*row);
    } else if (type == MGEvents::GUIDE_TRIGGER_GUIDE_ENTER_COPY) {
        ProcessEnterCopy();
    }
}

void NewerGuideController::ProcessPanelOpen(int32_t key) {
    if (auto row = _Mgr->GetNextGuideByPanelKey(key)) {
        LaunchANewGuide(row);
    } else {
        SLOG::DEBUG("2没有触发引导。");
    }
}

void NewerGuideController::ProcessPanelClose(int32_t key) {
    if (auto row = _Mgr->GetNextGuideByCPanelKey(key)) {
        LaunchANewGuide(row);
    } else {
        SLOG::DEBUG("3没有触发引导。");
    }
}

void NewerGuideController::ProcessCopyOpen(int32_t copyId) {
    if (auto row = _Mgr->GetNext_TrgedByCopyOpen(copyId)) {
        LaunchANewGuide(row);
    } else {
        SLOG::DEBUG("1没有触发引导。");
    }
}

void NewerGuideController::ProcessEnterCopy() {
    auto row = _Mgr->GetNext_TrgedByEnterCopy();
    if (!row) {
        SLOG::DEBUG("4没有触发引导。");
        return;
    }
    // The flag is set before the launch so that a guide ending at any time afterwards schedules
    // the walk's resume. If the launch is refused as a duplicate, the end of the guide already up
    // does that.
    _IsInCopyGuide = true;
    if (mWalk) mWalk->pause();
    LaunchANewGuide(row);
}

void NewerGuideController::LaunchANewGuide(const std::shared_ptr<model::GuideConfigVo>& row) {
    if (!row) return;
    // A trigger that fires again while its guide is up would stack a second mask and hand.
    for (const auto& shown : mSteps)
        if (shown.step->Data() && shown.step->Data()->id == row->id) return;
    auto step = std::make_shared<SingleGuide>();
    step->setData(row);
    // The listeners hold a raw pointer because a shared one would make the step own itself through
    // its own listeners.
    SingleGuide* raw = step.get();
    auto subs = std::make_shared<runtime::Subscriptions>();
    *subs +=
        step->addEventListener(SingleGuide::EVENT_ENDED, runtime::Listener([this, raw] { OnSingleGuideEnded(*raw); }));
    *subs += step->addEventListener(SingleGuide::EVENT_STARTED,
                                    runtime::Listener([this, raw] { OnSingleGuideStart(*raw); }));
    // Listed before Start, so that a launch made from the start event already finds this step in
    // the duplicate check.
    mSteps.push_back({step, subs});
    step->Start();
}

void NewerGuideController::launchFollowUp(const std::shared_ptr<model::GuideConfigVo>& row) {
    if (row) {
        SLOG::DEBUG("触发了跟随引导");
        LaunchANewGuide(row);
    } else {
        SLOG::DEBUG("没有跟随引导被 触发");
    }
}

void NewerGuideController::OnSingleGuideStart(SingleGuide& guide) {
    const int32_t id = guide.Data()->id;
    SLOG::DEBUG("引导开始。ID:" + std::to_string(id));
    launchFollowUp(_Mgr->GetNext_TrgedByBegin(id));
}

// Finds the step by address, not by row id; a guide that is not listed changes nothing.
void NewerGuideController::forget(SingleGuide& guide) {
    for (auto it = mSteps.begin(); it != mSteps.end(); ++it) {
        if (it->step.get() != &guide) continue;
        // The step is still dispatching its end: keep it until this turn is over.
        runtime::EventLoop::instance().post([keep = *it] {});
        mSteps.erase(it);
        return;
    }
}

void NewerGuideController::OnSingleGuideEnded(SingleGuide& guide) {
    // The row is held here because it is still needed after the guide has left the list.
    // Forgetting the guide first also lets a follow-up with the same id pass the duplicate check.
    const auto row = guide.Data();
    forget(guide);
    SLOG::DEBUG("上个引导完成了");
    // The delay gives a follow-up time to appear. If guide A ends at 0 ms and B is visible at 500
    // ms, the walk stays paused; if B ends at 3000 ms, the check at 3500 ms starts it, provided
    // nothing else is visible.
    if (_IsInCopyGuide)
        mResume = ::common::Time::TimerManage::getInstance().Add(
            RESUME_DELAY_MS, ::common::Time::TimerManage::Callback([this] { OnAfterSingleEnd(); }));
    // The end is recorded before the model is asked for the follow-up, so that lookup sees this
    // guide as ended.
    _Mgr->EndGuide(*row);
    SLOG::DEBUG("引导结束。ID:" + std::to_string(row->id));
    SLOG::DEBUG("开放引导：" + listText(row->ValidWho));
    SLOG::DEBUG("关闭引导。ID:" + listText(row->InvalidWho));
    launchFollowUp(_Mgr->GetNext_TrgedByEnd(row->id));
}

void NewerGuideController::OnAfterSingleEnd() {
    mResume.cancel();
    // Returning keeps the dungeon flag set, so the guide still visible schedules the next check
    // when it ends.
    if (IsAnyGuideDisplayed()) return;
    _IsInCopyGuide = false;
    if (mWalk) mWalk->start();
}

// Judges by visible children of the guide layer, not by mSteps; a hidden child does not count, and
// no layer means no guide.
bool NewerGuideController::IsAnyGuideDisplayed() {
    const auto& layer = LayerMgr::GuideLayer;
    if (!layer) return false;
    for (int32_t i = 0; i < layer->numChildren(); ++i)
        if (layer->getChildAt(i)->visible()) return true;
    return false;
}

std::vector<std::shared_ptr<SingleGuide>> NewerGuideController::shown() const {
    std::vector<std::shared_ptr<SingleGuide>> out;
    for (const auto& shown : mSteps) out.push_back(shown.step);
    return out;
}

void NewerGuideController::reset() {
    // The timer's callback uses this object, and the destructor runs through here, so it must be
    // cancelled before the object goes.
    mResume.cancel();
    for (auto& shown : mSteps) shown.step->Dispose();
    mSteps.clear();
    _IsInCopyGuide = false;
}

}  // namespace GameBase::NewerGuide::controller

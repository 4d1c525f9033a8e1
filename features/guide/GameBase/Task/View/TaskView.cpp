/*
 * Writes the current task on the main page's task line and turns a tap on it into the next step.
 * The text and background belong to the page and are held weakly, so the page may go away while
 * this singleton remembers the task id and the hidden state. When a page calls init() again, both
 * are applied to the new text. A tap hands a completed task in and otherwise leads to the place
 * where its goal is reached.
 */
#include "features/guide/GameBase/Task/View/TaskView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/display/DisplayObject.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/guide/GameBase/Task/Controller/TaskController.h"
#include "features/guide/GameBase/Task/Model/TaskHelp.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace GameBase::Task::View {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using Model::TaskManager;
using WindowMgr::model::PopKey;

namespace {

constexpr int32_t CONTENT_COPIES = 2;
constexpr int32_t CONTENT_SUMMON = 5;
constexpr int32_t CONTENT_HEROES = 9;
constexpr int32_t CONTENT_MARKET = 10;
constexpr int32_t TAB_COPIES = 2000;
constexpr int32_t TAB_SPECIAL = 255;
constexpr int32_t TAB_MARKET = 48;
constexpr int32_t TAB_HEROES = 10;

// The instance sits behind a function so that it is created on first use and can be dropped by
// resetInstance(). The next getInstance() then starts with no task and a visible line.
std::unique_ptr<TaskView>& slot() {
    static std::unique_ptr<TaskView> view;
    return view;
}

template <class T>
std::weak_ptr<T> weakOf(T* object) {
    if (!object) return {};
    // shared_from_this() needs an object already owned by a shared_ptr, so a display object on the
    // stack will not do here.
    return std::static_pointer_cast<T>(object->shared_from_this());
}

}  // namespace

TaskView& TaskView::getInstance() {
    auto& view = slot();
    if (!view) view = std::make_unique<TaskView>();
    return *view;
}

void TaskView::resetInstance() { slot().reset(); }

void TaskView::init(engine::text::TextField* text, engine::display::DisplayObject* background) {
    // Ends the listening on the former background, so one tap is not handled through two of them.
    mTouch.cancel();
    _bg = weakOf(background);
    if (background)
        mTouch = background->addEventListener(engine::events::TouchEvent::TOUCH,
                                              engine::events::EventListener(this, &TaskView::bgTouchHandler));
    // Must come after _bg is set: it redraws, and redraw() does nothing without a background.
    setTxt(text);
}

engine::text::TextField* TaskView::txt() const { return _txt.lock().get(); }

engine::display::DisplayObject* TaskView::bg() const { return _bg.lock().get(); }

void TaskView::setTxt(engine::text::TextField* text) {
    _txt = weakOf(text);
    // A new text starts with its own visibility, so the hidden state is applied to it again.
    if (text && mHidden) text->setVisible(false);
    updateTask(_taskId);
}

bool TaskView::lineOf(int32_t id, std::string& text, uint32_t& color) {
    auto& model = *TaskManager::getInstance();
    const auto row = model.getTaskVo(id);
    if (!row) return false;
    const int32_t now = model.GetNowCount(id);
    // With count 3, progress 1 gives the description followed by "(1/3)", and 3 or more gives the
    // description and the done text. A task without reported progress is at 0.
    if (now >= row->count) {
        text = row->des + LanguageConfig::Get(TEXT_DONE);
        color = COLOR_DONE;
    } else {
        // For a dungeon task the language text takes the place of the opening bracket; the closing
        // one is added in both cases.
        const std::string open = row->targetType == TARGET_COPY ? LanguageConfig::Get(TEXT_COPY_PROGRESS) : "(";
        text = row->des + open + std::to_string(now) + "/" + std::to_string(row->count) + ")";
        color = COLOR_RUNNING;
    }
    return true;
}

void TaskView::updateTask(int32_t id) {
    // Stored even when nothing can be drawn yet, so that a later init() or setTxt() shows this
    // task.
    _taskId = id;
    redraw();
}

void TaskView::redraw() {
    auto text = _txt.lock();
    if (!text || _bg.expired() || _taskId == 0) return;
    std::string line;
    uint32_t color = COLOR_RUNNING;
    // An id without a table row leaves the former text standing.
    if (!lineOf(_taskId, line, color)) return;
    text->setText(line);
    text->setColor(color);
}

void TaskView::hide() {
    mHidden = true;
    if (auto text = _txt.lock()) text->setVisible(false);
}

void TaskView::bgTouchHandler(engine::events::Event* event) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    auto bg = _bg.lock();
    // Reacts when the finger is lifted from the background, not when it goes down, so one tap
    // counts once.
    if (!touch || !bg || !touch->getTouch(bg.get(), engine::events::TouchPhase::ENDED)) return;
    // A feature that is still locked shows its tip and the tap ends here.
    if (!GameMain::Model::EntryMgr::getInstance()->checkOpenAndShowTip(FEATURE_TASKS)) return;
    if (_taskId > 0) linkTo(_taskId);
}

void TaskView::linkTo(int32_t id) {
    auto& model = *TaskManager::getInstance();
    const auto row = model.getTaskVo(id);
    if (!row) return;
    // A completed task is handed in instead of followed. The line does not change until the server
    // answers, and further taps meanwhile are swallowed by send1701().
    if (model.GetNowCount(id) >= row->count) {
        Controller::TaskController::getInstance()->send1701(_taskId);
        return;
    }
    switch (row->targetType) {
        case TARGET_COPIES:
            GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_COPIES), runtime::Value(TAB_COPIES));
            break;
        case TARGET_STORY: GameDispatcher::sendNotify(PopKey::showEvent(PopKey::STORY_ENTRY)); break;
        case TARGET_GUILD: Module::Guild::controller::GuildController::getInstance()->openJoinGuild(); break;
        case TARGET_MARKET:
            GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_MARKET), runtime::Value(TAB_MARKET));
            break;
        case TARGET_HEROES:
            GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_HEROES), runtime::Value(TAB_HEROES));
            break;
        // Opens the same content area as TARGET_COPIES on another tab, and only if this feature is
        // unlocked as well.
        case TARGET_SPECIAL_COPIES:
            if (GameMain::Model::EntryMgr::getInstance()->checkOpenAndShowTip(FEATURE_SPECIAL_COPIES))
                GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_COPIES), runtime::Value(TAB_SPECIAL));
            break;
        case TARGET_SUMMON: GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_SUMMON)); break;
        // The one goal that uses targetId, as it names a particular dungeon; the others lead to
        // fixed places.
        case TARGET_COPY: Model::TaskHelp::gotoCopy(row->targetId); break;
        // A goal without a destination leaves the tap without effect.
        default: break;
    }
}

}  // namespace GameBase::Task::View

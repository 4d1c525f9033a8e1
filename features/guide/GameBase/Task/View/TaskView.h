#pragma once
// The main page's task line: the shown task's description and progress, white
// while it runs and green once complete. A tap leads to where the task is done
// or, for a complete task, hands it in.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace GameBase::Task::View {

class TaskView {
public:
    static constexpr uint32_t COLOR_RUNNING = 0xFFFFFF;
    static constexpr uint32_t COLOR_DONE = 0x00FF00;
    static constexpr int32_t TEXT_COPY_PROGRESS = 877;
    static constexpr int32_t TEXT_DONE = 878;
    // The task line is locked behind this feature.
    static constexpr int32_t FEATURE_TASKS = 15;
    static constexpr int32_t FEATURE_SPECIAL_COPIES = 10;

    // Where a tap on a running task leads, by its target type.
    static constexpr int32_t TARGET_COPIES = 2;
    static constexpr int32_t TARGET_STORY = 5;
    static constexpr int32_t TARGET_GUILD = 9;
    static constexpr int32_t TARGET_MARKET = 10;
    static constexpr int32_t TARGET_HEROES = 11;
    static constexpr int32_t TARGET_SPECIAL_COPIES = 13;
    static constexpr int32_t TARGET_SUMMON = 14;
    static constexpr int32_t TARGET_COPY = 15;

    static TaskView& getInstance();
    // Forgets the fields and the shown task (tests, a full restart).
    static void resetInstance();

    // The main page's text and background; the shown task is drawn at once.
    void init(engine::text::TextField* text, engine::display::DisplayObject* background);
    engine::text::TextField* txt() const;
    // The tappable background of the line; null once the page is gone.
    engine::display::DisplayObject* bg() const;
    void setTxt(engine::text::TextField* text);
    void updateTask(int32_t id);
    void linkTo(int32_t id);
    void hide();
    int32_t taskId() const { return _taskId; }

    // The line's text and colour for a task and its progress; false without a row.
    static bool lineOf(int32_t id, std::string& text, uint32_t& color);

private:
    void bgTouchHandler(engine::events::Event* event);
    void redraw();

    std::weak_ptr<engine::text::TextField> _txt;
    std::weak_ptr<engine::display::DisplayObject> _bg;
    int32_t _taskId = 0;
    bool mHidden = false;
    runtime::Subscription mTouch;
};

}  // namespace GameBase::Task::View

#pragma once
// The task model's bus events.
namespace GameBase::Task::event {

class TaskEvent {
public:
    TaskEvent() = delete;

    // {state "add" or "remove", taskId}.
    static constexpr const char* TASK_CAN_CHANGE = "task_can_change";
    // {state "add" or "remove", taskId}; the name is the game's own spelling.
    static constexpr const char* TASK_REC_CHANGE = "task_rec_chagne";
    // The task id.
    static constexpr const char* TASK_PRO_CHANGE = "task_pro_change";
    // The task id.
    static constexpr const char* TASK_FINISH = "task_finish";
    static constexpr const char* TASK_ALL_FINISH = "task_all_finish";

    static constexpr const char* STATE_ADD = "add";
    static constexpr const char* STATE_REMOVE = "remove";
};

}  // namespace GameBase::Task::event

/*
 * Holds the account's task state and turns each server answer into a change of that state followed
 * by bus events. The state is written before the matching event is sent, so a listener can read
 * the new sets and counts straight away. The task table is separate from this state: it is loaded
 * when first needed and survives dispose().
 */
#include "features/guide/GameBase/Task/Model/TaskManager.h"

#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/guide/GameBase/Task/event/TaskEvent.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::Task::Model {

using ::common::Events::GameDispatcher;
using event::TaskEvent;

namespace {

int32_t valueOf(const runtime::Nullable<Socket::Int16>& field) { return field.has_value() ? field->value : 0; }

}  // namespace

TaskManager::TaskManager() = default;

std::string TaskManager::tablePath() {
    std::string folder = Config::ConfigManager::CONFIG_INIT_BIN_PATH;
    // Both "cfg" and "cfg/" lead to "cfg/task.cfg". The empty test must come first, as back() is
    // undefined on an empty string.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + TABLE_FILE;
}

void TaskManager::loadTable() {
    if (_taskCfgDic) return;
    // A failed read is logged and leaves the table null, so getTaskVo() answers null and the next
    // call tries to load again.
    try {
        _taskCfgDic = Config::ConfigProcessor::InitConfig<vo::TaskVo>(tablePath(), false);
    } catch (const runtime::Error& e) {
        Log::controller::SLOG::ERROR(std::string("task table ") + TABLE_FILE + " not read: " + e.message());
    }
}

std::shared_ptr<vo::TaskVo> TaskManager::getTaskVo(int32_t id) {
    loadTable();
    return _taskCfgDic ? _taskCfgDic->GetItemAs<vo::TaskVo>(id) : nullptr;
}

// An id without reported progress counts as 0; find() is used so that asking adds no entry.
int32_t TaskManager::GetNowCount(int32_t id) const {
    auto it = _nowCountDict.find(id);
    return it == _nowCountDict.end() ? 0 : it->second;
}

// The add and remove events carry an object with "state" and "taskId", while TASK_PRO_CHANGE and
// TASK_FINISH carry the bare id.
void TaskManager::announce(const char* type, const char* state, int32_t id) {
    GameDispatcher::sendNotify(
        type, runtime::Value::object({{"state", runtime::Value(state)}, {"taskId", runtime::Value(id)}}));
}

void TaskManager::initTask(const Socket::taskCmd::SCMD1703& message) {
    // A list with neither accepted nor acceptable tasks means that the whole line is done.
    if (message.a_received.empty() && message.b_can.empty()) {
        setFinishAll(true);
        return;
    }
    for (const auto& entry : message.a_received) {
        if (!entry) continue;
        loadTable();
        const int32_t id = valueOf(entry->a_taskId), count = valueOf(entry->b_nowCount);
        // The count is set before the event because the task line reads it while redrawing.
        SetNowCount(id, count);
        _recTask.insert(id);
        announce(TaskEvent::TASK_REC_CHANGE, TaskEvent::STATE_ADD, id);
    }
    for (const auto& entry : message.b_can) {
        if (!entry) continue;
        const int32_t id = valueOf(entry->a_taskId);
        _canTask.insert(id);
        announce(TaskEvent::TASK_CAN_CHANGE, TaskEvent::STATE_ADD, id);
    }
}

// Moves the task from acceptable to accepted. Both sets are changed before either event goes out,
// so no listener finds the id in both.
void TaskManager::recRecturn(int32_t id) {
    _recTask.insert(id);
    _canTask.erase(id);
    announce(TaskEvent::TASK_REC_CHANGE, TaskEvent::STATE_ADD, id);
    announce(TaskEvent::TASK_CAN_CHANGE, TaskEvent::STATE_REMOVE, id);
}

void TaskManager::submitReturn(int32_t id) {
    _recTask.erase(id);
    announce(TaskEvent::TASK_REC_CHANGE, TaskEvent::STATE_REMOVE, id);
    // Sent after the removal; this is the event that brings up the reward pop-up.
    GameDispatcher::sendNotify(TaskEvent::TASK_FINISH, runtime::Value(id));
}

void TaskManager::addCanTask(int32_t id) {
    _canTask.insert(id);
    announce(TaskEvent::TASK_CAN_CHANGE, TaskEvent::STATE_ADD, id);
}

void TaskManager::updateTask(int32_t id, int32_t count) {
    // Progress for a task that is not accepted, such as one already handed in, is dropped without
    // an event.
    if (!_recTask.contains(id)) return;
    loadTable();
    SetNowCount(id, count);
    GameDispatcher::sendNotify(TaskEvent::TASK_PRO_CHANGE, runtime::Value(id));
}

void TaskManager::setFinishAll(bool value) {
    _finishAll = value;
    // Only setting the flag is announced; clearing it is silent.
    if (value) GameDispatcher::sendNotify(TaskEvent::TASK_ALL_FINISH);
}

void TaskManager::dispose() {
    _finishAll = false;
    _canTask.clear();
    _recTask.clear();
    _nowCountDict.clear();
}

}  // namespace GameBase::Task::Model

/*
 * Translates between the task messages and TaskManager: the send methods build requests, and the
 * handlers unwrap the answers and pass plain numbers or the whole list on. The controller keeps no
 * task data itself, only the ids of hand-ins awaiting an answer. An id enters that set in send1701
 * and leaves it in handler1701, or with all the others in init and disposeStatic.
 */
#include "features/guide/GameBase/Task/Controller/TaskController.h"

#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "net/Socket/taskCmd/CCMD1700.h"
#include "net/Socket/taskCmd/CCMD1701.h"
#include "net/Socket/taskCmd/CCMD1703.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"

namespace GameBase::Task::Controller {

using Model::TaskManager;

namespace {

// A field the message does not carry reads as 0.
int32_t valueOf(const runtime::Nullable<Socket::Int16>& field) { return field.has_value() ? field->value : 0; }

}  // namespace

TaskController::TaskController() {
    mSubs += on(this, &TaskController::handler1700);
    mSubs += on(this, &TaskController::handler1701);
    mSubs += on(this, &TaskController::handler1703);
    mSubs += on(this, &TaskController::handler1704);
    mSubs += on(this, &TaskController::handler1705);
}

void TaskController::disposeStatic() {
    // The handlers go first, so no message reaches a controller that is being torn down. Letting
    // go of the singleton comes last, after the members have been used.
    mSubs.clear();
    mSubmitting.clear();
    ::common::Singleton<TaskController>::endIfCurrent(this);
}

void TaskController::init() {
    // A reconnection loses the answers still out; the fresh list decides again.
    mSubmitting.clear();
    send1703();
}

void TaskController::send1703() {
    auto message = std::make_shared<Socket::taskCmd::CCMD1703>();
    message->a_state = Socket::Int8(0);
    send(message);
}

void TaskController::send1701(int32_t id) {
    // insert() reports false for an id already waiting, so the test and the mark are one step and
    // a repeated tap sends nothing.
    if (!mSubmitting.insert(id).second) return;
    auto message = std::make_shared<Socket::taskCmd::CCMD1701>();
    message->a_taskId = Socket::Int16(id);
    send(message);
}

void TaskController::send1700(int32_t id) {
    auto message = std::make_shared<Socket::taskCmd::CCMD1700>();
    message->a_taskId = Socket::Int16(id);
    send(message);
}

void TaskController::handler1700(const std::shared_ptr<Socket::taskCmd::SCMD1700>& msg) {
    TaskManager::getInstance()->recRecturn(valueOf(msg->a_taskId));
}

void TaskController::handler1701(const std::shared_ptr<Socket::taskCmd::SCMD1701>& msg) {
    const int32_t id = valueOf(msg->a_taskId);
    // The mark is removed before the model announces the result, so a listener that asks
    // submitting(id) then already gets false.
    mSubmitting.erase(id);
    TaskManager::getInstance()->submitReturn(id);
}

void TaskController::handler1703(const std::shared_ptr<Socket::taskCmd::SCMD1703>& msg) {
    TaskManager::getInstance()->initTask(*msg);
}

void TaskController::handler1704(const std::shared_ptr<Socket::taskCmd::SCMD1704>& msg) {
    // Here the array holds bare task ids; in 1705 it holds records with an id and a count, whose
    // null entries are skipped.
    for (const auto& id : msg->a_taskArr) TaskManager::getInstance()->addCanTask(id.value);
}

void TaskController::handler1705(const std::shared_ptr<Socket::taskCmd::SCMD1705>& msg) {
    for (const auto& info : msg->a_taskArr)
        if (info) TaskManager::getInstance()->updateTask(valueOf(info->a_taskId), valueOf(info->b_nowCount));
}

}  // namespace GameBase::Task::Controller

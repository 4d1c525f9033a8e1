#pragma once
// The task messages' controller: asks for the tasks (1703), hands a completed
// one in (1701) and gives every task message of the server to TaskManager.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::taskCmd {
class SCMD1700;
class SCMD1701;
class SCMD1703;
class SCMD1704;
class SCMD1705;
}  // namespace Socket::taskCmd

namespace GameBase::Task::Controller {

class TaskController : public MVCBase::MGController {
    VELMORA_SINGLETON(TaskController, Shared, getInstance, Account)
public:
    TaskController();

    std::string className() const override { return "TaskController"; }
    // Drops the singleton with its handlers (the controllers' static teardown).
    void disposeStatic() override;

    // The first-data request: asks for the tasks (state 0).
    void init();
    void send1703();
    // Hands task `id` in; nothing while an earlier hand-in of it is unanswered.
    void send1701(int32_t id);
    void send1700(int32_t id);
    bool submitting(int32_t id) const { return mSubmitting.count(id) != 0; }

    void handler1700(const std::shared_ptr<Socket::taskCmd::SCMD1700>& msg);
    void handler1701(const std::shared_ptr<Socket::taskCmd::SCMD1701>& msg);
    void handler1703(const std::shared_ptr<Socket::taskCmd::SCMD1703>& msg);
    void handler1704(const std::shared_ptr<Socket::taskCmd::SCMD1704>& msg);
    void handler1705(const std::shared_ptr<Socket::taskCmd::SCMD1705>& msg);

private:
    // Hand-ins sent and not answered yet: a second tap would earn the reward twice.
    std::set<int32_t> mSubmitting;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Task::Controller

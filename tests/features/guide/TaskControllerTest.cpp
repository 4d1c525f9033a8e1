// The task model and controller against the test peer: the requests byte for
// byte, each server message into the model with its events in order, and a
// hand-in sent once while its answer is out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/guide/GameBase/Task/Controller/TaskController.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "features/guide/GameBase/Task/event/TaskEvent.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"

namespace {

using ::common::Events::GameDispatcher;
using GameBase::Task::Controller::TaskController;
using GameBase::Task::event::TaskEvent;
using GameBase::Task::Model::TaskManager;
using Strings = std::vector<std::string>;
namespace task = Socket::taskCmd;

// Connects the controller to a test peer and writes the task events into one list of strings. As
// the five event names share that list, a comparison checks the order between different events as
// well as their content.
class Tasks : public testsupport::FeatureStage {
protected:
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // Task 5 is the one task with a table row. Other ids, such as 6 to 9, turn up in messages
        // without one, which shows that the model tracks a task even when it has no description
        // for it.
        bundle.write(Config::ConfigManager::CONFIG_INIT_BIN_PATH + TaskManager::TABLE_FILE,
                     amf3Table({runtime::Value::object({{"id", runtime::Value(5)},
                                                        {"targetType", runtime::Value(15)},
                                                        {"count", runtime::Value(3)},
                                                        {"des", runtime::Value("Beat the wolves")}})}));
        // A failed connection is fatal here, so GoogleTest skips the test body and goes to
        // TearDown, where ctrl may then still be null.
        ASSERT_TRUE(session.connect());
        ctrl = TaskController::getInstance();
        for (const char* name : {TaskEvent::TASK_CAN_CHANGE, TaskEvent::TASK_REC_CHANGE, TaskEvent::TASK_PRO_CHANGE,
                                 TaskEvent::TASK_FINISH, TaskEvent::TASK_ALL_FINISH})
            subs += GameDispatcher::addNotify(name, runtime::Listener([this, name](runtime::Event* e) {
                                                  auto* p = dynamic_cast<::common::Events::ParamEvent*>(e);
                                                  std::string line = name;
                                                  // Payloads come in three shapes. A map gives its
                                                  // state and task id, as in "task_can_change add 9";
                                                  // a plain value is appended, as in "task_finish 5";
                                                  // an event without payload leaves the bare name, as
                                                  // in "task_all_finish".
                                                  if (p && p->param.isMap())
                                                      line += " " + p->param.get("state").toString() + " " +
                                                              p->param.get("taskId").toString();
                                                  else if (p && !p->param.isNull())
                                                      line += " " + p->param.toString();
                                                  events.push_back(line);
                                              }));
    }
    void TearDown() override {
        // Listeners go first because they write into this fixture, then the fixture's hold on the
        // controller, and the base class takes the stage down last.
        subs.clear();
        ctrl.reset();
        FeatureStage::TearDown();
    }
    static std::shared_ptr<task::SCMD1703> list(const std::vector<std::pair<int32_t, int32_t>>& received,
                                                const std::vector<int32_t>& can) {
        auto m = std::make_shared<task::SCMD1703>();
        // Both arrays are emptied before filling, so the message holds exactly the ids passed in
        // and list({}, {}) is a truly empty task list.
        m->a_received.clear();
        m->b_can.clear();
        for (auto [id, count] : received) {
            auto r = std::make_shared<task::SCMD1703Recd>();
            r->a_taskId = Socket::Int16(id);
            r->b_nowCount = Socket::Int16(count);
            m->a_received.push_back(r);
        }
        for (int32_t id : can) {
            auto c = std::make_shared<task::SCMD1703Can>();
            c->a_taskId = Socket::Int16(id);
            m->b_can.push_back(c);
        }
        return m;
    }
    static std::shared_ptr<task::SCMD1705> progress(int32_t id, int32_t count) {
        auto m = std::make_shared<task::SCMD1705>();
        m->a_taskArr.clear();
        auto info = std::make_shared<task::SCMD1705Info>();
        info->a_taskId = Socket::Int16(id);
        info->b_nowCount = Socket::Int16(count);
        m->a_taskArr.push_back(info);
        return m;
    }
    template <class M>
    static std::shared_ptr<M> withId(int32_t id) {
        auto m = std::make_shared<M>();
        m->a_taskId = Socket::Int16(id);
        return m;
    }
    // 1704's ids as the client reads bit-width array elements: width then value, 32 bits each.
    static std::vector<uint8_t> canFrame(const std::vector<int32_t>& ids) {
        // The count takes two bytes, high byte first, and the fixed 0 limits the helper to 255
        // ids. For {5, 8} the body is 00 02, then 00 00 00 10, 00 00 00 05, 00 00 00 10, 00 00 00
        // 08: 18 bytes in all.
        std::vector<uint8_t> body{0, static_cast<uint8_t>(ids.size())};
        auto put = [&body](uint32_t v) {
            for (int shift : {24, 16, 8, 0}) body.push_back(static_cast<uint8_t>(v >> shift));
        };
        for (int32_t id : ids) {
            put(16);
            put(static_cast<uint32_t>(id));
        }
        // 0x06A8 is 1704 in decimal, the message that lists newly acceptable tasks.
        return testsupport::ProtocolPeer::rawFrame(0x06A8, body);
    }
    // Hands over the recorded events and leaves the list empty, so each check sees just what was
    // raised since the one before.
    Strings take() { return std::exchange(events, {}); }

    testsupport::ServerSession session;
    std::shared_ptr<TaskController> ctrl;
    runtime::Subscriptions subs;
    Strings events;
};

TEST_F(Tasks, RequestsGoOutAsTheServerReadsThem) {
    // Throws away whatever connecting has already sent, so that the comparison below covers these
    // three calls alone.
    session.takeSent();
    ctrl->init();
    ctrl->send1700(5);
    ctrl->send1701(5);
    EXPECT_EQ(session.takeSentText(), (Strings{"1703:0", "1700:0 5", "1701:0 5"}));
}

TEST_F(Tasks, TheTaskListFillsTheModel) {
    auto& m = *TaskManager::getInstance();
    ASSERT_TRUE(session.serverSends(1703, list({}, {})));
    EXPECT_EQ(take(), (Strings{"task_all_finish"}));
    EXPECT_TRUE(m.finishAll());
    // dispose() also takes back the finished flag. Without that, a model used again would report
    // all tasks done before its first list arrives.
    m.dispose();
    EXPECT_FALSE(m.finishAll());
    ASSERT_TRUE(session.serverSends(1703, list({}, {9})));
    EXPECT_EQ(take(), (Strings{"task_can_change add 9"}));
    EXPECT_FALSE(m.finishAll());
    ASSERT_TRUE(session.serverSends(1703, list({{5, 2}, {6, 0}}, {7})));
    EXPECT_EQ(take(), (Strings{"task_rec_chagne add 5", "task_rec_chagne add 6", "task_can_change add 7"}));
    EXPECT_EQ(m.GetNowCount(5), 2);
    EXPECT_EQ(m.GetNowCount(42), 0);
    // Task 9 from the earlier list is still there beside 7: a further 1703 adds to the model and
    // does not replace what it holds.
    EXPECT_EQ(m.getAllCan().size(), 2u);
    ASSERT_TRUE(m.getTaskVo(5));
    EXPECT_EQ(m.getTaskVo(5)->des, "Beat the wolves");
    // Task 6 was received and raised its event, but it has no table row. Callers of getTaskVo must
    // therefore expect null even for a task the player has.
    EXPECT_FALSE(m.getTaskVo(6));
    m.dispose();
    EXPECT_TRUE(m.getAllRec().empty());
    EXPECT_TRUE(m.getAllCan().empty());
    EXPECT_EQ(m.GetNowCount(5), 0);
}

TEST_F(Tasks, AcceptProgressAndHandIn) {
    auto& m = *TaskManager::getInstance();
    // The raw frame goes out ahead of the 1705, so one take() covers both. The expected events
    // hold nothing from the progress message, since task 5 is not accepted at that point.
    session.peer().sendRaw(canFrame({5, 8}));
    ASSERT_TRUE(session.serverSends(1705, progress(5, 1)));
    EXPECT_EQ(take(), (Strings{"task_can_change add 5", "task_can_change add 8"}));
    // Progress of a task that is only acceptable is ignored.
    EXPECT_EQ(m.GetNowCount(5), 0);
    ASSERT_TRUE(session.serverSends(1700, withId<task::SCMD1700>(5)));
    // Accepting announces the received task before the acceptable one is withdrawn, so a listener
    // that follows both lists sees the task in at least one of them throughout.
    EXPECT_EQ(take(), (Strings{"task_rec_chagne add 5", "task_can_change remove 5"}));
    ASSERT_TRUE(session.serverSends(1705, progress(5, 3)));
    EXPECT_EQ(take(), (Strings{"task_pro_change 5"}));
    EXPECT_EQ(m.GetNowCount(5), 3);
    // Messages with an empty array are valid and must pass without an event; a change announced
    // here would make listeners redraw for nothing.
    auto none = progress(0, 0);
    none->a_taskArr.clear();
    ASSERT_TRUE(session.serverSends(1705, none));
    auto noneCan = std::make_shared<task::SCMD1704>();
    noneCan->a_taskArr.clear();
    ASSERT_TRUE(session.serverSends(1704, noneCan));
    EXPECT_TRUE(take().empty());
    ASSERT_TRUE(session.serverSends(1701, withId<task::SCMD1701>(5)));
    EXPECT_EQ(take(), (Strings{"task_rec_chagne remove 5", "task_finish 5"}));
    EXPECT_TRUE(m.getAllRec().empty());
}

TEST_F(Tasks, AHandInIsSentOnceUntilItsAnswer) {
    session.takeSent();
    ctrl->send1701(5);
    ctrl->send1701(5);
    EXPECT_TRUE(ctrl->submitting(5));
    EXPECT_EQ(session.takeSentText(), (Strings{"1701:0 5"}));
    // Task 5 is in no list in this test, yet its answer lifts the mark. Clearing the mark must not
    // depend on the model knowing the task, or later hand-ins would stay blocked.
    ASSERT_TRUE(session.serverSends(1701, withId<task::SCMD1701>(5)));
    EXPECT_FALSE(ctrl->submitting(5));
    ctrl->send1701(5);
    EXPECT_EQ(session.takeSentText(), (Strings{"1701:0 5"}));
    // A reconnection's fresh list decides again.
    ctrl->init();
    // The previous hand-in is still unanswered, so without init() this call would be swallowed.
    // init() itself drops the mark, as no new list has arrived from the server yet.
    ctrl->send1701(5);
    EXPECT_EQ(session.takeSentText(), (Strings{"1703:0", "1701:0 5"}));
}

}  // namespace

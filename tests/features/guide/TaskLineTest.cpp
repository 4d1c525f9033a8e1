// The home page's task line and the reward pop-up: the line's text and colour
// from the scripted task frames, where a tap on each kind of task leads, the
// hand-in of a complete task and its reward pop-up, each once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/guide/GameBase/Task/Controller/TaskController.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "features/guide/GameBase/Task/TaskMediator.h"
#include "features/guide/GameBase/Task/View/TaskRewardView.h"
#include "features/guide/GameBase/Task/View/TaskView.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace {

using ::common::Events::GameDispatcher;
using GameBase::Task::TaskMediator;
using GameBase::Task::Controller::TaskController;
using GameBase::Task::Model::TaskManager;
using GameBase::Task::View::TaskRewardView;
using GameBase::Task::View::TaskView;
using Strings = std::vector<std::string>;
namespace task = Socket::taskCmd;

// Stamina is tied to gold: a row with gold also gets 6 tili, any other gets 0. Task 1 therefore
// has two rewards, and task 2, with diamonds alone, has one.
runtime::Value row(int32_t id, int32_t type, int32_t count, const char* des, int32_t diamonds = 0, int32_t gold = 0) {
    return runtime::Value::object({{"id", runtime::Value(id)},
                                   {"targetType", runtime::Value(type)},
                                   {"targetId", runtime::Value(0)},
                                   {"count", runtime::Value(count)},
                                   {"des", runtime::Value(des)},
                                   {"zuanshi", runtime::Value(diamonds)},
                                   {"gold", runtime::Value(gold)},
                                   {"tili", runtime::Value(gold ? 6 : 0)}});
}

// Runs the task line and the reward window on a real stage, fed by server messages. The fixture
// owns the text field and the background, while TaskView gets plain pointers to them.
class TaskLine : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        // The leading space belongs to the text, so the line reads "Clear the pass (run 1/5)" with
        // 877 and "Win fights (done)" with 878.
        w.texts = {{877, " (run "}, {878, " (done)"}, {1410, "OK"}};
        w.uiLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // Each row has a different target type, the second argument, so a task id picks one kind
        // of tap target. Type 42 stands for a kind the line does not know.
        bundle.write(Config::ConfigManager::CONFIG_INIT_BIN_PATH + TaskManager::TABLE_FILE,
                     amf3Table({row(1, 15, 5, "Clear the pass", 0, 100), row(2, 2, 3, "Win fights", 50),
                                row(3, 5, 1, "Story"), row(4, 10, 1, "Market"), row(5, 11, 1, "Heroes"),
                                row(6, 13, 1, "Special"), row(7, 14, 1, "Summon"), row(8, 42, 1, "Other")}));
        const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
        bundle.write(data + "sys.xml", "<root/>");
        bundle.write(data + "main_role_index.xml", "<root/>");
        // The layout comes from the sample in the source tree, so these tests need that tree at
        // run time, and a change to the sample can change their outcome.
        bundle.write(Config::ConfigManager::UI_FILE_PATH + TaskRewardView::LAYOUT,
                     uiFile(fileText(testsupport::sourceDir() + "/features/guide/sample/ui/task/task_reward.xml")));
        // Feature 10 asks for level 50 and the account is set to 10 below, which keeps task 6
        // (type 13) locked in the tap test.
        bundle.write(data + "sys_open.xml", R"(<root><item id="10" lv="50" enopen_des="Special copies"/></root>)");
        Config::AccountInfo::level = 10;
        ASSERT_TRUE(session.connect());
        ctrl = TaskController::getInstance();
        mediator = TaskMediator::getInstance();
        text = std::make_shared<engine::text::TextField>(300, 30, "");
        bg = std::make_shared<engine::display::Sprite>();
        stage().addChild(bg);
        stage().addChild(text);
    }
    void TearDown() override {
        // The view is reset while the text field and background it was given are still alive. The
        // fixture frees those members after TearDown, and a view left over would keep pointers to
        // freed objects.
        TaskView::resetInstance();
        ctrl.reset();
        mediator.reset();
        FeatureStage::TearDown();
    }
    bool list(const std::vector<std::pair<int32_t, int32_t>>& received) {
        auto m = std::make_shared<task::SCMD1703>();
        m->a_received.clear();
        m->b_can.clear();
        for (auto [id, count] : received) {
            auto r = std::make_shared<task::SCMD1703Recd>();
            r->a_taskId = Socket::Int16(id);
            r->b_nowCount = Socket::Int16(count);
            m->a_received.push_back(r);
        }
        return session.serverSends(1703, m);
    }
    bool progress(int32_t id, int32_t count) {
        auto m = std::make_shared<task::SCMD1705>();
        m->a_taskArr.clear();
        auto info = std::make_shared<task::SCMD1705Info>();
        info->a_taskId = Socket::Int16(id);
        info->b_nowCount = Socket::Int16(count);
        m->a_taskArr.push_back(info);
        return session.serverSends(1705, m);
    }
    bool handedIn(int32_t id) {
        auto m = std::make_shared<task::SCMD1701>();
        m->a_taskId = Socket::Int16(id);
        return session.serverSends(1701, m);
    }

    // Lets the window fades run out.
    void settle() {
        // Thirty steps of 0.1 advance the animations by 3 seconds without real waiting. Small
        // steps let a tween that starts when another ends run out as well.
        for (int i = 0; i < 30; ++i) engine().getJuggler()->advanceTime(0.1);
    }

    testsupport::ServerSession session;
    std::shared_ptr<TaskController> ctrl;
    std::shared_ptr<TaskMediator> mediator;
    std::shared_ptr<engine::text::TextField> text;
    std::shared_ptr<engine::display::Sprite> bg;
};

TEST_F(TaskLine, TheLineFollowsTheTaskFrames) {
    // Shown before the page has bound its field: drawn once bound.
    ASSERT_TRUE(list({{1, 1}}));
    // The list arrived before the line had a field to draw into, so init() has to draw from the
    // model and not wait for the next event.
    TaskView::getInstance().init(text.get(), bg.get());
    EXPECT_EQ(text->text(), "Clear the pass (run 1/5)");
    EXPECT_EQ(text->color(), 0xFFFFFFu);
    // The line moves to the task just received, although task 1 has not been handed in. The tap
    // test relies on this when it lists one task after another.
    ASSERT_TRUE(list({{2, 0}}));
    EXPECT_EQ(text->text(), "Win fights(0/3)");
    // Completion follows from the count: 3 of 3 turns the text to the done form and the colour
    // from white to green, with no separate message for it.
    ASSERT_TRUE(progress(2, 3));
    EXPECT_EQ(text->text(), "Win fights (done)");
    EXPECT_EQ(text->color(), 0x00FF00u);
    // A task without a row leaves the line as it was.
    TaskView::getInstance().updateTask(99);
    EXPECT_EQ(text->text(), "Win fights (done)");
    GameDispatcher::sendNotify("task_all_finish");
    EXPECT_FALSE(text->visible());
}

TEST_F(TaskLine, ACompleteTaskIsHandedInOnceAndItsRewardShownOnce) {
    using GameBase::WindowMgr::model::PopKey;
    // Stands in for the home page, so the test can tell whether the reward window closes what lies
    // beneath it. It must have finished opening before the task messages start.
    auto mainView = std::make_shared<GameBase::WindowMgr::view::PopContainer>(0, 640, 960);
    mainView->setKey(PopKey::MAINVIEW);
    mainView->setIsPop(true);
    settle();
    ASSERT_TRUE(mainView->stage());
    TaskView::getInstance().init(text.get(), bg.get());
    // Five of the five that task 1 needs, so the line treats it as complete and a tap hands it in
    // instead of leading somewhere.
    ASSERT_TRUE(list({{1, 5}}));
    session.takeSent();
    tap(bg.get());
    // The second tap comes while the first hand-in is unanswered, so a single 1701 must go out.
    tap(bg.get());
    EXPECT_EQ(session.takeSentText(), (Strings{"1701:0 1"}));
    ASSERT_TRUE(handedIn(1));
    auto view = mediator->rewardView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isPop());
    EXPECT_EQ(view->taskId(), 1);
    settle();
    // Over the home page, which stays open under it.
    EXPECT_TRUE(mainView->isPop());
    EXPECT_TRUE(mainView->stage());
    view->setIsPop(false);
    settle();
    ASSERT_FALSE(view->isPop());
    EXPECT_TRUE(mainView->stage());
    // The server answering again opens nothing.
    ASSERT_TRUE(handedIn(1));
    settle();
    EXPECT_FALSE(view->isPop());
    EXPECT_EQ(mediator->rewardView(), view);
    // Gold, then stamina; amounts of 0 are left out.
    const auto rewards = TaskRewardView::rewardsOf(1);
    ASSERT_EQ(rewards.length(), 2u);
    EXPECT_EQ(rewards.at(0).get("id").toInt(), 530);
    EXPECT_EQ(rewards.at(0).get("num").toInt(), 100);
    EXPECT_EQ(rewards.at(1).get("id").toInt(), 533);
    const auto diamonds = TaskRewardView::rewardsOf(2);
    ASSERT_EQ(diamonds.length(), 1u);
    EXPECT_EQ(diamonds.at(0).get("id").toInt(), 532);
    mainView->dispose();
}

TEST_F(TaskLine, ATapLeadsWhereTheTaskIsDone) {
    struct Case {
        int32_t task;
        const char* event;
        int32_t payload;  // -1: none
    };
    // The pairs are task ids, not target types: task 7 has type 14 and raises evt_show_content_5.
    // A null event means that the tap must raise none of the events listened for.
    const Case cases[] = {{2, "evt_show_content_2", 2000},
                          {3, "evt_show_ui_11", -1},
                          {4, "evt_show_content_10", 48},
                          {5, "evt_show_content_9", 10},
                          {7, "evt_show_content_5", -1},
                          {6, nullptr, 0},
                          {8, nullptr, 0}};
    Strings seen;
    // Declared after seen, so it is destroyed first and no listener is left holding a reference to
    // a vector that is gone.
    runtime::Subscriptions subs;
    for (const char* name :
         {"evt_show_content_2", "evt_show_ui_11", "evt_show_content_10", "evt_show_content_9", "evt_show_content_5"})
        subs += GameDispatcher::addNotify(
            name, runtime::Listener([&seen, name](runtime::Event* e) {
                auto* p = dynamic_cast<::common::Events::ParamEvent*>(e);
                // A missing payload is recorded as -1 to match the table, which also means that a
                // real payload of -1 could not be told apart from none.
                const bool none = !p || p->param.isNullish();
                seen.push_back(std::string(name) + " " + (none ? "-1" : std::to_string(p->param.toInt())));
            }));
    TaskView::getInstance().init(text.get(), bg.get());
    for (const auto& c : cases) {
        // The count of 0 keeps each task incomplete, so the tap takes the path that leads to a
        // place. A complete task would send a 1701, which the last check of the loop rules out.
        ASSERT_TRUE(list({{c.task, 0}}));
        seen.clear();
        session.takeSent();
        tap(bg.get());
        // Type 13 waits for feature 10 (level 50); unknown types go nowhere.
        Strings expected;
        if (c.event) expected.push_back(std::string(c.event) + " " + std::to_string(c.payload));
        EXPECT_EQ(seen, expected) << c.task;
        EXPECT_TRUE(session.takeSentText().empty()) << c.task;
    }
}

}  // namespace

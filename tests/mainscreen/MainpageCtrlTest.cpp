// The home page's controller against the loopback peer: the line-up number
// asked for, chosen and taken only from the server's answer, the listeners of
// the first instance only, and the manager's reset.
#include <gtest/gtest.h>

#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/title/SCMD4801.h"
#include "net/Socket/yinglingCmd/SCMD1562.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/mainscreen/support/MainScreenEnv.h"

using Module::mainpage::controller::MainpageCtrl;
using Module::mainpage::controller::MainpageMrg;
using Events = std::vector<std::string>;

namespace {

std::shared_ptr<Socket::yinglingCmd::SCMD1562> lineUp(int8_t id) {
    auto message = std::make_shared<Socket::yinglingCmd::SCMD1562>();
    message->a_zhengrongId = Socket::Int8(id);
    return message;
}

class MainpageController : public mainscreentest::MainScreenEnv {
protected:
    void SetUp() override {
        MainScreenEnv::SetUp();
        // A controller another test left behind listens to a connection that is gone.
        MainpageCtrl::resetInstance();
        MainpageMrg::resetInstance();
        controller = MainpageCtrl::getInstance();
        listen({MainpageCtrl::UPDATE_ZHENGRONG});
    }
    void TearDown() override {
        controller.reset();
        MainpageCtrl::resetInstance();
        MainpageMrg::resetInstance();
        common::Events::GameDispatcher::dispose();
        MainScreenEnv::TearDown();
    }

    std::shared_ptr<MainpageCtrl> controller;
};

}  // namespace

TEST_F(MainpageController, AsksForTheLineUpAndTakesItOnlyFromTheAnswer) {
    EXPECT_EQ(MainpageCtrl::UPDATE_ZHENGRONG, std::string("UPDATE_ZHENGRONG"));
    controller->toGetZhengRong();
    controller->toSelectZhengRong(3);
    ASSERT_TRUE(waitForRequests(2));
    const auto& received = session.peer().received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].id, 1562);
    EXPECT_TRUE(received[0].body.empty());
    EXPECT_EQ(received[1].id, 1563);
    EXPECT_EQ(received[1].body, (std::vector<uint8_t>{3}));
    // The choice is not applied until the server names it; no page is needed for that.
    EXPECT_EQ(MainpageMrg::getInstance()->currentZhengrong, 1);
    serverSends(1562, lineUp(3));
    EXPECT_EQ(MainpageMrg::getInstance()->currentZhengrong, 3);
    EXPECT_EQ(takeEvents(), (Events{"UPDATE_ZHENGRONG"}));
    EXPECT_EQ(controller->mainpageView(), nullptr);
}

TEST_F(MainpageController, ASecondObjectListensToNothing) {
    auto stray = std::make_shared<MainpageCtrl>();
    serverSends(1562, lineUp(2));
    EXPECT_EQ(takeEvents(), (Events{"UPDATE_ZHENGRONG"}));
    // Notices before the page exists change nothing.
    serverSends(4801, std::make_shared<Socket::title::SCMD4801>());
    common::Events::GameDispatcher::sendNotify(MainpageCtrl::MAINPAGE_NEW_TIP_STATUS_CHANGE,
                                               runtime::Value::object({{"type", "mail"}, {"show", true}}));
    common::Events::GameDispatcher::sendNotify(MainpageCtrl::MAINPAGE_NEW_TIP_STATUS_CHANGE);
    EXPECT_EQ(controller->mainpageView(), nullptr);

    controller->disposeStatic();
    serverSends(1562, lineUp(1));
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(MainpageMrg::getInstance()->currentZhengrong, 2);
}

TEST_F(MainpageController, TheResetForgetsUnlockStatesButKeepsTheLineUp) {
    auto manager = MainpageMrg::getInstance();
    manager->currentZhengrong = 2;
    manager->_openDic = {{1, true}, {4, false}};
    manager->dispose();
    EXPECT_TRUE(manager->_openDic.empty());
    EXPECT_EQ(manager->currentZhengrong, 2);
}

// Handing messages to handlers: changes made by handlers during a delivery, and
// "socket_page_reach" raised after each handler call, also from within itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/Socket/CustomSingleSocket.h"
#include "net/Socket/sysCmd/SCMD9005.h"

using namespace Socket;

namespace {

using Handler = CustomSingleSocket::CmdHandler;

TEST(Delivery, ChangesMadeByHandlersApplyFromTheNextMessage) {
    CustomSingleSocket socket;
    std::vector<std::string> calls;
    runtime::Subscription second;
    Handler late([&] { calls.push_back("late"); });
    Handler removed([&] { calls.push_back("removed"); });
    Handler first([&] {
        calls.push_back("first");
        second.cancel();                           // not yet called: skipped at once
        socket.removeCmdListener(9005, removed);   // by handler: still runs this time
        socket.addCmdListener(9005, late);         // from the next message on
    });
    auto firstToken = socket.addCmdListener(9005, first);
    second = socket.addCmdListener(9005, Handler([&] { calls.push_back("second"); }));
    socket.addCmdListener(9005, removed);

    socket.deliver(9005, std::make_shared<sysCmd::SCMD9005>());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed"}));

    calls.clear();
    firstToken.cancel();
    socket.deliver(9005, std::make_shared<sysCmd::SCMD9005>());
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));

    calls.clear();
    socket.removeCmdListener(9005, late);
    socket.deliver(9005, std::make_shared<sysCmd::SCMD9005>());
    EXPECT_TRUE(calls.empty());
}

TEST(Delivery, EachHandlerCallRaisesReachWithItsOwnIdAndAFreshEventState) {
    CustomSingleSocket socket;
    socket.addCmdListener(9005, Handler([] {}));
    socket.addCmdListener(9005, Handler([] {}));
    socket.addCmdListener(9006, Handler([] {}));
    std::vector<int> reached;
    bool nested = false;
    socket.addEventListener(CustomSingleSocket::CMD_REACH, runtime::Listener([&](ParamEvent* e) {
        reached.push_back(e->param.toInt());
        if (e->param.toInt() == 9005 && !nested) {
            nested = true;  // a listener that delivers another message
            socket.deliver(9006, nullptr);
            EXPECT_EQ(e->param.toInt(), 9005);  // its own event is untouched
        }
        e->stopImmediatePropagation();  // ends this raise only
    }));
    int after = 0;
    socket.addEventListener(CustomSingleSocket::CMD_REACH, runtime::Listener([&](runtime::Event*) { ++after; }));

    socket.deliver(9005, nullptr);
    EXPECT_EQ(reached, (std::vector<int>{9005, 9006, 9005}));
    EXPECT_EQ(after, 0);
}

}  // namespace

/*
 * Runs a test against a connected loopback session and gives it two logs to read: the bus events
 * recorded by name, and the command ids the peer has received. Both take calls hand out what is
 * new since the last one, events by emptying the list and requests by moving the mSeen mark.
 */
#include "tests/mainscreen/support/MainScreenEnv.h"

#include "core/Config/ConfigManager.h"
#include "net/Socket/CustomSocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"

namespace mainscreentest {

void MainScreenEnv::SetUp() {
    testsupport::enterGameFolders(bundle, user);
    ASSERT_TRUE(session.connect());
}

void MainScreenEnv::TearDown() {
    mSubs.clear();
    testsupport::leaveGameFolders();
}

void MainScreenEnv::writeTable(const std::string& name, const std::string& xml) const {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + name, xml);
}

void MainScreenEnv::listen(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        std::string type = name;
        mSubs += common::Events::GameDispatcher::addNotify(
            type, runtime::Listener([this, type](runtime::Event*) { mEvents.push_back(type); }));
    }
}

std::vector<std::string> MainScreenEnv::takeEvents() { return std::exchange(mEvents, {}); }

void MainScreenEnv::serverSends(uint16_t id, const Socket::MessageBody& body) {
    int handled = 0;
    // Declared after the counter its handler refers to, so the bag goes first when the function
    // returns.
    runtime::Subscriptions subs;
    subs += session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
    session.peer().send(id, body);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return handled == 1; })) << id;
}

bool MainScreenEnv::waitForRequests(size_t count) {
    // Does not move mSeen: with mSeen at 3 and a count of 2 it waits for five frames, and
    // takeRequests() can still return the last two.
    return testsupport::runLoopUntil([&] { return session.peer().received().size() >= mSeen + count; });
}

std::vector<uint16_t> MainScreenEnv::takeRequests() {
    std::vector<uint16_t> ids;
    const auto& received = session.peer().received();
    for (size_t i = mSeen; i < received.size(); ++i) ids.push_back(received[i].id);
    mSeen = received.size();
    return ids;
}

}  // namespace mainscreentest

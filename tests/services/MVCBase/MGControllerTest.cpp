#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/lang/Error.h"
#include "services/MVCBase/MGController.h"
#include "services/MVCBase/MGManager.h"

using MVCBase::ISocket;
using MVCBase::MGController;

namespace {

struct Message : runtime::Object {
    int value = 0;
};
struct OtherMessage : runtime::Object {};

// A connection that records what is sent and delivers messages by hand.
class FakeSocket : public ISocket {
public:
    void sendMessage(uint32_t id, const runtime::Object* message) override { sent.push_back(id); }
    void addCmdListener(uint32_t id, const CmdHandler& handler) override {
        auto& list = handlers[id];
        for (const auto& h : list)
            if (h == handler) return;
        list.push_back(handler);
    }
    void removeCmdListener(uint32_t id, const CmdHandler& handler) override { std::erase(handlers[id], handler); }
    void deliver(uint32_t id, runtime::Object& message) {
        auto list = handlers[id];
        for (const auto& h : list) h(&message);
    }
    std::vector<uint32_t> sent;
    std::map<uint32_t, std::vector<CmdHandler>> handlers;
};

std::vector<std::string> journal;

class FeatureController : public MGController {
public:
    explicit FeatureController(std::string name) : name(std::move(name)) {
        _Socket->addCmdListener(2502, CmdHandler(this, &FeatureController::onMessage));
    }
    void request() { _Socket->sendMessage(2502, nullptr); }
    void onMessage(Message* m) { received = m->value; }
    void disposeViewResource() override { journal.push_back(name + " views"); }
    void disposeStatic() override {
        if (failStatic) throw runtime::Error(name + " failed");
        journal.push_back(name + " statics");
    }
    void dispose() override { _Socket->removeCmdListener(2502, CmdHandler(this, &FeatureController::onMessage)); }
    ISocket* socket() const { return _Socket.get(); }

    std::string name;
    int received = 0;
    bool failStatic = false;
};

class PlainController : public MGController {};

class Controllers : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        ISocket::setShared([this] { return socket; });
    }
    void TearDown() override { ISocket::setShared(nullptr); }
    std::shared_ptr<FakeSocket> socket = std::make_shared<FakeSocket>();
};

}  // namespace

TEST_F(Controllers, ControllersShareTheConnectionAndAreListedInOrder) {
    size_t before = MGController::mgCtrls().size();
    FeatureController bag("bag");
    FeatureController mail("mail");
    ASSERT_EQ(MGController::mgCtrls().size(), before + 2);
    EXPECT_EQ(MGController::mgCtrls()[before], &bag);
    EXPECT_EQ(MGController::mgCtrls()[before + 1], &mail);
    EXPECT_EQ(bag.socket(), socket.get());
    EXPECT_EQ(mail.socket(), socket.get());

    // Handlers may take the message class; the socket sees one entry per controller.
    bag.request();
    EXPECT_EQ(socket->sent, std::vector<uint32_t>{2502});
    Message m;
    m.value = 9;
    socket->deliver(2502, m);
    EXPECT_EQ(bag.received, 9);
    EXPECT_EQ(mail.received, 9);
    OtherMessage wrong;
    EXPECT_THROW(socket->deliver(2502, wrong), runtime::TypeError);
}

TEST_F(Controllers, SweepsVisitEveryControllerFrontToBack) {
    FeatureController bag("bag");
    PlainController plain;
    FeatureController mail("mail");
    size_t listed = MGController::mgCtrls().size();
    MGController::disposeMgViewRes();
    MGController::disposeMgStatics();
    EXPECT_EQ(journal, (std::vector<std::string>{"bag views", "mail views", "bag statics", "mail statics"}));
    EXPECT_EQ(MGController::mgCtrls().size(), listed);

    // dispose() leaves a controller listed.
    journal.clear();
    bag.dispose();
    EXPECT_TRUE(socket->handlers[2502].size() == 1);
    MGController::disposeMgViewRes();
    EXPECT_EQ(journal, (std::vector<std::string>{"bag views", "mail views"}));
}

TEST_F(Controllers, AFailureStopsTheSweepAndReachesTheCaller) {
    FeatureController bag("bag");
    FeatureController mail("mail");
    bag.failStatic = true;
    try {
        MGController::disposeMgStatics();
        FAIL() << "the sweep swallowed the failure";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "bag failed");
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(Controllers, ADestroyedControllerLeavesTheList) {
    size_t before = MGController::mgCtrls().size();
    auto gone = std::make_unique<FeatureController>("gone");
    FeatureController stays("stays");
    gone.reset();
    ASSERT_EQ(MGController::mgCtrls().size(), before + 1);
    MGController::disposeMgViewRes();
    EXPECT_EQ(journal, (std::vector<std::string>{"stays views"}));
}

TEST_F(Controllers, AControllerNeedsAnInstalledConnection) {
    ISocket::setShared(nullptr);
    size_t before = MGController::mgCtrls().size();
    EXPECT_THROW(PlainController(), runtime::IllegalOperationError);
    EXPECT_EQ(MGController::mgCtrls().size(), before);
}

TEST(Managers, TheBaseDisposesWithoutEffect) {
    MVCBase::MGManager manager;
    manager.dispose();
    EXPECT_FALSE(manager.hasEventListener("change"));
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "services/MVCBase/MGController.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

using MVCBase::ConnectionAsks;
using MVCBase::GivenConnection;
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
    void sendMessage(uint32_t id, const MVCBase::MessageBody&) override { sent.push_back(id); }
    runtime::Subscription addCmdListener(int32_t id, const CmdHandler& handler) override {
        handlers[id].push_back(handler);
        return {};
    }
    void removeCmdListener(int32_t id, const CmdHandler& handler) override { std::erase(handlers[id], handler); }
    void deliver(int32_t id, const std::shared_ptr<runtime::Object>& message) {
        auto list = handlers[id];
        for (const auto& h : list) h(message);
    }
    std::vector<uint32_t> sent;
    std::map<int32_t, std::vector<CmdHandler>> handlers;
};

std::vector<std::string> journal;

class FeatureController : public MGController {
public:
    explicit FeatureController(std::string name) : name(std::move(name)) {
        _Socket->addCmdListener(2502, CmdHandler(this, &FeatureController::onMessage));
    }
    void request() { _Socket->sendMessage(2502, nullptr); }
    void onMessage(const std::shared_ptr<Message>& m) { received = m->value; }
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

// A controller that lives as a singleton until the process ends, as the game's do.
class LastingController : public MGController {
    VELMORA_SINGLETON(LastingController, Shared, getInstance, Process)
public:
    LastingController() = default;
};

class Controllers : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        GivenConnection::provide(socket);
    }
    void TearDown() override { common::Seams::Seam<ConnectionAsks>::withdraw(); }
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
    auto m = std::make_shared<Message>();
    m->value = 9;
    socket->deliver(2502, m);
    EXPECT_EQ(bag.received, 9);
    EXPECT_EQ(mail.received, 9);
    EXPECT_THROW(socket->deliver(2502, std::make_shared<OtherMessage>()), runtime::TypeError);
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

// Each controller is a feature boundary: one failure is reported and the rest are still swept.
TEST_F(Controllers, AFailureIsReportedAndTheSweepGoesOn) {
    std::vector<std::string> reported;
    auto previous = runtime::setUncaughtHandler([&](const std::string& line) { reported.push_back(line); });
    FeatureController bag("bag");
    FeatureController mail("mail");
    bag.failStatic = true;
    MGController::disposeMgStatics();
    runtime::setUncaughtHandler(previous);
    EXPECT_EQ(journal, std::vector<std::string>{"mail statics"});
    EXPECT_EQ(reported, std::vector<std::string>{"Uncaught error in disposeStatic of MGController: Error: bag failed"});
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
    common::Seams::Seam<ConnectionAsks>::withdraw();
    size_t before = MGController::mgCtrls().size();
    EXPECT_THROW(PlainController(), runtime::IllegalOperationError);
    EXPECT_EQ(MGController::mgCtrls().size(), before);
}

// A watched connection serves while its owner keeps it; the next controller
// after the owner let it go finds none.
TEST_F(Controllers, AWatchedConnectionEndsWithItsOwner) {
    auto owned = std::make_shared<FakeSocket>();
    common::Seams::Seam<ConnectionAsks>::provide(GivenConnection::watching(owned));
    {
        FeatureController first("first");
        EXPECT_EQ(first.socket(), owned.get());
    }
    owned.reset();
    EXPECT_THROW(PlainController(), runtime::IllegalOperationError);
}

// The first controller is made as its singleton's slot already exists, so the
// list of controllers comes after the slot and, a plain static, would be gone
// when the slot drops the controller at exit (caught under AddressSanitizer).
TEST(ControllersAtExit, ASingletonControllerLeavesTheListAfterEverythingElseEnded) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no controller listed before
    EXPECT_EXIT(
        {
            auto socket = std::make_shared<FakeSocket>();
            GivenConnection::provide(socket);
            LastingController::getInstance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(Managers, TheBaseDisposesWithoutEffect) {
    MVCBase::MGManager manager;
    manager.dispose();
    EXPECT_FALSE(manager.hasEventListener("change"));
}

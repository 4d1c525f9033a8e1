/*
 * Tests the SkylarkANE bridge and the native extension under it against a LocalSKPlatform. Calls
 * travel from the bridge through the extension context into the SDK at once, while results come
 * back as SDK notifications, are queued on the event loop and reach listeners as status events
 * with a code and a level. The tests therefore read queries and payments directly after a call but
 * run the loop before they expect a status. Bridge, extension, default SDK, loop and trace handler
 * are shared by the whole process, so the fixture sets them up and takes them down in a fixed
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "login/GameBase/platform/sdk/ChannelSettings.h"
#include "login/com/lumio/platformSdk/SkylarkANE.h"
#include "login/com/lumio/platformSdk/SkylarkANEEvent.h"
#include "login/native/SkylarkANEExtension.h"
#include "platform/ios/LocalSKPlatform.h"
#include "platform/runtime/external/ExtensionContext.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/Settings.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

using com::lumio::platformSdk::SkylarkANE;
using com::lumio::platformSdk::SkylarkANEEvent;
using ios::LocalSKPlatform;

namespace {

// The last field, read back as isBandNum, is 1, so a dropped value would not pass as 0.
const ios::UserInfomation kMember{"mid-5150", "hollis", "Hollis the Bold", "tok-secret-77", 1};

struct Status {
    std::string code, level;
    bool operator==(const Status& o) const { return code == o.code && level == o.level; }
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Status;
// without it a failed comparison prints raw bytes.
void PrintTo(const Status& s, std::ostream* os) { *os << "{" << s.code << ", " << s.level << "}"; }

class SkylarkANETest : public testing::Test {
protected:
    // The trace handler goes in before the extension is registered so that the initializer lines
    // are caught; two tests depend on them.
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        runtime::Settings::clear();
        mPreviousTrace = runtime::setTraceHandler([this](const std::string& line) { lines.push_back(line); });
        useSdk(std::make_shared<LocalSKPlatform>(kMember));
        native::registerSkylarkANE();
    }
    // The bridge is dropped before the extension it calls into. A worker may still be delivering,
    // so its end is awaited before the SDK and the loop's queue go. The trace handler writes into
    // lines and is therefore taken out before the fixture ends.
    void TearDown() override {
        SkylarkANE::resetInstance();
        native::resetSkylarkANE();
        sdk->waitForDeliveries();
        ios::SKPlatform::setDefaultSKPlatform(nullptr);
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(std::move(mPreviousTrace));
        runtime::Settings::reset();
    }

    void useSdk(std::shared_ptr<LocalSKPlatform> platform) {
        // There is no earlier SDK on the first call. Later the old one has to finish its
        // deliveries before it is replaced.
        if (sdk) sdk->waitForDeliveries();
        sdk = std::move(platform);
        ios::SKPlatform::setDefaultSKPlatform(sdk);
    }

    // The bridge set up as the channel adapter does it, with a listener.
    std::shared_ptr<SkylarkANE> setUpBridge() {
        auto bridge = SkylarkANE::instance();
        bridge->addEventListener(runtime::StatusEvent::STATUS, runtime::Listener([this](runtime::StatusEvent* e) {
                                     heard.push_back({e->code(), e->level()});
                                     heardOn.push_back(std::this_thread::get_id());
                                 }));
        bridge->initSdk("app-1", "key-1", "merchant-1", "1", "");
        return bridge;
    }

    // Runs what is queued and does not wait for a worker thread; tests with worker delivery use
    // runLoopUntil or runUntilIdle instead.
    void turn() { runtime::EventLoop::instance().runPending(); }
    // A fresh bridge and SDK for the next case of a table.
    void startOver() {
        // SetUp after TearDown leaves the fixture ready for GoogleTest's own final TearDown. The
        // SDK is new, so a chosen login outcome or an armed failure does not carry over; lines is
        // not cleared.
        TearDown();
        SetUp();
        heard.clear();
        heardOn.clear();
    }

    std::shared_ptr<LocalSKPlatform> sdk;
    std::vector<Status> heard;
    std::vector<std::thread::id> heardOn;
    std::vector<std::string> lines;

private:
    runtime::TraceHandler mPreviousTrace;
};

}  // namespace

// The member is read by direct calls, but the status waits for the loop. isBandNum is checked by
// type as well because it has to stay an integer, and the order of the SDK setters is part of the
// expectation. The last turn shows that no second status follows.
TEST_F(SkylarkANETest, LoginGivesOneStatusAfterTheNextTurnAndTheMemberReadsBack) {
    auto bridge = setUpBridge();
    bridge->login();
    EXPECT_TRUE(heard.empty()) << "a status inside the call";
    turn();
    EXPECT_EQ(heard, (std::vector<Status>{{SkylarkANEEvent::LOGIN_RESULT, "login"}}));

    EXPECT_EQ(bridge->getMid(), std::optional<std::string>("mid-5150"));
    EXPECT_EQ(bridge->getTokenid(), std::optional<std::string>("tok-secret-77"));
    EXPECT_TRUE(bridge->islogin());
    runtime::Value info = bridge->getUserInfo();
    ASSERT_TRUE(info.isMap());
    EXPECT_EQ(info.getMap()->size(), 5u);
    EXPECT_EQ(info.get("mid").toString(), "mid-5150");
    EXPECT_EQ(info.get("userName").toString(), "hollis");
    EXPECT_EQ(info.get("nickName").toString(), "Hollis the Bold");
    EXPECT_EQ(info.get("token").toString(), "tok-secret-77");
    EXPECT_EQ(info.get("isBandNum").type(), runtime::Value::Type::Int);
    EXPECT_EQ(info.get("isBandNum").toInt(), 1);

    const LocalSKPlatform::SetUp& setUp = sdk->setUp();
    EXPECT_EQ(setUp.order, (std::vector<std::string>{"setAppId", "setAppKey", "setMerchantId", "setServerId",
                                                     "setSKScreenOrientation", "setAppScheme"}));
    EXPECT_EQ(setUp.appId, "app-1");
    EXPECT_EQ(setUp.appKey, "key-1");
    EXPECT_EQ(setUp.merchantId, "merchant-1");
    EXPECT_EQ(setUp.serverId, "1");
    // Not among the arguments of initSdk; the value is chosen below this call.
    EXPECT_EQ(setUp.orientation, 2);
    EXPECT_EQ(setUp.scheme, "");
    turn();
    EXPECT_EQ(heard.size(), 1u);
}

// The status is the same as after a successful login, so it only says that the attempt has ended.
// A listener has to ask islogin() or read the member to learn the outcome.
TEST_F(SkylarkANETest, LoginThatDoesNotLogInStillReportsAndLeavesNoMember) {
    for (auto outcome : {LocalSKPlatform::LoginOutcome::Cancel, LocalSKPlatform::LoginOutcome::Fail}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        auto bridge = setUpBridge();
        sdk->setLoginOutcome(outcome);
        bridge->login();
        turn();
        EXPECT_EQ(heard, (std::vector<Status>{{SkylarkANEEvent::LOGIN_RESULT, "login"}}));
        EXPECT_TRUE(bridge->getMid().isNull());
        EXPECT_TRUE(bridge->getTokenid().isNull());
        EXPECT_TRUE(bridge->getUserInfo().isNull());
        EXPECT_FALSE(bridge->islogin());
        startOver();
    }
}

// The failure reaches listeners as a status on the next turn instead of an exception in the
// caller: the code is IOS_ERROR_CODE and the level is the SDK's reason.
TEST_F(SkylarkANETest, SdkExceptionInMemberInfoOrPaymentGivesAnErrorStatusWithItsReason) {
    struct Case {
        LocalSKPlatform::Operation operation;
        std::function<void(SkylarkANE&)> act;
    };
    const Case cases[] = {
        {LocalSKPlatform::Operation::ReadMemberInfo, [](SkylarkANE& b) { EXPECT_TRUE(b.getUserInfo().isNull()); }},
        {LocalSKPlatform::Operation::Payment, [](SkylarkANE& b) { b.pay(6, "60 gems", "60 gems"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.operation));
        auto bridge = setUpBridge();
        bridge->login();
        turn();
        heard.clear();
        // Armed only after the login has finished, so the failure hits the operation under test.
        sdk->failNext(c.operation, "store unreachable");
        c.act(*bridge);
        EXPECT_TRUE(heard.empty());
        turn();
        EXPECT_EQ(heard, (std::vector<Status>{{native::IOS_ERROR_CODE, "store unreachable"}}));
        EXPECT_TRUE(sdk->payments().empty());
        startOver();
    }
}

TEST_F(SkylarkANETest, PayPassesTheAmountInSinglePrecisionAndRefusesWhatDoesNotFit) {
    auto bridge = setUpBridge();
    // Whole amounts up to 2^24 are exact; beyond, and for fractions, the nearest float.
    const double amounts[] = {6, 0.1, 16777217, 648.99};
    for (double amount : amounts) bridge->pay(amount, "pay-code", "ext-info");
    ASSERT_EQ(sdk->payments().size(), std::size(amounts));
    for (size_t i = 0; i < std::size(amounts); ++i) {
        const auto& payment = sdk->payments()[i];
        EXPECT_EQ(payment.amount, static_cast<float>(amounts[i]));
        EXPECT_EQ(payment.productName, "pay-code");
        EXPECT_EQ(payment.extInfo, "ext-info");
    }
    EXPECT_EQ(sdk->payments()[0].amount, 6.0f);
    EXPECT_NE(static_cast<double>(sdk->payments()[1].amount), 0.1);
    // 16777217 is 2^24 + 1; a float has 24 significant bits, so the amount becomes 16777216.
    EXPECT_EQ(sdk->payments()[2].amount, 16777216.0f);

    // 1e39 is a finite double but exceeds the largest float, about 3.4e38. Like NaN and infinity
    // it is dropped without an exception and leaves the recorded payments as they were.
    const double refused[] = {std::nan(""), std::numeric_limits<double>::infinity(), 1e39};
    for (double amount : refused) bridge->pay(amount, "pay-code", "ext-info");
    EXPECT_EQ(sdk->payments().size(), std::size(amounts));
}

// No login comes first, so these results are reported without a member too. One bridge serves all
// rows, which is why heard is cleared before each.
TEST_F(SkylarkANETest, EachSdkResultReachesTheListenersWithItsCodeAndLevel) {
    struct Case {
        const char* name;
        std::function<void(SkylarkANE&)> act;
        Status expected;
    };
    const Case cases[] = {
        {"logout", [](SkylarkANE& b) { b.logout(); }, {SkylarkANEEvent::LOGOUT_RESULT, "logout"}},
        {"pay", [](SkylarkANE& b) { b.pay(6, "p", ""); }, {SkylarkANEEvent::PAY_RESULT, "pay"}},
        {"recharge", [](SkylarkANE& b) { b.recharge(); }, {SkylarkANEEvent::RECHARGE_RESULT, "recharge"}},
    };
    auto bridge = setUpBridge();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        c.act(*bridge);
        turn();
        EXPECT_EQ(heard, (std::vector<Status>{c.expected}));
    }
    EXPECT_EQ(sdk->walletRecharges(), (std::vector<std::string>{""}));

    // Register, open and close notifications raise nothing; the member centre is only shown.
    heard.clear();
    ios::NotificationCenter::defaultCenter().postNotification(ios::kSKPlatformRigisterNotification);
    ios::NotificationCenter::defaultCenter().postNotification(ios::kSKPlatformOpenNotification);
    ios::NotificationCenter::defaultCenter().postNotification(ios::kSKPlatformCloseNotification);
    bridge->enterUserCenter();
    turn();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sdk->memberCenterOpenings(), 1);
}

// Three set-ups in all. If each added an observer, one login would give three statuses; the count
// of 1 shows that the earlier observer is replaced.
TEST_F(SkylarkANETest, SetUpAgainReplacesTheListenerSoEachResultArrivesOnce) {
    auto bridge = setUpBridge();
    bridge->initSdk("app-1", "key-1", "merchant-1", "1", "");
    bridge->initSdk("app-1", "key-1", "merchant-1", "1", "");
    EXPECT_EQ(ios::NotificationCenter::defaultCenter().observerCount(ios::kSKPlatformLoginResultNotification), 1u);
    bridge->login();
    turn();
    EXPECT_EQ(heard, (std::vector<Status>{{SkylarkANEEvent::LOGIN_RESULT, "login"}}));
}

// The worker's notification is handed to the loop, so the listener runs on the thread that turns
// the loop, here the test's own.
TEST_F(SkylarkANETest, ResultPostedByTheSdkOnAWorkerThreadArrivesOnTheMainThread) {
    sdk->setDelivery(LocalSKPlatform::Delivery::Worker);
    auto bridge = setUpBridge();
    bridge->login();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !heard.empty(); }));
    // heard is already filled here; finishing the delivery and draining the loop would bring out a
    // second status if there were one.
    sdk->waitForDeliveries();
    runtime::EventLoop::instance().runUntilIdle();
    EXPECT_EQ(heard, (std::vector<Status>{{SkylarkANEEvent::LOGIN_RESULT, "login"}}));
    EXPECT_EQ(heardOn, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_EQ(bridge->getMid(), std::optional<std::string>("mid-5150"));
}

// A run on a counted clock waits for background work between two frames: the
// worker's result is such work until it has reached the main thread.
TEST_F(SkylarkANETest, AResultOnAWorkerThreadIsBackgroundWorkUntilItHasArrived) {
    sdk->setDelivery(LocalSKPlatform::Delivery::Worker);
    auto bridge = setUpBridge();
    runtime::EventLoop& loop = runtime::EventLoop::instance();
    const size_t before = loop.backgroundPending();
    bridge->login();
    // The work is counted by the time login() returns, so runUntilIdle() right after it does not
    // stop before the result is there.
    EXPECT_EQ(loop.backgroundPending(), before + 1);
    loop.runUntilIdle();
    EXPECT_EQ(heard, (std::vector<Status>{{SkylarkANEEvent::LOGIN_RESULT, "login"}}));
    EXPECT_EQ(loop.backgroundPending(), before);
}

// Two attempts, because the first failure must not leave a half-made bridge that the second would
// return. Once the extension is registered, instance() works and hands out one object; the single
// ContextInitializer line shows that the failed attempts made no context.
TEST_F(SkylarkANETest, WithoutTheExtensionEveryAccessThrowsAndNothingIsKept) {
    native::resetSkylarkANE();
    for (int access = 0; access < 2; ++access) {
        try {
            SkylarkANE::instance();
            ADD_FAILURE() << "instance without the extension";
        } catch (const runtime::Error& e) {
            EXPECT_STREQ(e.what(), "service native extension is not supported on this platform.");
            EXPECT_EQ(e.errorID(), 0);
        }
    }
    native::registerSkylarkANE();
    auto first = SkylarkANE::instance();
    EXPECT_EQ(SkylarkANE::instance(), first);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Entering ContextInitializer()"), 1);
}

// Goes to the extension context directly, below the bridge. Trace names can differ from function
// names, as getCurMemberID logs getMid(), and some functions log only their entry or only their
// exit, so the lines are compared exactly as they stand.
TEST_F(SkylarkANETest, NativeTableAndDeviceLogLines) {
    auto context = runtime::ExtensionContext::createExtensionContext(native::EXTENSION_ID);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(
        context->functionNames(),
        (std::vector<std::string>{"isSupported", "initSDK", "login", "logout", "checkLoginStatus", "getCurMemberID",
                                  "getTokenId", "readMemberInfo", "enterMemberCenter", "pay", "recharge"}));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Entering SkylarkANEExtInitializer()", "Exiting SkylarkANEExtInitializer()",
                                        "Entering ContextInitializer()", "Exiting ContextInitializer()"}));
    struct Case {
        const char* function;
        runtime::Array args;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"isSupported", {}, {"Entering IsSupported()", "Result = 0", "Exiting IsSupported()"}},
        {"initSDK", {"a", "k", "m", "1", ""}, {"Entering initSKSDK()", "Exiting initSKSDK()"}},
        {"login", {}, {"Entering login()", "Exiting login()"}},
        {"checkLoginStatus", {}, {"Entering checkLoginStatus()", "Exiting checkLoginStatus()"}},
        {"getCurMemberID", {}, {"Entering getMid()", "Exiting getMid()"}},
        {"getTokenId", {}, {"Entering getTokenid()", "Exiting getTokenid()"}},
        {"readMemberInfo", {}, {"Exiting getUserInfo()"}},
        {"enterMemberCenter", {}, {"Entering enterMemberCenter()"}},
        {"pay", {6.0, "p", "e"}, {"Entering pay()"}},
        {"recharge", {""}, {"Entering recharge()"}},
        {"logout", {}, {"Entering logout()", "Exiting logout()"}},
    };
    // The rows share one context and run in order, so initSDK comes before login and logout comes
    // last.
    for (const Case& c : cases) {
        lines.clear();
        runtime::Value result = context->callWith(c.function, c.args);
        EXPECT_EQ(lines, c.expected) << c.function;
        if (std::string(c.function) == "isSupported") {
            EXPECT_TRUE(result.isBoolean() && result.toBoolean());
        }
    }
    lines.clear();
    // The context goes before the extension, which gives the order of the finalizer lines.
    context->dispose();
    native::resetSkylarkANE();
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Entering ContextFinalizer()", "Exiting ContextFinalizer()",
                                        "Entering SkylarkANEExtFinalizer()", "Exiting SkylarkANEExtFinalizer()"}));
}

// In turn: three arguments where initSDK takes five, a string as the amount, a missing argument,
// and a number where recharge takes a string. The empty setter order and the observer count of 0
// show that initSDK checks its arguments before its first side effect.
TEST_F(SkylarkANETest, ArgumentsThatDoNotFitReachNoSdkOperation) {
    auto context = runtime::ExtensionContext::createExtensionContext(native::EXTENSION_ID);
    context->call("initSDK", "a", "k", "m");
    context->call("pay", "6", "p", "e");
    context->call("pay", 6.0, "p");
    context->call("recharge", 1);
    EXPECT_TRUE(sdk->setUp().order.empty());
    EXPECT_TRUE(sdk->payments().empty());
    EXPECT_TRUE(sdk->walletRecharges().empty());
    EXPECT_EQ(ios::NotificationCenter::defaultCenter().observerCount(ios::kSKPlatformLoginResultNotification), 0u);
}

TEST_F(SkylarkANETest, SettingsFileGivesTheSetUpAndTheLocalMemberAndNoneOfItIsLogged) {
    ASSERT_TRUE(runtime::Settings::loadFile(testsupport::sourceDir() + "/app/velmora.ini"));
    auto channel = GameBase::platform::sdk::ChannelSettings::read();
    EXPECT_EQ(channel.appId, "4965");
    EXPECT_EQ(channel.appKey, "Wq4nRz7p");
    EXPECT_EQ(channel.merchantId, "831");

    // Replaces the SDK from SetUp by one that takes its member from the loaded settings, so
    // loadFile has to come first.
    useSdk(LocalSKPlatform::fromSettings());
    auto bridge = SkylarkANE::instance();
    bridge->initSdk(channel.appId, channel.appKey, channel.merchantId, "1", "");
    bridge->login();
    // Waits on the login state and not on a single turn, so the test holds whichever thread
    // delivers the result.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return bridge->islogin(); }));
    runtime::Value info = bridge->getUserInfo();
    const std::string member[] = {runtime::Settings::get(LocalSKPlatform::MEMBER_ID_SETTING),
                                  runtime::Settings::get(LocalSKPlatform::USER_NAME_SETTING),
                                  runtime::Settings::get(LocalSKPlatform::NICK_NAME_SETTING),
                                  runtime::Settings::get(LocalSKPlatform::TOKEN_SETTING)};
    EXPECT_EQ(info.get("mid").toString(), member[0]);
    EXPECT_EQ(info.get("userName").toString(), member[1]);
    EXPECT_EQ(info.get("nickName").toString(), member[2]);
    EXPECT_EQ(info.get("token").toString(), member[3]);
    EXPECT_EQ(bridge->getTokenid(), std::optional<std::string>(member[3]));
    bridge->pay(6, "p", "");
    sdk->waitForDeliveries();

    // With no lines at all the search below would pass without checking anything.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        for (const std::string& secret :
             {channel.appId, channel.appKey, channel.merchantId, member[0], member[1], member[2], member[3]}) {
            // An empty string is found at position 0 of any line, so a blank setting would look
            // like a leaked value.
            ASSERT_FALSE(secret.empty());
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

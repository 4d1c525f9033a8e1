/*
 * Drives the channel facade PlatformSDK and its QuokkaSDK adapter against a LocalSKPlatform in the
 * same process. A call goes from the facade through the adapter and the SkylarkANE bridge to the
 * SDK; login results come back on the event loop and leave as a ParamEvent on the global
 * dispatcher, so tests call turn() before they look at what was heard. Order matters at the start:
 * the adapter is created first, then given its log function, then set up by the version check. The
 * login record and the asset folders are checked through static functions that need no SDK round
 * trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameLoader.h"
#include "login/GameBase/platform/PlatformEventDefine.h"
#include "login/GameBase/platform/PlatformName.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/GameBase/platform/sdk/QuokkaSDK.h"
#include "login/com/lumio/platformSdk/SkylarkANE.h"
#include "login/native/SkylarkANEExtension.h"
#include "platform/ios/LocalSKPlatform.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/Settings.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

using GameBase::platform::PlatformEventDefine;
using GameBase::platform::PlatformSDK;
using GameBase::platform::sdk::QuokkaSDK;
using ios::LocalSKPlatform;
using runtime::Value;

namespace {

// User name and nickname differ only in their capital, so a record that mixed them up would fail
// the comparison.
const ios::UserInfomation kChannelMember{"mid-77", "ravenna", "Ravenna", "tok-9f3", 0};

class ChannelFacade : public testing::Test {
protected:
    // The default SDK is in place before the extension is registered, and both dispatchers are
    // renewed before anything subscribes, so that no listener is lost to the renewal.
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        runtime::Settings::clear();
        runtime::Settings::set("channel.appId", "app-t");
        runtime::Settings::set("channel.appKey", "key-t");
        runtime::Settings::set("channel.merchantId", "merchant-t");
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        useSdk(std::make_shared<LocalSKPlatform>(kChannelMember));
        native::registerSkylarkANE();
        common::Events::GameDispatcher::dispose();
        GameLoader::GlobalEventDispatcher = std::make_shared<runtime::EventDispatcher>();
        for (const char* type : {PlatformEventDefine::platFormLoginSuccess, PlatformEventDefine::platFormLogout})
            subs += GameLoader::GlobalEventDispatcher->addEventListener(
                type, runtime::Listener([this](common::Events::ParamEvent* e) {
                    heard.push_back({e->type(), e->param});
                }));
        subs += common::Events::GameDispatcher::addNotify(
            PlatformSDK::PLATFORM_UPDATE_CHECK_COMPLETE,
            runtime::Listener([this](common::Events::ParamEvent* e) { updateChecks.push_back(e->param); }));
    }
    // Listeners go first because they write into this fixture. Waiting for deliveries before the
    // SDK is dropped and the loop is reset keeps a late result out of the next test. OSType goes
    // back to -1, which the path table shows as no system folder.
    void TearDown() override {
        subs.clear();
        PlatformSDK::resetInstance();
        com::lumio::platformSdk::SkylarkANE::resetInstance();
        native::resetSkylarkANE();
        sdk->waitForDeliveries();
        ios::SKPlatform::setDefaultSKPlatform(nullptr);
        GameLoader::GlobalEventDispatcher.reset();
        common::Events::GameDispatcher::dispose();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
        runtime::Settings::reset();
        Config::ConfigManager::OSType = -1;
    }
    void useSdk(std::shared_ptr<LocalSKPlatform> platform) {
        sdk = std::move(platform);
        ios::SKPlatform::setDefaultSKPlatform(sdk);
    }
    // The facade as the start-up leaves it: adapter, log function, version check.
    PlatformSDK& started() {
        PlatformSDK& facade = PlatformSDK::getInstance();
        facade.createSDK();
        // Has to follow createSDK(): a log function set earlier stays with the facade and does not
        // reach the adapter.
        facade.setLogFunc([this](const std::string& line) { log.push_back(line); });
        facade.updateVersion();
        return facade;
    }
    // Waits first, so that a result still being delivered is queued by the time the loop runs its
    // pending work.
    void turn() {
        sdk->waitForDeliveries();
        runtime::EventLoop::instance().runPending();
    }
    std::vector<std::string> heardTypes() const {
        std::vector<std::string> types;
        for (const auto& [type, payload] : heard) types.push_back(type);
        return types;
    }

    std::shared_ptr<LocalSKPlatform> sdk;
    std::vector<std::pair<std::string, Value>> heard;
    std::vector<Value> updateChecks;
    std::vector<std::string> log;
    runtime::Subscriptions subs;

private:
    runtime::TraceHandler mTrace;
};

// Before an adapter exists the two calls give one log line each, the first with #1009, and the
// special call returns undefined. The log function does not carry over: after createSDK() a login
// logs nothing until setLogFunc() is called again.
TEST_F(ChannelFacade, CallsWithoutAnAdapterBecomeOneLogLineAndTheLogFunctionReachesOnlyALaterAdapter) {
    PlatformSDK& facade = PlatformSDK::getInstance();
    facade.setLogFunc([this](const std::string& line) { log.push_back(line); });
    facade.login();
    EXPECT_TRUE(facade.spicialCall("showCenter").isUndefined());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("#1009"), std::string::npos);

    log.clear();
    facade.createSDK();
    facade.login();  // the adapter has no log function of its own yet
    EXPECT_TRUE(log.empty());
    facade.setLogFunc([this](const std::string& line) { log.push_back(line); });
    facade.login();
    EXPECT_EQ(log, std::vector<std::string>{"quokkasdk:login"});
}

// started() makes the first check and the explicit call the second, hence two announcements.
// Server id 1 and the empty scheme do not come from the three settings. One login after two
// set-ups still gives one event, so a repeated set-up must not double the listener.
TEST_F(ChannelFacade, EachVersionCheckSetsTheSdkUpFromSettingsAndAnnouncesItsEndOnce) {
    PlatformSDK& facade = started();
    facade.updateVersion();
    ASSERT_EQ(updateChecks.size(), 2u);
    EXPECT_EQ(updateChecks[0].get("data"), Value(-1));
    EXPECT_FALSE(updateChecks[0].has("code"));
    const auto& setUp = sdk->setUp();
    EXPECT_EQ(setUp.appId, "app-t");
    EXPECT_EQ(setUp.appKey, "key-t");
    EXPECT_EQ(setUp.merchantId, "merchant-t");
    EXPECT_EQ(setUp.serverId, "1");
    EXPECT_EQ(setUp.scheme, "");
    facade.login();
    turn();
    EXPECT_EQ(heardTypes(), std::vector<std::string>{PlatformEventDefine::platFormLoginSuccess});
}

// The record renames SDK fields: the member id becomes suid and the token signStr. A login that
// fails or is cancelled raises no event, only a log line, so code that waits for the success event
// alone would wait on.
TEST_F(ChannelFacade, ALoginIsASuccessOnlyWithAMemberAndItsTokenWhichNoLogLineShows) {
    PlatformSDK& facade = started();
    facade.login();
    turn();
    ASSERT_EQ(heard.size(), 1u);
    Value record = heard[0].second.get("data");
    EXPECT_EQ(record.get("suid"), Value("mid-77"));
    EXPECT_EQ(record.get("userName"), Value("ravenna"));
    EXPECT_EQ(record.get("nickName"), Value("Ravenna"));
    EXPECT_EQ(record.get("signStr"), Value("tok-9f3"));
    EXPECT_EQ(record.get("timestamp"), Value(0));
    EXPECT_EQ(record.get("bindphone"), Value(0));
    for (const auto& line : log) EXPECT_EQ(line.find("tok-9f3"), std::string::npos) << line;

    for (auto outcome : {LocalSKPlatform::LoginOutcome::Fail, LocalSKPlatform::LoginOutcome::Cancel}) {
        heard.clear();
        sdk->setLoginOutcome(outcome);
        facade.login();
        turn();
        EXPECT_TRUE(heard.empty());
    }
    EXPECT_EQ(log.back(), "●●QuokkaSDK login not completed");
}

// An empty field counts as absent: userName is there but blank, so username supplies "low".
// Without a member id, a member record or a token the result is null rather than a partial record.
TEST_F(ChannelFacade, LoginRecordsFallBackToLowerCaseNamesAndNeedAMemberAndAToken) {
    auto info = [](std::initializer_list<std::pair<const std::string, Value>> fields) {
        return Value::object(runtime::Map(fields));
    };
    Value lower = QuokkaSDK::loginRecord(
        "m", info({{"userName", ""}, {"username", "low"}, {"nickname", "nick"}, {"token", "t"}}));
    EXPECT_EQ(lower.get("userName"), Value("low"));
    EXPECT_EQ(lower.get("nickName"), Value("nick"));
    struct Case {
        const char* what;
        Value mid, info;
    } refused[] = {
        {"no member id", Value::null(), info({{"token", "t"}})},
        {"empty member id", Value(""), info({{"token", "t"}})},
        {"no member record", Value("m"), Value::null()},
        {"empty token", Value("m"), info({{"userName", "u"}, {"token", ""}})},
    };
    for (const auto& c : refused) EXPECT_TRUE(QuokkaSDK::loginRecord(c.mid, c.info).isNull()) << c.what;
}

// A logout through the facade is announced inside the call, and the SDK's later report must not
// announce it again. A logout that starts at the bridge has only that report, so it is heard after
// a turn.
TEST_F(ChannelFacade, ALogoutIsAnnouncedOnceWhoeverStartsIt) {
    PlatformSDK& facade = started();
    facade.login();
    turn();
    heard.clear();
    facade.logout();
    EXPECT_EQ(heardTypes(), std::vector<std::string>{PlatformEventDefine::platFormLogout});  // at once
    turn();
    EXPECT_EQ(heard.size(), 1u);  // the SDK's report of the same logout adds nothing

    facade.login();
    turn();
    heard.clear();
    com::lumio::platformSdk::SkylarkANE::instance()->logout();  // from the SDK's own screens
    turn();
    EXPECT_EQ(heardTypes(), std::vector<std::string>{PlatformEventDefine::platFormLogout});
}

TEST_F(ChannelFacade, PaymentsAndSpecialCallsReachTheSdkAndBadArgumentsOnlyLog) {
    PlatformSDK& facade = started();
    // The first of the further arguments, 1001, serves as both product name and extra information;
    // the leading "3" appears in neither.
    facade.pay("3", 6, {Value(1001), Value::object()});
    ASSERT_EQ(sdk->payments().size(), 1u);
    EXPECT_EQ(sdk->payments()[0].amount, 6.0f);
    EXPECT_EQ(sdk->payments()[0].productName, "1001");
    EXPECT_EQ(sdk->payments()[0].extInfo, "1001");

    log.clear();
    // showCenter and recharge reach the SDK, the latter with an empty string as no argument is
    // given; setServerId ends in a log line.
    facade.spicialCall("showCenter");
    facade.spicialCall("recharge");
    facade.spicialCall("setServerId");
    EXPECT_EQ(sdk->memberCenterOpenings(), 1);
    EXPECT_EQ(sdk->walletRecharges(), std::vector<std::string>{""});
    EXPECT_EQ(log.back(), "quokkasdk:special call->setServerId");
    EXPECT_FALSE(facade.showExitAlert());

    // The facade hands the adapter its further arguments as one list; a bare
    // value there is a type error.
    EXPECT_THROW(facade.virtualSDK()->pay("3", 6, {Value(1001)}), runtime::TypeError);
    // Still one: the type error comes before anything is handed to the SDK.
    EXPECT_EQ(sdk->payments().size(), 1u);
}

// Code 7 maps to quokka and 1 to common. An unset system or a code without a folder leaves its
// part of the path empty, which shows as a double slash and not as an error. OS_WINDOWS and
// OS_OTHER share WIN.
TEST_F(ChannelFacade, AssetPathsFollowTheSystemAndTheChannelFolder) {
    using Config::ConfigManager;
    struct Case {
        int32_t os;
        int32_t code;
        const char* path;
    } cases[] = {
        {ConfigManager::OS_IOS, 7, "OSAssets/IOS/quokka/"},
        {ConfigManager::OS_IOS, 1, "OSAssets/IOS/common/"},
        {ConfigManager::OS_ANDROID, 7, "OSAssets/ANDROID/quokka/"},
        {ConfigManager::OS_WINDOWS, 7, "OSAssets/WIN/quokka/"},
        {ConfigManager::OS_OTHER, 1, "OSAssets/WIN/common/"},
        {-1, 7, "OSAssets//quokka/"},
        {ConfigManager::OS_IOS, 18, "OSAssets/IOS//"},
        {ConfigManager::OS_IOS, 31, "OSAssets/IOS//"},
        {ConfigManager::OS_IOS, 99, "OSAssets/IOS//"},
    };
    for (const auto& c : cases) {
        ConfigManager::OSType = c.os;
        EXPECT_EQ(PlatformSDK::getOs_PlatformPath(c.code), c.path) << c.os << " " << c.code;
    }
    ConfigManager::OSType = ConfigManager::OS_IOS;
    // true picks the common folder, false the channel's own; the file path is appended unchanged.
    EXPECT_EQ(PlatformSDK::toOSAssetsFilePath("Assets/a.png", true), "OSAssets/IOS/common/Assets/a.png");
    EXPECT_EQ(PlatformSDK::toOSAssetsFilePath("Assets/a.png", false), "OSAssets/IOS/quokka/Assets/a.png");
}

}  // namespace

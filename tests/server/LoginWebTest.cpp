// The login's web requests against the local server program's web service: the
// server list loads, is cached and read back while the service is down, and the
// login-step records arrive with the device description.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/Config/ServerList.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "core/StageManager/StageProxyAsks.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/request/WebRequestAsks.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/EventLoop.h"
#include "server/web/WebService.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

namespace {

using GameBase::Login::controller::LoginController;
using GameBase::Login::model::LoginProxy;
using GameBase::Login::request::WebRequest;
using server::web::WebService;

// What a device with a system-information facility reports.
class Device : public StageManager::StageProxy::SystemInfo {
public:
    // Ends the expected record as nm=WIFI.
    runtime::Value connectivityInfo() override { return runtime::Value::object({{"typeName", "WIFI"}}); }
    // The nested VERSION.RELEASE is expected as os_version=4.4, BRAND as device=Lumio and DEVICE
    // as device_type=tab 7.
    runtime::Value buildInfo() override {
        return runtime::Value::object({{"VERSION", runtime::Value::object({{"RELEASE", "4.4"}})},
                                       {"BRAND", "Lumio"},
                                       {"DEVICE", "tab 7"}});
    }
    // Width comes before height in the record: 640 and 960 are expected as screen=640*960.
    runtime::Value displayMetrics() override {
        return runtime::Value::object({{"widthPixels", 640}, {"heightPixels", 960}});
    }
    // The operator's name is expected as mno=Northwind and deviceId as account_name=dev-42, so the
    // device id stands where an account name would.
    runtime::Value telephonyInfo() override {
        return runtime::Value::object({{"networkOperatorName", "Northwind"}, {"deviceId", "dev-42"}});
    }
};

// Keeps the warnings the web requests would show.
struct Warnings : GameBase::Login::request::WebRequestAsks {
    // Holds a reference, not a copy, so the vector must outlive this object; the fixture owns the
    // vector and withdraws the provider in TearDown.
    explicit Warnings(std::vector<std::string>& shown) : shown(shown) {}
    void showWarnTip(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string>& shown;
};

// Gives each test a running web service, an empty user folder and the client's global settings
// pointed at both. Those settings and the singletons are process-wide, so whatever SetUp or a test
// changes has to be put back in TearDown or it leaks into the next test.
class LoginWeb : public testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        // The handler returned here is the one that was installed before; it is kept so that
        // TearDown can put it back.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        runtime::File::setUserRoot(user.path());
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        Config::ConfigManager::OSType = Config::ConfigManager::OS_ANDROID;
        service = std::make_unique<WebService>(VELMORA_SERVER_DATA, server::Scenario::UpToDate);
        service->start(0);
        // Both addresses are asked for after start, when the service is listening.
        Config::ConfigManager::ListServer = service->url(WebService::SERVER_LIST_ROOT);
        Config::ConfigManager::logUrl = service->url(WebService::LINK_LOG_ROOT);
        common::Seams::Seam<GameBase::Login::request::WebRequestAsks>::provide(std::make_shared<Warnings>(warnings));
    }
    void TearDown() override {
        service.reset();
        WebRequest::resetInstance();
        common::Seams::Seam<GameBase::Login::request::WebRequestAsks>::withdraw();
        LoginProxy::resetInstance();
        LoginController::resetInstance();
        StageManager::StageProxy::reset();
        common::Events::GameDispatcher::dispose();
        Config::ServerList::list = runtime::Value::array();
        Config::ConfigManager::ListServer.reset();
        Config::ConfigManager::logUrl.reset();
        Config::ConfigManager::OSType = -1;
        runtime::File::setUserRoot("");
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }
    // Turns the event loop until no transfer is running. The result is false if that did not
    // happen, so callers assert it before they look at what a request left behind.
    static bool settled() {
        return testsupport::runLoopUntil([] { return !runtime::URLLoader::transfersRunning(); });
    }
    // Names in the proxy's own order, so a comparison also checks the order of the servers.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& record : LoginProxy::instance()->getList()) out.push_back(record.get("name").toString());
        return out;
    }

    testsupport::TempDir user;
    std::unique_ptr<WebService> service;
    std::vector<std::string> warnings;

private:
    runtime::TraceHandler mTrace;
};

TEST_F(LoginWeb, TheServerListLoadsIsCachedAndReadBackWhileTheServiceIsDown) {
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
    ASSERT_TRUE(settled());
    const std::vector<std::string> sample{"烬落城", "曙光堡"};
    EXPECT_EQ(names(), sample);

    // With the service stopped and both in-memory copies emptied, the names expected next can only
    // come from what the first load stored.
    service->stop();
    LoginProxy::resetInstance();
    Config::ServerList::list = runtime::Value::array();
    LoginController::GetInstance().getServerList();
    LoginProxy::instance()->setServerListConfig(Config::ServerList::list);
    EXPECT_EQ(names(), sample);
    // A failed request shows exactly one warning and leaves the list read back in place. The count
    // covers the whole test, so the first load and the read from the cache showed none.
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
    ASSERT_TRUE(settled());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(names(), sample);
}

TEST_F(LoginWeb, LoginStepRecordsArriveWithTheDeviceDescriptionUntilTheGameIsEntered) {
    struct DeviceAnswers : StageManager::StageProxyAsks {
        std::shared_ptr<StageManager::StageProxy::SystemInfo> systemInfo() override {
            return std::make_shared<Device>();
        }
    };
    // Provides the device for this scope only.
    common::Seams::ScopedProvider<StageManager::StageProxyAsks> facility(std::make_shared<DeviceAnswers>());
    // Four calls are expected to give three records: the repeated 2, sent after step 4, adds none.
    for (int32_t step : {1, 2, 4, 2}) WebRequest::instance().sendRecord(step);
    ASSERT_TRUE(settled());
    auto records = service->linkRecords();
    // Each record is its own HTTP request, so they may reach the server in any order.
    std::sort(records.begin(), records.end());
    // Asserted, because the lines below index three records.
    ASSERT_EQ(records.size(), 3u);
    // Only the os value is taken from the running platform; the other values are fixed here or by
    // Device.
    const std::string device = " role_id=0 account_name=dev-42 os=" + runtime::Capabilities::os() +
                               " os_version=4.4 device=Lumio device_type=tab 7 screen=640*960 mno=Northwind nm=WIFI";
    // The records first differ in the step digit, so the text sort leaves them as steps 1, 2, 4.
    EXPECT_EQ(records[0], "step=1" + device);
    EXPECT_EQ(records[1], "step=2" + device);
    EXPECT_EQ(records[2], "step=4" + device);
    EXPECT_EQ(WebRequest::instance().count(), 4);
}

}  // namespace

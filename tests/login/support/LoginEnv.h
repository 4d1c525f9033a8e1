/*
 * Points process-wide login state at data the fixture owns, so a test can read back what the login
 * code logged, traced or warned. SetUp gives the log, the trace handler and the warning seam a
 * sink in three string vectors, and the test then runs against the login singletons. TearDown
 * undoes this while those vectors still exist, because the trace handler and the warning object
 * refer back to the fixture. A derived fixture that overrides either method has to call the one
 * here.
 */
#pragma once
// A clean start for login tests: user folders under a temporary folder, the
// data folder computed as the boot entry does, the iOS profile, a few texts,
// fresh login singletons and the game log and bus captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ServerList.h"
#include "core/GameBase/Log/controller/Log.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/request/WebRequestAsks.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/LogLines.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/TempDir.h"

class LoginEnv : public ::testing::Test {
protected:
    // Keeps the warnings the web requests would show.
    struct Warnings : GameBase::Login::request::WebRequestAsks {
        // Binds to the caller's vector instead of copying it, so the object must not be used once
        // the fixture is gone.
        explicit Warnings(std::vector<std::string>& shown) : shown(shown) {}
        void showWarnTip(const std::string& text) override { shown.push_back(text); }
        std::vector<std::string>& shown;
    };

    void SetUp() override {
        runtime::EventLoop::instance().reset();
        runtime::File::setUserRoot(user.path());
        runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
        // Comes after the user root and the device profile are set, so a folder worked out from
        // either belongs to this test.
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        Config::ServerList::list = runtime::Value::array();
        Config::AccountInfo::userName.clear();
        Config::AccountInfo::suid.clear();
        using GameBase::Log::controller::Log;
        Log::EnableLog = true;
        testsupport::logLinesTo(logLines);
        // The handler captures this; the one it replaces is kept in mTrace for TearDown to put
        // back.
        mTrace = runtime::setTraceHandler([this](const std::string& t) { traceLines.push_back(t); });
        common::Events::GameDispatcher::dispose();
        common::Seams::Seam<GameBase::Login::request::WebRequestAsks>::provide(std::make_shared<Warnings>(warnings));
    }
    void TearDown() override {
        GameBase::Login::request::WebRequest::resetInstance();
        common::Seams::Seam<GameBase::Login::request::WebRequestAsks>::withdraw();
        GameBase::Login::model::LoginProxy::resetInstance();
        GameBase::Login::controller::LoginController::resetInstance();
        common::Events::GameDispatcher::dispose();
        runtime::EventLoop::instance().reset();
        testsupport::quietLog();
        runtime::File::setUserRoot("");
        runtime::setTraceHandler(mTrace);
        // SetUp does not clear these two, so resetting them here is what keeps them from the next
        // test.
        Config::ConfigManager::ListServer.reset();
        Config::ConfigManager::logUrl.reset();
        Config::ServerList::list = runtime::Value::array();
    }

    // Ids of the list held by the login data, highest first.
    static std::vector<int32_t> shownIds() {
        // Nothing is sorted here: the ids keep the order of getList(), so comparing them also
        // checks that order.
        std::vector<int32_t> ids;
        for (const auto& r : GameBase::Login::model::LoginProxy::instance()->getList()) ids.push_back(r.get("id").toInt());
        return ids;
    }

    testsupport::TempDir user;
    testsupport::ScopedTexts texts{{1119, "list down"}, {1120, "notices down"}, {1121, "smooth"},
                                   {1122, "busy"},      {1123, "full"},         {1124, "unknown"}};
    std::vector<std::string> logLines;
    std::vector<std::string> traceLines;
    std::vector<std::string> warnings;

private:
    runtime::TraceHandler mTrace;
};

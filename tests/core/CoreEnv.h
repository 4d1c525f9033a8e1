#pragma once
// A clean start for core tests: bundle and user folders under temporary folders,
// the data folder and local store computed as the boot entry does, fresh
// singletons, and the file loader's debug lines captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LoadMgr/CommonLoader.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/Log/controller/Log.h"
#include "platform/runtime/system/CredentialStore.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "tests/support/TempDir.h"

class CoreEnv : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        runtime::File::setApplicationRoot(bundle.path());
        runtime::File::setUserRoot(user.path());
        runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
        Config::ConfigManager::OSType = -1;
        Config::ConfigManager::_IsOSInfoInited = false;
        Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        Config::LanguageConfig::_langCfgDic.reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        GameBase::LoadMgr::FileLoader::debugFun = [this](const std::string& t) { debugLines.push_back(t); };
        GameBase::LoadMgr::CommonLoader::decoder = nullptr;
        using GameBase::Log::controller::Log;
        Log::EnableLog = true;
        Log::IsToFile = true;
        Log::writeLog = [this](const std::string& t) { logLines.push_back(t); };
        Log::_LogView.reset();
        Log::viewFactory = nullptr;
        runtime::CredentialStore::clearAll();
        mTrace = runtime::setTraceHandler([](const std::string&) {});
    }
    void TearDown() override {
        runtime::EventLoop::instance().reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        GameBase::LoadMgr::FileLoader::debugFun = nullptr;
        GameBase::Log::controller::Log::writeLog = [](const std::string&) {};
        GameBase::Log::controller::LoaderLogFile::close();
        Config::LanguageConfig::_langCfgDic.reset();
        runtime::File::setApplicationRoot("");
        runtime::File::setUserRoot("");
        runtime::setTraceHandler(mTrace);
    }

    std::string storePath(const std::string& rel) const { return Config::ConfigManager::RUN_TIME_HOME_DIR + rel; }
    std::string userRel(const std::string& rel) const { return "cache/qtrvlocalstore/" + rel; }

    testsupport::TempDir bundle;
    testsupport::TempDir user;
    std::vector<std::string> debugLines;
    std::vector<std::string> logLines;

private:
    runtime::TraceHandler mTrace;
};

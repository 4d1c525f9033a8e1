/*
 * Gives core tests a fixture that puts process-wide state into a known condition before each test
 * and takes its own parts out again afterwards. SetUp points the file roots at two temporary
 * folders, computes the store paths and then connects the loader and the log to lists that a test
 * can read. Because this state is static, a derived fixture with its own SetUp or TearDown has to
 * call these too.
 */
#pragma once
// A clean start for core tests: bundle and user folders under temporary folders,
// the data folder and local store computed as the boot entry does, fresh
// singletons, and the file loader's debug lines captured.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LoadMgr/CommonLoader.h"
#include "core/GameBase/LoadMgr/CommonLoaderAsks.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/FileLoaderLogAsks.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/LogViewAsks.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/CredentialStore.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

// Image decoding of the test's own: `decode` makes the content of image bytes.
struct TestDecoder : GameBase::LoadMgr::CommonLoaderAsks {
    explicit TestDecoder(std::function<runtime::Value(const runtime::ByteArray&)> decode) : make(std::move(decode)) {}
    runtime::Value decode(const runtime::ByteArray& bytes) override { return make(bytes); }
    std::function<runtime::Value(const runtime::ByteArray&)> make;
};
// Call this after SetUp, which withdraws the decoder in place. TearDown here leaves it provided,
// so what the function captures has to stay valid until it is withdrawn or replaced.
inline void provideDecoder(std::function<runtime::Value(const runtime::ByteArray&)> decode) {
    common::Seams::Seam<GameBase::LoadMgr::CommonLoaderAsks>::provide(std::make_shared<TestDecoder>(std::move(decode)));
}

class CoreEnv : public ::testing::Test {
protected:
    // The file loader's debug lines in a list; its log lines go to the trace.
    struct LoaderLines : GameBase::LoadMgr::FileLoaderLogAsks {
        explicit LoaderLines(std::vector<std::string>& lines) : lines(lines) {}
        void debug(const std::string& text) override { lines.push_back(text); }
        void logAdd(const std::string& text) override { runtime::trace(text); }
        // Refers to the fixture's own list, so this object must not be used after the fixture is
        // gone; TearDown withdraws it in time.
        std::vector<std::string>& lines;
    };

    void SetUp() override {
        // Comes first so that work left in the loop by an earlier test cannot run against the new
        // folders.
        runtime::EventLoop::instance().reset();
        runtime::File::setApplicationRoot(bundle.path());
        runtime::File::setUserRoot(user.path());
        runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
        Config::ConfigManager::OSType = -1;
        Config::ConfigManager::_IsOSInfoInited = false;
        // Both paths are computed once and stored, so the roots and the device profile have to be
        // set before this point.
        Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        // The next text lookup then reads the table from this test's folders instead of reusing
        // one loaded earlier.
        Config::LanguageConfig::_langCfgDic.reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        common::Seams::Seam<GameBase::LoadMgr::FileLoaderLogAsks>::provide(std::make_shared<LoaderLines>(debugLines));
        common::Seams::Seam<GameBase::LoadMgr::CommonLoaderAsks>::withdraw();
        using GameBase::Log::controller::Log;
        Log::EnableLog = true;
        Log::IsToFile = true;
        testsupport::logLinesTo(logLines);
        Log::_LogView.reset();
        common::Seams::Seam<GameBase::Log::controller::LogViewAsks>::withdraw();
        runtime::CredentialStore::clearAll();
        // Trace output is discarded by default. The earlier handler is kept so that TearDown can
        // restore it, even if a test installed its own.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
    }
    void TearDown() override {
        runtime::EventLoop::instance().reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        common::Seams::Seam<GameBase::LoadMgr::FileLoaderLogAsks>::withdraw();
        testsupport::quietLog();
        // Closed here because the temporary folders are members and still exist until the fixture
        // is destroyed.
        GameBase::Log::controller::LoaderLogFile::close();
        Config::LanguageConfig::_langCfgDic.reset();
        runtime::File::setApplicationRoot("");
        runtime::File::setUserRoot("");
        runtime::setTraceHandler(mTrace);
    }

    std::string storePath(const std::string& rel) const { return Config::ConfigManager::RUN_TIME_HOME_DIR + rel; }
    // Names the same place as storePath, but relative to the user folder, as user.write expects;
    // storePath gives the full path.
    std::string userRel(const std::string& rel) const { return "cache/qtrvlocalstore/" + rel; }

    testsupport::TempDir bundle;
    testsupport::TempDir user;
    std::vector<std::string> debugLines;
    std::vector<std::string> logLines;

private:
    runtime::TraceHandler mTrace;
};

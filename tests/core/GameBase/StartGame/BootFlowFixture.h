/*
 * Supplies the tests with a disposable client: SetUp clears the boot state and swaps the
 * process-wide alert responder and page opener for recorders, and TearDown puts the former ones
 * back. A test fills the bundle and the server routes, calls boot(), then turns the loop with
 * runUntil() or runToEnd(). What happened is read afterwards from the counters, the recorded
 * alerts and pages, the server's request list, the loader log and the store.
 */
#pragma once
// The boot sequence against the loopback HTTP server: a bundle and a local store
// in temporary folders, the boot entry on a native stage of its own, alerts and
// opened web pages recorded, and the main loop turned on a manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/FirstRunMgr/UnzipMgr.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"
#include "core/GameBase/StartGame/UpdateLoadingUI.h"
#include "core/GameBase/VersionMgr/UpdateMgr.h"
#include "core/GameBase/VersionMgr/VersionMgr.h"
#include "core/GameLoader.h"
#include "core/GameLoaderAsks.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/net/navigateToURL.h"
#include "platform/runtime/system/ApplicationDescriptor.h"
#include "platform/runtime/system/NativeAlert.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/BootReset.h"
#include "tests/support/LoopWait.h"
#include "tests/support/LoopbackHttpServer.h"

class BootFlowFixture : public CoreEnv {
protected:
    // The answer callback is kept beside the request, so a test can answer from onAlert at once or
    // later by calling alerts[i].answer itself.
    struct Alert {
        runtime::NativeAlert::Request request;
        std::function<void(int)> answer;
    };

    void SetUp() override {
        CoreEnv::SetUp();
        resetBoot();
        runtime::ApplicationDescriptor::set({"com.test.velmora", "Velmora Test", "2.1.0"});
        // The responder is shared by the whole process and this one captures the fixture, so the
        // previous one is kept for TearDown to restore.
        mPreviousResponder = runtime::NativeAlert::setResponder(
            [this](const runtime::NativeAlert::Request& r, std::function<void(int)> answer) {
                // The alert is recorded before onAlert runs, so inside the handler alerts.size()
                // already counts the current one: it is 1 during the first alert.
                alerts.push_back({r, answer});
                if (onAlert) onAlert(alerts.back());
            });
        mPreviousOpener = runtime::setUrlOpener([this](const std::string& url) {
            openedPages.push_back(url);
            return true;
        });
        // 640x960 is the size at which the screen's view sits at scale 1 with no bands.
        stage = std::make_shared<runtime::Stage>(640, 960);
    }

    void TearDown() override {
        // The loader goes before the stage it was booted on, and both go before the shared boot
        // state is cleared.
        loader.reset();
        stage.reset();
        resetBoot();
        runtime::NativeAlert::setResponder(mPreviousResponder);
        runtime::setUrlOpener(mPreviousOpener);
        runtime::ApplicationDescriptor::reset();
        CoreEnv::TearDown();
    }

    static void resetBoot() { testsupport::resetBootState(); }

    // Version numbers travel as the bytes writeUnsignedInt produces, not as decimal text, so
    // number(5) is not the string "5".
    static std::string number(uint32_t v) {
        runtime::ByteArray b;
        b.writeUnsignedInt(v);
        return b.toString();
    }

    // Dictionary, AMF3, then compression: readMap() undoes these steps in the opposite order, and
    // the bundle, store and server all get the same format.
    static std::string versionMap(const std::map<std::string, runtime::Value>& entries) {
        auto dict = std::make_shared<runtime::Dictionary>();
        for (const auto& [k, v] : entries) dict->set(runtime::Value(k), v);
        runtime::ByteArray b;
        runtime::writeObject(b, runtime::Value(dict));
        b.compress();
        return b.toString();
    }

    static std::shared_ptr<runtime::Dictionary> readMap(const std::string& bytes) {
        // The length is passed along with the pointer because compressed data may contain zero
        // bytes.
        runtime::ByteArray b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        b.uncompress();
        return runtime::readObject(b).as<runtime::Dictionary>();
    }

    // A bundle with the configuration and version files.
    void writeBundle(uint32_t version, const std::map<std::string, runtime::Value>& map, bool withConfig = true) {
        if (withConfig)
            bundle.write("Assets/config.xml",
                         "<config><WebRootPointer>" + server.url("/wrp") + "</WebRootPointer><KernalVerPointer>" +
                             server.url("/kver") +
                             "</KernalVerPointer><DownLoadUrl>https://example.com/get</DownLoadUrl>"
                             "</config>");
        bundle.write("main_.ver", number(version));
        bundle.write("main.ver", versionMap(map));
    }

    // The reply to /wrp is the root for later resource requests, which is why the version files
    // are routed under /res/. The default kver "1" lets the client go on; "1\n" or "too old" is
    // refused and shown as the message.
    void serve(uint32_t version, const std::map<std::string, runtime::Value>& map, const std::string& kver = "1") {
        server.route("/wrp", server.url("/res/"));
        server.route("/kver", kver);
        server.route("/res/main_.ver", number(version));
        server.route("/res/main.ver", versionMap(map));
    }

    void boot() {
        struct EngineShell : GameLoaderAsks {
            explicit EngineShell(int& starts) : starts(starts) {}
            void startEngine(runtime::Stage&) override { ++starts; }
            int& starts;
        };
        // The engine shell has to be in the seam before GameLoader::boot runs. It counts into the
        // fixture's engineStarts, which stays readable without access to the shell.
        common::Seams::Seam<GameLoaderAsks>::provide(std::make_shared<EngineShell>(engineStarts));
        loader = GameLoader::boot(*stage);
        // The screen exists only once boot has returned, so completes counts the hand-overs that
        // come after that point.
        loader->updateScreen()->addEventListener(GameBase::StartGame::UpdateLoading::COMPLETE,
                                                 runtime::Listener([this](runtime::Event*) { ++completes; }));
    }

    // Turns the loop until the client has handed over or quit (or an alert waits).
    bool runUntil(const std::function<bool()>& done) {
        // Each poll moves the manual clock by 5 ms; without that, delays such as the one before
        // quitting would never run out.
        return testsupport::runLoopUntil([&] {
            (*clock).advance(5);
            return done();
        });
    }
    bool runToEnd() {
        // Either outcome ends the wait, so a true result does not tell which one came; tests check
        // completes or exitRequested() afterwards.
        return runUntil([&] { return completes > 0 || runtime::NativeApplication::instance().exitRequested(); });
    }

    // Every line is flushed as it is written.
    std::string loaderLog() const { return user.read("cache/" + std::string(GameLoader::LOADER_LOG_PATH)); }
    // Something an earlier run left in the store.
    void storeAtStart() const { user.write(userRel("Assets/old.txt"), "old"); }
    bool storeHas(const std::string& rel) const { return runtime::File(storePath(rel)).exists(); }
    std::string store(const std::string& rel) const { return user.read(userRel(rel)); }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        // Cuts off the query, so "/wrp?appid=..." becomes "/wrp". A request without '?' is kept
        // whole, since substr accepts npos as its length.
        for (const std::string& r : server.requests()) out.push_back(r.substr(0, r.find('?')));
        return out;
    }

    // Declared before the other members, so the clock is already manual when they are built and
    // still is when they are destroyed.
    runtime::ScopedManualClock clock{1000};
    testsupport::LoopbackHttpServer server;
    std::shared_ptr<runtime::Stage> stage;
    std::shared_ptr<GameLoader> loader;
    std::vector<Alert> alerts;
    std::function<void(Alert&)> onAlert;
    std::vector<std::string> openedPages;
    int completes = 0;
    int engineStarts = 0;

private:
    runtime::NativeAlert::Responder mPreviousResponder;
    runtime::UrlOpener mPreviousOpener;
};

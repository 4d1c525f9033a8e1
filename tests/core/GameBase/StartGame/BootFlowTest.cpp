// The start-up road end to end: configuration, web-root pointer, client version,
// local store reset and resource update against a loopback web server.
#include <gtest/gtest.h>

#include "core/GameBase/VersionMgr/GetPath.h"
#include "tests/core/GameBase/StartGame/BootFlowFixture.h"

namespace {

using runtime::Value;

// Maps each path to its version mark. The update compares these marks with the server's to decide
// which files to fetch.
const std::map<std::string, Value> kBundleMap{{"Assets/a.txt", 1}, {"Assets/b.txt", 1}};

}  // namespace

// Bundle and server both stand at version 5, so the client must stop after comparing the numbers.
TEST_F(BootFlowFixture, UpToDateStartSeedsTheStoreAndHandsOverWithoutDownloads) {
    writeBundle(5, kBundleMap);
    serve(5, kBundleMap);
    storeAtStart();
    boot();
    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(completes, 1);
    EXPECT_EQ(engineStarts, 1);
    EXPECT_TRUE(alerts.empty());
    // The web-root pointer is asked twice, before and after the client version. "/res/main.ver" is
    // absent because equal numbers make the map unnecessary.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/wrp", "/kver", "/wrp", "/res/main_.ver"}));
    // Requests carry the descriptor's id and version, unescaped.
    EXPECT_EQ(server.requests()[0], "/wrp?appid=com.test.velmora&appver=2.1.0");
    // The old store content went; the bundle's version files were seeded.
    EXPECT_FALSE(storeHas("Assets/old.txt"));
    EXPECT_EQ(store("main_.ver"), number(5));
    EXPECT_EQ(Config::ConfigManager::WebServRoot, server.url("/res/"));

    std::string log = loaderLog();
    // Each fragment is searched for on its own, so this loop does not check their order. The
    // message prints the whole log when one is absent.
    for (const char* line : {"Log Inited\n显示Logo:20131220-2255\n20131231:2\n20131231:3\n",
                             "UpdateLoading:WRP Loaded:", "DeleteStorageDir !\n", "UpdateLoading:Delete File Path：",
                             "some thing like orig UnzipAssets!\n", "UpdateLoading:Kernal Ver Loaded:1\n",
                             "Try Update !\n1\n2\n", "\n3\n5\n7\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n---\n" << log;
    // With a start position of 0, rfind can match only at the very beginning, so this tests that
    // the log starts with the line.
    EXPECT_EQ(log.rfind("Log Inited\n", 0), 0u) << log;
}

// Going from version 1 to 2, each map entry is a case: a.txt is unchanged, b.txt has a new mark,
// c.txt is new, d.txt sits in the IOS folder and e.txt in the ANDROID one. The remaining four
// climb out with "..", start at the root, use a backslash or lie outside the accepted folders.
TEST_F(BootFlowFixture, UpdateDownloadsExactlyTheChangedFilesAndRefusesUnsafePaths) {
    writeBundle(1, kBundleMap);
    serve(2, {{"Assets/a.txt", 1},
              {"Assets/b.txt", "2"},
              {"Assets/c.txt", 1},
              {"OSAssets/IOS/common/Assets/d.txt", 1},
              {"OSAssets/ANDROID/common/Assets/e.txt", 1},
              {"Assets/../escape.txt", 1},
              {"/etc/passwd", 1},
              {"Assets\\win.txt", 1},
              {"Other/f.txt", 1}});
    server.route("/res/Assets/b.txt", "bee");
    server.route("/res/Assets/c.txt", "sea");
    server.route("/res/OSAssets/IOS/common/Assets/d.txt", "ios dee");
    boot();
    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(completes, 1);
    std::vector<std::string> files;
    // Keeps the resource requests only: the path must begin with /res/ and must not be a version
    // file.
    for (const std::string& p : paths())
        if (p.rfind("/res/", 0) == 0 && p.find(".ver") == std::string::npos) files.push_back(p);
    // The order of the downloads is not part of the expectation, so both lists are compared
    // sorted.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"/res/Assets/b.txt", "/res/Assets/c.txt",
                                               "/res/OSAssets/IOS/common/Assets/d.txt"}));
    EXPECT_EQ(store("Assets/b.txt"), "bee");
    EXPECT_EQ(store("Assets/c.txt"), "sea");
    // The file is stored without its "OSAssets/IOS/common/" prefix, while the saved map checked
    // below keeps the full path as its key.
    EXPECT_EQ(store("Assets/d.txt"), "ios dee");
    // An unchanged file is not copied into the store; the bundle still holds it.
    EXPECT_FALSE(storeHas("Assets/a.txt"));
    EXPECT_FALSE(runtime::File(user.path() + "/cache/escape.txt").exists());

    EXPECT_EQ(store("main_.ver"), number(2));
    auto local = readMap(store("main.ver"));
    ASSERT_TRUE(local);
    // The mark is saved as the server sent it, here a string although the bundle's mark was the
    // number 1.
    EXPECT_EQ(local->get(Value("Assets/b.txt")).toString(), "2");
    EXPECT_TRUE(local->has(Value("OSAssets/IOS/common/Assets/d.txt")));
    // Refused entries are left out of the saved map as well as out of the downloads.
    EXPECT_FALSE(local->has(Value("/etc/passwd")));
    EXPECT_FALSE(local->has(Value("Assets/../escape.txt")));
    EXPECT_NE(loaderLog().find("refused path in main.ver: Assets/../escape.txt"), std::string::npos);
    EXPECT_EQ(GameLoader::versionDic, GameBase::VersionMgr::VersionMgr::versionDic);
}

TEST_F(BootFlowFixture, AConfigurationInTheStoreNeverRedirectsTheClient) {
    // A second server that must stay silent: one request in its list would mean that a stored
    // configuration had been followed.
    testsupport::LoopbackHttpServer elsewhere;
    const std::string redirect = "<config><WebRootPointer>" + elsewhere.url("/wrp") +
                                 "</WebRootPointer><KernalVerPointer>" + elsewhere.url("/kver") +
                                 "</KernalVerPointer><DownLoadUrl>" + elsewhere.url("/get") + "</DownLoadUrl></config>";
    // The other server gives usable replies, so a redirected client would carry on and leave
    // requests behind.
    elsewhere.route("/wrp", elsewhere.url("/res/"));
    elsewhere.route("/kver", "1");
    // A store as current as the bundle (kept as it is) holding a configuration,
    // and an update that brings one too.
    writeBundle(1, kBundleMap);
    user.write(userRel("main_.ver"), number(1));
    user.write(userRel("main.ver"), versionMap(kBundleMap));
    user.write(userRel("Assets/config.xml"), redirect);
    serve(2, {{"Assets/a.txt", 1}, {"Assets/b.txt", 1}, {"Assets/config.xml", 2}});
    // The update delivers the same redirecting file, so the case is covered both for a store that
    // already holds it and for one that receives it.
    server.route("/res/Assets/config.xml", redirect);
    boot();
    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(completes, 1);
    // The configuration is downloaded and stored like other files; what must not happen is that
    // the client takes its settings from that copy.
    EXPECT_EQ(store("Assets/config.xml"), redirect);
    EXPECT_TRUE(elsewhere.requests().empty());
    EXPECT_EQ(Config::ConfigManager::WebServRoot, server.url("/res/"));
    EXPECT_EQ(Config::ConfigManager::DownLoadUrl.value_or(""), "https://example.com/get");
    // The game's own start files read it from the bundle as well.
    EXPECT_EQ(GameBase::VersionMgr::GetPath::truePath(Config::ConfigManager::CONFIG_FILE_PATH),
              "app:/" + Config::ConfigManager::CONFIG_FILE_PATH);
    // The contrast to the configuration: main.ver exists in both places too, yet it resolves to
    // the store.
    EXPECT_EQ(GameBase::VersionMgr::GetPath::truePath("main.ver"), storePath("main.ver"));
}

TEST_F(BootFlowFixture, RefusedClientVersionAlertsOpensTheDownloadPageAndQuits) {
    writeBundle(1, kBundleMap);
    // The reply differs from the accepted "1" only by a line break, which shows that the
    // comparison is exact and the text is not trimmed.
    serve(1, kBundleMap, "1\n");
    // The alert has a single button, so 0 is the only index there is to answer.
    onAlert = [](Alert& a) { a.answer(0); };
    boot();
    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested());
    // Fatal on purpose, because the next lines index alerts[0].
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].request.message, "1\n");
    EXPECT_EQ(alerts[0].request.buttonCount(), 1);
    EXPECT_EQ(alerts[0].request.title, "Velmora Test");
    EXPECT_EQ(openedPages, (std::vector<std::string>{"https://example.com/get"}));
    // A refused client must stop before the resources: rfind from position 0 gives npos for each
    // path that does not begin with /res/.
    for (const std::string& p : paths()) EXPECT_EQ(p.rfind("/res/", 0), std::string::npos) << p;
}

// The pointer comes first in the sequence, so while it fails nothing else can be asked. Button 0
// asks again and button 1 quits.
TEST_F(BootFlowFixture, WebRootPointerDownAsksAgainOnEachRetryThenQuits) {
    writeBundle(1, kBundleMap);
    server.route("/wrp", {503, "down"});
    // The current alert is already counted, so the first one is answered with 0 and the second
    // with 1.
    onAlert = [this](Alert& a) { a.answer(alerts.size() == 1 ? 0 : 1); };
    boot();
    ASSERT_TRUE(runToEnd());

    EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested());
    EXPECT_EQ(completes, 0);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].request.buttonCount(), 2);
    // One request for each attempt: the first, and the one after the retry. The absence of /kver
    // shows that the sequence went no further.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/wrp", "/wrp"}));
    // The screen never went up.
    EXPECT_FALSE(loader->updateScreen()->visible());
    std::string log = loaderLog();
    EXPECT_NE(log.find("UpdateLoading:WRP Error. Type:ioErrorContent:"), std::string::npos);
    EXPECT_NE(log.find("UpdateLoading:WRP CLICK->index0\n"), std::string::npos);
    EXPECT_NE(log.find("UpdateLoading:WRP CLICK->index1\n"), std::string::npos);
}

// b.txt has no route at first, so its download fails while a.txt and c.txt can succeed.
TEST_F(BootFlowFixture, FailureInTheMiddleOfAnUpdateKeepsTheOldVersionUntilTheRetrySucceeds) {
    writeBundle(1, kBundleMap);
    serve(2, {{"Assets/a.txt", 2}, {"Assets/b.txt", 2}, {"Assets/c.txt", 2}});
    server.route("/res/Assets/a.txt", "A2");
    server.route("/res/Assets/c.txt", "C2");
    bool versionWasOld = false;
    onAlert = [&](Alert& a) {
        // Looks at the store while the alert is open. The number must still be 1 and the map must
        // lack c.txt, because a version saved too early would make the next start believe the
        // update was complete.
        versionWasOld = store("main_.ver") == number(1) && !readMap(store("main.ver"))->has(Value("Assets/c.txt"));
        // The route has to exist before the answer, since answering 0 starts the retry.
        server.route("/res/Assets/b.txt", "B2");
        a.answer(0);
    };
    boot();
    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(completes, 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(versionWasOld);
    EXPECT_EQ(store("Assets/b.txt"), "B2");
    EXPECT_EQ(store("main_.ver"), number(2));
    int bRequests = 0;
    // The comparison is evaluated first and adds 1 or 0, so this counts the requests for b.txt.
    for (const std::string& p : paths()) bRequests += p == "/res/Assets/b.txt";
    // The failed request and the successful one after the retry.
    EXPECT_EQ(bRequests, 2);
}

TEST_F(BootFlowFixture, StartWithoutAnyServerAlertsAndQuitsInsteadOfHanging) {
    {
        // The server lives only inside this block. When it ends the address stays in the
        // configuration but nobody answers there, unlike the 503 case, where a reply arrives.
        testsupport::LoopbackHttpServer gone;
        bundle.write("Assets/config.xml", "<config><WebRootPointer>" + gone.url("/wrp") +
                                              "</WebRootPointer><KernalVerPointer>" + gone.url("/kver") +
                                              "</KernalVerPointer></config>");
    }
    // This takes the place of the fixture's recorder, so alerts stays empty and the test judges by
    // the exit request. TearDown still restores the responder found before SetUp.
    runtime::NativeAlert::setResponder(runtime::NativeAlert::scripted({}));
    boot();
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested());
    EXPECT_EQ(completes, 0);
}

// No bundle is written before boot, so the first read of the configuration must fail.
TEST_F(BootFlowFixture, MissingConfigurationAsksToRetryAndReadsItAgain) {
    onAlert = [this](Alert& a) {
        // The files appear only while the alert is open. The retry can succeed only by reading the
        // configuration from disk again, and a second failure would show up as a second alert.
        writeBundle(1, kBundleMap);
        a.answer(0);
    };
    serve(1, kBundleMap);
    boot();
    ASSERT_TRUE(runToEnd());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].request.message.find("Assets/config.xml"), std::string::npos);
    EXPECT_EQ(completes, 1);
}

TEST_F(BootFlowFixture, WithoutNativeAlertsAFailureIsShownOnScreenAndTheClientQuits) {
    writeBundle(1, kBundleMap);
    serve(1, kBundleMap, "too old");
    // With no responder nobody can answer, so the client must neither wait for a button nor lose
    // the message.
    runtime::NativeAlert::setResponder(nullptr);
    boot();
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested());
    // Quitting only raises the exit request in this environment, so the loader and its screen can
    // still be read afterwards.
    EXPECT_EQ(loader->updateScreen()->view()->T("_txt_ud")->text(), "too old");
}

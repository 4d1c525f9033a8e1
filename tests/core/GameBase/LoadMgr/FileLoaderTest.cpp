/*
 * Follows FileLoader from load() to delivery. A cached file is handed over at once; otherwise the
 * request is queued by level, one queued read runs at a time, and a failed read is retried before
 * "LOAD_ERROR" is sent. A finished file goes to the callbacks registered for its url, or out as a
 * "complete" event if there are none, and "ALL_COMPLETE" marks the end of the queue. Further tests
 * cover the direct calls readFile and ReadOrSaveSDFile, the limits of the shared cache, and names
 * or links that lead out of the local folders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/Loadlevel.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

using common::Events::ParamEvent;
using GameBase::LoadMgr::FileLoader;
using GameBase::LoadMgr::Loadlevel;
using runtime::ByteArray;
using runtime::Value;

namespace {
// Records callbacks and loader events in one list, so a test can check whether a file reached its
// callback ("A:a") or went out as an event ("complete:Assets/a.txt").
class Loader : public CoreEnv {
protected:
    void SetUp() override {
        CoreEnv::SetUp();
        loader = FileLoader::getInstance();
        loader->addEventListener("complete", runtime::Listener([this](ParamEvent* e) {
                                     events.push_back("complete:" + e->param.get("url").toString());
                                 }));
        loader->addEventListener("LOAD_ERROR", runtime::Listener([this](ParamEvent* e) {
                                     // The parameter of "LOAD_ERROR" is the file's key itself, not
                                     // an object with a "url" field as in "complete". It also goes
                                     // into debugLines, where its place among the loader's log
                                     // lines can be compared.
                                     events.push_back("LOAD_ERROR:" + e->param.toString());
                                     debugLines.push_back("LOAD_ERROR:" + e->param.toString());
                                 }));
        loader->addEventListener("ALL_COMPLETE",
                                 runtime::Listener([this](runtime::Event*) { events.push_back("ALL_COMPLETE"); }));
    }
    // Makes a callback that records its name and the content, with bytes shown as text and decoded
    // content by its own text.
    FileLoader::Callback got(const std::string& name) {
        return FileLoader::Callback([this, name](const Value& content) {
            auto bytes = content.as<ByteArray>();
            events.push_back(name + ":" + (bytes ? bytes->toString() : content.toString()));
        });
    }
    void idle() { runtime::EventLoop::instance().runUntilIdle(); }
    // Counts log lines, not occurrences: a line containing the needle twice counts once.
    size_t count(const std::string& needle) const {
        return std::count_if(debugLines.begin(), debugLines.end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }

    std::shared_ptr<FileLoader> loader;
    std::vector<std::string> events;
};
}  // namespace

TEST_F(Loader, PrioritiesCacheAndCallbacks) {
    for (const char* n : {"a", "b", "c", "d", "e"}) bundle.write(std::string("Assets/") + n + ".txt", n);
    loader->load("Assets/a.txt", got("A"), Loadlevel::MID);
    EXPECT_EQ(loader->loadQueueLength(), 0);  // straight into flight
    // Higher levels go first, and within a level the newest request goes first. With a.txt in
    // flight, the queue runs d (HIGHT), then c before b (both MID), then e (LOW).
    loader->load("Assets/b.txt", got("B"), Loadlevel::MID);
    loader->load("Assets/c.txt", got("C"), Loadlevel::MID);
    loader->load("Assets/e.txt", got("E"), Loadlevel::LOW);
    loader->load("Assets/d.txt", got("D"), Loadlevel::HIGHT);
    EXPECT_EQ(loader->loadQueueLength(), 4);
    EXPECT_TRUE(events.empty());
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"A:a", "D:d", "C:c", "B:b", "E:e", "ALL_COMPLETE"}));

    // A cached file is served inside load(), without queueing.
    events.clear();
    loader->load("Assets/a.txt", got("again"), Loadlevel::MID);
    EXPECT_EQ(events, (std::vector<std::string>{"again:a"}));
    // Without a callback the cached file is announced by an event, also before load() returns.
    loader->load("Assets/a.txt", FileLoader::Callback(), Loadlevel::MID);
    EXPECT_EQ(events.back(), "complete:Assets/a.txt");
    idle();
    EXPECT_EQ(events.size(), 2u);  // no ALL_COMPLETE follows
}

TEST_F(Loader, CallbacksOncePerRegistrationAndLevelsChecked) {
    bundle.write("Assets/x.txt", "x");
    auto cb = got("cb");
    loader->load("Assets/x.txt", cb, Loadlevel::MID);
    // The first read is in flight but not finished, so this request causes a second read. The same
    // callback is held once per url; held twice, it would give "cb:x" two times.
    loader->load("Assets/x.txt", cb, Loadlevel::MID);
    idle();
    // Both reads complete; the second finds no callback left and dispatches "complete".
    EXPECT_EQ(events, (std::vector<std::string>{"cb:x", "complete:Assets/x.txt", "ALL_COMPLETE"}));

    // 6 and -1 lie outside the levels. The refused call must leave no callback behind, or a later
    // load of the same file would call it.
    for (double bad : {6.0, -1.0}) {
        EXPECT_THROW(loader->load("Assets/y.txt", got("never"), bad), runtime::Error);
        EXPECT_TRUE(loader->getCallback("Assets/y.txt").empty());
    }
}

TEST_F(Loader, RetriesThreeTimesThenReportsAfterStartingTheNextJob) {
    // The file appears as the third failure is logged, so the fourth try finds it.
    struct LateFile : LoaderLines {
        using LoaderLines::LoaderLines;
        void debug(const std::string& text) override {
            // The line is recorded before the hook runs, so count() in the hook includes the
            // failure being logged.
            LoaderLines::debug(text);
            after(text);
        }
        std::function<void(const std::string&)> after;
    };
    auto late = std::make_shared<LateFile>(debugLines);
    late->after = [this](const std::string& t) {
        // The count stays at 3 while other lines are logged; the second condition limits the write
        // to the failure line itself.
        if (count(" load error !") == 3 && t.find(" load error !") != std::string::npos)
            bundle.write("Assets/late.txt", "finally");
    };
    // Takes the place of the fixture's log receiver but still passes its lines to debugLines.
    common::Seams::Seam<GameBase::LoadMgr::FileLoaderLogAsks>::provide(late);
    loader->load("Assets/late.txt", got("late"), Loadlevel::MID);
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"late:finally", "ALL_COMPLETE"}));

    events.clear();
    // Starts the failure count again from zero. The hook is still in place and will write late.txt
    // once more, which does not help never.txt.
    debugLines.clear();
    bundle.write("Assets/next.txt", "n");
    loader->load("Assets/never.txt", got("never"), Loadlevel::MID);
    loader->load("Assets/next.txt", got("next"), Loadlevel::LOW);
    idle();
    // One first try and three retries.
    EXPECT_EQ(count(" load error !"), 4u);
    auto requested = std::find_if(debugLines.begin(), debugLines.end(),
                                  [](const std::string& l) { return l.find("Assets/next.txt") != std::string::npos; });
    auto reported = std::find(debugLines.begin(), debugLines.end(), "LOAD_ERROR:Assets/never.txt");
    ASSERT_NE(reported, debugLines.end());
    // The next job is started before the error is sent. If next.txt were missing from the log, its
    // iterator would be the end and the check would fail as well.
    EXPECT_LT(requested, reported);
    EXPECT_EQ(events, (std::vector<std::string>{"LOAD_ERROR:Assets/never.txt", "next:n", "ALL_COMPLETE"}));
    EXPECT_EQ(loader->getCallback("Assets/never.txt").size(), 1u);  // kept, never called
}

TEST_F(Loader, SharedBytesAreReadOnlyAndNeverEmptiedUnderAHolder) {
    bundle.write("Assets/s.txt", "shared");
    std::shared_ptr<ByteArray> held;
    loader->load("Assets/s.txt", FileLoader::Callback([&](const Value& v) { held = v.as<ByteArray>(); }), Loadlevel::MID);
    idle();
    ASSERT_TRUE(held);
    // The callback gets the cached array itself, not a copy. That is why it is locked against
    // writing: a change by one holder would reach all the others.
    EXPECT_EQ(loader->getStorage("Assets/s.txt"), held);
    EXPECT_THROW(held->writeByte(1), runtime::IllegalOperationError);
    EXPECT_TRUE(loader->clearFileStorage("Assets/s.txt"));
    // The result tells whether there was an entry to drop, so a second call gives false.
    EXPECT_FALSE(loader->clearFileStorage("Assets/s.txt"));
    EXPECT_EQ(held->toString(), "shared");
    // Fills the cache again, so that clearAllFileStorage has an entry to drop. Clearing lets go of
    // the array but does not empty it, and the holder keeps its bytes.
    loader->readFile("Assets/s.txt");
    loader->clearAllFileStorage();
    EXPECT_EQ(held->toString(), "shared");
}

TEST_F(Loader, ClearingEverythingInFlightTurnsTheCallbackIntoAnEvent) {
    bundle.write("Assets/f.txt", "f");
    loader->load("Assets/f.txt", got("dropped"), Loadlevel::MID);
    // Clearing also forgets the registered callbacks, but the read in flight goes on. It then
    // finds no callback and ends in a "complete" event.
    loader->clearAllFileStorage();
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"complete:Assets/f.txt", "ALL_COMPLETE"}));
}

TEST_F(Loader, UrgentReadsSuspendTheQueuesAndAFailedOneResumesThem) {
    bundle.write("Assets/q.txt", "q");
    bundle.write("Assets/u.txt", "u");
    loader->load("Assets/missing-urgent.txt", got("never"), Loadlevel::URGENT);
    loader->load("Assets/u.txt", got("U"), Loadlevel::URGENT);
    loader->load("Assets/q.txt", got("Q"), Loadlevel::MID);
    EXPECT_TRUE(loader->isUrgentLoading());
    // Only q.txt is counted; the two urgent reads are not part of this queue.
    EXPECT_EQ(loader->loadQueueLength(), 1);  // waits for the urgent reads
    idle();
    // The failed urgent read has to count as finished just like the good one. Otherwise the loader
    // would stay in its urgent state and q.txt would never start.
    EXPECT_EQ(events, (std::vector<std::string>{"LOAD_ERROR:Assets/missing-urgent.txt", "U:u", "Q:q", "ALL_COMPLETE"}));
    EXPECT_FALSE(loader->isUrgentLoading());
}

TEST_F(Loader, AFaultyCallbackDoesNotStallTheQueue) {
    bundle.write("Assets/1.txt", "1");
    bundle.write("Assets/2.txt", "2");
    // The exception must not leave the loader: the loop goes on, 2.txt is still read, and no
    // "LOAD_ERROR" is sent, since the file itself was read.
    loader->load("Assets/1.txt", FileLoader::Callback([](const Value&) { throw std::runtime_error("bad view"); }),
                 Loadlevel::MID);
    loader->load("Assets/2.txt", got("two"), Loadlevel::MID);
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"two:2", "ALL_COMPLETE"}));
}

TEST_F(Loader, ReadFileLooksInTheChannelFoldersAndCaches) {
    bundle.write("Assets/t.xml", "plain");
    bundle.write("OSAssets/IOS/common/Assets/t.xml", "for ios");
    // The lookup in the channel folder depends on the platform information set here. The file
    // under OSAssets/IOS/common then wins over the plain one of the same name.
    Config::ConfigManager::InitOSInfo();
    auto first = loader->readFile("Assets/t.xml");
    EXPECT_EQ(first->toString(), "for ios");
    // Moves the read position to 1. The next readFile returns the same array set back to 0, so a
    // position is not kept across calls, not even for an earlier holder.
    first->readUnsignedByte();
    auto second = loader->readFile("Assets/t.xml");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->position(), 0u);
    user.write(userRel("Assets/u.xml"), "local store");
    bundle.write("Assets/u.xml", "bundle");
    // A file in the local store wins over the bundle's file of the same name.
    EXPECT_EQ(loader->readFile("Assets/u.xml")->toString(), "local store");
    EXPECT_THROW(loader->readFile("Assets/none.xml"), runtime::IOError);
    EXPECT_FALSE(loader->isExist("Assets/none.xml"));
}

TEST_F(Loader, DataFolderFilesAreSavedAtOnceAndReadOnce) {
    auto mine = std::make_shared<ByteArray>();
    mine->writeUTFBytes("set");
    // With bytes given, the call writes the file before it returns and caches a copy. The later
    // "!" therefore reaches neither the copy nor the result of the next call, which is the cached
    // array.
    auto cached = loader->ReadOrSaveSDFile("settingData/set.d", mine);
    EXPECT_EQ(user.read("cache/Velmora/settingData/set.d"), "set");
    mine->writeUTFBytes("!");  // the caller's array stays writable and its own
    EXPECT_EQ(cached->toString(), "set");
    EXPECT_EQ(loader->ReadOrSaveSDFile("settingData/set.d"), cached);
    // A missing data file gives an empty array, whereas readFile throws for a missing file.
    EXPECT_EQ(loader->ReadOrSaveSDFile("nothing.d")->length(), 0u);
}

TEST_F(Loader, DecodeJobsAcceptImagesOnly) {
    provideDecoder([](const ByteArray& b) { return Value("image of " + std::to_string(b.length()) + " bytes"); });
    // 8 signature bytes and 4 of "data" make the 12 that the stub decoder reports.
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "data";
    bundle.write("Assets/p.png", png);
    bundle.write("Assets/fake.png", "<script>");
    loader->load("Assets/p.png", got("P"), Loadlevel::MID, true);
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"P:image of 12 bytes", "ALL_COMPLETE"}));
    // Cached bytes are decoded again without reading the file.
    std::filesystem::remove(bundle.path() + "/Assets/p.png");
    events.clear();
    // What is cached is the file's bytes, not the decoded image: the decoder runs again and gets
    // the same 12 bytes.
    loader->load("Assets/p.png", got("again"), Loadlevel::MID, true);
    idle();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "again:image of 12 bytes");

    events.clear();
    // The name says png but the bytes do not, and the content decides. The refused file is not
    // kept in the cache either, so a later request reads it afresh.
    loader->load("Assets/fake.png", got("never"), Loadlevel::MID, true);
    idle();
    // The next job is looked for before the error is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"ALL_COMPLETE", "LOAD_ERROR:Assets/fake.png"}));
    EXPECT_FALSE(loader->hasStorage("Assets/fake.png"));
}

TEST_F(Loader, WebJobsAndErrorPages) {
    testsupport::LoopbackHttpServer server;
    server.route("/res/Assets/h.txt", "from the web");
    // The callback is registered under the full address, but the finished file is known by the
    // part from "Assets/" on. No callback is found under that key, so the file ends in a
    // "complete" event and is cached as "Assets/h.txt".
    loader->load(server.url("/res/Assets/h.txt"), got("never: another key"), Loadlevel::MID);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !events.empty() && events.back() == "ALL_COMPLETE"; }));
    EXPECT_EQ(events.front(), "complete:Assets/h.txt");
    EXPECT_EQ(loader->getStorage("Assets/h.txt")->toString(), "from the web");

    events.clear();
    loader->load(server.url("/res/Assets/missing.txt"), FileLoader::Callback(), Loadlevel::MID);
    // The error also carries the shortened key, not the full address.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !events.empty() && events.back() == "LOAD_ERROR:Assets/missing.txt"; }));
    // One request and three retries, and the 404 page is never taken as the file.
    auto reqs = server.requests();
    EXPECT_EQ(std::count(reqs.begin(), reqs.end(), "/res/Assets/missing.txt"), 4);
    EXPECT_FALSE(loader->hasStorage("Assets/missing.txt"));
}

TEST_F(Loader, DataFolderNamesThatCouldLeadElsewhereAreRefused) {
    auto bytes = std::make_shared<ByteArray>();
    bytes->writeUTFBytes("planted");
    // Names that climb with "..", at the start or after a harmless first folder, an absolute path,
    // the backslash form, and an empty name.
    for (const char* bad : {"../qtrvlocalstore/Assets/x.txt", "a/../../qtrvlocalstore/Assets/x.txt", "/tmp/x.txt",
                            "..\\qtrvlocalstore\\x.txt", ""}) {
        debugLines.clear();
        EXPECT_THROW(loader->ReadOrSaveSDFile(bad, bytes), runtime::ArgumentError) << bad;
        EXPECT_THROW(loader->ReadOrSaveSDFile(bad), runtime::ArgumentError) << bad;
        // One log line for the refused save and one for the refused read. The lines are cleared
        // for each name, so the count does not add up over the loop.
        EXPECT_EQ(count("refused"), 2u) << bad;
        EXPECT_FALSE(loader->isExist(bad)) << bad;
    }
    // The first two names point at this path in the local store. Nothing may have been written
    // there.
    EXPECT_FALSE(std::filesystem::exists(storePath("Assets/x.txt")));
    // A plain name below the data folder is still fine.
    EXPECT_EQ(loader->ReadOrSaveSDFile("Log/LogFlag", bytes)->toString(), "planted");
}

TEST_F(Loader, ALinkOutOfTheLocalStoreCountsForNothing) {
    testsupport::TempDir outside;
    outside.write("secret.txt", "secret");
    bundle.write("Assets/a.txt", "bundle");
    std::filesystem::create_directories(storePath("Assets"));
    // A link to a file outside the store is passed over as if it were absent: a.txt then comes
    // from the bundle, while only-local.txt has no other source and fails.
    std::filesystem::create_symlink(outside.path() + "/secret.txt", storePath("Assets/a.txt"));
    std::filesystem::create_symlink(outside.path() + "/secret.txt", storePath("Assets/only-local.txt"));
    // Here a folder on the way is the link and the file behind it is an ordinary one, so checking
    // just the last part of the path would not be enough.
    std::filesystem::create_symlink(outside.path(), storePath("Assets/dir"));
    loader->load("Assets/a.txt", got("A"), Loadlevel::MID);
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"A:bundle", "ALL_COMPLETE"}));
    EXPECT_EQ(loader->readFile("Assets/a.txt")->toString(), "bundle");
    EXPECT_THROW(loader->readFile("Assets/only-local.txt"), runtime::IOError);
    EXPECT_THROW(loader->readFile("Assets/dir/secret.txt"), runtime::IOError);
}

TEST_F(Loader, AFifoInTheLocalStoreFailsWithoutBlocking) {
    std::filesystem::create_directories(storePath("Assets"));
    // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(storePath("Assets/pipe.txt").c_str(), 0600), 0);
    EXPECT_THROW(loader->readFile("Assets/pipe.txt"), runtime::IOError);
    loader->load("Assets/pipe.txt", got("never"), Loadlevel::MID);
    idle();
    // The error comes after "ALL_COMPLETE" because the loader looks for a next job before it
    // reports, and this was the last one.
    EXPECT_EQ(events, (std::vector<std::string>{"ALL_COMPLETE", "LOAD_ERROR:Assets/pipe.txt"}));
}

TEST_F(Loader, TheCacheDropsTheEntriesUsedLeastRecentlyBeyondItsLimit) {
    for (const char* n : {"a", "b", "c", "d"}) bundle.write(std::string("Assets/") + n + ".txt", "four");
    // Room for exactly three files of four bytes.
    loader->setStorageLimit(12);
    auto a = loader->readFile("Assets/a.txt");
    loader->readFile("Assets/b.txt");
    loader->readFile("Assets/c.txt");
    EXPECT_EQ(loader->storedBytes(), 12u);
    // After this use b.txt is the oldest entry, so d.txt pushes out b.txt and not a.txt, although
    // a.txt was read first.
    loader->load("Assets/a.txt", FileLoader::Callback(), Loadlevel::MID);  // a cache hit is a use
    loader->readFile("Assets/d.txt");
    EXPECT_TRUE(loader->isExist("Assets/a.txt"));
    // b.txt is still in the bundle, so isExist answers for the cache here, not for the files on
    // disk.
    EXPECT_FALSE(loader->isExist("Assets/b.txt"));
    EXPECT_TRUE(loader->isExist("Assets/c.txt"));
    EXPECT_EQ(loader->storedBytes(), 12u);

    // A lower limit takes effect at once: 8 of the 12 bytes go, without waiting for the next read.
    loader->setStorageLimit(4);
    EXPECT_EQ(loader->storedBytes(), 4u);
    EXPECT_TRUE(loader->isExist("Assets/d.txt"));  // the most recent stays
    EXPECT_EQ(a->toString(), "four");              // a holder keeps its bytes
    // A dropped file is read again when asked for.
    EXPECT_EQ(loader->readFile("Assets/a.txt")->toString(), "four");
    // The array read again is a new one; the holder's old array is not put back into the cache.
    EXPECT_NE(loader->readFile("Assets/a.txt"), a);
}

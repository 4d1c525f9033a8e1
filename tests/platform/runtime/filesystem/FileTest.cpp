#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/BackgroundWork.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

using namespace runtime;
using testsupport::TempDir;

namespace {
class FileRoots : public ::testing::Test {
protected:
    void SetUp() override {
        File::setApplicationRoot(bundle.path());
        File::setUserRoot(user.path());
    }
    void TearDown() override {
        File::setApplicationRoot("");
        File::setUserRoot("");
        EventLoop::instance().runUntilIdle();
    }
    TempDir bundle;
    TempDir user;
};
}  // namespace

TEST_F(FileRoots, AddressesResolveBelowTheirRootsAndNeverClimbOut) {
    bundle.write("Assets/a.png", "png");
    File f("app:/Assets/a.png");
    EXPECT_EQ(f.nativePath(), bundle.path() + "/Assets/a.png");
    EXPECT_TRUE(f.exists());
    EXPECT_EQ(f.name(), "a.png");
    EXPECT_EQ(f.type(), ".png");
    EXPECT_EQ(f.url(), "app:/Assets/a.png");
    EXPECT_EQ(File("app:/x/../Assets/a.png").nativePath(), f.nativePath());
    for (const char* bad : {"app:/../etc/passwd", "app:/Assets/../../x", "app-storage:/../y", "relative/path", ""})
        EXPECT_THROW(File{bad}, ArgumentError) << bad;
    EXPECT_EQ(File::cacheDirectory().nativePath(), user.path() + "/cache");
    EXPECT_TRUE(File::cacheDirectory().isDirectory());  // created when missing
    EXPECT_TRUE(File::documentsDirectory().isDirectory());
}

TEST_F(FileRoots, TheBundleIsReadOnly) {
    bundle.write("Assets/a.txt", "x");
    FileStream s;
    EXPECT_THROW(s.open(File("app:/Assets/a.txt"), FileMode::WRITE), SecurityError);
    EXPECT_THROW(File("app:/Assets/a.txt").deleteFile(), SecurityError);
    EXPECT_EQ(bundle.read("Assets/a.txt"), "x");
}

TEST_F(FileRoots, SynchronousWriteThenRead) {
    File f = File::cacheDirectory().resolvePath("d/out.bin");
    f.parent().createDirectory();
    FileStream w;
    w.open(f, FileMode::WRITE);
    w.writeUTFBytes("hello");
    w.close();
    FileStream r;
    r.open(f, FileMode::READ);
    EXPECT_EQ(r.bytesAvailable(), 5u);
    EXPECT_EQ(r.readUTFBytes(5), "hello");
    EXPECT_THROW(r.open(File::cacheDirectory().resolvePath("missing"), FileMode::READ), IOError);
}

TEST_F(FileRoots, AsynchronousReadCompletesOnALaterTurn) {
    bundle.write("Assets/c.txt", "abc");
    FileStream s;
    std::vector<std::string> events;
    s.addEventListener(Event::COMPLETE, Delegate<Event*>([&](Event* e) { events.push_back(e->type()); }));
    s.addEventListener("progress", Delegate<Event*>([&](Event* e) { events.push_back(e->type()); }));
    s.addEventListener(IOErrorEvent::IO_ERROR, Delegate<Event*>([&](Event* e) {
                           events.push_back(e->type() + ":" + static_cast<IOErrorEvent*>(e)->text());
                       }));
    s.openAsync(File("app:/Assets/c.txt"), FileMode::READ);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "complete"}));
    ByteArray b;
    s.readBytes(b);
    EXPECT_EQ(b.toString(), "abc");

    events.clear();
    s.openAsync(File("app:/Assets/missing.txt"), FileMode::READ);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !events.empty(); }));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("ioError:Error #3003", 0), 0u) << events[0];

    // A stream closed before its read completes reports nothing.
    events.clear();
    s.openAsync(File("app:/Assets/c.txt"), FileMode::READ);
    s.close();
    EventLoop::instance().runUntilIdle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(EventLoop::instance().backgroundPending(), 0u);
}

TEST_F(FileRoots, ListingIsSortedAndDeletionWorks) {
    std::string root = user.path() + "/cache/list";
    user.write("cache/list/b.txt", "1");
    user.write("cache/list/a.txt", "2");
    user.write("cache/list/s/c.txt", "3");
    auto listing = File(root).getDirectoryListing();
    ASSERT_EQ(listing.size(), 3u);
    EXPECT_EQ(listing[0].name(), "a.txt");
    EXPECT_EQ(listing[2].name(), "s");
    File(root).deleteDirectory(true);
    EXPECT_FALSE(File(root).exists());
}

namespace {
std::string traceOf(const std::function<void()>& fn) {
    std::string lines;
    TraceHandler previous = setTraceHandler([&](const std::string& t) { lines += t + "\n"; });
    fn();
    setTraceHandler(previous);
    return lines;
}

std::string asyncOutcome(const File& f) {
    FileStream s;
    std::string outcome;
    s.addEventListener(Event::COMPLETE, Delegate<Event*>([&](Event*) { outcome = "complete"; }));
    s.addEventListener(IOErrorEvent::IO_ERROR,
                       Delegate<Event*>([&](Event* e) { outcome = static_cast<IOErrorEvent*>(e)->text(); }));
    s.openAsync(f, FileMode::READ);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return !outcome.empty(); }));
    return outcome;
}
}  // namespace

TEST_F(FileRoots, LinksThatLeadOutOfTheirRootAreRefused) {
    TempDir outside;
    outside.write("secret.txt", "secret");
    user.write("cache/store/inside.txt", "inside");
    namespace fs = std::filesystem;
    fs::create_symlink(outside.path() + "/secret.txt", user.path() + "/cache/store/file-out");
    fs::create_symlink(outside.path(), user.path() + "/cache/store/dir-out");
    fs::create_symlink(user.path() + "/cache/store/inside.txt", user.path() + "/cache/store/file-in");
    fs::create_symlink(outside.path() + "/secret.txt", bundle.path() + "/bundle-out");

    for (const std::string& p : {user.path() + "/cache/store/file-out", user.path() + "/cache/store/dir-out/secret.txt",
                                 std::string("app:/bundle-out")}) {
        File f(p);
        std::string logged = traceOf([&] {
            EXPECT_FALSE(f.exists()) << p;
            EXPECT_THROW(FileStream::readAll(f), SecurityError) << p;
        });
        EXPECT_NE(logged.find("refused"), std::string::npos) << p;
        EXPECT_EQ(asyncOutcome(f).rfind("Error #3001", 0), 0u) << p;
    }
    // Nothing is written or made through a link out either.
    FileStream w;
    EXPECT_THROW(w.open(File(user.path() + "/cache/store/dir-out/new.txt"), FileMode::WRITE), SecurityError);
    EXPECT_THROW(File(user.path() + "/cache/store/dir-out/sub").createDirectory(), SecurityError);
    EXPECT_THROW(w.open(File(user.path() + "/cache/store/file-out"), FileMode::WRITE), SecurityError);
    EXPECT_FALSE(fs::exists(outside.path() + "/new.txt"));
    EXPECT_FALSE(fs::exists(outside.path() + "/sub"));
    EXPECT_EQ(outside.read("secret.txt"), "secret");
    // Deleting a link takes the link, not what it points to.
    File(user.path() + "/cache/store/file-out").deleteFile();
    File(user.path() + "/cache/store/dir-out").deleteDirectory(true);
    EXPECT_EQ(outside.read("secret.txt"), "secret");
    fs::create_directories(user.path() + "/cache/store/real-dir");
    fs::create_symlink(user.path() + "/cache/store/real-dir", user.path() + "/cache/store/dir-in");
    File(user.path() + "/cache/store/dir-in").deleteDirectory(true);
    EXPECT_FALSE(fs::exists(fs::symlink_status(user.path() + "/cache/store/dir-in")));
    EXPECT_TRUE(fs::is_directory(user.path() + "/cache/store/real-dir"));

    // A link that stays inside its root is an ordinary path.
    EXPECT_EQ(FileStream::readAll(File(user.path() + "/cache/store/file-in")).toString(), "inside");
    EXPECT_EQ(asyncOutcome(File(user.path() + "/cache/store/file-in")), "complete");
}

TEST_F(FileRoots, AFifoOrOtherSpecialFileIsRefusedWithoutWaiting) {
    std::string fifo = user.path() + "/cache/store/pipe";
    std::filesystem::create_directories(user.path() + "/cache/store");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should an open block after all, the other end appears and lets it go on
    // (to fail the checks below) instead of hanging the test run.
    std::mutex m;
    std::condition_variable cv;
    bool finished = false;
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(m);
        while (!cv.wait_for(lock, std::chrono::seconds(5), [&] { return finished; })) {
            int in = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            int out = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            for (int fd : {in, out})
                if (fd >= 0) ::close(fd);
        }
    });

    File f(fifo);
    try {
        FileStream::readAll(f);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    EXPECT_NE(asyncOutcome(f).find("not a regular file"), std::string::npos);
    FileStream w;
    EXPECT_THROW(w.open(f, FileMode::WRITE), IOError);
    {
        std::lock_guard<std::mutex> lock(m);
        finished = true;
    }
    cv.notify_all();
    guard.join();
}

TEST_F(FileRoots, AsynchronousReadsRunOffTheMainThreadWhileTheLoopTurns) {
    std::string big(8u * 1024u * 1024u, 'x');
    big.back() = 'y';
    bundle.write("Assets/big.bin", big);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> reader;
    BackgroundWork::setJobObserver([&, released] {
        reader.set_value(std::this_thread::get_id());
        released.wait();
    });

    FileStream s;
    bool complete = false;
    s.addEventListener(Event::COMPLETE, Delegate<Event*>([&](Event*) { complete = true; }));
    std::future<std::thread::id> readerId = reader.get_future();
    s.openAsync(File("app:/Assets/big.bin"), FileMode::READ);
    // The read is held on its thread; the main loop still turns and runs its timers.
    bool held = readerId.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(held);
    if (held) {
        EXPECT_NE(readerId.get(), std::this_thread::get_id());
    }
    bool ticked = false;
    setTimeout([&] { ticked = true; }, 0);
    EventLoop::instance().runPending();
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(complete);

    release.set_value();
    BackgroundWork::setJobObserver(nullptr);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return complete; }));
    EXPECT_EQ(s.bytesAvailable(), big.size());
    // The synchronous read stays bounded.
    EXPECT_THROW(FileStream::readAll(File("app:/Assets/big.bin"), 1024), IOError);
}

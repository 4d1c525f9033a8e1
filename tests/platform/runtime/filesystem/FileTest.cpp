#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/events/RuntimeEvents.h"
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

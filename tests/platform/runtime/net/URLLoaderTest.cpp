/*
 * Loads addresses from a loopback server and from disk, and checks the events a loader sends.
 * Loading only starts a transfer; the outcome arrives later, while the event loop runs, and ends
 * in either complete or ioError. The tests therefore attach their listeners first, call load(),
 * and run the loop until one of the two has come.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/URLLoader.h"
#include "tests/support/LoopWait.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

using namespace runtime;

namespace {
struct Outcome {
    std::vector<std::string> events;
    std::string error;
    bool finished = false;
};

// The listeners refer to out, so it must outlive any event the loader can still send. Both endings
// set finished, so a wait on it ends for a failure as well as for a success.
void watch(URLLoader& loader, Outcome& out) {
    for (const char* type : {"open", "httpStatus"})
        loader.addEventListener(type, Delegate<Event*>([&out](Event* e) { out.events.push_back(e->type()); }));
    loader.addEventListener(Event::COMPLETE, Delegate<Event*>([&out](Event* e) {
                                out.events.push_back(e->type());
                                out.finished = true;
                            }));
    loader.addEventListener(IOErrorEvent::IO_ERROR, Delegate<Event*>([&out](Event* e) {
                                out.events.push_back(e->type());
                                // The cast relies on events of this type being IOErrorEvent
                                // objects.
                                out.error = static_cast<IOErrorEvent*>(e)->text();
                                out.finished = true;
                            }));
}

// Silences trace output for a scope and puts the previous handler back at its end, also when a
// failed ASSERT leaves the test early.
class Quiet {
public:
    Quiet() : mPrevious(setTraceHandler([](const std::string&) {})) {}
    ~Quiet() { setTraceHandler(mPrevious); }

private:
    TraceHandler mPrevious;
};
}  // namespace

TEST(URLLoader, AnswersArriveOnTheLoopAsTextOrBytes) {
    testsupport::LoopbackHttpServer server;
    server.route("/ok", "web root/");
    URLLoader loader;
    Outcome out;
    watch(loader, out);
    loader.load(URLRequest(server.url("/ok?appid=1&appver=2")));
    EXPECT_TRUE(out.events.empty());  // never inside load()
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return out.finished; }));
    EXPECT_EQ(out.events, (std::vector<std::string>{"open", "httpStatus", "complete"}));
    ASSERT_NE(loader.data().getString(), nullptr);
    EXPECT_EQ(*loader.data().getString(), "web root/");
    // The route is matched by path alone, yet the query still reaches the server unchanged.
    EXPECT_EQ(server.requests().back(), "/ok?appid=1&appver=2");

    Outcome bin;
    URLLoader binary;
    // The format is chosen before load(), and data() then holds a ByteArray instead of text.
    binary.dataFormat = URLLoaderDataFormat::BINARY;
    watch(binary, bin);
    binary.load(URLRequest(server.url("/ok")));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return bin.finished; }));
    auto bytes = binary.data().as<ByteArray>();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->toString(), "web root/");
}

TEST(URLLoader, FailuresAreIOErrorsNeverCompletes) {
    Quiet quiet;
    testsupport::LoopbackHttpServer server;
    server.route("/big", std::string(2000, 'x'));
    // A 500 answer counts as a failure even though it has a body.
    server.route("/gone", testsupport::LoopbackHttpServer::Response{500, "oops"});
    struct Case {
        std::string url;
        size_t cap;
    };
    const Case cases[] = {
        {server.url("/missing"), URLLoader::DEFAULT_MAX_RESPONSE},  // 404 page
        {server.url("/gone"), URLLoader::DEFAULT_MAX_RESPONSE},
        {server.url("/big"), 1000},                                 // above the cap
        {"ftp://127.0.0.1/x", URLLoader::DEFAULT_MAX_RESPONSE},     // refused scheme
        {"not a url", URLLoader::DEFAULT_MAX_RESPONSE},
        {"http://127.0.0.1:1/closed", URLLoader::DEFAULT_MAX_RESPONSE},
    };
    for (const Case& c : cases) {
        URLLoader loader;
        // Only the /big case lowers the cap: its 2000 bytes exceed 1000.
        loader.maxResponseBytes = c.cap;
        Outcome out;
        watch(loader, out);
        loader.load(URLRequest(c.url));
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return out.finished; })) << c.url;
        // Other events may come before the error, so only the last one is fixed.
        EXPECT_EQ(out.events.back(), "ioError") << c.url;
        EXPECT_EQ(std::count(out.events.begin(), out.events.end(), "complete"), 0) << c.url;
        // The text is the same whatever the cause, and names the address as it was given.
        EXPECT_EQ(out.error, "Error #2032: Stream Error. URL: " + c.url);
    }
}

TEST(URLLoader, FileAddressesAndClosedLoaders) {
    testsupport::TempDir dir;
    std::string path = dir.write("a.txt", "local");
    URLLoader loader;
    Outcome out;
    watch(loader, out);
    loader.load(URLRequest("file://" + path));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return out.finished; }));
    EXPECT_EQ(*loader.data().getString(), "local");

    // A loader closed or destroyed before the answer hears nothing more.
    testsupport::LoopbackHttpServer server;
    server.route("/x", "x");
    // Declared outside the block, since its listeners' target must still exist when late answers
    // could arrive.
    Outcome closed;
    {
        // This loader is destroyed at the end of the block without close(), while the other is
        // closed explicitly; both ways must silence it.
        URLLoader gone;
        watch(gone, closed);
        gone.load(URLRequest(server.url("/x")));
        URLLoader other;
        watch(other, closed);
        other.load(URLRequest(server.url("/x")));
        other.close();
    }
    // The transfers may go on after their loaders are gone. Waiting for them and then running one
    // more turn gives a stray event its chance to show, so an empty list is not just a matter of
    // checking too early.
    testsupport::runLoopUntil([] { return !URLLoader::transfersRunning(); }, 2000);
    EventLoop::instance().runPending();
    EXPECT_TRUE(closed.events.empty());
}

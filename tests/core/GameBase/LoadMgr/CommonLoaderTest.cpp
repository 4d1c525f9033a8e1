/*
 * Runs CommonLoader's job queue against a loopback HTTP server and, through decode(), on bytes
 * already in memory. Jobs run one at a time and end in "complete", "ioError" or "DECODE_ERROR";
 * after a failure the queue moves on to the next job. "ALL_COMPLETE" follows a successful last job
 * but not a failed one, so tests that end in a failure wait for the error event instead. The
 * fixture turns these events into lines that the tests compare in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameBase/LoadMgr/CommonLoader.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/display/ImageCodec.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/LoopbackHttpServer.h"

using common::Events::ParamEvent;
using GameBase::LoadMgr::CommonLoader;
using runtime::ByteArray;
using runtime::Value;

namespace {
class Common : public CoreEnv {
protected:
    void SetUp() override {
        CoreEnv::SetUp();
        loader = std::make_shared<CommonLoader>();
        loader->addEventListener("complete", runtime::Listener([this](ParamEvent* e) {
                                     // "data" is the bytes as fetched and "content" the result,
                                     // which is the same bytes when no decoding was asked for.
                                     // jobCount() is read inside the event and shows the jobs
                                     // still to come, without the one just finished.
                                     auto data = e->param.get("data").as<ByteArray>();
                                     auto content = e->param.get("content");
                                     auto bytes = content.as<ByteArray>();
                                     events.push_back("complete " + e->param.get("url").toString() + " " +
                                                      (bytes ? bytes->toString() : content.toString()) + " / " +
                                                      (data ? data->toString() : "-") + " (jobs " +
                                                      std::to_string(loader->jobCount()) + ")");
                                 }));
        // Both error events carry the url of the failed job as their text.
        for (const char* type : {"ioError", "DECODE_ERROR"})
            loader->addEventListener(type, runtime::Listener([this](runtime::IOErrorEvent* e) {
                                         events.push_back(e->type() + " " + e->text());
                                     }));
        loader->addEventListener("ALL_COMPLETE",
                                 runtime::Listener([this](runtime::Event*) { events.push_back("ALL_COMPLETE"); }));
    }
    // Looks at the last event only, so it suits queues whose last job succeeds.
    bool finished() const { return !events.empty() && events.back() == "ALL_COMPLETE"; }
    testsupport::LoopbackHttpServer server;
    std::shared_ptr<CommonLoader> loader;
    std::vector<std::string> events;
};
}  // namespace

TEST_F(Common, JobsRunOneAfterTheOtherInOrder) {
    server.route("/1", "one");
    server.route("/2", "two");
    server.route("/3", "three");
    for (const char* p : {"/1", "/2", "/3"}) loader->load(server.url(p), false);
    // load() only queues: no request has reached the server until the loop runs.
    EXPECT_EQ(server.requests().size(), 0u);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return finished(); }));
    // Each "complete" comes before the next job starts (two, one, none left).
    EXPECT_EQ(events, (std::vector<std::string>{"complete " + server.url("/1") + " one / one (jobs 2)",
                                                "complete " + server.url("/2") + " two / two (jobs 1)",
                                                "complete " + server.url("/3") + " three / three (jobs 0)",
                                                "ALL_COMPLETE"}));
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/1", "/2", "/3"}));
}

TEST_F(Common, FetchedImagesAreDecodedOnceAndOthersRefused) {
    provideDecoder([](const ByteArray&) { return Value("bitmap"); });
    // FF D8 FF is how a JPEG starts. The image check needs these bytes; the text after them is
    // filler that the stub decoder ignores.
    std::string jpeg = std::string("\xFF\xD8\xFF", 3) + "jpeg";
    server.route("/img.jpg", jpeg);
    server.route("/code.swf", "FWS code");
    loader->load(server.url("/img.jpg"), true);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return finished(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"complete " + server.url("/img.jpg") + " bitmap / " + jpeg + " (jobs 0)",
                                                "ALL_COMPLETE"}));
    events.clear();
    // The bytes begin like a Flash file, not an image. The stub decoder would have accepted them,
    // so the refusal comes before decoding.
    loader->load(server.url("/code.swf"), true);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !events.empty(); }));
    // Runs the loop dry, so that an unwanted "ALL_COMPLETE" after the error would show up in the
    // comparison.
    runtime::EventLoop::instance().runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"DECODE_ERROR " + server.url("/code.swf")}));
}

TEST_F(Common, PicturesDecodeIntoBitmapsAndDamagedOnesAreErrors) {
    // No stub decoder is provided in this test, so a real 3 by 2 picture has to pass through real
    // decoding and come out as a Bitmap.
    std::vector<uint8_t> png = runtime::ImageCodec::encodePng(runtime::BitmapData(3, 2));
    auto bytes = std::make_shared<ByteArray>(png);
    std::shared_ptr<runtime::Bitmap> bitmap;
    loader->addEventListener("complete", runtime::Listener([&](ParamEvent* e) {
                                 bitmap = e->param.get("content").as<runtime::Bitmap>();
                             }));
    loader->decode("Assets/p.png", bytes);
    // 20 bytes keep the 8-byte PNG signature, the length and type of the header chunk and the
    // width, and stop before the height. The data still looks like a PNG, so the error has to come
    // from the decoder itself.
    auto damaged = std::make_shared<ByteArray>(std::vector<uint8_t>(png.begin(), png.begin() + 20));
    loader->decode("Assets/broken.png", damaged);
    runtime::EventLoop::instance().runUntilIdle();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 3);
    ASSERT_EQ(events.size(), 2u);  // no "ALL_COMPLETE" after a failed last job
    EXPECT_EQ(events[1], "DECODE_ERROR Assets/broken.png");
}

TEST_F(Common, AFailedOnlyJobReportsAndNothingMore) {
    // The server has no route for this path. As the only job it gives one error and no
    // "ALL_COMPLETE".
    loader->load(server.url("/missing"), false);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !events.empty(); }));
    runtime::EventLoop::instance().runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"ioError " + server.url("/missing")}));

    // A failure with jobs left goes on to the next one.
    events.clear();
    server.route("/ok", "ok");
    loader->load(server.url("/missing"), false);
    loader->load(server.url("/ok"), false);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return finished(); }));
    EXPECT_EQ(events.front(), "ioError " + server.url("/missing"));
    // The failed job has left the queue, so none remain when "/ok" completes, and as a successful
    // last job it is followed by "ALL_COMPLETE".
    EXPECT_EQ(events[1], "complete " + server.url("/ok") + " ok / ok (jobs 0)");
}

// The connection against the loopback peer, with the clock stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/NetLog.h"
#include "net/Socket/ParamEvent.h"
#include "net/Socket/itemCmd/CCMD1211.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD104.h"
#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/SCMD4300.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9004.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/ISocket.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ScriptedSocketMonitor.h"

using namespace Socket;
using testsupport::ProtocolPeer;
using testsupport::runLoopUntil;
using Bytes = std::vector<uint8_t>;

namespace {

// The length field counts the id and the body but not itself: 2 bytes of id 0x232A (9002), 2 of
// code 0x0078 (120), 2 of text length and 3 of text make 9, so the whole frame is 11 bytes.
const Bytes kErrorFrame = {0x00, 0x09, 0x23, 0x2A, 0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'};

// Events and log lines land in two vectors that the tests poll. Timers follow the manual clock and
// move through advance(), while loopback traffic needs runLoopUntil(), so a test has to pick the
// right one for what it waits on.
class Connection : public ::testing::Test {
protected:
    void SetUp() override {
        // A static flag outlives the socket, so it is cleared here and again in TearDown(); a test
        // that sets it cannot change the next one.
        CustomSocket::inStrictOrder = false;
        // Both sinks go in before the socket is built, so lines logged during its construction are
        // caught too. They share one vector, so logged() does not tell which of them a line came
        // through.
        mPreviousSink = setNetSink([this](NetChannel, const std::string& line) { logs.push_back(line); });
        mPreviousCaught = runtime::setUncaughtHandler([this](const std::string& line) { logs.push_back(line); });
        socket = std::make_unique<CustomSocket>();
        // The socket gets scripted monitors, so a reconnection moves on when a test calls
        // reportStatus(), not when a real probe finishes.
        socket->setMonitorFactory([this](const std::string& host, int32_t port) { return monitors.make(host, port); });
        for (const char* type : {"connect", CustomSocket::DATA_HUNGRY, CustomSingleSocket::ERROR}) {
            socket->addEventListener(type, runtime::Listener([this](runtime::Event* e) {
                auto* p = dynamic_cast<ParamEvent*>(e);
                // An event with a parameter is kept as "type:param" and one without as the bare
                // type, which is why tests count "connect" but "socket_error:1".
                events.push_back(p ? e->type() + ":" + p->param.toString() : e->type());
            }));
        }
    }
    void TearDown() override {
        // The socket goes first, then whatever it left queued runs while the sinks still point at
        // this fixture. The sinks are put back after that, because their lambdas capture `this`.
        // Destroying the socket here also lets the next SetUp() build one, since a second live
        // instance throws.
        socket.reset();
        runtime::EventLoop::instance().runPending();
        setNetSink(mPreviousSink);
        runtime::setUncaughtHandler(mPreviousCaught);
        CustomSocket::inStrictOrder = false;
    }

    void connect() {
        socket->start("127.0.0.1", peer.port());
        // Both ends are awaited, since the client may see its connection before the peer has
        // accepted it. The count must be exactly 1, so this serves a test's first connection;
        // later ones wait for their own count.
        ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 1 && peer.clientConnected(); }));
    }
    // Steps the clock and runs what falls due.
    void advance(double ms) {
        // The clock jumps in one step and due callbacks run afterwards. Tests that check a
        // deadline therefore stop 1 ms short of it and then step that last millisecond.
        clock->advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    // Compares the whole string, so "socket_error" alone would not match a recorded
    // "socket_error:1".
    size_t count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    bool logged(const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Waits until the peer has `n` frames.
    void awaitPeer(size_t n) {
        // `n` is the total since the last clearReceived(), not the number of new frames. More than
        // `n` also passes, so tests compare the ids or the size afterwards where extra frames
        // matter.
        ASSERT_TRUE(runLoopUntil([&] { return peer.received().size() >= n; })) << "peer has " << peer.received().size();
    }

    // Declared first and so destroyed last among the members: the manual clock is still in force
    // while the others go.
    runtime::ScopedManualClock clock;
    ProtocolPeer peer;
    testsupport::ScriptedMonitors monitors;
    std::unique_ptr<CustomSocket> socket;
    std::vector<std::string> events;
    std::vector<std::string> logs;
    NetSink mPreviousSink;
    runtime::TraceHandler mPreviousCaught;
};

// The body is 6 bytes, a 2-byte type and a 4-byte value, which makes the frame length 8. Tests
// vary `type` to tell otherwise equal requests apart.
std::shared_ptr<sysCmd::CCMD9006> flagMessage(int16_t type, int32_t value) {
    auto m = std::make_shared<sysCmd::CCMD9006>();
    m->type = Int16(type);
    m->value = value;
    return m;
}

}  // namespace

TEST_F(Connection, ClientFramesAreByteExactAndTheLoginGoesOutWithItsDefaults) {
    connect();
    socket->sendMessage(9006, flagMessage(7, 1));
    // The check message is id 106 (0x006A) with a body of one zero byte, hence the length 3
    // expected below.
    socket->setCheckMessage();
    socket->sendMessage(100, std::make_shared<loginCmd::CCMD100>());
    socket->sendMessage(101, std::make_shared<loginCmd::CCMD101>());
    awaitPeer(4);
    auto& got = peer.received();
    EXPECT_EQ(got[0].frame, (Bytes{0x00, 0x08, 0x23, 0x2E, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(got[1].frame, (Bytes{0x00, 0x03, 0x00, 0x6A, 0x00}));

    auto login = std::dynamic_pointer_cast<loginCmd::CCMD100>(got[2].message);
    ASSERT_TRUE(login);
    // The message was sent as constructed, so these are the defaults of its class. The account is
    // a single space, not an empty text.
    EXPECT_EQ(*login->a_Account, " ");
    EXPECT_EQ(login->b_serverId->value, -1);
    EXPECT_EQ(login->c_timeStamp, -1);
    EXPECT_EQ(*login->d_SinKey, "key");
    EXPECT_EQ(login->e_ReConnect->value, 0);
    EXPECT_EQ(login->g_platformId->value, 0);
    // 4 bytes of length and id, then 23 of body; the length field itself would read 25.
    EXPECT_EQ(got[2].frame.size(), 4u + 23u);

    auto device = std::dynamic_pointer_cast<loginCmd::CCMD101>(got[3].message);
    ASSERT_TRUE(device);
    EXPECT_EQ(*device->a_mobileSys, "");
    EXPECT_EQ(*device->g_netModel, "");
    EXPECT_EQ(device->h_bindPhone->value, 0);
    EXPECT_EQ(*device->i_deviceId, "");
    // Length 0x13 is 19: 2 bytes of id and 17 of body. An empty text still takes its 2-byte
    // length, so unset fields show up as zeros rather than vanish.
    EXPECT_EQ(got[3].frame, (Bytes{0x00, 0x13, 0x00, 0x65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(logged("<--Send: 9006-->|SocketSN:1|Token:" + std::to_string(socket->mainSocket().token())));
}

TEST_F(Connection, A9002ReachesEveryHandlerAsOneSharedObject) {
    connect();
    std::vector<std::shared_ptr<sysCmd::SCMD9002>> typed;
    std::vector<std::shared_ptr<Message>> plain;
    int bare = 0;
    // Three handler shapes for one id: the concrete class, the base Message, and no argument at
    // all.
    CustomSocket::CmdHandler onTyped([&](const std::shared_ptr<sysCmd::SCMD9002>& m) { typed.push_back(m); });
    CustomSocket::CmdHandler twice([&](const std::shared_ptr<Message>& m) { plain.push_back(m); });
    CustomSocket::CmdHandler noArgument([&] { ++bare; });
    socket->addCmdListener(9002, onTyped);
    socket->addCmdListener(9002, twice);
    // The same handler is added twice on purpose: registrations are not merged, so it runs twice
    // per frame.
    socket->addCmdListener(9002, twice);
    socket->addCmdListener(9002, noArgument);
    int reached = 0;
    socket->mainSocket().addEventListener(CustomSingleSocket::CMD_REACH, runtime::Listener([&](ParamEvent* e) {
                                              EXPECT_EQ(e->param.toInt(), 9002);
                                              ++reached;
                                          }));

    peer.sendRaw(kErrorFrame);
    // `noArgument` was registered last, so once it has run the handlers before it have run as
    // well.
    ASSERT_TRUE(runLoopUntil([&] { return bare == 1; }));
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0]->a_ErrCode->value, 120);
    EXPECT_EQ(*typed[0]->b_Content, "abc");
    ASSERT_EQ(plain.size(), 2u);
    // Equal pointers show that the frame was decoded once and the object shared, so a handler that
    // changed the message would change it for the others.
    EXPECT_EQ(plain[0].get(), typed[0].get());
    EXPECT_EQ(plain[1].get(), typed[0].get());
    // CMD_REACH comes once per handler call, not once per frame: 1 typed, 2 for `twice` and 1
    // without an argument make 4.
    EXPECT_EQ(reached, 4);

    // One removal takes out both registrations.
    socket->removeCmdListener(9002, twice);
    peer.sendRaw(kErrorFrame);
    ASSERT_TRUE(runLoopUntil([&] { return bare == 2; }));
    EXPECT_EQ(typed.size(), 2u);
    // Still 2 after the second frame, so neither of the two registrations is left.
    EXPECT_EQ(plain.size(), 2u);
    EXPECT_NE(typed[0].get(), typed[1].get());  // a fresh object per frame
}

TEST_F(Connection, AFrameSplitAtAnyBytePositionIsDeliveredOnce) {
    connect();
    std::vector<std::shared_ptr<sysCmd::SCMD9002>> got;
    socket->addCmdListener(9002, CustomSocket::CmdHandler([&](const std::shared_ptr<sysCmd::SCMD9002>& m) { got.push_back(m); }));
    auto& platform = socket->mainSocket().platformSocket();
    // The frame has 11 bytes, so `cut` runs from 1 to 10 and both parts hold at least one byte.
    // The early cuts split the length field and the id themselves.
    for (size_t cut = 1; cut < kErrorFrame.size(); ++cut) {
        // The counter runs for the whole connection, so each round measures from its own start.
        uint64_t before = platform.totalBytesRead();
        peer.sendRaw(Bytes(kErrorFrame.begin(), kErrorFrame.begin() + static_cast<std::ptrdiff_t>(cut)));
        // The first part has been read and kept before the rest leaves the peer.
        ASSERT_TRUE(runLoopUntil([&] { return platform.totalBytesRead() == before + cut; })) << cut;
        // The rounds before this one delivered cut - 1 frames; one more here would mean a partial
        // frame was handed out.
        EXPECT_EQ(got.size(), cut - 1) << cut;
        peer.sendRaw(Bytes(kErrorFrame.begin() + static_cast<std::ptrdiff_t>(cut), kErrorFrame.end()));
        ASSERT_TRUE(runLoopUntil([&] { return got.size() == cut; })) << cut;
        EXPECT_EQ(got.back()->a_ErrCode->value, 120);
        EXPECT_EQ(*got.back()->b_Content, "abc");
    }
    // Three frames in one write arrive in order.
    Bytes three;
    for (int code : {1, 2, 3}) {
        // The body is built from the code alone, so the check below looks at a_ErrCode and leaves
        // the text out.
        auto f = ProtocolPeer::frame(9002, Int16(static_cast<int16_t>(code)));
        three.insert(three.end(), f.begin(), f.end());
    }
    size_t start = got.size();
    peer.sendRaw(three);
    ASSERT_TRUE(runLoopUntil([&] { return got.size() == start + 3; }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[start + i]->a_ErrCode->value, i + 1);
}

TEST_F(Connection, IdsWithoutClassOrHandlersAndMalformedBodies) {
    connect();
    int checkReplies = 0;
    // Starts as true, so the false expected at the end can only come from the handler having run
    // with a null message.
    bool checkHadMessage = true;
    socket->addCmdListener(106, CustomSocket::CmdHandler([&](const std::shared_ptr<Message>& m) {
        ++checkReplies;
        checkHadMessage = m != nullptr;
    }));
    std::vector<std::shared_ptr<sysCmd::SCMD9002>> errors;
    socket->addCmdListener(9002, CustomSocket::CmdHandler([&](const std::shared_ptr<sysCmd::SCMD9002>& m) { errors.push_back(m); }));
    int notices = 0;
    socket->addCmdListener(4300, CustomSocket::CmdHandler([&](const std::shared_ptr<Message>& m) {
        ++notices;
        EXPECT_EQ(m, nullptr);  // an empty body gives no message
    }));

    peer.sendRaw({0x00, 0x03, 0x00, 0x6A, 0x00});                         // 106: handlers, no class
    // The text claims 9 bytes and has 1, so decoding this frame would log a complaint. The missing
    // "frame 9004" line below is what shows that a frame without handlers is not decoded.
    peer.sendRaw({0x00, 0x05, 0x23, 0x2C, 0x00, 0x09, 'x'});               // 9004: no handler, not decoded
    // Length 7 is right for the frame itself: id, code, text length and one byte of text. The
    // fault lies inside the body, so framing stays aligned and later frames can still be read.
    peer.sendRaw({0x00, 0x07, 0x23, 0x2A, 0x00, 0x78, 0x00, 0x09, 'a'});   // 9002 with a text past its end
    peer.sendRaw({0x00, 0x02, 0x10, 0xCC});                                // 4300, empty body
    peer.sendRaw({0x00, 0x05, 0x23, 0x2A, 0x00, 0x78, 0x00});              // 9002 cut inside its text length
    // A good frame goes last as a marker: frames are handled in order, so when it arrives the five
    // before it are done.
    peer.sendRaw(kErrorFrame);
    // Exactly one error also shows that neither malformed 9002 reached the handler.
    ASSERT_TRUE(runLoopUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(checkReplies, 1);
    EXPECT_FALSE(checkHadMessage);
    // The log says that no class is configured for protocol 106. The handler still ran, with null,
    // so a missing class does not stop delivery.
    EXPECT_TRUE(logged("没有配置协议(106)对应的类"));
    EXPECT_FALSE(logged("没有配置协议(9004)"));
    EXPECT_FALSE(logged("frame 9004"));
    EXPECT_TRUE(logged("[WARNING] frame 9002 dropped"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(errors[0]->a_ErrCode->value, 120);
}

namespace {

// The methods differ in how they take the message: by shared pointer, by reference, and not at
// all. A reference cannot stand for a missing message, so onNotice() has to be skipped when the
// body is empty.
struct TypedOwner {
    void onError(const std::shared_ptr<sysCmd::SCMD9002>& m) { errors.push_back(m->a_ErrCode->value); }
    // -1 marks a notice whose a_type was not set, so it cannot be confused with the 3 the test
    // sends.
    void onNotice(const sysCmd::SCMD4300& m) { notices.push_back(m.a_type ? m.a_type->value : -1); }
    void onAnyNotice() { ++anyNotices; }

    std::vector<int32_t> errors;
    std::vector<int32_t> notices;
    int anyNotices = 0;
};

}  // namespace

TEST_F(Connection, TypedHandlersTakeTheirClassUnderItsIdAndSkipAFrameWithoutOne) {
    std::vector<std::string> traces;
    // The skip of a frame without a message is reported through the trace handler, which the
    // fixture does not capture. The old handler is put back at the end because this one refers to
    // the local `traces`.
    auto previousTrace = runtime::setTraceHandler([&](const std::string& line) { traces.push_back(line); });
    connect();
    TypedOwner owner;
    // The class, and through it the id, comes from the method's parameter. onAnyNotice() has no
    // parameter to read it from, so its class is named explicitly.
    socket->on(&owner, &TypedOwner::onError);
    socket->on(&owner, &TypedOwner::onNotice);
    socket->on<sysCmd::SCMD4300>(&owner, &TypedOwner::onAnyNotice);  // runs with a body or without
    int lambdaErrors = 0;
    auto token = socket->on([&](const std::shared_ptr<sysCmd::SCMD9002>&) { ++lambdaErrors; });

    peer.sendRaw(kErrorFrame);
    peer.sendRaw({0x00, 0x02, 0x10, 0xCC});  // 4300, empty body: no message
    peer.send(4300, [] {
        auto m = std::make_shared<sysCmd::SCMD4300>();
        m->a_type = Int8(3);
        m->b_Content = "x";
        m->c_other = "";
        return m;
    }());
    // Both 4300 frames run onAnyNotice(), the empty one and the one with a body, and the second is
    // the last frame sent, so the 9002 before it has been handled too.
    ASSERT_TRUE(runLoopUntil([&] { return owner.anyNotices == 2; }));
    EXPECT_EQ(owner.errors, (std::vector<int32_t>{120}));
    EXPECT_EQ(lambdaErrors, 1);
    // Two 4300 frames gave one notice: the empty frame was passed over, not delivered as -1.
    EXPECT_EQ(owner.notices, (std::vector<int32_t>{3}));
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& l) {
        return l.find("server message 4300 skipped by a handler of SCMD4300") != std::string::npos;
    }));

    // The typed registration is the listener CmdHandler(owner, method) names; the token ends its own.
    socket->removeCmdListener(9002, CustomSocket::CmdHandler(&owner, &TypedOwner::onError));
    token.cancel();
    peer.sendRaw(kErrorFrame);
    peer.sendRaw({0x00, 0x02, 0x10, 0xCC});
    // onAnyNotice() is still registered, and its frame follows the 9002, so reaching 3 proves that
    // the 9002 went by without its two removed handlers.
    ASSERT_TRUE(runLoopUntil([&] { return owner.anyNotices == 3; }));
    EXPECT_EQ(owner.errors.size(), 1u);
    EXPECT_EQ(lambdaErrors, 1);
    runtime::setTraceHandler(previousTrace);
}

TEST_F(Connection, TypedSendsGoOutUnderTheClassIdAndABodilessOneEmpty) {
    connect();
    // Three ways to send: a shared message, a message moved in by value, and a bare id. The first
    // two take their id from the class.
    socket->send(flagMessage(7, 1));
    sysCmd::CCMD9005 ask;
    socket->send(std::move(ask));
    socket->send(9011);
    awaitPeer(3);
    auto& got = peer.received();
    EXPECT_EQ(got[0].frame, (Bytes{0x00, 0x08, 0x23, 0x2E, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(got[1].id, sysCmd::CCMD9005::CMD);
    EXPECT_NE(std::dynamic_pointer_cast<sysCmd::CCMD9005>(got[1].message), nullptr);
    // Length 2 covers nothing but the id 0x2333 (9011).
    EXPECT_EQ(got[2].frame, (Bytes{0x00, 0x02, 0x23, 0x33}));
}

TEST_F(Connection, AFailingHandlerDoesNotStopTheOthersOrLaterFrames) {
    connect();
    int after = 0;
    // The 9002 frame decodes to SCMD9002, so converting it for this handler fails before its empty
    // body runs. That failure is the TypeError looked for below.
    socket->addCmdListener(9002, CustomSocket::CmdHandler([](const std::shared_ptr<sysCmd::SCMD9004>&) {}));  // wrong type
    socket->addCmdListener(9002, CustomSocket::CmdHandler([] { throw runtime::Error("boom"); }));
    socket->addCmdListener(9002, CustomSocket::CmdHandler([&] { ++after; }));
    peer.sendRaw(kErrorFrame);
    peer.sendRaw(kErrorFrame);
    // Reaching 2 needs the last handler to run after both failures, and the second frame to be
    // handled after the first one's errors.
    ASSERT_TRUE(runLoopUntil([&] { return after == 2; }));
    EXPECT_TRUE(logged("handler of server message 9002: Error: boom"));
    EXPECT_TRUE(logged("handler of server message 9002: TypeError: Type Coercion failed"));
}

TEST_F(Connection, CompressedBodiesAreInflatedWithinACap) {
    // The shared map gives 12002 no class, so the test uses a map of its own that decodes it as
    // SCMD9002 and marks it compressed.
    CommandMap map(false);
    map.add(12002, sysCmd::SCMD9002::describe());
    map.addCompressed(12002);
    socket->SetCommandMap(&map);
    connect();
    std::vector<std::shared_ptr<sysCmd::SCMD9002>> got;
    socket->addCmdListener(12002, CustomSocket::CmdHandler([&](const std::shared_ptr<sysCmd::SCMD9002>& m) { got.push_back(m); }));

    auto compressedFrame = [](const Bytes& body) {
        runtime::ByteArray b(body.data(), body.size());
        b.compress();
        // The length is taken from the compressed size plus 2 for the id 0x2EE2 (12002); the size
        // after inflating appears nowhere in the header.
        Bytes f = {uint8_t((b.length() + 2) >> 8), uint8_t(b.length() + 2), 0x2E, 0xE2};
        f.insert(f.end(), b.data().begin(), b.data().end());
        return f;
    };
    // 2u << 20 is 2,097,152 zero bytes. Such a run deflates to a few kilobytes, so the frame fits
    // its 16-bit length and the size shows up only on inflating.
    Bytes bomb(2u << 20, 0);  // inflates past the cap
    peer.sendRaw(compressedFrame(bomb));
    peer.sendRaw({0x00, 0x05, 0x2E, 0xE2, 0x01, 0x02, 0x03});  // not zlib at all
    // Inflates to code 7 and the one-byte text "z". Sent last, it also shows that the two refused
    // bodies did not disturb the stream.
    peer.sendRaw(compressedFrame({0x00, 0x07, 0x00, 0x01, 'z'}));
    ASSERT_TRUE(runLoopUntil([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0]->a_ErrCode->value, 7);
    EXPECT_EQ(*got[0]->b_Content, "z");
    // Exactly 2: the oversized body and the one that is not zlib are refused with the same log
    // line.
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.find("does not inflate") != std::string::npos; }), 2);
}

TEST_F(Connection, DataHungryComesOnce1000msAfterTheLastSendOfABurst) {
    connect();
    socket->sendMessage(9006, flagMessage(1, 0));
    advance(400);
    socket->sendMessage(9006, flagMessage(2, 0));
    advance(400);
    socket->sendMessage(9006, flagMessage(3, 0));
    // The sends fall at 0, 400 and 800 ms, and each restarts the wait, so the event is due at
    // 1800. This step reaches 1799 and the next one 1800.
    advance(999);
    EXPECT_EQ(count(CustomSocket::DATA_HUNGRY), 0u);
    advance(1);
    EXPECT_EQ(count(CustomSocket::DATA_HUNGRY), 1u);
    advance(10000);
    EXPECT_EQ(count(CustomSocket::DATA_HUNGRY), 1u);
    // The event does not empty the resend list: all three requests are still unanswered.
    EXPECT_EQ(socket->hungerList().size(), 3u);
}

TEST_F(Connection, AnyReplyBefore1000msEndsTheWaitAndEmptiesTheResendList) {
    connect();
    socket->sendMessage(9006, flagMessage(1, 0));
    advance(999);
    // No handler is registered for 9004 here, so it is the arrival of data that ends the wait, not
    // its delivery.
    peer.send(9004, std::string("unrelated"));  // any byte counts
    ASSERT_TRUE(runLoopUntil([&] { return !socket->isHungry(); }));
    EXPECT_TRUE(socket->hungerList().empty());
    // Goes well past the original deadline at 1000 ms, which shows the wait was cancelled and not
    // merely postponed.
    advance(5000);
    EXPECT_EQ(count(CustomSocket::DATA_HUNGRY), 0u);
}

// A run on a counted clock waits between two frames until the server has answered
// all sent: the check message follows the last request, and only its answer, not
// the first byte of any reply, ends the wait.
TEST_F(Connection, AnswersAreOwedUntilTheCheckAfterTheLastRequestIsAnswered) {
    connect();
    CustomSingleSocket& main = socket->mainSocket();
    EXPECT_FALSE(main.answersOwed());  // nothing sent, nothing owed
    socket->sendMessage(9006, flagMessage(1, 0));
    // Asking is not passive: the first call after a request sends the check message itself, and
    // the second call finds it in flight and sends nothing. Hence one 106 after the 9006 below.
    EXPECT_TRUE(main.answersOwed());
    EXPECT_TRUE(main.answersOwed());  // one check is enough
    awaitPeer(2);
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{9006, CustomSingleSocket::CHECK}));

    peer.send(9004, std::string("an answer"));
    // Waiting for the hunger to end makes sure the reply has been read before the next line finds
    // the answers still owed.
    ASSERT_TRUE(runLoopUntil([&] { return !socket->isHungry(); }));
    EXPECT_TRUE(main.answersOwed());
    peer.send(CustomSingleSocket::CHECK);
    ASSERT_TRUE(runLoopUntil([&] { return !main.answersOwed(); }));

    // A request after a check in flight needs a check of its own; the connection's
    // own check counts as one, and all are answered in order.
    socket->sendMessage(9006, flagMessage(2, 0));
    EXPECT_TRUE(main.answersOwed());
    socket->sendMessage(9006, flagMessage(3, 0));
    socket->setCheckMessage();
    // setCheckMessage() has just sent a check after the last request, so this call adds none: six
    // frames in all, not seven.
    EXPECT_TRUE(main.answersOwed());
    awaitPeer(6);
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{9006, 106, 9006, 106, 9006, 106}));
    peer.send(CustomSingleSocket::CHECK);
    ASSERT_TRUE(runLoopUntil([&] { return !socket->isHungry(); }));
    // Two checks were in flight and one has come back. That one covers the first request, and the
    // other is still to be answered.
    EXPECT_TRUE(main.answersOwed());
    peer.send(CustomSingleSocket::CHECK);
    ASSERT_TRUE(runLoopUntil([&] { return !main.answersOwed(); }));
    // The calls made while polling sent no further check, since no request had followed the last
    // one.
    EXPECT_EQ(peer.received().size(), 6u);

    // Nothing is owed on a closed connection; a new one counts its checks afresh
    // (the request resent on it is owed there).
    socket->sendMessage(9006, flagMessage(4, 0));
    EXPECT_TRUE(main.answersOwed());
    socket->close();
    // close() settles the debt without any answer, yet the request stays in the resend list, which
    // is why it goes out again after start().
    EXPECT_FALSE(main.answersOwed());
    peer.clearReceived();
    socket->start("127.0.0.1", peer.port());
    ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 2; }));
    EXPECT_TRUE(main.answersOwed());
    awaitPeer(2);
    // The 106 comes from the answersOwed() call above. The check sent on the old connection is not
    // repeated.
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{9006, 106}));
    peer.send(CustomSingleSocket::CHECK);
    ASSERT_TRUE(runLoopUntil([&] { return !main.answersOwed(); }));
}

TEST_F(Connection, TheWatchdogClosesASilentConnectionAndStartsTheMonitor) {
    connect();
    socket->sendMessage(9006, flagMessage(1, 0));
    advance(1000);
    ASSERT_EQ(count(CustomSocket::DATA_HUNGRY), 1u);
    // The test sends the check itself; from that moment the watchdog allows 6000 ms for any data.
    socket->setCheckMessage();
    awaitPeer(2);
    EXPECT_EQ(peer.received()[1].frame, (Bytes{0x00, 0x03, 0x00, 0x6A, 0x00}));
    // Any frame, not only the reply to 106, calls the watchdog off.
    peer.send(9004, std::string("x"));
    ASSERT_TRUE(runLoopUntil([&] { return !socket->isHungry() && socket->hungerList().empty(); }));
    // Long enough for the watchdog to have fired had the 9004 not called it off.
    advance(6000);
    EXPECT_TRUE(socket->mainSocket().connected());
    EXPECT_TRUE(monitors.made.empty());

    socket->sendMessage(9006, flagMessage(2, 0));
    advance(1000);
    socket->setCheckMessage();
    // One millisecond short of the 6000; the step after it closes the connection at once, with no
    // loop to wait for.
    advance(5999);
    EXPECT_TRUE(socket->mainSocket().connected());
    advance(1);
    EXPECT_FALSE(socket->mainSocket().connected());
    ASSERT_EQ(monitors.made.size(), 1u);
    EXPECT_TRUE(monitors.last().started);
    EXPECT_EQ(monitors.last().host(), "127.0.0.1");
    EXPECT_EQ(monitors.last().port(), peer.port());
}

TEST_F(Connection, FourAttemptsFollowALossThenSocketErrorUntilTheCountIsCleared) {
    peer.stopListening();  // the port now refuses connections
    socket->start("127.0.0.1", peer.port());
    // The refused first connection already makes a monitor, so attempt n ends with n + 1 of them.
    ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == 1; }));
    for (size_t attempt = 1; attempt <= 4; ++attempt) {
        monitors.last().reportStatus(true);
        EXPECT_EQ(socket->reConnectTime(), static_cast<int32_t>(attempt));
        ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == attempt + 1; })) << attempt;
    }
    EXPECT_EQ(count("socket_error:1"), 0u);
    // The fifth report: the count stands at 4, so it brings the error event instead of another
    // attempt.
    monitors.last().reportStatus(true);
    EXPECT_EQ(count("socket_error:1"), 1u);
    EXPECT_FALSE(monitors.last().running());
    EXPECT_FALSE(socket->monitorRunning());

    // An accepted login clears the count: the next loss gets its attempts again.
    peer.listenAgain();
    socket->clearReconnectTime();
    socket->start("127.0.0.1", peer.port());
    ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 1; }));
    peer.dropClient();
    // Five monitors came from the refused connections, and the dropped client makes the sixth.
    ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == 6; }));
    monitors.last().reportStatus(true);
    ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 2; }));
    // Still 1 although the connection is up: connecting does not reset the count,
    // clearReconnectTime() does.
    EXPECT_EQ(socket->reConnectTime(), 1);
    EXPECT_EQ(count("socket_error:1"), 1u);
}

TEST_F(Connection, AnUnreachableServerOrStrictOrderGivesUpAtTheFirstReport) {
    connect();
    peer.dropClient();
    ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == 1; }));
    // False reports the server as unreachable, so no attempt is made and the count stays at 0.
    monitors.last().reportStatus(false);
    EXPECT_EQ(count("socket_error:1"), 1u);
    EXPECT_EQ(socket->reConnectTime(), 0);

    socket->start("127.0.0.1", peer.port());
    ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 2; }));
    CustomSocket::inStrictOrder = true;
    peer.dropClient();
    ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == 2; }));
    // The server is reported reachable this time, so it is the strict order alone that prevents
    // the attempt.
    monitors.last().reportStatus(true);
    EXPECT_EQ(count("socket_error:1"), 2u);
    // The two connections made by start(); a reconnection would have been the third.
    EXPECT_EQ(peer.accepted(), 2u);
    EXPECT_FALSE(socket->mainSocket().connecting());
}

TEST_F(Connection, AfterAReconnectionTheLoginGoesFirstThenTheUnansweredInSendOrder) {
    auto login = std::make_shared<loginCmd::CCMD100>();
    login->a_Account = std::string("player");
    int connects = 0;
    // What the login controller does on "connect".
    socket->addEventListener("connect", runtime::Listener([&] {
        // The first connection starts with an empty resend list. Later ones must keep it, because
        // it holds the requests to be sent again after the login.
        if (++connects == 1) {
            socket->clearHungerList();
        } else {
            socket->mainSocket().resetData();
            login->e_ReConnect = Int8(connects - 1);
        }
        socket->sendMessage(100, login);
    }));
    peer.on(100, [](ProtocolPeer& p, const ProtocolPeer::Received&) { p.send(100, Int8(0)); });
    int accepted = 0;
    socket->addCmdListener(100, CustomSocket::CmdHandler([&](const std::shared_ptr<loginCmd::SCMD100>& m) {
        EXPECT_EQ(m->a_state->value, 0);
        ++accepted;
    }));
    connect();
    ASSERT_TRUE(runLoopUntil([&] { return accepted == 1; }));
    // The login's reply emptied the list, so after the reconnection the old login is not resent
    // beside the new one.
    EXPECT_TRUE(socket->hungerList().empty());

    auto head = std::make_shared<loginCmd::CCMD104>();
    head->a_headId = Int16(3);
    socket->sendMessage(104, head);
    socket->sendMessage(9005, Int16(2));
    socket->sendMessage(107);
    std::vector<uint32_t> kept;
    for (auto& e : socket->hungerList()) kept.push_back(e.cmd);
    EXPECT_EQ(kept, (std::vector<uint32_t>{104, 9005, 107}));
    // The login and the three requests. Waiting for all four keeps late arrivals out of the list
    // cleared next.
    awaitPeer(4);

    peer.clearReceived();
    peer.dropClient();
    ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == 1; }));
    monitors.last().reportStatus(true);
    awaitPeer(4);
    // The login is sent from the "connect" listener and still comes first, so the resend has to
    // start after the listeners have run.
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{100, 104, 9005, 107}));
    auto again = std::dynamic_pointer_cast<loginCmd::CCMD100>(peer.received()[0].message);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again->a_Account, "player");
    EXPECT_EQ(again->e_ReConnect->value, 1);
    // Resent byte for byte: id 0x232D (9005) with the value 2, and below it 107 with no body.
    EXPECT_EQ(peer.received()[2].frame, (Bytes{0x00, 0x04, 0x23, 0x2D, 0x00, 0x02}));
    EXPECT_EQ(peer.received()[3].frame, (Bytes{0x00, 0x02, 0x00, 0x6B}));
}

TEST_F(Connection, AFrameLengthBelowTwoReconnectsAndLaterFramesDecode) {
    std::vector<std::string> texts;
    socket->addCmdListener(9004, CustomSocket::CmdHandler([&](const std::shared_ptr<sysCmd::SCMD9004>& m) {
        texts.push_back(*m->content);
    }));
    connect();
    // The length counts the 2 bytes of the id, so 0 and 1 are the two values no frame can have.
    for (uint8_t length : {0, 1}) {
        std::string n = std::to_string(length);
        Bytes stream = ProtocolPeer::frame(9004, std::string("before " + n));
        Bytes bad = {0x00, length, 0x23, 0x2C};
        Bytes after = ProtocolPeer::frame(9004, std::string("lost"));
        // The good frame, the bad length and another good frame go out in one write. After a bad
        // length there is no telling where the next frame starts, so "lost" must not be delivered.
        stream.insert(stream.end(), bad.begin(), bad.end());
        stream.insert(stream.end(), after.begin(), after.end());
        peer.sendRaw(stream);
        // One monitor per round: 1 for length 0, 2 for length 1. The connects below run one ahead,
        // at 2 and 3, because of the first connection.
        ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == length + 1u; })) << n;
        EXPECT_FALSE(socket->mainSocket().connected());
        EXPECT_TRUE(logged("frame length " + n + " below 2"));
        monitors.last().reportStatus(true);
        ASSERT_TRUE(runLoopUntil([&] { return count("connect") == length + 2u && peer.clientConnected(); }));
        peer.send(9004, std::string("after " + n));
        // Each round adds a "before" and an "after" text, giving 2 and then 4.
        ASSERT_TRUE(runLoopUntil([&] { return texts.size() == 2u * (length + 1); }));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"before 0", "after 0", "before 1", "after 1"}));
    EXPECT_EQ(count("socket_error:1"), 0u);
}

TEST_F(Connection, ASpendingRequestIsRefusedInsteadOfResentAfterAReconnection) {
    std::vector<std::string> refusals;
    socket->addCmdListener(9002, CustomSocket::CmdHandler([&](const std::shared_ptr<sysCmd::SCMD9002>& m) {
        refusals.push_back(std::to_string(m->a_ErrCode->value) + " " + *m->b_Content);
    }));
    connect();
    auto buy = std::make_shared<itemCmd::CCMD1211>();
    buy->a_MD5 = std::string("digest");
    buy->b_index = Int16(4);
    buy->c_num = Int8(1);
    socket->sendMessage(1211, buy);       // market purchase
    socket->sendMessage(9005, Int16(2));  // ordinary request
    socket->sendMessage(2503);            // stamina purchase, a bare body
    awaitPeer(3);
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{1211, 9005, 2503}));

    peer.clearReceived();
    peer.dropClient();
    ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == 1; }));
    monitors.last().reportStatus(true);
    // Of the three unanswered requests one arrives; the ids below show that it is the ordinary
    // 9005.
    ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 2 && peer.received().size() == 1; }));
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{9005}));
    std::string refusal = "-1 " + std::string(CustomSocket::NOT_RESENT_TEXT);
    // The peer sent no 9002. The socket makes one up for each spending request, with code -1, and
    // passes it to the normal 9002 handlers, so the player sees it like a server error.
    EXPECT_EQ(refusals, (std::vector<std::string>{refusal, refusal}));
    EXPECT_EQ(CustomSocket::NOT_RESENT_TEXT, std::string("网络中断，请确认上次操作的结果后再试"));
    // The refused purchases have left the list, so a further loss would not refuse them again.
    ASSERT_EQ(socket->hungerList().size(), 1u);
    EXPECT_EQ(socket->hungerList()[0].cmd, 9005u);

    // Sent again by the player, the purchase goes out as any request.
    socket->sendMessage(1211, buy);
    awaitPeer(2);
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{9005, 1211}));
}

TEST_F(Connection, CloseLeavesNothingRunningAndStartConnectsAgain) {
    connect();
    socket->sendMessage(9006, flagMessage(1, 0));
    socket->close();
    EXPECT_FALSE(socket->mainSocket().connected());
    // Covers both the 1000 ms hunger wait and the 6000 ms watchdog, so a timer left behind by
    // close() would show up as an event or a monitor.
    advance(20000);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(events, (std::vector<std::string>{"connect"}));
    // A deliberate close makes no monitor, unlike a lost connection.
    EXPECT_TRUE(monitors.made.empty());

    socket->start("127.0.0.1", peer.port());
    ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 2; }));

    // A close while the monitor waits: its report changes nothing.
    peer.dropClient();
    ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() == 1; }));
    socket->close();
    // The report says the server is reachable, which would normally start an attempt; after
    // close() it must be ignored.
    monitors.last().reportStatus(true);
    EXPECT_EQ(socket->reConnectTime(), 0);
    EXPECT_FALSE(socket->mainSocket().connecting());
    EXPECT_EQ(count("socket_error:1"), 0u);
}

TEST_F(Connection, ASendBeforeTheConnectionIsUpIsKeptAndCostsNoAttempt) {
    socket->start("127.0.0.1", peer.port());
    // start() returns before the connection is up, so this send is logged as too early and kept in
    // place of being written.
    socket->sendMessage(9006, flagMessage(4, 4));
    EXPECT_TRUE(logged("还未建立连接"));
    // The hunger wait measures silence after a real send, so a request that is merely kept does
    // not start it.
    EXPECT_FALSE(socket->isHungry());
    ASSERT_TRUE(runLoopUntil([&] { return count("connect") == 1; }));
    awaitPeer(1);
    // Sent once on connecting, without a monitor or an attempt being used up.
    EXPECT_EQ(peer.receivedIds(), (std::vector<uint16_t>{9006}));
    EXPECT_TRUE(monitors.made.empty());
    EXPECT_EQ(socket->reConnectTime(), 0);
}

TEST_F(Connection, IsTheOnlyInstance) {
    // The singleton is the object the fixture constructed; getInstance() does not make another
    // while it lives.
    EXPECT_EQ(&CustomSocket::getInstance(), socket.get());
    try {
        CustomSocket second;
        FAIL() << "a second instance was made";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "single instance error ! CustomSocket");
    }
}

TEST_F(Connection, ControllersReachTheConnectionThroughTheirInterface) {
    CustomSocket::installForControllers();
    auto shared = MVCBase::ISocket::shared();
    connect();
    std::vector<int32_t> codes;
    // Handlers of the interface can take a raw pointer. It is used within the call here, and just
    // the code is copied out.
    MVCBase::ISocket::CmdHandler onError([&](sysCmd::SCMD9002* m) { codes.push_back(m->a_ErrCode->value); });
    shared->addCmdListener(9002, onError);
    peer.sendRaw(kErrorFrame);
    ASSERT_TRUE(runLoopUntil([&] { return codes.size() == 1; }));
    EXPECT_EQ(codes[0], 120);

    auto flags = flagMessage(7, 1);
    shared->sendMessage(9006, flags);
    shared->sendMessage(9011);
    awaitPeer(2);
    EXPECT_EQ(peer.received()[0].frame, (Bytes{0x00, 0x08, 0x23, 0x2E, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(peer.received()[1].frame, (Bytes{0x00, 0x02, 0x23, 0x33}));

    // Removed through the interface too, with the same handler object that was added.
    shared->removeCmdListener(9002, onError);
    // A second handler marks the frame as processed; without it, an unchanged `codes` could just
    // mean that the frame had not arrived yet.
    int sentinel = 0;
    socket->addCmdListener(9002, CustomSocket::CmdHandler([&] { ++sentinel; }));
    peer.sendRaw(kErrorFrame);
    ASSERT_TRUE(runLoopUntil([&] { return sentinel == 1; }));
    EXPECT_EQ(codes.size(), 1u);
    // TearDown() does not touch this state, so the test withdraws it itself.
    common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
}

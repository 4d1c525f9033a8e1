// A view registers on every kind of source through one Subscriptions bag and is
// destroyed in the middle of a dispatch of each: it is never called again and
// leaves nothing behind (run under scripts/test-asan, a late call is a
// use-after-free).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/animation/Juggler.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "net/Socket/CustomSocket.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"

using common::Events::GameDispatcher;
using common::Time::GlobalEnterFrame;
using common::Time::TimerManage;
using Socket::CustomSocket;
using testsupport::runLoopUntil;

namespace {

// Server message 9002 with an error code and a text.
const std::vector<uint8_t> kFrame9002 = {0x00, 0x09, 0x23, 0x2A, 0x00, 0x78, 0x00, 0x03, 'a', 'b', 'c'};
const char* const kBusEvent = "evt_lifetime";

// Runs the given function on every advance, whatever the time step, so a juggler tick can be
// counted like any other callback.
class Ticker : public engine::animation::IAnimatable {
public:
    explicit Ticker(std::function<void()> f) : mTick(std::move(f)) {}
    void advanceTime(double) override { mTick(); }

private:
    std::function<void()> mTick;
};

// The order matters: sourceName() uses the value as an index into its list of names. A new source
// also needs an entry in kAllSources, a case in registerKiller() and dispatch(), and a
// registration in View.
enum class Source { Native, Engine, Bus, Socket, Juggler, Timer, FrameDelay };
const Source kAllSources[] = {Source::Native, Source::Engine, Source::Bus,      Source::Socket,
                              Source::Juggler, Source::Timer, Source::FrameDelay};

// What a view can register on, apart from the process-wide bus, timer and frame-delay services.
// The socket stays null until SetUp creates it, and View dereferences it at once.
struct Sources {
    std::shared_ptr<runtime::EventDispatcher> native = std::make_shared<runtime::EventDispatcher>();
    std::shared_ptr<engine::display::Stage> stage = std::make_shared<engine::display::Stage>(100, 100);
    std::shared_ptr<engine::display::Sprite> sprite = std::make_shared<engine::display::Sprite>();
    engine::animation::Juggler juggler;
    std::unique_ptr<CustomSocket> socket;
};

int gViewCalls = 0;  // outside the views, so counting never touches a freed one

// The idiom of views and controllers: every registration goes into one bag,
// declared last so that it is emptied before the other members go.
class View {
public:
    explicit View(Sources& s) {
        // The ticker calls back through a raw this pointer, so a juggler that still advanced it
        // after the view was gone would reach freed memory.
        mTicker = std::make_shared<Ticker>([this] { hit(); });
        mSubs += s.native->addEventListener(runtime::Event::ENTER_FRAME, runtime::Listener(this, &View::onNative));
        mSubs += s.sprite->addEventListener(engine::events::Event::ENTER_FRAME,
                                            engine::events::EventListener(this, &View::onFrame));
        mSubs += GameDispatcher::addNotify(kBusEvent, runtime::Listener(this, &View::onNative));
        mSubs += s.socket->addCmdListener(9002, CustomSocket::CmdHandler(this, &View::onMessage));
        mSubs += s.juggler.add(mTicker);
        mSubs += TimerManage::getInstance().Add(0, TimerManage::Callback(this, &View::onTimer));
        // A delay of 1 files the callback under the current frame plus one, the number that
        // dispatch() and the frameDelayCount check use.
        mSubs += GlobalEnterFrame::addFrameDelayCallBack(1, runtime::Function(this, &View::onDelay));
    }
    // Counts the live entries in the bag, which is 7 right after construction, one for each
    // source.
    size_t registrations() const { return mSubs.activeCount(); }

private:
    // The write to the member touches the view itself, so a late call is an invalid access that a
    // memory checker can see. The global count reveals the same call without one.
    void hit() {
        ++mCalls;
        ++gViewCalls;
    }
    void onNative(runtime::Event*) { hit(); }
    void onFrame(engine::events::Event*) { hit(); }
    void onMessage() { hit(); }
    void onTimer() { hit(); }
    void onDelay() { hit(); }

    int mCalls = 0;
    std::shared_ptr<Ticker> mTicker;
    runtime::Subscriptions mSubs;
};

// Holds the sources, one view and one killer registration. As a parameterised fixture it runs the
// mid-dispatch test once for each source.
class Lifetimes : public ::testing::TestWithParam<Source> {
protected:
    void SetUp() override {
        gViewCalls = 0;
        // The registry is given a plain pointer to the stage, so TearDown sets it back to null
        // while the stage still exists.
        engine::display::DisplayObject::setEnterFrameRegistry(s.stage.get());
        s.stage->addChild(s.sprite);
        s.socket = std::make_unique<CustomSocket>();
        s.socket->start("127.0.0.1", peer.port());
        // Both ends have to report the connection before a test sends anything, since dispatch()
        // writes to the peer straight away.
        ASSERT_TRUE(runLoopUntil([&] { return s.socket->mainSocket().connected() && peer.clientConnected(); }));
        GlobalEnterFrame::getInstance();
        // Errors that nobody caught are collected instead of lost, and the mid-dispatch test
        // requires that there are none.
        mPrevious = runtime::setUncaughtHandler([this](const std::string& line) { reported.push_back(line); });
    }
    void TearDown() override {
        // The collecting handler captures the fixture, so the former one is put back before
        // anything else is taken down.
        runtime::setUncaughtHandler(mPrevious);
        killers.clear();
        s.socket.reset();
        // Lets the loop finish what is still queued after the socket has gone, while the fixture
        // and the shared services that such work could refer to still exist.
        runtime::EventLoop::instance().runPending();
        GameDispatcher::dispose();
        TimerManage::disposeInstance();
        GlobalEnterFrame::disposeInstance();
        engine::display::DisplayObject::setEnterFrameRegistry(nullptr);
    }

    // A registration on `source` that destroys the view and then ends itself, so
    // every source is empty afterwards unless the view left something behind.
    void registerKiller(Source source) {
        // Captures the fixture and not the view, so it can go on after destroying the view.
        // Clearing the bag comes last because that ends the very registration being run, and
        // nothing is read from the captures afterwards.
        auto kill = [this] {
            ++kills;
            view.reset();
            killers.clear();
        };
        switch (source) {
            case Source::Native:
                killers += s.native->addEventListener(runtime::Event::ENTER_FRAME, runtime::Listener(kill));
                break;
            case Source::Engine:
                killers += s.sprite->addEventListener(engine::events::Event::ENTER_FRAME,
                                                      engine::events::EventListener(kill));
                break;
            case Source::Bus: killers += GameDispatcher::addNotify(kBusEvent, runtime::Listener(kill)); break;
            case Source::Socket: killers += s.socket->addCmdListener(9002, CustomSocket::CmdHandler(kill)); break;
            case Source::Juggler: killers += s.juggler.add(std::make_shared<Ticker>(kill)); break;
            case Source::Timer: killers += TimerManage::getInstance().Add(0, TimerManage::Callback(kill)); break;
            case Source::FrameDelay:
                killers += GlobalEnterFrame::addFrameDelayCallBack(1, runtime::Function(kill));
                break;
        }
    }

    // Fires one source once. Apart from Socket, each case calls its source directly and needs no
    // event loop.
    void dispatch(Source source) {
        switch (source) {
            case Source::Native: {
                runtime::Event e(runtime::Event::ENTER_FRAME);
                s.native->dispatchEvent(e);
                break;
            }
            case Source::Engine: s.stage->advanceTime(1.0 / 30); break;
            case Source::Bus: GameDispatcher::sendNotify(kBusEvent); break;
            case Source::Socket: {
                // Two things can end the wait. A killer that ran changes the kill count; with no
                // killer left, the socket-data count has to reach the number of frames sent. For a
                // second frame, frames is 1 and arrived must reach 2, so a late event for the
                // first frame cannot end the wait early.
                int before = kills;
                size_t frames = peerFrames;
                peer.sendRaw(kFrame9002);
                ++peerFrames;
                // Handlers run when the frame arrives; wait for the socket-data event of this frame.
                runLoopUntil([&] { return kills != before || arrived >= frames + 1; }, 2000);
                break;
            }
            case Source::Juggler: s.juggler.advanceTime(1.0 / 30); break;
            case Source::Timer: TimerManage::getInstance().newFrameHandler(1.0 / 30); break;
            case Source::FrameDelay:
                // Asks for the next frame's callbacks by number, so the test need not wait for a
                // real frame.
                GlobalEnterFrame::excuteFrameDelayCallBack(static_cast<int32_t>(GlobalEnterFrame::currentFrame() + 1));
                break;
        }
    }

    runtime::ScopedManualClock clock;
    testsupport::ProtocolPeer peer;
    Sources s;
    // Declared after the sources, as is the killers bag, so both are destroyed before the objects
    // they are registered on.
    std::unique_ptr<View> view;
    runtime::Subscriptions killers;
    int kills = 0;
    size_t peerFrames = 0;
    size_t arrived = 0;
    std::vector<std::string> reported;
    runtime::TraceHandler mPrevious;
};

}  // namespace

TEST_P(Lifetimes, AViewDestroyedMidDispatchIsNeverCalledAgainAndLeavesNothing) {
    const Source source = GetParam();
    // Frame-delay callbacks of one frame run newest first: the killer must come after the view there.
    if (source != Source::FrameDelay) registerKiller(source);
    view = std::make_unique<View>(s);
    // Makes sure that the view really is on all seven sources; otherwise finding them empty later
    // would prove nothing.
    ASSERT_EQ(view->registrations(), 7u);
    if (source == Source::FrameDelay) registerKiller(source);
    // Counts incoming data on the raw socket, independent of command handlers. This is what lets
    // dispatch() finish for Socket once no handler remains.
    s.socket->mainSocket().addEventListener(runtime::ProgressEvent::SOCKET_DATA,
                                            runtime::Listener([this](runtime::Event*) { ++arrived; }));

    dispatch(source);
    // The remaining checks mean something only if the view was destroyed during this dispatch, so
    // the test stops here when it was not.
    ASSERT_EQ(kills, 1);
    EXPECT_FALSE(view);
    // The killer runs ahead of the view in the same dispatch, so even the first round must not
    // reach the view.
    EXPECT_EQ(gViewCalls, 0);

    // Nothing of the view is left: every source is empty and calls no one.
    EXPECT_FALSE(s.native->hasEventListener(runtime::Event::ENTER_FRAME));
    EXPECT_FALSE(s.sprite->hasEventListener(engine::events::Event::ENTER_FRAME));
    EXPECT_EQ(s.stage->numEnterFrameListeners(), 0u);
    EXPECT_FALSE(GameDispatcher::getInstance()->hasEventListener(kBusEvent));
    EXPECT_EQ(GlobalEnterFrame::frameDelayCount(static_cast<int32_t>(GlobalEnterFrame::currentFrame() + 1)), 0u);
    // Fires all the sources again, not just the one under test, since destroying the view has to
    // end its registrations everywhere. The kill count stays at 1 because the killer removed
    // itself too.
    for (Source other : kAllSources) dispatch(other);
    EXPECT_EQ(gViewCalls, 0);
    EXPECT_EQ(kills, 1);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(reported.empty()) << reported.front();
}

namespace {
std::string sourceName(const ::testing::TestParamInfo<Source>& info) {
    // Must keep the order of the Source enum: Juggler has the value 4 and picks the fifth name.
    static const char* const names[] = {"Native", "Engine", "Bus", "Socket", "Juggler", "Timer", "FrameDelay"};
    return names[static_cast<int>(info.param)];
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(EverySource, Lifetimes, ::testing::ValuesIn(kAllSources), sourceName);

// A view that is simply destroyed, outside any dispatch, takes everything with it.
TEST_F(Lifetimes, AViewDestroyedBetweenDispatchesLeavesNothing) {
    s.socket->mainSocket().addEventListener(runtime::ProgressEvent::SOCKET_DATA,
                                            runtime::Listener([this](runtime::Event*) { ++arrived; }));
    view = std::make_unique<View>(s);
    for (Source source : kAllSources) dispatch(source);
    // One hit per source shows that every registration works. Without this, the zero after the
    // view is destroyed could also come from sources that never fire.
    EXPECT_EQ(gViewCalls, 7);
    view.reset();
    // Reset so that the second round counts late calls alone.
    gViewCalls = 0;
    for (Source source : kAllSources) dispatch(source);
    EXPECT_EQ(gViewCalls, 0);
    EXPECT_FALSE(GameDispatcher::getInstance()->hasEventListener(kBusEvent));
    EXPECT_FALSE(s.native->hasEventListener(runtime::Event::ENTER_FRAME));
    EXPECT_EQ(s.stage->numEnterFrameListeners(), 0u);
}

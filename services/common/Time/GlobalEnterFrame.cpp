/*
 * Drives the logical frames from the native frame callback and runs calls booked for a later
 * frame. Each native frame does the render step and the timers, then advances the logical count
 * once, and again while the accumulated lateness covers a whole frame time. Bookings sit in a
 * static table keyed by absolute frame number, so they can be made without a clock instance.
 * Callbacks may change that table or dispose the clock, so no iterator is kept across a call.
 */
#include "services/common/Time/GlobalEnterFrame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Time/CallBack.h"
#include "services/common/Time/GlobalEnterFrameAsks.h"
#include "services/common/Time/StageFrameRate.h"

namespace common::Time {

namespace {

// The token's end of one booked entry.
struct Booking : runtime::Registration {
    void cancel() override;
};

struct Entry {
    GlobalEnterFrame::FrameCall call;
    // Empty when booked without arguments; the function then gets an empty array.
    std::optional<runtime::Array> param;
    std::shared_ptr<Booking> booking;
};

struct Statics {
    std::shared_ptr<GlobalEnterFrame> instance;
    // Unsigned, so that the count wraps instead of overflowing.
    uint32_t currentFrame = 0;
    // Ordered so that clearing walks the frames in a fixed order.
    std::map<int32_t, std::vector<Entry>> delayFrameCallBackDic;
};

Statics& statics() {
    static Statics s;
    return s;
}

// Searches by token, not by call, so of two equal bookings only this one goes. An entry already
// taken out to run is no longer in the table.
void Booking::cancel() {
    if (!markCancelled()) return;
    auto& table = statics().delayFrameCallBackDic;
    for (auto it = table.begin(); it != table.end(); ++it) {
        auto& list = it->second;
        auto e = std::find_if(list.begin(), list.end(), [this](const Entry& x) { return x.booking.get() == this; });
        if (e == list.end()) continue;
        list.erase(e);
        // This invalidates the iterator, so the walk has to end here.
        if (list.empty()) table.erase(it);
        return;
    }
}

bool sameCall(const GlobalEnterFrame::FrameCall& a, const GlobalEnterFrame::FrameCall& b) {
    // Both must hold the same alternative, or std::get below would throw.
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<runtime::Function>(&a)) return *fa == std::get<runtime::Function>(b);
    return std::get<std::shared_ptr<CallBack>>(a) == std::get<std::shared_ptr<CallBack>>(b);
}

bool boundTo(const Entry& e, const void* receiver) {
    if (auto* f = std::get_if<runtime::Function>(&e.call)) return f->receiver() == receiver;
    // A CallBack counts as its own receiver.
    return std::get<std::shared_ptr<CallBack>>(e.call).get() == receiver;
}

// Past the signed range the key turns negative: frame 2147483648 becomes -2147483648. Booking and
// running both convert here, so they still meet.
int32_t frameKey(uint32_t frame) { return static_cast<int32_t>(frame); }

void runEntry(const Entry& e) {
    static const runtime::Array kNone;
    if (auto* f = std::get_if<runtime::Function>(&e.call)) {
        if (*f) (*f)(e.param ? *e.param : kNone);
    } else if (auto& cb = std::get<std::shared_ptr<CallBack>>(e.call)) {
        // A CallBack set to defer itself is booked again at this point and runs delayFrame frames
        // later.
        cb->execute();
    }
}

void callGuarded(const std::function<void()>& f, std::string_view where) {
    if (f) runtime::guard(where, f);
}

}  // namespace

GlobalEnterFrame& GlobalEnterFrame::getInstance() {
    auto& s = statics();
    if (!s.instance) s.instance.reset(new GlobalEnterFrame());
    return *s.instance;
}

// The count and the table are cleared together: keys are absolute frames, and old ones would come
// due against the restarted count.
void GlobalEnterFrame::disposeInstance() {
    auto& s = statics();
    s.instance.reset();
    Seams::Seam<GlobalEnterFrameAsks>::withdraw();
    s.currentFrame = 0;
    s.delayFrameCallBackDic.clear();
}

void GlobalEnterFrame::startTimer() {
    mIsStop = false;
    // Counting from now keeps the time spent stopped from being caught up as lateness.
    mPreFrameTime = runtime::getTimer();
    mTotalDifferent = 0;
    mRegistered = true;
}

void GlobalEnterFrame::stop() {
    mIsStop = true;
    mRegistered = false;
}

void GlobalEnterFrame::setCompensationTimer(std::function<void()> f) {
    mCompensationTimer = std::move(f);
    if (mIsStop) startTimer();
}

void GlobalEnterFrame::setTimerTrigger(std::function<void()> f) {
    mTimerTrigger = std::move(f);
    // Installing a handler also restarts a stopped clock.
    if (mIsStop) startTimer();
}

uint32_t GlobalEnterFrame::currentFrame() { return statics().currentFrame; }

// At frame 10 a delay of 3 books frame 13. A delay of 0 books the current frame, which is reached
// only when a callback of that frame makes the booking.
FrameBooking GlobalEnterFrame::addFrameDelayCallBack(int32_t delay, FrameCall call,
                                                    std::optional<runtime::Array> param) {
    // Wraps like the runtime's int arithmetic instead of overflowing.
    int32_t frame = frameKey(statics().currentFrame + static_cast<uint32_t>(delay));
    auto booking = std::make_shared<Booking>();
    statics().delayFrameCallBackDic[frame].push_back(Entry{std::move(call), std::move(param), booking});
    return FrameBooking{frame, runtime::Subscription(booking)};
}

// Removes at most one entry, the earliest booked that matches. A param that converts to true also
// has to equal the entry's first argument; an entry booked without arguments is matched by its
// call alone.
void GlobalEnterFrame::deleteFrameDelayCallBack(int32_t frame, const FrameCall& call, const runtime::Value& param) {
    auto& table = statics().delayFrameCallBackDic;
    auto it = table.find(frame);
    if (it == table.end()) return;
    auto& list = it->second;
    bool checkParam = param.toBoolean();
    for (auto e = list.begin(); e != list.end(); ++e) {
        if (!sameCall(e->call, call)) continue;
        if (checkParam && e->param) {
            runtime::Value first = e->param->empty() ? runtime::Value() : e->param->front();
            if (!first.strictEquals(param)) continue;
        }
        list.erase(e);
        break;
    }
    if (list.empty()) table.erase(it);
}

void GlobalEnterFrame::clearFrameDelayCallBack(const FrameCall& call) {
    auto& table = statics().delayFrameCallBackDic;
    // Keys are collected first because deleting may erase the map node the walk stands on. The
    // current frame's list is left alone, and each other frame loses at most one match.
    std::vector<int32_t> frames;
    for (auto& [frame, list] : table) {
        if (frame != frameKey(statics().currentFrame)) frames.push_back(frame);
    }
    for (int32_t frame : frames) deleteFrameDelayCallBack(frame, call);
}

void GlobalEnterFrame::clearFrameDelayCallBacksOf(const void* receiver) {
    if (!receiver) return;
    auto& table = statics().delayFrameCallBackDic;
    for (auto it = table.begin(); it != table.end();) {
        std::erase_if(it->second, [receiver](const Entry& e) { return boundTo(e, receiver); });
        it = it->second.empty() ? table.erase(it) : std::next(it);
    }
}

// Runs the newest booking first: A, B, C run as C, B, A. One that a callback adds for this same
// frame runs next, within this loop.
void GlobalEnterFrame::excuteFrameDelayCallBack(int32_t frame) {
    auto& table = statics().delayFrameCallBackDic;
    // Looked up again after every call: a callback may book, delete or clear entries.
    for (;;) {
        auto it = table.find(frame);
        if (it == table.end()) return;
        if (it->second.empty()) {
            table.erase(it);
            return;
        }
        // Taken out before the call, so the entry stays alive if the callback clears the table and
        // cannot run twice.
        Entry e = std::move(it->second.back());
        it->second.pop_back();
        runtime::guard("a frame-delay callback", [&] { runEntry(e); });
    }
}

size_t GlobalEnterFrame::frameDelayCount(int32_t frame) {
    auto& table = statics().delayFrameCallBackDic;
    auto it = table.find(frame);
    return it == table.end() ? 0 : it->second.size();
}

bool GlobalEnterFrame::hasFrameDelayList(int32_t frame) { return statics().delayFrameCallBackDic.count(frame) != 0; }

void GlobalEnterFrame::oneFrameHandler() {
    // Without a provider the render step is skipped and only the trigger runs.
    if (Seams::Seam<GlobalEnterFrameAsks>::provided())
        runtime::guard("render step", [] { Seams::Seam<GlobalEnterFrameAsks>::ask().renderStep(); });
    callGuarded(mTimerTrigger, "frame timer trigger");
}

void GlobalEnterFrame::compensationHandler() { callGuarded(mCompensationTimer, "compensating timers"); }

void GlobalEnterFrame::nextLogicalFrame() {
    auto& s = statics();
    ++s.currentFrame;
    excuteFrameDelayCallBack(frameKey(s.currentFrame));
}

// With a frame time of 20 ms and no earlier lateness, a native frame after 50 ms is 30 late: one
// regular step, then one extra step that leaves 10 for later. A frame after 15 ms adds -5, which
// later lateness must first make up.
void GlobalEnterFrame::onEnterFrame() {
    oneFrameHandler();
    compensationHandler();
    int32_t now = runtime::getTimer();
    double frameTime = stageFrameTime();
    int32_t lateness = runtime::toInt32(static_cast<double>(now) - mPreFrameTime - frameTime);
    mPreFrameTime = now;
    mTotalDifferent = runtime::toInt32(static_cast<double>(mTotalDifferent) + lateness);
    // Taken on every native frame, early or late.
    nextLogicalFrame();
    // No cap on the steps: the logical frame count must catch up with real time.
    while (mTotalDifferent >= stageFrameTime()) {
        mTotalDifferent = runtime::toInt32(mTotalDifferent - stageFrameTime());
        // The compensating timers run before each extra step too, keeping them level with the
        // logical count.
        compensationHandler();
        nextLogicalFrame();
    }
}

void GlobalEnterFrame::onNativeFrame() {
    // Held for the frame, so a callback that disposes the clock does not pull it from under the step.
    std::shared_ptr<GlobalEnterFrame> self = statics().instance;
    if (self && self->mRegistered) self->onEnterFrame();
}

}  // namespace common::Time

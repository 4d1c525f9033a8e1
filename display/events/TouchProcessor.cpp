/*
 * Collects input in mQueue and, once per advanceTime, turns it into batches that update the
 * tracked touches and send one event each. createOrUpdateTouch applies an entry to
 * mCurrentTouches, processTouches finds targets and delivers the event, and advanceTime then
 * forgets the ended touches. Key events maintain the modifier flags and may queue a second,
 * mirrored touch with id 1 beside the mouse's id 0. Deactivation of the application bypasses the
 * queue and sends a batch directly.
 */
#include "display/events/TouchProcessor.h"

#include <algorithm>
#include <exception>

#include "display/display/Stage.h"
#include "display/events/KeyboardEvent.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchMarker.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Trace.h"

namespace engine::events {

namespace {
constexpr uint32_t kCommandKey = 15;
constexpr uint32_t kShiftKey = 16;
constexpr uint32_t kControlKey = 17;
}  // namespace

// The boxed value shares the list behind mCurrentTouches, so that list must be changed in place;
// assigning a new one would leave the events' data pointing at the old list.
TouchProcessor::TouchProcessor(std::shared_ptr<display::Stage> stage)
    : mCurrentTouches(std::make_shared<TouchList>()),
      mStage(std::move(stage)),
      mRoot(mStage),
      mBoxedTouches(runtime::Value::box(std::shared_ptr<const TouchList>(mCurrentTouches))) {
    mStage->addEventListener(KeyboardEvent::KEY_DOWN, EventListener(this, &TouchProcessor::onKey));
    mStage->addEventListener(KeyboardEvent::KEY_UP, EventListener(this, &TouchProcessor::onKey));
    monitorInterruptions(true);
}

// This may also run after dispose: mMonitoring then makes the first call return at once, and the
// key listeners are simply removed a second time.
TouchProcessor::~TouchProcessor() {
    // A processor dropped without dispose must not be called back.
    monitorInterruptions(false);
    if (mStage) {
        mStage->removeEventListener(KeyboardEvent::KEY_DOWN, EventListener(this, &TouchProcessor::onKey));
        mStage->removeEventListener(KeyboardEvent::KEY_UP, EventListener(this, &TouchProcessor::onKey));
    }
}

void TouchProcessor::dispose() {
    monitorInterruptions(false);
    mStage->removeEventListener(KeyboardEvent::KEY_DOWN, EventListener(this, &TouchProcessor::onKey));
    mStage->removeEventListener(KeyboardEvent::KEY_UP, EventListener(this, &TouchProcessor::onKey));
    if (mTouchMarker) mTouchMarker->dispose();
}

void TouchProcessor::advanceTime(double passedTime) {
    mElapsedTime += passedTime;

    // Walking backwards keeps the remaining indexes valid while erasing. With the default of 0.3
    // seconds, a tap made at 1.0 is still there at 1.2 and gone at 1.4. Since this runs before the
    // queue is read, updateTapCount has to compare distances only.
    for (size_t i = mLastTaps.size(); i-- > 0;)
        if (mElapsedTime - mLastTaps[i]->timestamp() > mMultitapTime) mLastTaps.erase(mLastTaps.begin() + i);

    size_t next = 0;
    while (next < mQueue.size()) {
        // Touches that get an entry in this batch have their phase overwritten below; the others
        // that are down report "stationary". Hovering touches keep their phase.
        for (const auto& touch : *mCurrentTouches)
            if (touch->phase() == TouchPhase::BEGAN || touch->phase() == TouchPhase::MOVED)
                touch->setPhase(TouchPhase::STATIONARY);

        // Entries queued by listeners during this call join the queue's end and are
        // handled in this call too.
        while (next < mQueue.size() && !containsTouchWithID(mUpdatedTouches, mQueue[next].id)) {
            QueueEntry entry = mQueue[next++];
            mUpdatedTouches.push_back(createOrUpdateTouch(entry.id, entry.phase, entry.x, entry.y, entry.pressure,
                                                          entry.width, entry.height));
        }

        // When a listener throws, the entries taken so far leave the queue, this batch's included,
        // while later ones wait for the next call.
        try {
            processTouches(mUpdatedTouches, mShiftDown, mCtrlDown);
        } catch (...) {
            // The batch's bookkeeping must finish, or ended touches stay tracked.
            mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(next));
            auto& touches = *mCurrentTouches;
            touches.erase(std::remove_if(touches.begin(), touches.end(),
                                         [](const auto& t) { return t->phase() == TouchPhase::ENDED; }),
                          touches.end());
            mUpdatedTouches.clear();
            throw;
        }

        // Ended touches are removed after delivery, so listeners can still find them in the
        // event's list.
        auto& touches = *mCurrentTouches;
        for (size_t i = touches.size(); i-- > 0;)
            if (touches[i]->phase() == TouchPhase::ENDED) touches.erase(touches.begin() + i);
        // The batch loop above tests ids against this list, so it must be empty before the next
        // batch starts.
        mUpdatedTouches.clear();
    }
    mQueue.clear();
}

void TouchProcessor::processTouches(const TouchList& touches, bool shiftDown, bool ctrlDown) {
    // Depth 0 uses the first scratch, and a batch started by a listener uses the next one. Growing
    // a deque at its end leaves references to its elements valid, so the outer batch's scratch
    // stays usable.
    if (mBatchScratch.size() == mBatchDepth) mBatchScratch.emplace_back();
    BatchScratch& scratch = mBatchScratch[mBatchDepth++];
    scratch.count = 0;

    TouchEvent touchEvent(TouchEvent::TOUCH, mCurrentTouches, mBoxedTouches, shiftDown, ctrlDown, true);
    touchEvent.swapVisitedStorage(scratch.visited);
    // Gives the chains' objects back and the lists to the next batch, also when a listener throws.
    struct Release {
        BatchScratch& scratch;
        TouchEvent& event;
        size_t& depth;
        // Declared after touchEvent, this object is destroyed before it, so the event still exists
        // when the visited list is taken back. Resetting count and clearing the references keeps
        // the vectors' capacity.
        ~Release() {
            for (size_t i = 0; i < scratch.count; ++i) {
                scratch.hovering[i].touch.reset();
                scratch.hovering[i].keepAlive.clear();
            }
            scratch.count = 0;
            event.swapVisitedStorage(scratch.visited);
            --depth;
        }
    } release{scratch, touchEvent, mBatchDepth};

    for (const auto& touch : touches) {
        // The old target and chain must be copied before setTarget below, which rebuilds the
        // touch's chain.
        if (touch->phase() == TouchPhase::HOVER && touch->target()) {
            if (scratch.hovering.size() == scratch.count) scratch.hovering.emplace_back();
            HoverRecord& record = scratch.hovering[scratch.count++];
            record.touch = touch;
            record.target = touch->target();
            const auto& chain = touch->bubbleChain();
            record.bubbleChain.assign(chain.begin(), chain.end());
            record.keepAlive.clear();
            for (EventDispatcher* element : record.bubbleChain)
                if (auto alive = element->weak_from_this().lock()) record.keepAlive.push_back(std::move(alive));
        }
        // Moved, stationary and ended touches are not tested again, so a drag keeps reporting to
        // the object it began on.
        if (touch->phase() == TouchPhase::HOVER || touch->phase() == TouchPhase::BEGAN) {
            mHelperPoint.setTo(touch->globalX(), touch->globalY());
            touch->setTarget(mRoot ? mRoot->hitTest(mHelperPoint, true) : nullptr);
        }
    }

    // Objects the pointer has just left are told first. As the touch already has its new target,
    // an object that is no longer in its chain finds no such touch in the event and can end its
    // hover state.
    for (size_t i = 0; i < scratch.count; ++i) {
        const HoverRecord& record = scratch.hovering[i];
        if (record.touch->target() != record.target) touchEvent.dispatch(record.bubbleChain);
    }

    // Common ancestors were reached by the old chain already: if the pointer goes from A to B
    // under one parent, the parent hears the event in the loop above and is skipped here.
    for (const auto& touch : touches) touch->dispatchEvent(&touchEvent);
}

void TouchProcessor::enqueue(int32_t touchID, const std::string& phase, double globalX, double globalY,
                             double pressure, double width, double height) {
    mQueue.push_back(QueueEntry{touchID, phase, globalX, globalY, pressure, width, height});

    // The marker must move before its mock position is read. The mirrored entry gets the same
    // phase, so both fingers press and lift together; holding shift carries the centre along,
    // which moves both by the same amount.
    if (mCtrlDown && simulateMultitouch() && touchID == 0) {
        mTouchMarker->moveMarker(globalX, globalY, mShiftDown);
        mQueue.push_back(QueueEntry{1, phase, mTouchMarker->mockX(), mTouchMarker->mockY(), 1.0, 1.0, 1.0});
    }
}

void TouchProcessor::enqueueMouseLeftStage() {
    std::shared_ptr<Touch> mouse = getCurrentTouch(0);
    // A pressed mouse is left alone, so a drag that crosses the edge goes on.
    if (!mouse || mouse->phase() != TouchPhase::HOVER) return;

    double offset = 1.0;
    double exitX = mouse->globalX();
    double exitY = mouse->globalY();
    double distLeft = mouse->globalX();
    double distRight = mStage->stageWidth() - distLeft;
    double distTop = mouse->globalY();
    double distBottom = mStage->stageHeight() - distTop;
    double minDist = std::min({distLeft, distRight, distTop, distBottom});

    // On a stage of 800 by 600 with the pointer at (790, 300), the right edge is nearest with a
    // distance of 10, so the exit is (801, 300). In a tie the order is left, right, top, bottom.
    if (minDist == distLeft)
        exitX = -offset;
    else if (minDist == distRight)
        exitX = mStage->stageWidth() + offset;
    else if (minDist == distTop)
        exitY = -offset;
    else
        exitY = mStage->stageHeight() + offset;

    enqueue(0, TouchPhase::HOVER, exitX, exitY);
}

std::shared_ptr<Touch> TouchProcessor::createOrUpdateTouch(int32_t touchID, const std::string& phase,
                                                           double globalX, double globalY, double pressure,
                                                           double width, double height) {
    std::shared_ptr<Touch> touch = getCurrentTouch(touchID);
    if (!touch) {
        touch = std::make_shared<Touch>(touchID);
        addCurrentTouch(touch);
    }
    // The setters also shift the old coordinates into the previous position, so each must run once
    // per update.
    touch->setGlobalX(globalX);
    touch->setGlobalY(globalY);
    touch->setPhase(phase);
    touch->setTimestamp(mElapsedTime);
    touch->setPressure(pressure);
    touch->setWidth(width);
    touch->setHeight(height);

    // Tap counting reads the new position, and the copy it stores is later judged by its
    // timestamp, so it comes after the setters.
    if (phase == TouchPhase::BEGAN) updateTapCount(*touch);
    return touch;
}

void TouchProcessor::updateTapCount(Touch& touch) {
    // Squared distances avoid a root. With the default of 25 the limit is 625: a tap 15 across and
    // 20 down from the last gives exactly 625 and still counts, while 15 and 21 give 666 and start
    // again at 1.
    double sqDist = mMultitapDistance * mMultitapDistance;
    auto nearby = std::find_if(mLastTaps.begin(), mLastTaps.end(), [&](const std::shared_ptr<Touch>& tap) {
        double dx = tap->globalX() - touch.globalX();
        double dy = tap->globalY() - touch.globalY();
        return dx * dx + dy * dy <= sqDist;
    });
    if (nearby != mLastTaps.end()) {
        touch.setTapCount((*nearby)->tapCount() + 1);
        // The matched tap is replaced by the new one, so a series is measured from its latest tap
        // in both place and time.
        mLastTaps.erase(nearby);
    } else {
        touch.setTapCount(1);
    }
    // A copy is stored because the live touch goes on changing as the finger moves.
    mLastTaps.push_back(touch.clone());
}

// Removing an equal id first keeps ids unique in the list, on which lookups by id rely.
void TouchProcessor::addCurrentTouch(const std::shared_ptr<Touch>& touch) {
    auto& touches = *mCurrentTouches;
    for (size_t i = touches.size(); i-- > 0;)
        if (touches[i]->id() == touch->id()) touches.erase(touches.begin() + i);
    touches.push_back(touch);
}

bool TouchProcessor::touchDown(int32_t touchID) const {
    auto down = [](const std::string& phase) { return phase != TouchPhase::ENDED && phase != TouchPhase::HOVER; };
    // Searching from the newest entry lets a queued "ended" outweigh an earlier "began" of the
    // same id.
    for (size_t i = mQueue.size(); i-- > 0;)
        if (mQueue[i].id == touchID) return down(mQueue[i].phase);
    std::shared_ptr<Touch> touch = getCurrentTouch(touchID);
    return touch && down(touch->phase());
}

std::shared_ptr<Touch> TouchProcessor::getCurrentTouch(int32_t touchID) const {
    for (const auto& touch : *mCurrentTouches)
        if (touch->id() == touchID) return touch;
    return nullptr;
}

bool TouchProcessor::containsTouchWithID(const TouchList& touches, int32_t touchID) {
    for (const auto& touch : touches)
        if (touch->id() == touchID) return true;
    return false;
}

void TouchProcessor::setSimulateMultitouch(bool value) {
    // The marker's existence is the on/off state, so setting the same value again neither adds a
    // second marker nor touches a null one.
    if (value == simulateMultitouch()) return;
    if (value) {
        mTouchMarker = std::make_shared<TouchMarker>();
        mTouchMarker->setVisible(false);
        mStage->addChild(mTouchMarker);
    } else {
        mTouchMarker->removeFromParent(true);
        mTouchMarker.reset();
    }
}

void TouchProcessor::onKey(KeyboardEvent* event) {
    if (event->keyCode() == kControlKey || event->keyCode() == kCommandKey) {
        bool wasCtrlDown = mCtrlDown;
        mCtrlDown = event->type() == KeyboardEvent::KEY_DOWN;

        // Repeated key-down events leave the flag as it was and are ignored here; otherwise each
        // would reset the centre and queue another entry.
        if (simulateMultitouch() && wasCtrlDown != mCtrlDown) {
            mTouchMarker->setVisible(mCtrlDown);
            // The centre returns to the middle of the stage on every change, and has to be set
            // before the marker is moved so that the mock position below is right.
            mTouchMarker->moveCenter(mStage->stageWidth() / 2.0, mStage->stageHeight() / 2.0);

            std::shared_ptr<Touch> mouseTouch = getCurrentTouch(0);
            std::shared_ptr<Touch> mockedTouch = getCurrentTouch(1);

            if (mouseTouch) mTouchMarker->moveMarker(mouseTouch->globalX(), mouseTouch->globalY());

            // Releasing the key lifts the second finger where it last was, even if the mouse
            // button is still down.
            if (wasCtrlDown && mockedTouch && mockedTouch->phase() != TouchPhase::ENDED) {
                mQueue.push_back(QueueEntry{1, TouchPhase::ENDED, mockedTouch->globalX(), mockedTouch->globalY(),
                                            1.0, 1.0, 1.0});
            } else if (mCtrlDown && mouseTouch) {
                // The second finger joins in the mouse's state: it hovers beside a hovering or
                // just released mouse and begins a touch beside a pressed one.
                const char* phase =
                    mouseTouch->phase() == TouchPhase::HOVER || mouseTouch->phase() == TouchPhase::ENDED
                        ? TouchPhase::HOVER
                        : TouchPhase::BEGAN;
                mQueue.push_back(
                    QueueEntry{1, phase, mTouchMarker->mockX(), mTouchMarker->mockY(), 1.0, 1.0, 1.0});
            }
        }
    } else if (event->keyCode() == kShiftKey) {
        mShiftDown = event->type() == KeyboardEvent::KEY_DOWN;
    }
}

void TouchProcessor::monitorInterruptions(bool enable) {
    if (enable == mMonitoring) return;
    try {
        auto& app = runtime::NativeApplication::instance();
        runtime::Listener listener(this, &TouchProcessor::onInterruption);
        if (enable)
            app.addEventListener(runtime::Event::DEACTIVATE, listener);
        else
            app.removeEventListener(runtime::Event::DEACTIVATE, listener);
        // Set after the call has succeeded, so a failed registration leaves the flag false and
        // later attempts to disable return at once.
        mMonitoring = enable;
    } catch (const std::exception&) {
        // Without an application object interruptions are simply not monitored.
    }
}

void TouchProcessor::onInterruption(runtime::Event*) {
    if (!mCurrentTouches->empty()) {
        // Hovering touches keep their phase, as they were never down, but are still part of the
        // batch sent below.
        for (const auto& touch : *mCurrentTouches)
            if (touch->phase() == TouchPhase::BEGAN || touch->phase() == TouchPhase::MOVED ||
                touch->phase() == TouchPhase::STATIONARY)
                touch->setPhase(TouchPhase::ENDED);
        // The batch walks its own copy, because listeners may cause the tracked list to change
        // during delivery.
        TouchList touches = *mCurrentTouches;
        // Called by the application, not the frame: a failing listener is reported here.
        runtime::guard("the engine's touch processing", [&] { processTouches(touches, mShiftDown, mCtrlDown); });
    }
    // Everything tracked is dropped, hovering touches included, so the next input for an id
    // creates a new touch.
    mCurrentTouches->clear();
}

}  // namespace engine::events

#pragma once
// Turns queued touch and mouse input into touches and "touch" events: once per
// frame the queue is worked off in batches (one update per touch id each), new
// and hovering touches are hit-tested against the root, taps are counted, and one
// event per batch travels along the changed touches' chains. It also ends every
// touch when the application is deactivated, and with `simulateMultitouch` lets
// the control key play a second finger mirrored about the stage centre.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "display/events/Touch.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class Event;
}
namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display

namespace engine::events {

class KeyboardEvent;
class TouchMarker;

class TouchProcessor {
public:
    explicit TouchProcessor(std::shared_ptr<display::Stage> stage);
    virtual ~TouchProcessor();
    TouchProcessor(const TouchProcessor&) = delete;
    TouchProcessor& operator=(const TouchProcessor&) = delete;

    // Stops listening and disposes the marker (which stays on the stage).
    virtual void dispose();
    // Works off everything queued; `passedTime` is the seconds since the last frame.
    virtual void advanceTime(double passedTime);
    virtual void enqueue(int32_t touchID, const std::string& phase, double globalX, double globalY,
                         double pressure = 1.0, double width = 1.0, double height = 1.0);
    // Queues a hover just outside the stage edge nearest to the hovering mouse pointer.
    virtual void enqueueMouseLeftStage();

    bool simulateMultitouch() const { return mTouchMarker != nullptr; }
    void setSimulateMultitouch(bool value);
    double multitapTime() const { return mMultitapTime; }
    void setMultitapTime(double value) { mMultitapTime = value; }
    double multitapDistance() const { return mMultitapDistance; }
    void setMultitapDistance(double value) { mMultitapDistance = value; }
    display::DisplayObject* root() const { return mRoot.get(); }
    void setRoot(std::shared_ptr<display::DisplayObject> value) { mRoot = std::move(value); }
    display::Stage* stage() const { return mStage.get(); }

    // The marker while simulation is on (tests look at it).
    TouchMarker* touchMarker() const { return mTouchMarker.get(); }
    size_t queueLength() const { return mQueue.size(); }
    // Whether the touch is down once the queue is worked off: its last queued phase,
    // else its current one, is neither "ended" nor "hover".
    bool touchDown(int32_t touchID) const;

protected:
    struct QueueEntry {
        int32_t id;
        std::string phase;
        double x, y, pressure, width, height;
    };

    virtual void processTouches(const TouchList& touches, bool shiftDown, bool ctrlDown);

    std::vector<QueueEntry> mQueue;  // oldest first
    std::shared_ptr<TouchList> mCurrentTouches;

private:
    struct HoverRecord {
        std::shared_ptr<Touch> touch;
        display::DisplayObject* target;
        std::vector<EventDispatcher*> bubbleChain;
        // The chain's objects stay alive until the batch has been delivered.
        std::vector<std::shared_ptr<runtime::Object>> keepAlive;
    };

    std::shared_ptr<Touch> createOrUpdateTouch(int32_t touchID, const std::string& phase, double globalX,
                                               double globalY, double pressure, double width, double height);
    void updateTapCount(Touch& touch);
    void addCurrentTouch(const std::shared_ptr<Touch>& touch);
    std::shared_ptr<Touch> getCurrentTouch(int32_t touchID) const;
    static bool containsTouchWithID(const TouchList& touches, int32_t touchID);
    void onKey(KeyboardEvent* event);
    void monitorInterruptions(bool enable);
    void onInterruption(runtime::Event* event);

    std::shared_ptr<display::Stage> mStage;
    std::shared_ptr<display::DisplayObject> mRoot;
    double mElapsedTime = 0;
    std::shared_ptr<TouchMarker> mTouchMarker;
    TouchList mLastTaps;
    bool mShiftDown = false;
    bool mCtrlDown = false;
    double mMultitapTime = 0.3;
    double mMultitapDistance = 25;
    bool mMonitoring = false;

    // What a batch keeps while it is delivered; records past `count` hold only
    // their lists' capacity, so a steady stream of batches allocates nothing.
    struct BatchScratch {
        std::vector<HoverRecord> hovering;
        size_t count = 0;
        std::vector<EventDispatcher*> visited;  // lent to the batch's event
    };

    // Scratch lists reused by every batch; one scratch per nesting level (listeners
    // may start a batch of their own), in a deque so outer levels stay in place.
    TouchList mUpdatedTouches;
    std::deque<BatchScratch> mBatchScratch;
    runtime::Value mBoxedTouches;  // mCurrentTouches as every batch's event data, boxed once
    size_t mBatchDepth = 0;
    runtime::Point mHelperPoint;
};

}  // namespace engine::events

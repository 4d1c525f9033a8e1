#pragma once
// The per-frame hook of the frame clock: once per runtime frame it measures the
// frame's time, keeps the last ten frame times (average, frames per second lost,
// delay per frame), steps every registered object and raises
// "OVER_FRAME_TIME_RenderManage" after a frame of 100 ms or more.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameBase/RenderMgr/IRender.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace GameBase::RenderMgr {

class RenderManage : public runtime::EventDispatcher {
public:
    static constexpr const char* OVER_FRAME_TIME = "OVER_FRAME_TIME_RenderManage";

    // Created on first use; takes the stage's frame rate and the clock at that moment.
    static RenderManage& getInstance();
    // Forgets the registry and its measurements (a full restart, and tests).
    static void disposeInstance();
    // Provides the frame clock's render step (GlobalEnterFrameAsks): frameStep()
    // on every runtime frame; the registry itself is created at the first frame.
    static void hookFrameClock();
    // One render step: creates the registry when needed and runs enterFrameHandler().
    static void frameStep();

    std::string className() const override { return "RenderManage"; }

    // Registers `target` (held weakly: a target that is gone is skipped) and counts it;
    // a second add counts again but steps it once.
    void add(const std::shared_ptr<IRender>& target, int32_t value);
    // Unregisters `target` and lowers the count, registered or not.
    void remove(const IRender* target);
    int32_t length() const { return _count; }

    void stop();
    void startRender();
    bool isStopped() const { return _isStop; }

    void enterFrameHandler();
    void nextStep();

    static double diff();
    static double averageDiff();
    static void pushDiffs(double value);
    // The last ten frame times, oldest first; empty before the first measurement.
    static const std::vector<double>& diffs();
    static int32_t scale();
    static int32_t frameDelay();
    static int32_t frameRate();
    static int32_t frameRateTime();

private:
    RenderManage();

    struct Slot {
        const IRender* key;
        std::weak_ptr<IRender> target;
        int32_t value;
        bool live = true;
    };
    std::vector<std::shared_ptr<Slot>> _dic;  // in order of registration
    bool _isStop = true;
    int32_t _count = 0;
    double _lastSec = 0;
};

}  // namespace GameBase::RenderMgr

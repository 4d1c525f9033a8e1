/*
 * Drives the per-frame work: frameStep() fetches or creates the registry, enterFrameHandler()
 * measures the time since the previous frame, and nextStep() steps the registered targets. The
 * measurements sit beside the instance in one static record, so the static getters work without
 * creating a registry, and disposeInstance() clears both together.
 */
#include "core/GameBase/RenderMgr/RenderManage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/GlobalEnterFrameAsks.h"
#include "services/common/Time/StageFrameRate.h"

namespace GameBase::RenderMgr {

namespace {

constexpr size_t kHistory = 10;
constexpr double kOverFrameMs = 100;

struct Statics {
    std::shared_ptr<RenderManage> instance;
    int32_t frameRate = 0;
    int32_t frameRateTime = 0;
    // NaN marks that no frame has been measured yet; diff() and averageDiff() return it until
    // then.
    double diff = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> diffs;
    int32_t scale = 0;
    int32_t frameDelay = 0;
};

Statics& statics() {
    static Statics s;
    return s;
}

}  // namespace

RenderManage::RenderManage() {
    auto& s = statics();
    s.frameRateTime = runtime::toInt32(common::Time::stageFrameTime());
    s.frameRate = runtime::toInt32(common::Time::stageFrameRate());
    _lastSec = runtime::getTimer();
    // The flag starts as stopped, so without this call enterFrameHandler() would return at once.
    startRender();
}

RenderManage& RenderManage::getInstance() {
    auto& s = statics();
    // The constructor is private, which rules out std::make_shared here.
    if (!s.instance) s.instance.reset(new RenderManage());
    return *s.instance;
}

void RenderManage::disposeInstance() { statics() = Statics(); }

namespace {
// The registry's step is the frame clock's render step.
struct FrameClockAnswers : common::Time::GlobalEnterFrameAsks {
    void renderStep() override { RenderManage::frameStep(); }
};
}  // namespace

void RenderManage::frameStep() {
    // Called only to make sure the instance exists before it is copied below.
    getInstance();
    // Held for the frame: a step or listener may dispose the registry.
    std::shared_ptr<RenderManage> self = statics().instance;
    self->enterFrameHandler();
}

void RenderManage::hookFrameClock() {
    common::Seams::Seam<common::Time::GlobalEnterFrameAsks>::provide(std::make_shared<FrameClockAnswers>());
}

void RenderManage::add(const std::shared_ptr<IRender>& target, int32_t value) {
    if (target) {
        // Slots are matched by address. A slot outlives its target until remove(), so a new object
        // at the same address takes over the old slot; hence the weak pointer is renewed too.
        auto it = std::find_if(_dic.begin(), _dic.end(), [&](const auto& s) { return s->key == target.get(); });
        if (it != _dic.end()) {
            (*it)->value = value;
            (*it)->target = target;
        } else {
            _dic.push_back(std::make_shared<Slot>(Slot{target.get(), target, value}));
        }
    }
    // Counts calls, not slots: adding one object twice gives a length() of 2 with a single slot,
    // and a null target counts as well.
    _count += 1;
}

void RenderManage::remove(const IRender* target) {
    auto it = std::find_if(_dic.begin(), _dic.end(), [&](const auto& s) { return s->key == target; });
    // Erasing alone would not reach a pass under way, which walks a copy of the list. The slot is
    // shared with that copy, so clearing its live flag keeps the target from being stepped later
    // in the same frame.
    if (it != _dic.end()) {
        (*it)->live = false;
        _dic.erase(it);
    }
    _count -= 1;
}

void RenderManage::stop() { _isStop = true; }
void RenderManage::startRender() { _isStop = false; }

void RenderManage::enterFrameHandler() {
    // The last time stands still while stopped, so the first frame after startRender() measures
    // the whole pause.
    if (_isStop) return;
    auto& s = statics();
    int32_t now = runtime::getTimer();
    double d = now - _lastSec;
    pushDiffs(d);
    double average = averageDiff();
    // With a frameRate of 60, a frameRateTime of 16 and an average of 20 ms, scale is 60 - 50 = 10
    // frames lost per second and frameDelay is 20 - 16 = 4 ms. Both turn negative when frames come
    // faster than planned.
    s.scale = s.frameRate - runtime::toInt32(1000 / average);
    s.frameDelay = runtime::toInt32(std::floor(average - s.frameRateTime));
    nextStep();
    // Uses the time taken before the steps ran, so their own duration counts towards the next
    // frame.
    _lastSec = now;
    // Tests this one frame, not the average, and only after the targets were stepped.
    if (d >= kOverFrameMs) {
        runtime::Event event(OVER_FRAME_TIME);
        dispatchEvent(event);
    }
}

void RenderManage::nextStep() {
    // Objects registered by a step wait for the next frame; removed ones are skipped at once.
    std::vector<std::shared_ptr<Slot>> pass = _dic;
    for (auto& slot : pass) {
        if (!slot->live) continue;
        // The lock keeps the target alive through its own step, even if that step drops the last
        // other reference.
        std::shared_ptr<IRender> target = slot->target.lock();
        if (!target) continue;
        runtime::guard("a render step", [&] { target->step(); });
    }
}

double RenderManage::diff() { return statics().diff; }

double RenderManage::averageDiff() {
    auto& s = statics();
    double sum = 0;
    for (double v : s.diffs) sum += v;
    // Times of 16, 17 and 21 give 54 / 3 = 18. A zero sum, from an empty list or all-zero times,
    // returns the latest value instead, which avoids dividing by an empty list's size.
    return sum != 0 ? sum / static_cast<double>(s.diffs.size()) : s.diff;
}

void RenderManage::pushDiffs(double value) {
    auto& s = statics();
    s.diff = value;
    if (s.diffs.size() > kHistory - 1) s.diffs.erase(s.diffs.begin());
    s.diffs.push_back(value);
}

// Refers to the live list: the next pushDiffs() or disposeInstance() changes what the caller sees.
const std::vector<double>& RenderManage::diffs() { return statics().diffs; }
int32_t RenderManage::scale() { return statics().scale; }
int32_t RenderManage::frameDelay() { return statics().frameDelay; }
int32_t RenderManage::frameRate() { return statics().frameRate; }
int32_t RenderManage::frameRateTime() { return statics().frameRateTime; }

}  // namespace GameBase::RenderMgr

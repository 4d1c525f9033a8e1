// Advancing many tweens must not allocate once they run: the juggler compacts
// in place, tweens fill their start values in place and call their transition
// and property setters directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/animation/DelayedCall.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/PropertyTable.h"
#include "platform/runtime/lang/Value.h"
#include "support/AllocCounter.h"

namespace {

class FakeSprite : public runtime::Object {
public:
    double x() const { return mX; }
    void setX(double v) { mX = v; }
    double y() const { return mY; }
    void setY(double v) { mY = v; }
    double alpha() const { return mAlpha; }
    void setAlpha(double v) { mAlpha = v; }
    const runtime::PropertyTable* propertyTable() const override {
        static const runtime::PropertyTable table = [] {
            runtime::PropertyTable t;
            t.add<FakeSprite>("x", &FakeSprite::x, &FakeSprite::setX)
                .add<FakeSprite>("y", &FakeSprite::y, &FakeSprite::setY)
                .add<FakeSprite>("alpha", &FakeSprite::alpha, &FakeSprite::setAlpha);
            return t;
        }();
        return &table;
    }

private:
    double mX = 0, mY = 0, mAlpha = 1;
};

const char* const kTransitions[] = {"linear", "easeInOut", "easeOutBack", "easeOutElastic", "easeInOutBounce"};

void reportFrameAllocations(benchmark::State& state, uint64_t allocations, const char* counter) {
    state.counters[counter] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}

// 10,000 pooled tweens that repeat for ever (reversed every other cycle, with a
// repeat delay), plus repeating delayed calls; one iteration is one frame.
void BM_Advance10000Tweens(benchmark::State& state) {
    const int count = 10000;
    engine::animation::Juggler juggler;
    std::vector<std::shared_ptr<FakeSprite>> sprites;
    int fired = 0;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<FakeSprite>();
        sprites.push_back(sprite);
        juggler.tween(sprite, 0.5 + (i % 7) * 0.25,
                      runtime::Value::object({{"x", 100 + i % 50},
                                              {"y", -50},
                                              {"alpha", 0},
                                              {"repeatCount", 0},
                                              {"repeatDelay", 0.1},
                                              {"reverse", true},
                                              {"delay", (i % 10) * 0.05},
                                              {"transition", kTransitions[i % 5]}}));
        if (i % 100 == 0) {
            auto call = juggler.delayCall(runtime::Function([&fired] { ++fired; }), 0.2);
            call->setRepeatCount(0);
        }
    }
    // Let every tween start (start values read) before measuring.
    for (int i = 0; i < 60; ++i) juggler.advanceTime(1.0 / 30);

    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) juggler.advanceTime(1.0 / 30);
    uint64_t allocations = benchsupport::allocationCount() - before;

    reportFrameAllocations(state, allocations, "allocs_per_frame");
    state.counters["tweens_per_s"] = benchmark::Counter(count * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(fired);
    if (allocations != 0) state.SkipWithError("advancing running tweens allocated");
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

// Short pooled tweens that finish and are replaced: what starting and ending an
// animation costs; after warm-up nothing is allocated (the tween object is reused
// and the juggler registers no listener on it).
void BM_PooledTweenTurnover(benchmark::State& state) {
    engine::animation::Juggler juggler;
    auto sprite = std::make_shared<FakeSprite>();
    const runtime::Value properties = runtime::Value::object({{"x", 10}, {"alpha", 0.5}});
    for (int i = 0; i < 3; ++i) {  // the pool and the juggler's list reach their size
        juggler.tween(sprite, 0.01, properties);
        juggler.advanceTime(1.0);
    }

    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        juggler.tween(sprite, 0.01, properties);
        juggler.advanceTime(1.0);
    }
    uint64_t allocations = benchsupport::allocationCount() - before;
    reportFrameAllocations(state, allocations, "allocs_per_tween");
    state.counters["pool"] = static_cast<double>(engine::animation::Tween::poolSize());
    if (allocations * 1000 > static_cast<uint64_t>(state.iterations()))
        state.SkipWithError("starting and finishing a pooled tween allocated");
}
BENCHMARK(BM_PooledTweenTurnover);

}  // namespace

// Bubbling through a deep display tree and broadcasting over it. Once warm,
// neither should allocate: pooled events, reused bubble chains and receiver lists.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "support/AllocCounter.h"

namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::Event;
using engine::events::EventListener;

class Node : public DisplayObjectContainer {};

int gCalls = 0;

struct Tree {
    std::shared_ptr<Node> top;
    DisplayObject* leaf = nullptr;
};

// A chain `depth` deep with a listener on every fourth level and two siblings per
// level, so broadcasts visit a realistic number of objects.
Tree makeTree(int depth, const std::string& type) {
    Tree tree;
    tree.top = std::make_shared<Node>();
    DisplayObjectContainer* current = tree.top.get();
    for (int level = 0; level < depth; ++level) {
        auto next = std::make_shared<Node>();
        current->addChild(std::make_shared<Node>());
        current->addChild(next);
        if (level % 4 == 0) next->addEventListener(type, EventListener([](Event*) { ++gCalls; }));
        current = next.get();
    }
    tree.leaf = current;
    return tree;
}

void reportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(benchsupport::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_BubbleThroughDeepTree(benchmark::State& state) {
    const std::string type = "bubble";
    Tree tree = makeTree(static_cast<int>(state.range(0)), type);
    tree.leaf->dispatchEventWith(type, true);  // warm the pool and the chain storage
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) tree.leaf->dispatchEventWith(type, true);
    reportAllocations(state, before);
    benchmark::DoNotOptimize(gCalls);
}
BENCHMARK(BM_BubbleThroughDeepTree)->Arg(8)->Arg(32)->Arg(128);

// A listener that bubbles another event from inside a bubbling dispatch.
void BM_NestedBubbling(benchmark::State& state) {
    const std::string outer = "outer", inner = "inner";
    Tree tree = makeTree(static_cast<int>(state.range(0)), inner);
    DisplayObject* leaf = tree.leaf;
    tree.top->addEventListener(outer, EventListener([leaf, &inner](Event*) { leaf->dispatchEventWith(inner, true); }));
    leaf->dispatchEventWith(outer, true);
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) leaf->dispatchEventWith(outer, true);
    reportAllocations(state, before);
}
BENCHMARK(BM_NestedBubbling)->Arg(32);

void BM_BroadcastOverDeepTree(benchmark::State& state) {
    const std::string type = "broadcast";
    Tree tree = makeTree(static_cast<int>(state.range(0)), type);
    tree.top->broadcastEventWith(type);
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) tree.top->broadcastEventWith(type);
    reportAllocations(state, before);
    benchmark::DoNotOptimize(gCalls);
}
BENCHMARK(BM_BroadcastOverDeepTree)->Arg(32)->Arg(128);

}  // namespace

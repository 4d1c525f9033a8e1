// The grid finder on open, 30 % blocked and maze grids: construction (paid at every
// old-format map parse) and queries, including the no-way case that expands every
// reachable cell. Budgets: construction at 128² within 1 ms, a query within 5 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "battle/utils/findPath/FindPath8.h"
#include "support/AllocCounter.h"

using utils::findPath::FindPath8;
using Grid = std::vector<std::vector<int32_t>>;

namespace {

enum Kind { Open = 0, Blocked30 = 1, Maze = 2 };

// Passages on even cells, walls on odd ones, carved depth first from (0, 0).
void carveMaze(Grid& g, int n, std::mt19937& rng) {
    for (auto& row : g) std::fill(row.begin(), row.end(), 1);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    g[0][0] = 0;
    const int dirs[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        std::vector<int> next;
        for (int d = 0; d < 4; ++d) {
            int nx = x + dirs[d][0], ny = y + dirs[d][1];
            if (nx >= 0 && ny >= 0 && nx < n && ny < n && g[ny][nx] == 1) next.push_back(d);
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        int d = next[rng() % next.size()];
        g[y + dirs[d][1] / 2][x + dirs[d][0] / 2] = 0;
        g[y + dirs[d][1]][x + dirs[d][0]] = 0;
        stack.push_back({x + dirs[d][0], y + dirs[d][1]});
    }
}

Grid makeGrid(int n, Kind kind) {
    Grid g(size_t(n), std::vector<int32_t>(size_t(n), 0));
    std::mt19937 rng(1234);
    if (kind == Blocked30)
        for (auto& row : g)
            for (auto& c : row) c = rng() % 100 < 30 ? 1 : 0;
    if (kind == Maze) carveMaze(g, n, rng);
    return g;
}

// The far corner, open; walled in on its other sides for the no-way case.
std::pair<int, int> farCell(Grid& g, int n, Kind kind, bool noWay) {
    const int e = kind == Maze ? n - 2 : n - 1;
    g[0][0] = 0;
    g[size_t(e)][size_t(e)] = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int x = e + dx, y = e + dy;
            if ((dx || dy) && x >= 0 && y >= 0 && x < n && y < n) g[size_t(y)][size_t(x)] = noWay ? 1 : g[size_t(y)][size_t(x)];
        }
    return {e, e};
}

void BM_FindPathConstruct(benchmark::State& state) {
    const int n = int(state.range(0));
    const Grid g = makeGrid(n, Kind(state.range(1)));
    for (auto _ : state) {
        FindPath8 finder(g);
        benchmark::DoNotOptimize(finder.RowNum());
    }
}

// Corner to corner, then thinning; the third argument 1 walls the end off.
void BM_FindPathQuery(benchmark::State& state) {
    const int n = int(state.range(0));
    const Kind kind = Kind(state.range(1));
    const bool noWay = state.range(2) != 0;
    Grid g = makeGrid(n, kind);
    const auto [ex, ey] = farCell(g, n, kind, noWay);
    FindPath8 finder(g);
    size_t length = 0;
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        auto path = finder.find({0, 0}, {double(ex), double(ey)});
        auto thin = finder.optimizePath();
        length = path ? path->size() : 0;
        benchmark::DoNotOptimize(thin);
    }
    state.counters["path"] = double(length);
    state.counters["allocs"] =
        benchmark::Counter(double(benchsupport::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

void gridArgs(benchmark::internal::Benchmark* b) {
    for (int n : {64, 128, 256})
        for (int kind : {Open, Blocked30, Maze}) b->Args({n, kind});
}

void queryArgs(benchmark::internal::Benchmark* b) {
    for (int n : {64, 128, 256})
        for (int kind : {Open, Blocked30, Maze})
            for (int noWay : {0, 1}) b->Args({n, kind, noWay});
}

}  // namespace

BENCHMARK(BM_FindPathConstruct)->Apply(gridArgs)->ArgNames({"side", "kind"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPathQuery)->Apply(queryArgs)->ArgNames({"side", "kind", "noway"})->Unit(benchmark::kMicrosecond);

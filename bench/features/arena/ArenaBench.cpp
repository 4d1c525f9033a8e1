// The arena's per-frame and per-refresh work over the sample bundle.
// BM_ArenaMainPageFrame: one frame of the active arena main page while the
// server time stands still (its reward and cool-down labels are redrawn every
// frame and should allocate nothing); reports heap allocations per frame.
// BM_PersonRanking5000: a person ranking of 5,000 rows as the server sends it:
// the 5102 body decoded, stored (sorted and keyed), searched, and the ranking
// page's list given the rows again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/Stage.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/arena/ArenaView.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankView.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "support/AllocCounter.h"

namespace arenabench {

using Module::arena::model::ArenaManager;

// Kept in milliseconds for setServerTime. Divided by 1000 it becomes 1,700,000,000 seconds, which
// still fits the 32-bit time fields of the message.
constexpr double NOW_MS = 1'700'000'000'000.0;

// Both times lie ahead of NOW_MS, the reward by 15,000 seconds (4 h 10 min) and the cool-down by
// 185 seconds (3 min 5 s), so with the clock held there neither runs out during the benchmark.
std::shared_ptr<Socket::arena::SCMD5100> standing() {
    auto info = std::make_shared<Socket::arena::SCMD5100>();
    info->a_rank = Socket::Int32(40);
    info->b_rankServer = Socket::Int16(2);
    info->c_rewardTime = Socket::Int32(static_cast<int32_t>(NOW_MS / 1000) + 15000);
    info->d_cd = Socket::Int32(static_cast<int32_t>(NOW_MS / 1000) + 185);
    info->f_been_supported_nums = Socket::Int32(7);
    return info;
}

void BM_ArenaMainPageFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_arena_frame_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto& clock = *GameBase::TimeMgr::TimeMgr::getInstance();
    // The server time and the player's standing are set before the page is created, so the page
    // finds both in place when it is built.
    clock.setServerTime(NOW_MS);
    ArenaManager::instance()->handler5100(standing());
    auto page = std::make_shared<Module::arena::view::arena::ArenaView>();
    // The layout arrives over several frames, so frames are run until the skin exists, with 500 as
    // the limit. The check below tells a built page from a wait that ran out.
    for (int i = 0; i < 500 && !page->skin(); ++i) stage.frame();
    if (!page->skin()) {
        state.SkipWithError("the arena main page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    page->onActive();
    // These frames absorb the allocations of the page's first display before counting starts.
    for (int i = 0; i < 30; ++i) stage.frame();

    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        // Puts the clock back to the same instant before each frame, so the label texts do not
        // change. It stands ahead of the counter reading: its own allocations are left out, though
        // its time is still measured.
        clock.setServerTime(NOW_MS);
        const uint64_t before = benchsupport::allocationCount();
        stage.frame();
        allocations += benchsupport::allocationCount() - before;
        ++frames;
    }
    // The guard avoids dividing by zero when no iteration ran.
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    page->onDeactive();
    page->dispose();
}
BENCHMARK(BM_ArenaMainPageFrame)->Unit(benchmark::kMicrosecond);

void BM_PersonRanking5000(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_arena_ranking_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_MS);
    ArenaManager::instance()->handler5100(standing());
    // The server's order is not the rank order: the store sorts.
    Socket::arena::SCMD5102 ranking;
    ranking.a_infoList.clear();
    for (int32_t i = 0; i < 5000; ++i) {
        auto row = std::make_shared<Socket::arena::SCMD5102Node>();
        // 7919 shares no factor with 5000, so the ranks are a permutation of 1 to 5000 without
        // duplicates. Rows 0, 1 and 2 get ranks 1, 2920 and 839. The largest product, about 39.6
        // million, fits in 32 bits.
        row->a_rank = Socket::Int32((i * 7919) % 5000 + 1);
        row->b_playerID = Socket::Int32(100000 + i);
        row->c_playerName = "Player" + std::to_string(i);
        row->d_ylCfgID = Socket::Int16(101);
        row->e_battlePoint = Socket::Int32(90000 - i);
        row->f_level = Socket::Int16(40);
        row->g_serverID = Socket::Int16(1 + i % 12);
        row->h_been_supported_nums = Socket::Int32(i % 60);
        ranking.a_infoList.push_back(row);
    }
    std::vector<uint8_t> body;
    // Encoded once outside the loop, so each iteration decodes the same bytes and the cost of
    // encoding is not measured.
    Socket::MessageCodec::encodeMessage(ranking, body);

    auto page = std::make_shared<Module::arena::view::personrank::ArenaPersonRankView>();
    for (int i = 0; i < 500 && !page->skin(); ++i) stage.frame();
    if (!page->skin()) {
        state.SkipWithError("the person ranking page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    auto& model = *ArenaManager::instance();
    size_t found = 0;
    for (auto _ : state) {
        // The model is handed a shared pointer and may keep it, so each pass decodes into a new
        // message and never into the one stored before.
        auto message = std::make_shared<Socket::arena::SCMD5102>();
        const auto result = Socket::MessageCodec::decode(*message, body.data(), body.size());
        if (result.malformed) {
            // After SkipWithError a range-based benchmark loop has to be left explicitly, hence
            // the break.
            state.SkipWithError("the ranking did not decode");
            break;
        }
        model.handler5102(message);
        // Summing the result sizes, together with DoNotOptimize below, keeps the search from being
        // dropped as unused.
        found += model.getPersonListBySearch("7")->size();
        page->updateList(model.personRankList());
    }
    benchmark::DoNotOptimize(found);
    // The list can still be null if no ranking was ever stored, for example when the first decode
    // fails; the counter then reads 0.
    state.counters["rows"] = static_cast<double>(model.personRankList() ? model.personRankList()->size() : 0);
    page->dispose();
}
BENCHMARK(BM_PersonRanking5000)->Unit(benchmark::kMillisecond);

}  // namespace arenabench

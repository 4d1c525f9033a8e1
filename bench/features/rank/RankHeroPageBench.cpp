// The hero ranking page taking a 100-row 1304 reply: the announcement, the new
// data provider and the frames until the visible rows are filled (30 frames
// of 33 ms). Counters: the row views the list holds (shown and pooled), which
// stay about a page plus its margin however long the list, and the
// allocations per reply.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "display/display/Stage.h"
#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/yingling/RankYLView.h"
#include "features/rank/Module/Rank/vo/RankEvent.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/AllocCounter.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace rankbench {

namespace {

// Builds a reply whose ranks rise from 1 while points and attributes fall by one a row, so the
// order agrees with the figures: row 0 has rank 1 and 9,000 points, row 99 has rank 100 and 8,901.
std::shared_ptr<Socket::rankCmd::SCMD1304> heroReply(int32_t rows) {
    static constexpr int32_t kHeroes[] = {101, 102, 201, 202, 301, 302, 401, 901};
    auto reply = std::make_shared<Socket::rankCmd::SCMD1304>();
    // Rank 2 is the row with account 200001, which is in the list at both measured sizes.
    reply->c_myRank = 2;
    reply->d_rankList.clear();
    for (int32_t i = 0; i < rows; ++i) {
        auto node = std::make_shared<Socket::rankCmd::SCMD1304Node>();
        node->q_skill.clear();
        node->r_skills_level.clear();
        node->a_rank = Socket::Int16(i + 1);
        node->b_accountId = 200000 + i;
        node->c_name = "Player " + std::to_string(i + 1);
        node->d_lv = Socket::Int16(40);
        // Eight hero ids take turns, so row 8 shows 101 again and a long list repeats the same few
        // heroes.
        node->e_cfg = Socket::Int16(kHeroes[i % 8]);
        node->f_role_lv = Socket::Int16(30);
        node->g_att = 3000 - i;
        node->h_def = 2000 - i;
        node->i_hp = 18000 - i;
        node->j_point = 9000 - i;
        node->p_advan_lv = Socket::Int8(i % 10);
        reply->d_rankList.push_back(node);
    }
    return reply;
}

}  // namespace

void BM_RankHeroReply(benchmark::State& state) {
    using Module::Rank::view::yingling::RankYLView;
    benchsupport::AppFolder user{"velmora_rank_hero_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto page = std::make_shared<RankYLView>();
    for (int i = 0; i < 500 && !page->skin(); ++i) stage.frame();
    if (!page->skin()) {
        state.SkipWithError("the hero ranking page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    // The reply is built once, before the counter is read, so making its nodes is no part of the
    // cost per reply. The iterations share the same object.
    auto reply = heroReply(static_cast<int32_t>(state.range(0)));
    auto& model = *Module::Rank::Manager::RankMgr::getInstance();
    uint64_t allocations = 0, replies = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        // The notification carries no data, so the reply has to be in the model before it is sent.
        model.rank_yl_info = reply;
        ::common::Events::GameDispatcher::sendNotify(Module::Rank::vo::RankEvent::RANK_YL_CHANGE);
        // The frames belong to the counted section because rows are filled during them, after the
        // notification; a smaller number could leave part of that work out.
        for (int f = 0; f < 30; ++f) stage.frame();
        allocations += benchsupport::allocationCount() - before;
        ++replies;
    }
    // The list is a plain pointer that may be null, and the counter then reads 0. Rows on the
    // stage and rows in the pool are added, as both are views the list keeps.
    auto* list = page->list();
    state.counters["rows"] = list ? static_cast<double>(list->onStageItems().size() + list->poolSize()) : 0;
    state.counters["allocs/reply"] = replies ? static_cast<double>(allocations) / static_cast<double>(replies) : 0;
    page->OnPutIntoPool();
    page->dispose();
}
// With 10 and 100 rows side by side, a view count that grew with the length of the list would show
// at once.
BENCHMARK(BM_RankHeroReply)->ArgName("rows")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace rankbench

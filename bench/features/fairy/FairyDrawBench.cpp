// The fairy draw page on the sample bundle's recording engine: a twelve-result
// playback, one result per 100 ms, each step redrawing all twelve cells of the
// strip. Counts, per step, the icon pictures the redraw had to load (not yet in
// the asset store) and those it found there: only the first step of a fairy's
// icon should load, every later redraw hits the store. Also CPU time per whole
// playback and the picture requests a cell keeps after the run.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Stage.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/fairyCmd/SCMD4501Info.h"

namespace fairybench {

using Module::Fairy::manager::FairyMgr;
using Module::Fairy::view::getFairy::FairyGetView;

constexpr int32_t kFirstFairy = 7001, kKinds = 6;

FairyMgr::Results twelveResults() {
    FairyMgr::Results results;
    for (int32_t n = 0; n < FairyGetView::CELLS; ++n) {
        auto info = std::make_shared<Socket::fairyCmd::SCMD4501Info>();
        info->a_cfg = Socket::Int16(kFirstFairy + n % kKinds);
        info->b_pos = Socket::Int8(1 + n % 5);
        results.push_back(info);
    }
    return results;
}

bool held(const std::string& path) {
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    return store->hasTexture(store->getDirectName(runtime::Value(path)));
}

void BM_FairyDrawPlayback(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_fairy_draw_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto page = std::make_shared<FairyGetView>();
    auto built = [&] {
        if (!page->skin()) return false;
        for (int32_t k = 1; k <= FairyGetView::CELLS; ++k)
            if (!page->cell(k) || !page->cell(k)->skin()) return false;
        return true;
    };
    if (!stage.framesUntil(built, 2000)) {
        state.SkipWithError("the draw page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    page->onActive();
    auto items = Module::Item::Main::ItemManager::getInstance();

    // Which of the sample fairies' icons the store holds now.
    auto heldIcons = [&] {
        std::set<std::string> icons;
        for (int32_t n = 0; n < kKinds; ++n)
            if (auto cfg = items->get_cfg(kFirstFairy + n); cfg && held(cfg->IconPath())) icons.insert(cfg->IconPath());
        return icons;
    };
    double steps = 0, loads = 0, hits = 0, firstPlayback = 0, playbacks = 0;
    // The icons a step's redraw asks for that the store did not hold before it.
    auto tally = [&](const std::set<std::string>& before) {
        for (const auto& cfg : page->shown()) {
            const bool hit = cfg && before.count(cfg->IconPath()) > 0;
            (hit ? hits : loads) += 1;
            if (!hit && playbacks == 0) ++firstPlayback;
        }
        ++steps;
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto before = heldIcons();
        state.ResumeTiming();
        // The first step runs as the results come; the rest with the clock.
        FairyMgr::getInstance()->setResultArr(twelveResults());
        state.PauseTiming();
        tally(before);
        // Each step takes one result off the model's list.
        size_t left = FairyMgr::getInstance()->resultArr().size();
        state.ResumeTiming();
        while (page->isRunning()) {
            state.PauseTiming();
            before = heldIcons();
            state.ResumeTiming();
            stage.frame();
            if (FairyMgr::getInstance()->resultArr().size() == left) continue;
            state.PauseTiming();
            left = FairyMgr::getInstance()->resultArr().size();
            tally(before);
            state.ResumeTiming();
        }
        ++playbacks;
        // The last pictures and the flash finish before the next playback.
        state.PauseTiming();
        for (int i = 0; i < 20; ++i) stage.frame();
        state.ResumeTiming();
    }
    state.counters["steps/playback"] = playbacks > 0 ? steps / playbacks : 0;
    state.counters["loads, first playback"] = firstPlayback;
    state.counters["loads/step"] = steps > 0 ? loads / steps : 0;
    state.counters["hits/step"] = steps > 0 ? hits / steps : 0;
    state.counters["cell requests kept"] = static_cast<double>(page->cell(1)->tempTextureLength());
    page->onDeactive();
    page->OnPutIntoPool();
    page->removeFromParent(false);
    page->dispose();
    page.reset();
    FairyMgr::resetInstance();
    Module::Item::Main::ItemManager::resetInstance();
}
BENCHMARK(BM_FairyDrawPlayback)->Unit(benchmark::kMillisecond);

}  // namespace fairybench

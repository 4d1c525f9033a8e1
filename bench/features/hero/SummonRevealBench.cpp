// The summon result's reveal: a 1514 of ten heroes with c_num 10 each (100
// cards) reaches the open result page, built from the sample bundle's layouts
// on the recording engine; one iteration runs the frames from the result to
// the end of the overlay's fade-out (0.6 s in, 0.8 s out, 30 frames a second).
// Results of two kinds take turns, so the first card's name changes to one of the
// same length with each reveal. Reports CPU time per frame, the frames, the
// allocations a frame (all, and "steady": of the frames after the two that take the
// result, in reveals after the page's first, which makes its cells and loads their
// pictures), the share of reveals whose first card shows another name than the one
// before, and the cells the list made (a page of eight cards and the rows around it,
// not a hundred).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanResultView.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "support/AllocCounter.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace summonrevealbench {

using Module::YingLingNew::ZhaoHuan::model::YLZhaoHuanManager;
using Module::YingLingNew::ZhaoHuan::view::ZhaoHuanResultView;

// Ten heroes of the sample world (its eight, two of them twice), ten of each;
// `swapped`: 302 in the place of 301 and the other way round (the best cards then
// bear another name of four characters).
std::shared_ptr<Socket::yinglingCmd::SCMD1514> hundredCards(bool swapped) {
    int32_t heroes[] = {101, 102, 201, 202, 301, 302, 401, 901, 101, 301};
    if (swapped)
        for (int32_t& hero : heroes) hero = hero == 301 ? 302 : hero == 302 ? 301 : hero;
    auto draw = std::make_shared<Socket::yinglingCmd::SCMD1514>();
    draw->a_mercList.clear();
    for (int32_t hero : heroes) {
        auto entry = std::make_shared<Socket::yinglingCmd::SCMD1514Info>();
        entry->a_type = Socket::Int8(1);
        entry->b_cfgId = Socket::Int16(hero);
        entry->c_num = 10;
        entry->d_flag = Socket::Int8(0);
        draw->a_mercList.push_back(entry);
    }
    return draw;
}

// The built card at or below `object` that holds an entry.
const Module::YingLingNew::ZhaoHuan::view::YLZhaoHuanResultItem* findCard(engine::display::DisplayObject* object) {
    using Module::YingLingNew::ZhaoHuan::view::YLZhaoHuanResultItem;
    if (auto* card = dynamic_cast<YLZhaoHuanResultItem*>(object); card && card->skin() && card->data()) return card;
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(object);
    for (int32_t i = 0; container && i < container->numChildren(); ++i)
        if (const auto* card = findCard(container->getChildAt(i))) return card;
    return nullptr;
}

void BM_SummonReveal(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_summon_reveal_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto frame = [&] { stage.frame(); };

    auto page = std::make_shared<ZhaoHuanResultView>();
    for (int i = 0; i < 500 && !page->skin(); ++i) frame();
    if (!page->skin()) {
        state.SkipWithError("the result page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    const std::shared_ptr<Socket::yinglingCmd::SCMD1514> draws[] = {hundredCards(false), hundredCards(true)};
    auto revealed = [&] {
        auto* list = page->list();
        return list && list->visible() && list->parent() && (!page->overlay() || !page->overlay()->parent());
    };
    auto firstName = [&] {
        using Module::YingLingNew::ZhaoHuan::view::YLZhaoHuanResultItem;
        auto* list = page->list();
        auto* cells = list ? list->spItemsContainer() : nullptr;
        const YLZhaoHuanResultItem* first = nullptr;
        for (int32_t i = 0; cells && i < cells->numChildren(); ++i) {
            const auto* card = findCard(cells->getChildAt(i));
            if (card && (!first || card->y() < first->y() || (card->y() == first->y() && card->x() < first->x())))
                first = card;
        }
        return first ? first->title() : std::string();
    };

    double frames = 0, frameSeconds = 0;
    uint64_t allocations = 0, steadyAllocations = 0;
    double steadyFrames = 0;
    int64_t reveals = 0, renamed = 0;
    std::string shownName;
    for (auto _ : state) {
        YLZhaoHuanManager::getInstance()->setZHResultCmd(draws[reveals % 2]);
        int n = 0;
        const uint64_t before = benchsupport::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        // The first two frames take the result and lay the page out; the rest reveal it.
        uint64_t firstAllocs = 0;
        while (!revealed() && n < 300) {
            const uint64_t frameBefore = benchsupport::allocationCount();
            frame();
            if (n < 2) firstAllocs += benchsupport::allocationCount() - frameBefore;
            ++n;
        }
        if (reveals >= 1) {
            steadyAllocations += benchsupport::allocationCount() - before - firstAllocs;
            steadyFrames += n > 2 ? n - 2 : 0;
        }
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += benchsupport::allocationCount() - before;
        frames += n;
        state.PauseTiming();
        std::string name = firstName();
        if (reveals > 0 && name != shownName) ++renamed;
        shownName = std::move(name);
        ++reveals;
        state.ResumeTiming();
    }
    auto* list = page->list();
    const double cells =
        list ? static_cast<double>(list->spItemsContainer()->numChildren()) + static_cast<double>(list->poolSize()) : 0;
    state.counters["frames/reveal"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["ms/frame"] = frames > 0 ? frameSeconds * 1000 / frames : 0;
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    state.counters["steady allocs/frame"] = steadyFrames > 0 ? static_cast<double>(steadyAllocations) / steadyFrames : 0;
    state.counters["renamed/reveal"] =
        reveals > 1 ? static_cast<double>(renamed) / static_cast<double>(reveals - 1) : 0;
    state.counters["cards"] = static_cast<double>(page->cards().size());
    state.counters["cells"] = cells;

    page->OnPutIntoPool();
    page->removeFromParent(false);
    page->dispose();
    page.reset();
    Module::YingLingNew::ZhaoHuan::controller::YLZhaoHuanController::resetInstance();
    YLZhaoHuanManager::resetInstance();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();
}
BENCHMARK(BM_SummonReveal)->Unit(benchmark::kMillisecond);

}  // namespace summonrevealbench

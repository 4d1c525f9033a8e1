// One refresh of the decomposition page and the hero bag's three tabs after
// "merc_info_change" and "item_change", with 500 heroes and 1,000 item stacks
// (fragments and other items), the pages built from the sample bundle's
// layouts on the recording engine. Reports CPU time and allocations per
// refresh, and the cells the four lists hold afterwards (those near the
// visible area, not one per hero or stack) and how many of those on stage are
// the cells shown before the refreshes, rebound rather than rebuilt.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeView.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/AllocCounter.h"
#include "support/FrameCost.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace materialpagesbench {

namespace YL = Module::YingLingNew;

constexpr int kHeroes = 500;
constexpr int kStacks = 1000;

// The sample world's heroes, half of them level 1; stacks of its fragments and other items.
void fillStores() {
    const int32_t heroes[] = {101, 102, 201, 202, 301, 302, 401, 901};
    auto& dic = YL::Start::model::YLStartManager::getInstance()->baseMercDic();
    for (int i = 1; i <= kHeroes; ++i) {
        auto merc = std::make_shared<YL::Start::model::vo::MercBaseInfo>();
        merc->mercId = i;
        merc->mercCfgId = heroes[i % 8];
        merc->mercLv = i % 2 == 0 ? 1 : 10;
        dic[i] = merc;
    }
    const int32_t items[] = {7101, 7102, 7103, 6001, 6002, 30001};
    auto& bag = Module::Item::Main::ItemManager::getInstance()->baseDic();
    for (int i = 1; i <= kStacks; ++i) {
        auto item = std::make_shared<Module::Item::Record::ItemBase>();
        item->world_id = i;
        item->cfg_id = items[i % 6];
        item->stack_num = 1 + i % 12;
        bag[i] = item;
    }
    // Every other level-1 hero picked.
    auto& picks = YL::YLCailiao::Manager::YLCailiaoMgr::getInstance()->_DecomposeArr;
    for (int i = 2; i <= kHeroes; i += 4) picks.push_back(i);
}

using Renderers = std::vector<common::uiComponents::LMList::LMList::DisplayObjectPtr>;

void collectShown(const common::uiComponents::LMList::LMList* list, Renderers& into) {
    if (!list) return;
    for (const auto& item : list->onStageItems()) into.push_back(item.DisplayItem);
}

double cellsOf(const common::uiComponents::LMList::LMList* list) {
    return list ? static_cast<double>(list->spItemsContainer()->numChildren()) + static_cast<double>(list->poolSize())
                : 0;
}

// The decomposition page and the bag's three tabs on stage, refreshed once and
// 60 frames on; taken apart with the stores when it goes.
struct Pages {
    Pages() {
        if (!stage.framesUntil([&] { return page->list() && chips->list() && heroes->list() && others->list(); }))
            return;
        built = true;
        stage.engine->stage()->addChild(page);
        page->OnGetFromPool();
        page->onActive();
        for (const auto& tab : tabs) {
            stage.engine->stage()->addChild(tab);
            tab->addEvent();
            tab->updateInfo();
        }
        for (int i = 0; i < 60; ++i) stage.frame();
    }
    ~Pages() {
        page->OnPutIntoPool();
        page->removeFromParent(false);
        page->dispose();
        for (const auto& tab : tabs) {
            tab->removeFromParent(false);
            tab->dispose();
        }
        YL::YLCailiao::Manager::YLCailiaoMgr::resetInstance();
        Module::Item::Main::ItemManager::resetInstance();
        YL::Start::model::YLStartManager::resetInstance();
    }

    benchsupport::AppFolder user{"velmora_material_pages_bench"};
    benchsupport::SampleBundleStage stage{VELMORA_SAMPLE_BUNDLE};
    bool filled = (fillStores(), true);  // before the pages are made
    std::shared_ptr<YL::YLCailiao::YLDecompose::YLDecomposeView> page =
        std::make_shared<YL::YLCailiao::YLDecompose::YLDecomposeView>();
    std::shared_ptr<YL::YLBag::view::YLBagChipView> chips = std::make_shared<YL::YLBag::view::YLBagChipView>();
    std::shared_ptr<YL::YLBag::view::YLBagDecomposeView> heroes =
        std::make_shared<YL::YLBag::view::YLBagDecomposeView>();
    std::shared_ptr<YL::YLBag::view::YLBagElseView> others = std::make_shared<YL::YLBag::view::YLBagElseView>();
    const std::vector<std::shared_ptr<YL::YLBag::view::YLBagTab>> tabs{chips, heroes, others};
    bool built = false;
};

void BM_MaterialPagesRefresh(benchmark::State& state) {
    Pages pages;
    if (!pages.built) return state.SkipWithError("the pages' layouts were not built");
    auto& [user, stage, filled, page, chips, heroes, others, tabs, built] = pages;
    // Held, so that a cell made anew cannot take a former cell's address.
    Renderers shownBefore;
    collectShown(page->list(), shownBefore);
    for (const auto& tab : tabs) collectShown(tab->list(), shownBefore);

    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        common::Events::GameDispatcher::sendNotify(YL::Start::controller::YLCommonEvent::MERC_INFO_CHANGE);
        common::Events::GameDispatcher::sendNotify(Module::Item::ItemEvent::ITEM_CHANGE);
        allocations += benchsupport::allocationCount() - before;
    }
    for (int i = 0; i < 60; ++i) stage.frame();
    state.counters["allocs/refresh"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    double cells = cellsOf(page->list());
    for (const auto& tab : tabs) cells += cellsOf(tab->list());
    state.counters["cells"] = cells;
    Renderers shownAfter;
    collectShown(page->list(), shownAfter);
    for (const auto& tab : tabs) collectShown(tab->list(), shownAfter);
    double kept = 0;
    for (const auto& renderer : shownAfter)
        kept += std::find(shownBefore.begin(), shownBefore.end(), renderer) != shownBefore.end() ? 1 : 0;
    // Cells on stage after the refreshes that were on stage before them: all of them when none is rebuilt.
    state.counters["shown"] = static_cast<double>(shownAfter.size());
    state.counters["kept"] = kept;
    state.counters["heroes"] = kHeroes;
    state.counters["stacks"] = kStacks;
}
BENCHMARK(BM_MaterialPagesRefresh)->Unit(benchmark::kMillisecond);

// The same pages held on screen: a frame of the engine with nothing refreshed.
// Allocations per frame and the median frame.
void BM_HeroBagFrame(benchmark::State& state) {
    Pages pages;
    if (!pages.built) return state.SkipWithError("the pages' layouts were not built");
    benchsupport::FrameCost cost;
    for (auto _ : state) cost.measure([&] { pages.stage.frame(); });
    cost.report(state);
}
BENCHMARK(BM_HeroBagFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace materialpagesbench

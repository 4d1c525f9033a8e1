// The inlay page's refresh over the sample bundle's layouts and tables.
// BM_InlayPageBagChange: one "item_change" on the open inlay page with a
// 1,000-item bag of which 300 entries are gems: the chosen gem, the grid's
// sorted list, the set-bonus panel 200 ms later and one frame to draw. CPU per refresh.
// BM_InlayPageOneKeySix: the one-key inlay of six gems for a hero with six
// empty holes, each inlay's bag change refreshing the page; CPU per run of six.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "display/display/Stage.h"
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemInlay.h"
#include "features/gem/Module/gem/view/GemView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"

namespace gempagebench {

using Module::gem::view::GemView;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;

constexpr int kItems = 1000;
constexpr int kGems = 300;
// The sample bundle's gems, and other goods of its item table.
constexpr int kGemIds[] = {5001, 5002, 5003, 5004};
constexpr int kGoodsIds[] = {1001, 1002};
// The sample hero kind of the Warden.
constexpr int kHeroKind = 101;

void fillBag() {
    auto bag = ItemManager::getInstance();
    bag->baseDic().clear();
    for (int i = 1; i <= kItems; ++i) {
        auto item = std::make_shared<Module::Item::Record::ItemBase>();
        item->world_id = i;
        item->cfg_id = i <= kGems ? kGemIds[i % 4] : kGoodsIds[i % 2];
        item->stack_num = 1 + i % 4;
        bag->baseDic()[i] = item;
    }
}

// Hero 1, level 50, in line-up 1, with no gems in its six holes.
void freshHero() {
    auto heroes = YLStartManager::getInstance();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = 1;
    merc->mercCfgId = kHeroKind;
    merc->mercLv = 50;
    merc->isChuZhan = 1;
    heroes->baseMercDic()[merc->mercId] = merc;
    auto info = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    info->a_mercId = 1;
    info->q_stone.clear();
    heroes->exMercDic()[merc->mercId] = std::move(info);
    Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
        Module::gem::view::GemInlay::SELECT_PURPOSE, {merc->mercId});
}

// The open inlay page on the stage, or null when its layout was not built.
std::shared_ptr<GemView> openPage(benchsupport::SampleBundleStage& stage) {
    auto page = std::make_shared<GemView>();
    stage.framesUntil([&] { return page->skin() != nullptr; });
    if (!page->skin()) return nullptr;
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    page->onActive();
    for (int i = 0; i < 30; ++i) stage.frame();
    return page;
}

void settle(benchsupport::SampleBundleStage& stage) {
    stage.clock->advance(GemView::ACTIVATE_DELAY_MS);
    stage.frame();
}

void BM_InlayPageBagChange(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_gem_page_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    fillBag();
    freshHero();
    auto page = openPage(stage);
    if (!page) {
        state.SkipWithError("the inlay page's layout was not built");
        return;
    }
    for (auto _ : state) {
        ::common::Events::GameDispatcher::sendNotify("item_change");
        settle(stage);
    }
    state.counters["gems"] = kGems;
    page->onDeactive();
    page->dispose();
    page.reset();
    ::common::SingletonRegistry::endAll();
}
BENCHMARK(BM_InlayPageBagChange)->Unit(benchmark::kMicrosecond);

void BM_InlayPageOneKeySix(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_gem_onekey_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    fillBag();
    freshHero();
    auto page = openPage(stage);
    if (!page) {
        state.SkipWithError("the inlay page's layout was not built");
        return;
    }
    Module::gem::controller::GemCtrl::getInstance();
    size_t inlaid = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillBag();
        freshHero();
        state.ResumeTiming();
        page->onekeyWear();
        settle(stage);
        state.PauseTiming();
        inlaid = YLStartManager::getInstance()->getExInfoByMercId(1)->q_stone.size();
        state.ResumeTiming();
    }
    state.counters["inlaid"] = static_cast<double>(inlaid);
    page->onDeactive();
    page->dispose();
    page.reset();
    ::common::SingletonRegistry::endAll();
    if (inlaid != 6) state.SkipWithError("the one-key inlay did not fill the six holes");
}
BENCHMARK(BM_InlayPageOneKeySix)->Unit(benchmark::kMicrosecond);

}  // namespace gempagebench

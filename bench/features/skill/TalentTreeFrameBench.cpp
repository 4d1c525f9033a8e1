// One frame of the talent tree page (111) built from the sample bundle's layouts
// on the recording engine, while the selected hero's training runs: the countdown
// and finish-now price step every frame. Reports CPU time and allocations per
// frame, and the allocations of the same frames once the page is off the stage
// with its countdown stopped: the difference is the page's (its texts change
// once a second; a steady frame of the page allocates nothing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/talent/SkillTalentNewView.h"
#include "features/skill/Module/skill/view/talent/item/AttrShowView.h"
#include "features/skill/Module/skill/view/talent/item/SkillShowView.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "services/common/Time/TimerManage.h"
#include "support/AllocCounter.h"

namespace talenttreebench {

using Module::skill::control::TalentController;
namespace msg = Socket::yinglingCmd;

constexpr double kNow = 1'000'000;  // server seconds at the start

// One frame as the game plays it: the engine's, then the interval timers' turn.
void frame(benchsupport::SampleBundleStage& stage) {
    stage.frame();
    common::Time::TimerManage::onEngineFrame();
}

// The text of the first text field named `name` at or below `root`.
std::string textOf(engine::display::DisplayObject* root, const std::string& name) {
    if (!root) return {};
    if (root->name() == name)
        if (auto* field = dynamic_cast<engine::text::TextField*>(root)) return field->text();
    if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(root))
        for (int32_t i = 0; i < box->numChildren(); ++i)
            if (auto found = textOf(box->getChildAt(i), name); !found.empty()) return found;
    return {};
}

void BM_TalentTreeFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_talent_tree_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNow * 1000);
    // The sample player's first three heroes; the first trains for an hour.
    const int32_t definitions[] = {101, 201, 301};
    auto& heroes = Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic();
    auto talents = std::make_shared<msg::SCMD1544>();
    for (int32_t id = 1; id <= 3; ++id) {
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = static_cast<Socket::MercId>(id);
        merc->mercCfgId = definitions[id - 1];
        merc->mercLv = 10;
        heroes[merc->mercId] = merc;
        auto record = TalentController::createSCMD1544Info(merc->mercId);
        for (size_t i = 0; i < record->b_attrList.size(); ++i)
            record->b_attrList[i]->b_attrLevel = Socket::Int8(i == 2 ? 2 : 3);
        if (id == 1) record->d_cd = Socket::Int32(static_cast<int32_t>(kNow) + 3600);
        talents->a_talentList.push_back(record);
    }
    auto ctrl = TalentController::getInstance();
    ctrl->handle1544(talents);
    Module::skill::manager::Talentmanager::getInstance()->currentSelectmerVo = heroes[1];

    auto page = std::make_shared<Module::skill::view::talent::SkillTalentNewView>();
    if (!stage.framesUntil([&] {
            return page->attrShowView() && page->attrShowView()->skin() && page->skillShowView()->skin();
        })) {
        state.SkipWithError("the page's layouts were not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    page->onActive();
    for (int i = 0; i < 60; ++i) frame(stage);
    if (!page->counting()) {
        state.SkipWithError("no countdown runs");
        return;
    }

    const std::string countdownBefore = textOf(page.get(), "_N_label_time_2");
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        frame(stage);
        allocations += benchsupport::allocationCount() - before;
    }
    // The frames stepped the countdown (each one a second and more of them moves its text).
    if (state.iterations() > 40 && textOf(page.get(), "_N_label_time_2") == countdownBefore)
        state.SkipWithError("the countdown did not move");
    constexpr int kBareFrames = 300;
    page->onDeactive();
    page->removeFromParent(false);
    const uint64_t bareBefore = benchsupport::allocationCount();
    for (int i = 0; i < kBareFrames; ++i) frame(stage);
    state.counters["allocs/frame without the page"] =
        static_cast<double>(benchsupport::allocationCount() - bareBefore) / kBareFrames;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);

    page->OnPutIntoPool();
    page->dispose();
    ctrl->disposeViewResource();
    ctrl.reset();
    TalentController::resetInstance();
    Module::skill::manager::Talentmanager::resetInstance();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();
}
BENCHMARK(BM_TalentTreeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace talenttreebench

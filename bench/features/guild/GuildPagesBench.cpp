// Opening and closing each guild page (apply, main, founding, donation, shop;
// then members, received help, send help and the call-for-help pop-up, with
// heroes on loan both ways) through the page controller, built from the sample
// bundle's layouts on the recording engine, the closing animation's end handing
// each back to the pool. Reports CPU time per round; after 100 rounds the
// timers, the juggler's objects, the bus listeners and the pages alive must be
// as many as after the first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AppFolder.h"
#include "bench/support/FrameCost.h"
#include "bench/support/SampleBundleStage.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildApplyView.h"
#include "features/guild/Module/Guild/view/GuildBuildView.h"
#include "features/guild/Module/Guild/view/GuildCKYB.h"
#include "features/guild/Module/Guild/view/GuildCreate.h"
#include "features/guild/Module/Guild/view/GuildHJYB.h"
#include "features/guild/Module/Guild/view/GuildPCYB.h"
#include "features/guild/Module/Guild/view/GuildRank.h"
#include "features/guild/Module/Guild/view/GuildShopView.h"
#include "features/guild/Module/Guild/view/GuildView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfo.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfoNode.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"
#include "services/common/Time/TimerManage.h"

namespace guildpagesbench {

using Module::Guild::controller::GuildContentCtrl;
using Module::Guild::model::GuildManager;
namespace view = Module::Guild::view;

struct Counts {
    size_t timers = 0, loopTimers = 0, juggled = 0, listeners = 0, pages = 0;
    bool operator==(const Counts&) const = default;
};

class Round {
public:
    explicit Round(benchsupport::SampleBundleStage& stage) : mStage(stage) {}

    // Opens and closes every page once; false when a page did not come.
    bool run() {
        auto pages = GuildContentCtrl::getInstance();
        return cycle(view::GuildApplyView::KEY, [&] { return pages->applyView(); }) &&
               cycle(1113, [&] { return pages->mainView(); }) &&
               cycle(view::GuildCreate::KEY, [&] { return pages->createView(); }) &&
               cycle(view::GuildBuildView::KEY, [&] { return pages->buildView(); }) &&
               cycle(view::GuildShopView::KEY, [&] { return pages->shopView(); });
    }
    // The members and reinforcement pages, and the call-for-help pop-up opened and closed.
    bool runLoans() {
        auto pages = GuildContentCtrl::getInstance();
        if (!(cycle(view::GuildRank::KEY, [&] { return pages->rankView(); }) &&
              cycle(view::GuildCKYB::KEY, [&] { return pages->ckybView(); }) &&
              cycle(view::GuildPCYB::KEY, [&] { return pages->pcybView(); })))
            return false;
        for (int toggle = 0; toggle < 2; ++toggle) {
            common::Events::GameDispatcher::sendNotify("show_hjyb");
            if (!mStage.framesUntil([&] { return pages->hjybView() && pages->hjybView()->skin(); })) return false;
            for (int i = 0; i < 30; ++i) mStage.frame();
        }
        return pages->hjybView() && !pages->hjybView()->isPop();
    }

    Counts counts() const {
        Counts c;
        c.timers = common::Time::TimerManage::getInstance().timerCount();
        c.loopTimers = runtime::EventLoop::instance().pendingTimers();
        c.juggled = engine::core::Engine::juggler()->size();
        c.listeners = common::Events::GameDispatcher::getInstance()->eventDispatcher->listenerCount();
        c.pages = static_cast<size_t>(
            std::count_if(mSeen.begin(), mSeen.end(), [](const auto& page) { return !page.expired(); }));
        return c;
    }

private:
    template <class Held>
    bool cycle(int32_t key, Held held) {
        common::Events::GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key));
        if (!mStage.framesUntil([&] { return held() && held()->skin(); })) return false;
        auto page = held();
        remember(page);
        mStage.frame();
        page->splitBack();
        return !held();
    }
    void remember(const std::shared_ptr<engine::display::DisplayObject>& page) {
        for (const auto& seen : mSeen)
            if (seen.lock() == page) return;
        mSeen.push_back(page);
    }

    benchsupport::SampleBundleStage& mStage;
    std::vector<std::weak_ptr<engine::display::DisplayObject>> mSeen;
};

// One round, then 100 more measured; what is left behind must not grow.
void hundredRounds(benchmark::State& state, Round& round, bool (Round::*run)(), const char* missing) {
    if (!(round.*run)()) {
        state.SkipWithError(missing);
        return;
    }
    const Counts before = round.counts();
    bool came = true;
    for (auto _ : state)
        for (int i = 0; i < 100 && came; ++i) came = (round.*run)();
    const Counts after = round.counts();
    state.counters["timers"] = static_cast<double>(after.timers + after.loopTimers);
    state.counters["juggled"] = static_cast<double>(after.juggled);
    state.counters["listeners"] = static_cast<double>(after.listeners);
    state.counters["pages alive"] = static_cast<double>(after.pages);
    GuildContentCtrl::resetInstance();
    GameBase::Main::model::ViewPool::resetInstance();
    GuildManager::resetInstance();
    if (!came)
        state.SkipWithError(missing);
    else if (!(after == before))
        state.SkipWithError("opening and closing the pages left timers, juggler objects, listeners or pages behind");
}

void BM_GuildPagesOpenClose(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_guild_pages_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto member = std::make_shared<Socket::guildCmd::SCMD1100>();
    member->a_guildId = Socket::Int16(7);
    member->c_position = Socket::Int8(5);
    GuildManager::getInstance()->setHelpInfo(member);
    auto guild = std::make_shared<Socket::guildCmd::SCMD1110>();
    guild->d1_guildName = "Silver Oaks";
    guild->l_guildLv = Socket::Int32(2);
    GuildManager::getInstance()->setMyGuildInfo(guild);
    Round round(stage);
    hundredRounds(state, round, &Round::run, "a guild page did not come");
}
BENCHMARK(BM_GuildPagesOpenClose)->Iterations(1)->Unit(benchmark::kMillisecond);

// A member of guild 7 with three heroes lent to them for an hour (their rows tick while shown).
void joinWithLoans() {
    auto member = std::make_shared<Socket::guildCmd::SCMD1100>();
    member->a_guildId = Socket::Int16(7);
    member->c_position = Socket::Int8(5);
    auto loan = std::make_shared<Socket::guildCmd::SCMD1100BHelpInfo>();
    loan->a_helperId = 71;
    loan->b_helperName = "Ivo";
    loan->c_time = 1'000'000 + 3600;
    loan->d_mercList.clear();
    for (int32_t hero = 1; hero <= 3; ++hero) {
        auto node = std::make_shared<Socket::guildCmd::SCMD1100BHelpInfoNode>();
        node->a_mercId = hero;
        node->b_mercCfgId = Socket::Int16(hero);
        node->c_lev = Socket::Int16(10);
        node->d_hasAccept = Socket::Int8(hero % 2);
        loan->d_mercList.push_back(node);
    }
    member->f_bHelpInfo = {loan};
    member->g_helpInfo.clear();
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(1'000'000 * 1000.0);
    GuildManager::getInstance()->setHelpInfo(member);
    // Calling for help is a feature of the higher levels.
    Config::AccountInfo::level = 60;
}

void BM_GuildLoanPagesOpenClose(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_guild_loan_pages_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    joinWithLoans();
    Round round(stage);
    hundredRounds(state, round, &Round::runLoans, "a members or reinforcement page did not come");
}
BENCHMARK(BM_GuildLoanPagesOpenClose)->Iterations(1)->Unit(benchmark::kMillisecond);

// One guild page held open (range(0): apply, main, founding, donation, shop,
// members, received help, send help), its opening animation over: a frame of
// the engine, allocations per frame and the median frame.
void BM_GuildPageFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_guild_page_frame_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    joinWithLoans();
    auto guild = std::make_shared<Socket::guildCmd::SCMD1110>();
    guild->d1_guildName = "Silver Oaks";
    guild->l_guildLv = Socket::Int32(2);
    GuildManager::getInstance()->setMyGuildInfo(guild);
    auto pages = GuildContentCtrl::getInstance();
    using Page = std::shared_ptr<GameBase::Main::view::ContentView>;
    const std::pair<int32_t, std::function<Page()>> shown[] = {
        {view::GuildApplyView::KEY, [&] { return Page(pages->applyView()); }},
        {1113, [&] { return Page(pages->mainView()); }},
        {view::GuildCreate::KEY, [&] { return Page(pages->createView()); }},
        {view::GuildBuildView::KEY, [&] { return Page(pages->buildView()); }},
        {view::GuildShopView::KEY, [&] { return Page(pages->shopView()); }},
        {view::GuildRank::KEY, [&] { return Page(pages->rankView()); }},
        {view::GuildCKYB::KEY, [&] { return Page(pages->ckybView()); }},
        {view::GuildPCYB::KEY, [&] { return Page(pages->pcybView()); }},
    };
    const int32_t key = shown[state.range(0)].first;
    const auto& held = shown[state.range(0)].second;
    common::Events::GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key));
    if (!stage.framesUntil([&] { return held() && held()->skin(); })) {
        state.SkipWithError("the page did not come");
    } else {
        for (int i = 0; i < 120; ++i) stage.frame();
        // The content area is not on the stage by itself: the page is shown as the main screen would show it.
        const bool added = !held()->stage();
        if (added) stage.engine->stage()->addChild(held());
        for (int i = 0; i < 60; ++i) stage.frame();
        benchsupport::FrameCost cost;
        for (auto _ : state) cost.measure([&] { stage.frame(); });
        cost.report(state);
        if (added) held()->removeFromParent(false);
        held()->splitBack();
        for (int i = 0; i < 60; ++i) stage.frame();
    }
    GuildContentCtrl::resetInstance();
    GameBase::Main::model::ViewPool::resetInstance();
    GuildManager::resetInstance();
}
BENCHMARK(BM_GuildPageFrame)->DenseRange(0, 7)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace guildpagesbench

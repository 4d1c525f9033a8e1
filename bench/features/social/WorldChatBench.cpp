// The world chat under a flood: the page open (built from the sample bundle on
// the recording engine) while 100 new lines (4401) arrive every second for 60 s
// of stepped time, 30 frames of 33 ms a second. Reports CPU time for the whole
// minute; the history must stay within 50 lines and the list refresh at most
// once per 800 ms (at most 76 refreshes in the minute).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/ChatWorld/manager/ChatWorldMgr.h"
#include "features/social/Module/ChatWorld/view/ChatWorldView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"

namespace worldchatbench {

using Module::ChatWorld::controller::ChatWorldCtrl;
using Module::ChatWorld::manager::ChatWorldMgr;

constexpr int SECONDS = 60;
constexpr int LINES_PER_SECOND = 100;
constexpr int FRAMES_PER_SECOND = 30;
constexpr int64_t MOST_REFRESHES = SECONDS * 1000 / 800 + 1;

std::shared_ptr<Socket::chatCmd::SCMD4401> line(int i) {
    auto l = std::make_shared<Socket::chatCmd::SCMD4401>();
    l->a_id = 100 + i % 30;
    l->b_name = "Player" + std::to_string(i % 30);
    l->c_content = "line " + std::to_string(i);
    l->d_time = static_cast<uint32_t>(1'000'000 + i / LINES_PER_SECOND);
    l->e_icon = Socket::Int16(1 + i % 8);
    l->f_lv = Socket::Int16(10);
    l->g_vip = Socket::Int8(0);
    l->h_type = Socket::Int8(0);
    l->i_familyId = Socket::Int16(0);
    return l;
}

void BM_WorldChatFlood(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_world_chat_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto ctrl = ChatWorldCtrl::getInstance();
    common::Events::GameDispatcher::sendNotify("evt_show_ui_102");
    if (!stage.framesUntil([&] { return ctrl->view() && ctrl->view()->list(); })) {
        state.SkipWithError("the world chat page did not come");
        return;
    }
    auto page = ctrl->view();
    size_t longest = 0;
    int64_t refreshes = 0;
    int sent = 0;
    for (auto _ : state) {
        const int64_t before = page->refreshes();
        for (int second = 0; second < SECONDS; ++second)
            for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
                const int due = (second * FRAMES_PER_SECOND + frame + 1) * LINES_PER_SECOND / FRAMES_PER_SECOND;
                for (; sent < due; ++sent) ctrl->handler4401(line(sent));
                longest = std::max(longest, ChatWorldMgr::getInstance()->chatarr().size());
                stage.frame();
            }
        refreshes = page->refreshes() - before;
    }
    state.counters["lines"] = sent;
    state.counters["refreshes"] = static_cast<double>(refreshes);
    state.counters["longest history"] = static_cast<double>(longest);
    page.reset();
    ctrl.reset();
    common::SingletonRegistry::endAll();
    if (longest > ChatWorldMgr::MAX_LINES)
        state.SkipWithError("the history grew past its cap");
    else if (refreshes > MOST_REFRESHES)
        state.SkipWithError("the list refreshed more often than once per 800 ms");
}
BENCHMARK(BM_WorldChatFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace worldchatbench

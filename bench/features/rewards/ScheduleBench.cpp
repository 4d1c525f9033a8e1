// The day's schedule from one 4211 reply of 50, 200 and 1,000 random windows
// (activities 1 to 20, most shown in the schedule, up to four hours long,
// some starting the day before): CPU per reply, with the slots it gave.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench/support/AppFolder.h"
#include "core/Config/ConfigManager.h"
#include "features/rewards/Module/dailyActivity/model/DailyActivityManager.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4211Node.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Singleton/Singleton.h"

namespace rewardsbench {

namespace {

// Rounds the time down to a multiple of 86,400: the remainder is 28,800, so the day begins at
// 1,799,971,200 and its last second is 1,800,057,599. A window that starts there and lasts four
// hours still fits in 32 bits.
constexpr int32_t kDayBegin = 1'800'000'000 - 1'800'000'000 % 86400;
constexpr int32_t kDayEnd = kDayBegin + 86399;

std::shared_ptr<Socket::welfareCmd::SCMD4211> reply(int n) {
    // The seed is fixed, so repeated runs of one build get the same windows and their times can be
    // compared.
    std::mt19937 random(20260610);
    // A window may start up to two hours before the day and last from 0 to 14,400 s, so some cross
    // midnight at either end and a short early one may lie wholly before the day.
    std::uniform_int_distribution<int32_t> id(1, 20), begin(kDayBegin - 7200, kDayEnd), length(0, 4 * 3600);
    auto message = std::make_shared<Socket::welfareCmd::SCMD4211>();
    message->a_infoList.clear();
    for (int i = 0; i < n; ++i) {
        auto node = std::make_shared<Socket::welfareCmd::SCMD4211Node>();
        // The start is kept in a variable because the end is counted from it; a length of 0 makes
        // both equal.
        const int32_t b = begin(random);
        node->a_id = Socket::Int16(id(random));
        node->b_beginTime = Socket::Int32(b);
        node->c_endTime = Socket::Int32(b + length(random));
        message->a_infoList.push_back(node);
    }
    return message;
}

}  // namespace

void BM_ScheduleReply(benchmark::State& state) {
    benchsupport::AppFolder folder{"velmora_schedule_bench"};
    std::string notices = "<root>";
    // Ids 5, 10, 15 and 20 get show_in_daily 0, which leaves 16 of the 20 activities shown.
    for (int id = 1; id <= 20; ++id)
        notices += "<item id=\"" + std::to_string(id) + "\" title=\"A" + std::to_string(id) + "\" show_in_daily=\"" +
                   (id % 5 == 0 ? "0" : "1") + "\"/>";
    // The notice table has to be in the folder before parseXml reads it.
    folder.write(Config::ConfigManager::CONFIG_DATA_PATH + Module::Welfare::module::WelfareXmlMgr::NOTICE_FILE,
                 notices + "</root>");
    // Trace output is dropped during the run, and the handler returned here is put back at the
    // end.
    auto quiet = runtime::setTraceHandler([](const std::string&) {});
    Module::Welfare::module::WelfareXmlMgr::getInstance()->parseXml();
    auto message = reply(static_cast<int>(state.range(0)));
    auto model = Module::dailyActivity::model::DailyActivityManager::instance();
    for (auto _ : state) {
        model->handler4211(*message, kDayBegin, kDayEnd);
        benchmark::DoNotOptimize(model->itemVoArr()->data());
    }
    state.counters["slots"] = static_cast<double>(model->itemVoArr()->size());
    // The model's handle is let go before the singletons are ended, so this function does not hold
    // on to the manager past that point.
    model.reset();
    ::common::SingletonRegistry::endAll(::common::Lifetime::Process);
    runtime::setTraceHandler(quiet);
}
BENCHMARK(BM_ScheduleReply)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace rewardsbench

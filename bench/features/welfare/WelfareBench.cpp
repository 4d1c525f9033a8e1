// The welfare hall at realistic sizes: 150 notice rows (30 on the FL tab), 60
// of them live. The first-data burst (the answers of the first welfare
// requests, each with its recount), one recount alone, 10,000 registry
// queries as the features ask them, the order of the activity notice tab's
// rows, which every registry change redraws, and the invitation data with 100
// rewards waiting. Reports CPU time and allocations per call.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4002.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4006.h"
#include "net/Socket/welfareCmd/SCMD4010.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "net/Socket/welfareCmd/SCMD4105.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "platform/runtime/lang/Trace.h"
#include "services/MVCBase/ISocket.h"
#include "support/AppFolder.h"
#include "support/CountAllocations.h"
#include "support/QuietSocket.h"

using Module::InviteSystem::Controller::InviteController;
using Module::Welfare::controller::WelfareController;
using Module::Welfare::module::WelfareManager;
namespace msg = Socket::welfareCmd;
using benchsupport::countAllocations;

namespace {

// The notice ids run from 1 to 150. The live activities in Burst take the even ids 2 to 120, so
// each of them has a notice row.
constexpr int kNotices = 150;
constexpr int kLive = 60;
// Each of these passes asks both activityIsBegin and getHDValue, and the reported time covers the
// whole loop, not one query.
constexpr int kQueries = 10000;
// Milliseconds, as setServerTime takes them here. The messages hold seconds in an int32_t, so
// Burst divides by 1000 first; 1,700,000,000 plus an hour still fits.
constexpr double kNowMs = 1'700'000'000'000.0;

// The notice, award and welfare tables at realistic sizes in a throw-away
// application folder, made once.
void useBundle() {
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count, and each benchmark here calls useBundle, so the flag keeps the tables from
    // being written again.
    static bool ready = false;
    if (ready) return;
    // Static, so it outlives this call and later benchmarks read the same tables. This is also why
    // the lambda below can use it without capturing it.
    static benchsupport::AppFolder folder("velmora-bench-welfare");
    auto table = [](const std::string& name, const std::string& text) {
        folder.write(Config::ConfigManager::CONFIG_DATA_PATH + name, text);
    };
    std::string notices = "<root>";
    // The two remainders spread the rows: 30 ids divisible by 5 get tabid 1 and 21 ids divisible
    // by 7 get sub_icon 1. Id 35 gets both, id 36 neither.
    for (int id = 1; id <= kNotices; ++id)
        notices += "<item id=\"" + std::to_string(id) + "\" tabid=\"" + (id % 5 == 0 ? "1" : "0") + "\" sub_icon=\"" +
                   std::to_string(id % 7 == 0 ? 1 : 0) + "\" title=\"Notice " + std::to_string(id) +
                   "\" describe=\"What the notice " + std::to_string(id) + " is about\"/>";
    table("welfare_gg.xml", notices + "</root>");
    std::string awards = "<root>";
    // Gives 120 rows, three steps for each id from 1 to 40. The rewards in Burst use ids 1 to 20
    // and progress 1 to 3, so each of them has a matching row.
    for (int id = 1; id <= 40; ++id)
        for (int step = 1; step <= 3; ++step)
            awards += "<item id=\"" + std::to_string(id) + "\" progress=\"" + std::to_string(step) +
                      "\" gold=\"100\" name=\"award\"/>";
    table("welfare_jl.xml", awards + "</root>");
    std::string rows = "<root>";
    // The same id range as the goals in Burst. Change both together, or goals arrive that have no
    // row in this table.
    for (int id = 200; id < 230; ++id)
        rows += "<item id=\"" + std::to_string(id) + "\" process=\"" + std::to_string(id) + "\" diamond=\"20\"/>";
    table("welfare.xml", rows + "</root>");
    // These three tables hold a root element and no rows.
    table("sys.xml", "<sys/>");
    table("sys_open.xml", "<root/>");
    table("main_role_index.xml", "<root/>");
    // Drops trace output, so writing it does not enter the measured time. The handler is set for
    // the whole process and is not put back here.
    runtime::setTraceHandler([](const std::string&) {});
    Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
    Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
    benchsupport::QuietSocket::install();
    // Set last, so a setup step that throws leaves the flag false and the next call writes the
    // tables again.
    ready = true;
}

// Builds one reward entry. The id goes into a 16-bit field and the other two into 8-bit ones; the
// callers stay within that, with ids up to 229, progress up to 3 and state up to 2.
std::shared_ptr<msg::WelfareInfo> info(int32_t id, int32_t progress, int32_t state) {
    auto e = std::make_shared<msg::WelfareInfo>();
    e->a_id = Socket::Int16(id);
    e->b_process = Socket::Int8(progress);
    e->c_state = Socket::Int8(state);
    return e;
}

// The answers of the first welfare requests, as the server sends them.
struct Burst {
    // Five messages keep the values their own constructors give them: recharge, diamondDraw,
    // turns, card and firstCharge. The constructor below fills the other seven.
    std::shared_ptr<msg::SCMD4105> recharge = std::make_shared<msg::SCMD4105>();
    std::shared_ptr<msg::SCMD4000> rewards = std::make_shared<msg::SCMD4000>();
    std::shared_ptr<msg::SCMD4006> diamondDraw = std::make_shared<msg::SCMD4006>();
    std::shared_ptr<msg::SCMD4002> turns = std::make_shared<msg::SCMD4002>();
    std::shared_ptr<msg::SCMD4015> draw = std::make_shared<msg::SCMD4015>();
    std::shared_ptr<msg::SCMD4004> goals = std::make_shared<msg::SCMD4004>();
    std::shared_ptr<msg::SCMD4200> activities = std::make_shared<msg::SCMD4200>();
    std::shared_ptr<msg::SCMD4010> card = std::make_shared<msg::SCMD4010>();
    std::shared_ptr<msg::SCMD4012> stamina = std::make_shared<msg::SCMD4012>();
    std::shared_ptr<msg::SCMD4203> firstCharge = std::make_shared<msg::SCMD4203>();
    std::shared_ptr<msg::SCMD4100> boxes = std::make_shared<msg::SCMD4100>();
    std::shared_ptr<msg::SCMD4210> values = std::make_shared<msg::SCMD4210>();

    Burst() {
        rewards->a_normal = {info(1, 2, 1)};
        // Lists are cleared before they are filled here, so their sizes depend on the loops alone,
        // whatever a newly made message holds.
        rewards->b_charge.clear();
        // Progress cycles through 1 to 3 and state through 0 and 1, which mixes the 19 entries. Id
        // 5, for example, gets progress 3 and state 1.
        for (int id = 2; id <= 20; ++id) rewards->b_charge.push_back(info(id, 1 + id % 3, id % 2));
        goals->a.clear();
        // State cycles through 0, 1 and 2, ten goals each: id 200 gets 2, id 201 gets 0 and id 202
        // gets 1.
        for (int id = 200; id < 230; ++id) goals->a.push_back(info(id, 1, id % 3));
        activities->a_activities.clear();
        for (int id = 1; id <= kLive; ++id) {
            auto a = std::make_shared<msg::SCMD42Activity>();
            a->a_id = Socket::Int16(id * 2);
            // Every third activity ended an hour before the bench clock and the others end an hour
            // after it; every fourth has its show flag at 0. Loop id 1 gives activity 2, still
            // running and shown, while loop id 12 gives activity 24, ended and not shown. The
            // clock has to be set to kNowMs for this split to hold.
            a->b_endTime = static_cast<int32_t>(kNowMs / 1000) + 3600 * (id % 3 == 0 ? -1 : 1);
            a->c_isShow = Socket::Int8(id % 4 == 0 ? 0 : 1);
            a->d_isShowTips = Socket::Int8(1);
            a->e_prepareTime = static_cast<int32_t>(kNowMs / 1000) - 3600;
            activities->a_activities.push_back(a);
        }
        draw->a_type = Socket::Int8(1);
        draw->c_run = Socket::Int8(2);
        stamina->a_is_time = Socket::Int8(1);
        stamina->b_is_take = Socket::Int8(0);
        boxes->a.clear();
        for (int id = 1; id <= 20; ++id) {
            auto box = std::make_shared<msg::SCMD4100Info>();
            box->a_id = id;
            boxes->a.push_back(box);
        }
        auto value = std::make_shared<msg::SCMD4210Info>();
        value->a_type = Socket::Int8(1);
        value->b_value = Socket::Int16(80);
        // The list has one entry, of type 1. BM_RegistryQueries asks for types 1 to 3, so about
        // two thirds of its value queries name a type this message does not carry.
        values->a_list = {value};
    }

    // Makes 13 handler calls from 12 messages, as the rewards answer goes in once before the goals
    // and once after them. The const covers the pointers, not the messages, so a handler that
    // changed a message would change what the next pass delivers.
    void deliver(WelfareController& c) const {
        c.handler4105(recharge);
        c.handler4000(rewards);
        c.handler4006(diamondDraw);
        c.handler4002(turns);
        c.handler4015(draw);
        c.handler4004(goals);
        c.handler4000(rewards);
        c.handler4200(activities);
        c.handler4010(card);
        c.handler4012(stamina);
        c.handler4203(firstCharge);
        c.handler4100(boxes);
        c.handler4210(values);
    }
};

void BM_FirstDataBurst(benchmark::State& state) {
    useBundle();
    // Set before any delivery, because the activity times in Burst are relative to this moment.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNowMs);
    auto controller = WelfareController::getInstance();
    const Burst burst;
    burst.deliver(*controller);  // tables read before timing
    // The model already holds this data from the call above, so the timed passes measure
    // delivering the burst again rather than filling an empty model.
    countAllocations(state, [&](benchmark::State&) { burst.deliver(*controller); });
    // Both singletons outlive the function, so without these resets the next benchmark would start
    // from the state left here.
    WelfareController::resetInstance();
    WelfareManager::resetInstance();
}
BENCHMARK(BM_FirstDataBurst)->Unit(benchmark::kMicrosecond);

// Times `body` over the model the first-data burst filled.
void afterBurst(benchmark::State& state, const std::function<void(WelfareManager&)>& body) {
    useBundle();
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNowMs);
    auto controller = WelfareController::getInstance();
    // The messages belong to a temporary that ends with this statement, so during the timing only
    // those the model or controller still holds are alive.
    Burst().deliver(*controller);
    auto model = WelfareManager::getInstance();
    countAllocations(state, [&](benchmark::State&) { body(*model); });
    WelfareController::resetInstance();
    WelfareManager::resetInstance();
}

void BM_Recount(benchmark::State& state) {
    // No message arrives between passes, so the time is that of the recount without any handler
    // around it.
    afterBurst(state, [](WelfareManager& model) { model.refreshHDTips(); });
}
BENCHMARK(BM_Recount)->Unit(benchmark::kMicrosecond);

void BM_RegistryQueries(benchmark::State& state) {
    afterBurst(state, [](WelfareManager& model) {
        int running = 0;
        double factor = 0;
        for (int i = 0; i < kQueries; ++i) {
            // Asks for ids 1 to 130 in turn. The 60 even ids up to 120 are in the activity list,
            // while the odd ones and those above 120 are not, so hits and misses are both
            // measured.
            running += model.activityIsBegin(1 + i % (2 * kLive + 10)) ? 1 : 0;
            factor += model.getHDValue(1 + i % 3);
        }
        // Marks the sums as used, so the compiler cannot drop the loop that produces them.
        benchmark::DoNotOptimize(running);
        benchmark::DoNotOptimize(factor);
    });
}
BENCHMARK(BM_RegistryQueries)->Unit(benchmark::kMicrosecond);

void BM_NoticeOrder(benchmark::State& state) {
    afterBurst(state, [](WelfareManager& model) {
        // Taken by value on each pass, so the sort starts from the model's own order and not from
        // a list sorted by the pass before. The copy is part of the reported cost.
        auto notices = model.getHDNotices();
        Module::Welfare::components::GGList::sortNotices(notices, false);
        benchmark::DoNotOptimize(notices.data());
    });
}
BENCHMARK(BM_NoticeOrder)->Unit(benchmark::kMicrosecond);

// The invitation data with 100 invited players' rewards waiting: stored, announced and counted.
void BM_InvitationData(benchmark::State& state) {
    useBundle();
    auto controller = InviteController::GetInstance();
    auto data = std::make_shared<Socket::loginCmd::SCMD107>();
    data->a_InviteCode = std::string("VLM-2608");
    data->e_inviteAwardState = Socket::Int8(2);
    data->i_chongZhiAwardState = Socket::Int8(2);
    data->k_awardList.clear();
    // The user ids run from 100001 to 100100, beyond what 16 bits hold, and the 100 entries carry
    // 50 diamonds each, 5,000 together.
    for (int id = 1; id <= 100; ++id) {
        auto entry = std::make_shared<Socket::loginCmd::SCMDAwardVo>();
        entry->a_userId = Socket::Int32(100000 + id);
        entry->b_userName = "Friend " + std::to_string(id);
        entry->c_diamondNum = Socket::Int32(50);
        data->k_awardList.push_back(entry);
    }
    controller->SCMD107Handler(data);  // tables read before timing
    // The same message object goes in on each pass, so building its 100 entries is left out of the
    // time and the allocation count.
    countAllocations(state, [&](benchmark::State&) { controller->SCMD107Handler(data); });
    // The welfare model is reset along with the invitation controller, so whatever the handler
    // left in either does not reach a later benchmark.
    InviteController::resetInstance();
    WelfareManager::resetInstance();
}
BENCHMARK(BM_InvitationData)->Unit(benchmark::kMicrosecond);

}  // namespace

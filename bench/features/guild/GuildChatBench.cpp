// The guild's two steady loads: a burst of 500 new chat lines (1131) handled in
// one frame with the 50-line cap, and the loan-end tick over 200 heroes the
// player lent and 200 lent to the player. Reports CPU time per line and per
// frame, allocations, and the size of the display-record cache.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigDictionary.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"

namespace guildbench {

using Module::Guild::controller::GuildController;
using Module::Guild::model::GuildManager;
using Module::Guild::model::GuildMercVo;
namespace msg = Socket::guildCmd;

constexpr int32_t NOW = 1'000'000;  // server seconds

// Drops what is sent and keeps no handler, so server messages reach the controller only where a
// benchmark calls its handle methods directly.
class SilentSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

// A guild member with an empty chat, the texts' numbers shown, no engine.
std::shared_ptr<GuildController> startGuild() {
    Config::LanguageConfig::_langCfgDic =
        std::make_shared<Config::ConfigDictionary>(Config::ConfigDictionary::classOf<Config::LanguageCfg>());
    auto socket = std::make_shared<SilentSocket>();
    // The connection, clock and membership are set before the controller is fetched at the end, so
    // they are already in place when it is first used here.
    MVCBase::GivenConnection::provide(socket);
    // The clock is set in milliseconds, while NOW and the times in chat lines and loans are in
    // seconds.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW * 1000.0);
    auto membership = std::make_shared<msg::SCMD1100>();
    membership->a_guildId = Socket::Int16(7);
    GuildManager::getInstance()->setHelpInfo(membership);
    return GuildController::getInstance();
}

// Callers drop their own controller pointer first; otherwise it would keep the object alive past
// the end of the singletons.
void endGuild() {
    common::SingletonRegistry::endAll();
    Config::LanguageConfig::_langCfgDic.reset();
}

std::shared_ptr<msg::SCMD1131> line(int i) {
    auto l = std::make_shared<msg::SCMD1131>();
    l->a_accountId = 1000 + i % 40;
    l->b0_name = "Member" + std::to_string(i % 40);
    l->b1_post = Socket::Int8(i % 6);
    l->c_type = Socket::Int8(i % 3);  // said, applications, calls for help
    l->d_content = "line " + std::to_string(i);
    l->e_param1 = Socket::Int8(0);
    l->f_param2 = Socket::Int8(3);
    l->g_time = NOW + i / 10;  // ten lines a second: keys repeat
    l->h_iconId = Socket::Int16(1);
    l->i_lev = Socket::Int16(10);
    l->j_playerType = Socket::Int8(0);
    l->k_faminlyId = Socket::Int16(0);
    return l;
}

void BM_ChatBurstOf500Lines(benchmark::State& state) {
    constexpr int LINES = 500;
    auto controller = startGuild();
    std::vector<std::shared_ptr<msg::SCMD1131>> burst;
    // The messages are made once, ahead of the loop, so building them is not timed. Each iteration
    // hands over the same objects again.
    for (int i = 0; i < LINES; ++i) burst.push_back(line(i));
    size_t largestCache = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto chat = std::make_shared<msg::SCMD1130>();
        chat->a_chatList.clear();
        // An empty chat list is handled before each burst, with the clock stopped, so that this
        // step stays out of the time per line.
        controller->handle1130(chat);
        state.ResumeTiming();
        for (const auto& l : burst) {
            controller->handle1131(l);
            // Read after every line and not just at the end, so a peak in the middle of a burst is
            // caught too.
            largestCache = std::max(largestCache, GuildManager::getInstance()->cachedChatLines());
        }
    }
    // Rate and invert together give seconds per line: a burst of 500 taking 5 ms shows as 10 us.
    state.counters["lines"] = benchmark::Counter(static_cast<double>(state.iterations() * LINES),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cached max"] = static_cast<double>(largestCache);
    controller.reset();
    endGuild();
}
BENCHMARK(BM_ChatBurstOf500Lines)->Unit(benchmark::kMillisecond);

void BM_LoanTickOver400Heroes(benchmark::State& state) {
    auto controller = startGuild();
    auto& model = *GuildManager::getInstance();
    for (int i = 0; i < 200; ++i) {
        GuildMercVo lent;
        lent.mercId = i;
        // End times lie one second apart, from NOW + 3600 to NOW + 3799, so no loan is over when
        // measuring starts.
        lent.time = NOW + 3600 + i;
        lent.isHelp = true;
        model.timerHelpList.push_back(lent);
        GuildMercVo borrowed = lent;
        // The copy keeps the end time but gets an id from 1000 up, so the ids of the two lists
        // never overlap.
        borrowed.mercId = 1000 + i;
        borrowed.isHelp = false;
        model.timerBHelpList.push_back(borrowed);
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        // One frame at 30 frames a second. The counter is read right before and after, so only
        // this call's allocations are added.
        controller->advanceTime(1.0 / 30);
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // The reference to the model must not be used once endGuild() has run, as that ends the
    // singleton behind it.
    controller.reset();
    endGuild();
}
BENCHMARK(BM_LoanTickOver400Heroes)->Unit(benchmark::kMicrosecond);

}  // namespace guildbench

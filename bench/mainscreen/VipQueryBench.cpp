// The VIP queries that other features call on every check (stamina cap, free
// stamina, talent upgrades, privileges by type), after a warm-up query of each
// type: CPU per round of queries and heap allocations per round (expected 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/mainscreen/Singletons.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "platform/runtime/filesystem/File.h"
#include "services/MVCBase/ISocket.h"
#include "support/AllocCounter.h"

namespace {

using GameBase::vip::model::VipManager;
using GameBase::vip::model::VIPTypeDefine;

// Stands in for the connection so that the manager has one to use. Requests are dropped and no
// answer arrives, so the VIP state has to be handed over directly.
class SilentSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

// A bundle with a 13-level table in a temporary folder.
std::filesystem::path writeBundle() {
    auto root = std::filesystem::temp_directory_path() / ("velmora-vip-bench-" + std::to_string(::getpid()));
    // Written at the path made from the manager's own constants, so the table is found once the
    // application root points at this folder.
    auto file = root / Config::ConfigManager::CONFIG_DATA_PATH / VipManager::TABLE;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "<root>";
    // Row n follows simple formulas, with whole-number division for talentNum. Row 4, the level
    // used below, gets talentNum 1, type3 20, type5 100 and type6 104; row 5, the next level, gets
    // type5 110.
    for (int n = 0; n < 13; ++n)
        out << "<item id=\"" << n << "\" talentNum=\"" << n / 3 << "\" type1=\"1\" type3=\"" << 5 * n << "\" type5=\""
            << 60 + 10 * n << "\" type6=\"" << 100 + n << "\"/>";
    out << "</root>";
    // The stream closes as the function returns, so the table is complete on disk before the
    // manager is asked for anything.
    return root;
}

// The root and the connection are set before getInstance(), so the manager finds both from its
// first use on. The allocation count starts only after the warm-up queries.
void BM_VipQueries(benchmark::State& state) {
    auto root = writeBundle();
    runtime::File::setApplicationRoot(root.string());
    auto socket = std::make_shared<SilentSocket>();
    MVCBase::GivenConnection::provide(socket);
    auto vip = VipManager::getInstance();

    auto info = std::make_shared<Socket::vipCmd::SCMD500>();
    // Level 4 lies inside the table, which runs from 0 to 12, so both a current and a next row
    // exist for the queries in the loop.
    info->a_vipLev = Socket::Int8(4);
    info->d_curPrivilege.clear();
    // One record for each type from 1 to 19, with a limit of twice the type and one use gone: type
    // 5 gets limit 10 and c_gone 1.
    for (int type = 1; type <= 19; ++type) {
        auto record = std::make_shared<Socket::vipCmd::SCMDVIPPrivilege>();
        record->a_type = Socket::Int8(type);
        record->b_limit = type * 2;
        record->c_gone = 1;
        info->d_curPrivilege.push_back(record);
    }
    vip->vipInfoChange(info);
    // Warm-up: the table is read and the privilege objects made.
    (void)vip->getPowerLimit();
    (void)vip->getCurPrivilegeByType(VIPTypeDefine::POWER_LIMIT_TYPE);
    (void)vip->getCurPrivilegeByType(VIPTypeDefine::VIP_PRIVILEGE_EXTRA_COST);
    (void)vip->getNextPrivilegeByType(VIPTypeDefine::POWER_LIMIT_TYPE);

    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        // Every result goes into one sum that is then passed to DoNotOptimize, so the compiler
        // cannot drop a query whose value is otherwise unused.
        int64_t sum = vip->getPowerLimit() + vip->getDailyAwardPower() + vip->getMaxPowerLimit();
        sum += vip->getCurPrivilegeByType(VIPTypeDefine::POWER_LIMIT_TYPE)->limit;
        sum += vip->getCurPrivilegeByType(VIPTypeDefine::VIP_PRIVILEGE_EXTRA_COST)->limit;
        sum += vip->getNextPrivilegeByType(VIPTypeDefine::POWER_LIMIT_TYPE)->limit;
        sum += vip->getTalentNumById(7) + vip->getYLExchangeNumById(3) + vip->getHasGoneByYpe(5) + vip->vipLev();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocs/round"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));

    // The local reference is let go first, so that it does not keep the manager alive past the end
    // of the registry.
    vip.reset();
    mainbench::endSingletons();
    common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
    // The root is process-wide, so it is taken off the temporary folder before that folder is
    // deleted; a later benchmark sets its own.
    runtime::File::setApplicationRoot("");
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_VipQueries);

}  // namespace

// The main screen's entry frame: the controller registry (the main screen's own
// controllers; the later libraries' ones as stubs) and the default content (the
// resets, then 71 request frames encoded into a buffer). First entry: a fresh
// process's registry and burst; later entry: the burst of every later login.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/mainscreen/Singletons.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/MessageCodec.h"
#include "platform/runtime/lang/Trace.h"
#include "services/MVCBase/ISocket.h"
#include "services/MVCBase/MGController.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace {

using GameBase::Main::controller::MainHooks;
using GameBase::Main::controller::MainStep;
using GameBase::Main::controller::MainViewCtrl;

// Every frame encoded as it would go on the wire, into one buffer per burst.
class EncodingSocket : public MVCBase::ISocket {
public:
    // The buffer outlives the call and clear() empties it without giving up its storage, so after
    // the first burst the appended frames mostly reuse memory that is already there.
    void sendMessage(uint32_t id, const MVCBase::MessageBody& body) override {
        Socket::MessageCodec::encodeFrame(static_cast<uint16_t>(id), body, mBytes);
        ++frames;
    }
    // An empty subscription is enough here: no reply ever comes back through this socket, so no
    // command handler is called.
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
    void clear() {
        mBytes.clear();
        frames = 0;
    }
    // Frames since the last clear(). Both benchmarks clear before each burst, so the counter they
    // report after the loop is the size of the last burst and not a sum over the iterations.
    size_t frames = 0;

private:
    std::vector<uint8_t> mBytes;
};

// The later libraries' request steps with the frames they send (bodies left out).
const std::vector<std::pair<const char*, std::vector<uint16_t>>> kStubRequests = {
    {"MinorController.requestAllCopyInfo", {2013, 2001, 2011}},
    {"ItemController.initItem", {1200, 1210}},
    {"Tujian2Ctrl.req_info", {3010}},
    {"CaveCtrl.reqCaveInfo", {5200}},
    {"GemcopyCtrl.reqAutoInfo", {2015}},
    {"InvestPlanCtr.getInvestCfgInfo", {4703}},
    {"WelfareRequest.reqCZAwardInfo", {4105}},
    {"HappyChargeCtrl.requestAwardItem", {4104}},
    {"GuildController.init", {1100, 1130}},
    {"PVPController.init", {1900, 1904}},
    {"WelfareRequest.init", {4000, 4006, 4002, 4015, 4004, 4000, 4200, 4010, 4012, 4203, 4100, 4210}},
    {"YLStartController.initMercInfo", {1500, 1518, 1522}},
    {"YLZhaoHuanController.InitServerData", {1526, 1527}},
    {"TaskController.init", {1703}},
    {"MailSocketCtrl.init", {1407}},
    {"BossAttackController.init", {2206, 2202}},
    {"BossRequest.isOpenNewRequest", {2010}},
    {"InviteRequest.getInviteDataReq", {107}},
    {"ChengJiuRequest.requestInitData", {2900}},
    {"SkillCtrl.reqeustSkillInfo", {1530}},
    {"FriendRequest.requestFriendList", {1800}},
    {"HappyChargeCtrl.initHappyCharge", {4102, 4102}},
    {"LianJiCtrl.requestLianJiInfo", {2700}},
    {"ContinueLoginRewardController.toGetRewardInfos", {3902}},
    {"TalentController.toGetTalentList", {1544}},
    {"VocationAwakeCtr.toGetVocationAwakeList", {1561}},
    {"GuildController.toGetBuildNotic(5)", {1155}},
    {"YLExchangeConroller.toFresh(1)", {1549}},
    {"ArenaCtl.init", {5100}},
    {"GuildBossController.toGetOrSetIndex(1, 0)", {1163}},
    {"GuildBossController.toGetServerBossInfo", {1156}},
    {"MarketCtrl.toGetMarketCfgList", {1243}},
    {"ChongBangCtrl.getServerChongbangCfg", {4603}},
    {"ActiveRewardCtr.toGetRewardBagList", {602}},
    {"ActiveRewardCtr.toGetActiveList", {601}},
    {"InvestPlanCtr.toGetInvestPlanInfoList", {4700}},
    {"TitleCtrl.toGetUserTitle", {4800}},
    {"TitleCtrl.toGetTitleRank", {4803}},
    {"HZCopyCtrl.toGetTimeAndCD", {4900}},
    {"HZCopyCtrl.toGetYingLingDianInfo", {4901}},
};

// Puts the process into the state a login finds and undoes it afterwards. The hook table and the
// trace handler are saved in the initialiser list, before the constructor body installs anything,
// so the destructor can restore what was there before.
class Entry {
public:
    Entry() : mSaved(MainHooks::table()), mTrace(runtime::setTraceHandler([](const std::string&) {})) {
        MVCBase::GivenConnection::provide(mSocket);
        // Steps that have no hook yet get one that does nothing, so that a step outside the
        // request table costs a call and sends no frame.
        for (MainStep step : MainHooks::missing()) MainHooks::install(step, [] {});
        // The loop variable refers into the namespace-level table, so the pointer captured by each
        // hook stays valid after the loop and after this object. With each listed step run once,
        // the table sends 61 frames; repeated ids count, as with 4102, which goes out twice in one
        // step.
        for (const auto& [name, ids] : kStubRequests)
            MainHooks::install(GameBase::Main::controller::stepNamed(name).value(), [ids = &ids] {
                // Looked up when the step runs, not when it is installed, because fresh()
                // withdraws the provider and provides it again between bursts.
                auto socket = MVCBase::ISocket::shared();
                for (uint16_t id : *ids) socket->sendMessage(id);
            });
    }
    // fresh() leaves the socket provided again, so the connection must be withdrawn after it. The
    // trace handler comes back last, which keeps the teardown's own traces quiet too.
    ~Entry() {
        fresh();
        MainHooks::table() = mSaved;
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        runtime::setTraceHandler(mTrace);
    }
    // No main-view controller and none of the controllers it makes; the
    // connection provided again after every provider was withdrawn.
    void fresh() {
        // This has to come first: it withdraws every provider, so a connection provided before it
        // would be gone when the burst starts.
        mainbench::endSingletons();
        mSocket->clear();
        MVCBase::GivenConnection::provide(mSocket);
    }
    EncodingSocket& socket() { return *mSocket; }

private:
    MainHooks::Table mSaved;
    runtime::TraceHandler mTrace;
    std::shared_ptr<EncodingSocket> mSocket = std::make_shared<EncodingSocket>();
};

void BM_FirstEntry(benchmark::State& state) {
    Entry entry;
    for (auto _ : state) {
        state.PauseTiming();
        entry.fresh();
        state.ResumeTiming();
        // getInstance() belongs inside the timed part: after fresh() it has to build the
        // controller again, and that is the cost which sets this benchmark apart from the later
        // entry.
        MainViewCtrl::getInstance()->showDefaultContent();
    }
    state.counters["frames"] = static_cast<double>(entry.socket().frames);
}
BENCHMARK(BM_FirstEntry)->Unit(benchmark::kMicrosecond);

void BM_LaterEntry(benchmark::State& state) {
    Entry entry;
    // Fetched once, after entry has put the socket and hooks in place, so building the controller
    // is not timed. Being declared after entry, it also goes out of scope before entry's teardown.
    auto ctrl = MainViewCtrl::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        entry.socket().clear();
        state.ResumeTiming();
        ctrl->showDefaultContent();
    }
    state.counters["frames"] = static_cast<double>(entry.socket().frames);
}
BENCHMARK(BM_LaterEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// The village controller: the one place where the village talks to the server.
// It turns village actions into requests, puts the village replies into the
// model and announces each change on the bus, toggles the four village windows
// on their bus events, and asks for the whole village state on the first
// opening after each model reset.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/MVCBase/MessageBody.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::villageCmd {
class SCMD5000;
class SCMD5000Info;
class SCMD5004;
class SCMD5006;
class SCMD5020;
class SCMD5021;
class SCMD5027;
class SCMD5028;
class SCMD5030;
}  // namespace Socket::villageCmd
namespace Socket::sysCmd {
class SCMD9002;
}

namespace Module::village::view {
class VillageBuildInfoView;
class VillageBuildSelectView;
class VillageDunChooseView;
class VillageMainView;
}  // namespace Module::village::view

namespace Module::village::controller {

class VillageCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(VillageCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_DUN = 5000;
    static constexpr int32_t CMD_TAKE_AWARD = 5003;
    static constexpr int32_t CMD_MINER_NUM = 5004;
    static constexpr int32_t CMD_DUN_SPEED = 5005;
    static constexpr int32_t CMD_BUILDS = 5020;
    static constexpr int32_t CMD_LVUP = 5023;
    static constexpr int32_t CMD_DESTROY = 5024;
    static constexpr int32_t CMD_CLEAR_CD = 5025;
    static constexpr int32_t CMD_BUILD_LIMIT = 5027;
    static constexpr int32_t CMD_RATES = 5028;
    static constexpr int32_t CMD_TOOLS = 5030;
    static constexpr double FINISHED_RETRY_MS = 5000;
    static constexpr const char* AWARD_TITLE = "地下城探索结束，获得:";
    static constexpr const char* DEMOLISHED = "拆除成功!获得";
    static constexpr const char* DEMOLISHED_WOOD = "木头";
    // The tip told when the server has taken down a building this client asked to demolish.
    static std::string demolishedText(int32_t wood);

    VillageCtrl();
    ~VillageCtrl() override;

    std::string className() const override { return "VillageCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    void finishDun(const runtime::Value& payload);
    void reqDunInfo();
    void reqBuildInfo();
    void reqToolInfo();
    // A building the client's clock finds finished: asks for the buildings
    // (reqBuildInfo) once for the record the server sent, and again only when
    // the server sends that building with another finish time or after
    // FINISHED_RETRY_MS, so a server that still holds the work unfinished is not
    // asked at the rate of its answers. True when it asked.
    bool reqFinishedBuild(int32_t id, int32_t finishTime);
    // An expedition the client's clock finds over: marks its reward waiting and
    // raises "FINISH_DUN" (which asks for that mine) once for the record the server
    // sent, and again only when the server sends the mine with another start or
    // end or after FINISHED_RETRY_MS. True when it asked.
    bool reqFinishedDun(Socket::villageCmd::SCMD5000Info& info);
    void startBuild(int32_t pos, int32_t cfgId);
    void lvup(int32_t id);
    void destory(int32_t id);
    void clear_cd(int32_t id);
    void read_new(const std::vector<int32_t>& ids);
    void move(int32_t id, int32_t pos);
    void add_miner(Socket::MercId hero);
    void sub_miner(Socket::MercId hero);
    void takeAward(int32_t dun);
    void dunSpeed(int32_t dun);
    void useTool(int32_t id, int32_t autoFlag);

    void showView();
    void showChooseYLView();
    void showBuildingInfoView();
    void showBuildSelectView();
    void colseBuildSelectView();

    const std::shared_ptr<view::VillageMainView>& mainView() const { return _view; }
    const std::shared_ptr<view::VillageDunChooseView>& chooseYLView() const { return _chooseYLView; }
    const std::shared_ptr<view::VillageBuildInfoView>& buildInfoView() const { return _buildInfoView; }
    const std::shared_ptr<view::VillageBuildSelectView>& selectBuildView() const { return _selectBuildView; }

private:
    void addEventListeners();
    void sendBody(int32_t id, const MVCBase::MessageBody& body);
    void handle5000(const std::shared_ptr<Socket::villageCmd::SCMD5000>& msg);
    void handle5004(const std::shared_ptr<Socket::villageCmd::SCMD5004>& msg);
    void handle5006(const std::shared_ptr<Socket::villageCmd::SCMD5006>& msg);
    void handle5020(const std::shared_ptr<Socket::villageCmd::SCMD5020>& msg);
    void handle5021(const std::shared_ptr<Socket::villageCmd::SCMD5021>& msg);
    void handle5027(const std::shared_ptr<Socket::villageCmd::SCMD5027>& msg);
    void handle5028(const std::shared_ptr<Socket::villageCmd::SCMD5028>& msg);
    void handle5030(const std::shared_ptr<Socket::villageCmd::SCMD5030>& msg);
    // A refusal while a local move or crew change waits for its answer.
    void handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& msg);

    std::shared_ptr<view::VillageMainView> _view;
    std::shared_ptr<view::VillageDunChooseView> _chooseYLView;
    std::shared_ptr<view::VillageBuildInfoView> _buildInfoView;
    std::shared_ptr<view::VillageBuildSelectView> _selectBuildView;
    runtime::Subscriptions mSubs;
    // Local changes shown before the server's answer, undone by asking again on a refusal.
    bool mMoveWaits = false;
    bool mCrewWaits = false;
    // Demolitions asked for and not yet answered: building id to the wood it gives back.
    std::map<int32_t, int32_t> mDemolishing;
    // Records asked about as finished, by id: what the record was when asked and when (server milliseconds).
    struct FinishedAsk {
        int64_t record = 0;
        double at = 0;
    };
    using FinishedAsks = std::map<int32_t, FinishedAsk>;
    // Notes the ask and says yes unless the same record was asked about within FINISHED_RETRY_MS.
    static bool askDue(FinishedAsks& asks, int32_t id, int64_t record);
    FinishedAsks mFinishedAsks;
    FinishedAsks mFinishedDunAsks;
};

}  // namespace Module::village::controller

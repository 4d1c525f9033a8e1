// The local game server against the client's own connection: the login road with
// the first-data requests, the role-creation road and a re-login, refusals, and
// frames that must end only their connection. Answers come from the generated
// sample data, the files the run command serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <httplib.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "login/GameBase/Login/model/LoginProxy.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/activeReward/SCMD602.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2406.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2206.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2010.h"
#include "net/Socket/caveCmd/CCMD5202.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2901.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/chongbangCmd/CCMD4600.h"
#include "net/Socket/chongbangCmd/CCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"
#include "net/Socket/continueLoginReward/CCMD3902.h"
#include "net/Socket/continueLoginReward/CCMD3903.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3902Info.h"
#include "net/Socket/continueLoginReward/SCMD3903.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"
#include "net/Socket/economyCmd/CCMD2500.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/fairyCmd/CCMD4501.h"
#include "net/Socket/fairyCmd/CCMD4502.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "net/Socket/fairyCmd/SCMD4501Info.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMD1808.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendPowerStatusInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "net/Socket/gmCmd/CCMD2801.h"
#include "net/Socket/guildBossCmd/CCMD1157.h"
#include "net/Socket/guildBossCmd/CCMD1158.h"
#include "net/Socket/guildBossCmd/CCMD1163.h"
#include "net/Socket/guildBossCmd/SCMD1157.h"
#include "net/Socket/guildBossCmd/SCMD1158.h"
#include "net/Socket/guildBossCmd/SCMD1163.h"
#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1122.h"
#include "net/Socket/guildCmd/CCMD1125.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1150.h"
#include "net/Socket/guildCmd/CCMD1152.h"
#include "net/Socket/guildCmd/CCMD1154.h"
#include "net/Socket/guildCmd/CCMD1165.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1133.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/guildCmd/SCMD1147.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "net/Socket/guildCmd/SCMD1152.h"
#include "net/Socket/guildCmd/SCMD1154.h"
#include "net/Socket/guildCmd/SCMD1165.h"
#include "net/Socket/hzcopyCmd/CCMD2802.h"
#include "net/Socket/hzcopyCmd/CCMD2805.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1211.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/CCMD1230.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/CCMD1298.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1211.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD104.h"
#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/CCMD114.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/loginCmd/SCMD105.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMD114.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "net/Socket/mailCmd/CCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "net/Socket/mailCmd/SCMD1402.h"
#include "net/Socket/mailCmd/SCMD1406.h"
#include "net/Socket/mailCmd/SCMD1406NewMail.h"
#include "net/Socket/mailCmd/SCMD1407.h"
#include "net/Socket/minorFightCmd/CCMD20000.h"
#include "net/Socket/minorFightCmd/CCMD2003.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/CCMD2101.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD20000Event.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "net/Socket/minorFightCmd/SCMD20000Step.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2001Copy.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "net/Socket/minorFightCmd/SCMD2100SkillCD.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1902.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/CCMD1306.h"
#include "net/Socket/rankCmd/CCMD1310.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1231.h"
#include "net/Socket/smshop/SCMD1231GoodsInfo.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9011.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/tujian/SCMD3010.h"
#include "net/Socket/tujian/SCMD3011.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5002.h"
#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/CCMD5026.h"
#include "net/Socket/villageCmd/CCMD5029.h"
#include "net/Socket/villageCmd/CCMD5029Info.h"
#include "net/Socket/villageCmd/CCMD5031.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "net/Socket/villageCmd/SCMD5027.h"
#include "net/Socket/villageCmd/SCMD5030.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"
#include "net/Socket/vocationAwake/SCMD1561.h"
#include "net/Socket/welfareCmd/CCMD4011.h"
#include "net/Socket/welfareCmd/CCMD4016.h"
#include "net/Socket/welfareCmd/CCMD4103.h"
#include "net/Socket/welfareCmd/CCMD4204.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4013.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "net/Socket/welfareCmd/SCMD4204.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"
#include "net/Socket/yinglingCmd/CCMD1500.h"
#include "net/Socket/yinglingCmd/CCMD1501.h"
#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1517.h"
#include "net/Socket/yinglingCmd/CCMD1520.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "net/Socket/yinglingCmd/CCMD1524.h"
#include "net/Socket/yinglingCmd/CCMD1525.h"
#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/CCMD1541.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/CCMD1555.h"
#include "net/Socket/yinglingCmd/CCMD1564.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"
#include "net/Socket/yinglingCmd/SCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "net/Socket/yinglingCmd/SCMD1517.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "net/Socket/yinglingCmd/SCMD1520.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1526Info.h"
#include "net/Socket/yinglingCmd/SCMD1527.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "net/Socket/yinglingCmd/SCMD1528Info.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "net/Socket/yinglingCmd/SCMD1542.h"
#include "net/Socket/yinglingCmd/SCMD1542Info.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/yinglingCmd/SCMD1555.h"
#include "net/Socket/yinglingCmd/SCMD1556.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "net/Socket/yinglingCmd/SCMD1564.h"
#include "net/Socket/ylhouse/CCMD4900.h"
#include "net/Socket/ylhouse/CCMD4901.h"
#include "net/Socket/ylhouse/CCMD4902.h"
#include "net/Socket/ylhouse/CCMD4903.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4902.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/net/SocketPump.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/Achievements.h"
#include "server/game/AwardBoxes.h"
#include "server/game/CallRanks.h"
#include "server/game/Cave.h"
#include "server/game/GameData.h"
#include "server/game/GameServer.h"
#include "server/game/Guild.h"
#include "server/game/HeroHall.h"
#include "server/game/Invitations.h"
#include "server/game/LoginCards.h"
#include "server/game/MessageData.h"
#include "server/game/PointExchange.h"
#include "server/game/RankRace.h"
#include "server/game/ServerDay.h"
#include "server/game/Tower.h"
#include "server/game/Village.h"
#include "server/game/WelfareRewards.h"
#include "server/game/WorldIds.h"
#include "server/web/WebService.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

namespace {

using common::BaseData::Int16;
using common::BaseData::Int32;
using common::BaseData::Int8;
using server::game::GameData;
using server::game::GameServer;
namespace msg = Socket::loginCmd;

const std::string kData = VELMORA_SERVER_DATA;
constexpr uint32_t kNow = 1500000000;

// The instant of `minutes` past the local midnight of kNow's day (the meals follow the local hours).
uint32_t atLocalMinute(int64_t minutes) {
    const int64_t local = server::game::localSecondsOf(kNow);
    return static_cast<uint32_t>(int64_t(kNow) - local % (24 * 3600) + minutes * 60);
}

// The limit of a VIP privilege type of the standing; -2 without that type.
int32_t limitOf(const Socket::vipCmd::SCMD500& vip, int32_t type) {
    for (const auto& p : vip.d_curPrivilege)
        if (p && p->a_type->value == type) return p->b_limit;
    return -2;
}

struct Got {
    int32_t id;
    std::shared_ptr<runtime::Object> message;
};

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        startServer("");
    }
    // A server on the sample data, keeping its accounts in `store` when one is named,
    // and a client socket listening for the usual answers and `more`.
    void startServer(const std::string& store, std::initializer_list<int32_t> more = {},
                     const std::function<void(GameData&)>& adjust = {}) {
        socket.reset();
        server.reset();
        got.clear();
        GameData data = GameData::load(kData);
        if (adjust) adjust(data);
        server = std::make_unique<GameServer>(std::move(data));
        server->setLog([this](const std::string& line) { log.push_back(line); });
        server->setWallClock([] { return kNow; });
        if (!store.empty()) server->openStore(store);
        server->start(0);
        socket = std::make_unique<Socket::CustomSocket>();
        std::vector<int32_t> ids = {100,  101,  102,  105,  106,  114,  1544, 9002, 9011, 2500, 500,  501,  3900, 1500,
                                    1200, 1100, 4204, 3901, 4001, 4005, 4007, 4011, 4013, 4014, 4015, 4016, 4101};
        ids.insert(ids.end(), more);
        listen(ids);
    }
    // Keeps every frame of these ids in `got`, in arrival order.
    void listen(const std::vector<int32_t>& ids) {
        for (int32_t id : ids)
            socket->addCmdListener(id, Socket::CustomSocket::CmdHandler(
                                           [this, id](const std::shared_ptr<runtime::Object>& m) {
                                               got.push_back({id, m});
                                           }));
    }
    void TearDown() override {
        Socket::CustomSocket::inStrictOrder = false;
        socket.reset();
        server.reset();
        runtime::EventLoop::instance().runPending();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }

    bool connect() {
        socket->start("127.0.0.1", server->port());
        return testsupport::runLoopUntil(
            [this] { return socket->mainSocket().connected() && server->openSessions() >= 1; });
    }
    // Sends and turns the loop until `count` more messages of `id` arrived.
    template <class T = runtime::Object>
    std::shared_ptr<T> ask(uint32_t id, const Socket::MessageBody& body, int32_t replyId, size_t count = 1) {
        size_t before = countOf(replyId);
        socket->sendMessage(id, body);
        if (!testsupport::runLoopUntil([&] { return countOf(replyId) >= before + count; })) return nullptr;
        return lastOf<T>(replyId);
    }
    static std::shared_ptr<Socket::yinglingCmd::SCMD1500Info> heroOf(const Socket::yinglingCmd::SCMD1500& list,
                                                                     uint32_t id) {
        for (const auto& hero : list.a_mercList)
            if (hero && hero->a_mercId == id) return hero;
        return nullptr;
    }
    size_t countOf(int32_t id) const {
        return std::count_if(got.begin(), got.end(), [id](const Got& g) { return g.id == id; });
    }
    template <class T>
    std::shared_ptr<T> lastOf(int32_t id) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->id == id) return std::dynamic_pointer_cast<T>(it->message);
        return nullptr;
    }
    std::shared_ptr<msg::SCMD100> login(const std::string& account, const std::string& token, int reconnect = 0) {
        auto request = std::make_shared<msg::CCMD100>();
        request->a_Account = account;
        request->b_serverId = Int16(1);
        request->d_SinKey = token;
        request->e_ReConnect = Int8(reconnect);
        request->f_uid = "uid-" + account;
        return ask<msg::SCMD100>(100, request, 100);
    }
    // The code of the server error a login gets; -1 without one.
    int32_t loginError(const std::string& account, const std::string& token) {
        auto request = std::make_shared<msg::CCMD100>();
        request->a_Account = account;
        request->d_SinKey = token;
        auto error = errorAfter(100, request);
        return error ? error->a_ErrCode->value : -1;
    }
    // The state of the role creation's reply; -1 without one.
    int32_t createRole(const std::string& name, int16_t startingHero = 3) {
        auto request = std::make_shared<msg::CCMD102>();
        request->a_serverId = Int16(1);
        request->b_userName = name;
        request->c_sex = Int8(0);
        request->m_role_cfg = Int16(startingHero);
        auto reply = ask<msg::SCMD102>(102, request, 102);
        return reply ? reply->a_state->value : -1;
    }
    // A won run of the first dungeon (a new role's first passes level 1); listen for 2000 and 103.
    void winARun() {
        auto walk = std::make_shared<Socket::minorFightCmd::CCMD20000>();
        walk->cpoyId = Int16(101);
        walk->teamId = Int8(1);
        ASSERT_TRUE(ask(2000, walk, 2000));
        auto result = std::make_shared<Socket::minorFightCmd::CCMD2003>();
        result->a_copyId = Int16(101);
        ASSERT_TRUE(ask(2003, result, 103));
    }
    std::shared_ptr<Socket::sysCmd::SCMD9002> errorAfter(uint32_t id, const Socket::MessageBody& body) {
        return ask<Socket::sysCmd::SCMD9002>(id, body, 9002);
    }
    bool logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    runtime::ScopedManualClock clock;
    runtime::TraceHandler mTrace;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<Socket::CustomSocket> socket;
    std::vector<Got> got;
    std::vector<std::string> log;
};

TEST_F(GameServerTest, LoginRoadWithTheFirstDataRequests) {
    ASSERT_TRUE(connect());
    auto accepted = login("player100001", "local-token-100001");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->a_state->value, GameServer::LOGIN_ACCEPTED);
    EXPECT_EQ(accepted->b_userId->value, 100001);
    EXPECT_EQ(*accepted->c_suid, "uid-player100001");

    // The device information brings the role data, the server time and the login's end.
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    auto role = lastOf<msg::SCMD101>(101);
    ASSERT_TRUE(role);
    EXPECT_EQ(*role->a_userName, "奥德里克");
    EXPECT_EQ(role->c_level->value, 12);
    EXPECT_EQ(role->e_totalExp, 1200u);
    auto time = lastOf<msg::SCMD105>(105);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->a_time, kNow);

    auto economy = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    ASSERT_TRUE(economy);
    EXPECT_EQ(economy->b_gold, 25000u);
    EXPECT_EQ(economy->a_power->value, 60);
    auto vip = ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500);
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->a_vipLev->value, 3);
    EXPECT_EQ(limitOf(*vip, 1), 4);
    EXPECT_EQ(limitOf(*vip, 5), 130);  // the stamina limit of the VIP table's level 3
    auto award = ask<Socket::dailyawardCmd::SCMD3900>(3900, Int8(0), 3900);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->a_activeDay->value, 3);
    auto guild = ask<Socket::guildCmd::SCMD1100>(1100, Int8(0), 1100);
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->a_guildId->value, 7);  // the sample player belongs to a guild
    ASSERT_EQ(award->b_canGet.size(), 1u);
    EXPECT_EQ(award->b_canGet[0]->a_day->value, 3);
    for (int32_t id : {501, 1500, 1200}) EXPECT_TRUE(ask(id, Socket::MessageBody(), id)) << id;
    // The liveness probe is answered with an empty 106.
    ask(106, Int8(0), 106);
    EXPECT_EQ(countOf(106), 1u);
    EXPECT_EQ(countOf(9002), 0u);
}

// The VIP standing carries the privileges of its level and the next from the VIP level table,
// whose attributes limit other types than their numbers say ("type3" the free stamina 10,
// "type6" 11, "type10" the team cost 12): the sample standing once gave type 10 the team
// cost's 3 and types 11 and 12 nothing. The counts used stay the data's.
TEST_F(GameServerTest, TheVipStandingCarriesItsLevelsPrivilegesFromTheVipTable) {
    struct Case {
        const char* what;
        int32_t type, limit, gone, next;
    };
    const auto check = [](const Socket::vipCmd::SCMD500& vip, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(limitOf(vip, c.type), c.limit) << c.what;
            int32_t gone = -2, next = -2;
            for (const auto& p : vip.d_curPrivilege)
                if (p->a_type->value == c.type) gone = p->c_gone;
            for (const auto& p : vip.e_nextPrivilege)
                if (p->a_type->value == c.type) next = p->b_limit;
            EXPECT_EQ(gone, c.gone) << c.what;
            EXPECT_EQ(next, c.next) << c.what;
        }
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto vip = ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500);
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->a_vipLev->value, 3);
    check(*vip, {{"stamina purchases", 1, 4, 1, 5},
                 {"gold prayers", 2, 11, 3, 13},
                 {"free stamina", 10, 75, -1, 80},
                 {"second stamina cap", 11, 230, -1, 240},
                 {"team cost", 12, 3, -1, 4},
                 {"talents, not in the data: from 0", 16, 2, 0, 3},
                 {"daily welfare, the data's alone", 3, 75, -1, -2}});
    ASSERT_TRUE(login("vip-newcomer", "t"));
    ASSERT_EQ(createRole("新人"), GameServer::CREATE_DONE);
    vip = ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500);
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->a_vipLev->value, 0);
    check(*vip, {{"new: stamina purchases", 1, 1, 0, 2}, {"new: free stamina", 10, 60, 0, 65}, {"new: team cost", 12, 0, 0, 1}});
}

TEST_F(GameServerTest, SettingsRequestsRenameRecordTheHeadAndKeepBugReportsOutOfTheLog) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));

    auto rename = [&](const std::string& name) {
        auto request = std::make_shared<msg::CCMD114>();
        request->a_nickName = name;
        request->b_isNoticeWorld = Int8(1);
        return request;
    };
    auto renamed = ask<msg::SCMD114>(114, rename("Brenna"), 114);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(*renamed->a_newNickName, "Brenna");
    EXPECT_EQ(server->roleName("player100001"), "Brenna");
    for (const char* refused : {"", "   ", "a name far too long for any role of this server"}) {
        auto error = errorAfter(114, rename(refused));
        ASSERT_TRUE(error) << refused;
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_NAME_REFUSED);
    }
    EXPECT_EQ(server->roleName("player100001"), "Brenna");

    auto head = std::make_shared<msg::CCMD104>();
    head->a_headId = Int16(5);
    socket->sendMessage(104, head);
    ask(106, Int8(0), 106);  // answered after the 104 was handled
    EXPECT_EQ(server->headIcon("player100001"), 5);

    auto report = std::make_shared<Socket::sysCmd::CCMD9010>();
    report->a_type = Int8(0);
    report->b_content = "The shop froze";
    report->c_tel = "13800138000";
    report->d_qq = "12345678";
    socket->sendMessage(9010, report);
    ask(106, Int8(0), 106);
    EXPECT_EQ(server->bugReports(), std::vector<std::string>{"The shop froze"});
    EXPECT_TRUE(logged("bug report 1 received"));
    for (const char* secret : {"13800138000", "12345678", "The shop froze"}) EXPECT_FALSE(logged(secret)) << secret;
    EXPECT_EQ(countOf(9002), 3u);
}

TEST_F(GameServerTest, WelfareOrdersAndClaimsAreAnswered) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    // Each payment order gets a code of its own for the amount asked.
    std::vector<std::string> codes;
    for (int32_t money : {30, 6}) {
        auto order = std::make_shared<Socket::welfareCmd::CCMD4204>();
        order->a_money = money;
        auto code = ask<Socket::welfareCmd::SCMD4204>(4204, order, 4204);
        ASSERT_TRUE(code);
        EXPECT_EQ(code->b_money, money);
        codes.push_back(code->a_payCode.value_or(""));
    }
    EXPECT_FALSE(codes[0].empty());
    EXPECT_NE(codes[0], codes[1]);
    auto day = ask<Socket::dailyawardCmd::SCMD3901>(3901, Int8(3), 3901);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->a_day->value, 3);
    EXPECT_TRUE(ask(4001, Int16(5), 4001));
    EXPECT_TRUE(ask(4005, Int16(200), 4005));

    // The lucky draw, the diamond draw, the codes and the stamina claim.
    auto prizes = ask<Socket::welfareCmd::SCMD4014>(4014, Int8(1), 4014);
    ASSERT_TRUE(prizes);
    EXPECT_EQ(prizes->b_list.size(), 16u);
    auto run = std::make_shared<Socket::welfareCmd::CCMD4016>();
    run->a_type = Socket::Int8(1);
    run->b_times = Socket::Int8(10);
    auto result = ask<Socket::welfareCmd::SCMD4016>(4016, run, 4016);
    ASSERT_TRUE(result && !result->b_list.empty());
    EXPECT_TRUE(ask(4017, Int8(1), 4015));
    EXPECT_TRUE(ask(4007, Int8(0), 4007));
    auto code = std::make_shared<Socket::welfareCmd::CCMD4011>();
    code->a_type = Socket::Int8(2);
    code->b_str = "WELCOME";
    EXPECT_TRUE(ask(4011, code, 4011));
    server->setWallClock([] { return atLocalMinute(12 * 60 + 30); });
    EXPECT_TRUE(ask(4013, Socket::MessageBody(), 4013));
    server->setWallClock([] { return kNow; });
    // A box is taken by its id, all of them by 0.
    for (int32_t id : {103, 0}) {
        auto taken = ask<Socket::welfareCmd::SCMD4101>(4101, id, 4101);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->id, id);
    }
    EXPECT_TRUE(logged("award box 103 taken"));
    EXPECT_EQ(countOf(9002), 0u);
}

// The sign-in answers from the role's state: the day reached is paid into the purse
// and the bag once, a second claim the same day is refused with the text the player
// sees and changes nothing, and the state after it says so.
TEST_F(GameServerTest, ASignInPaysTheDayOnceAndASecondIsRefused) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    auto before = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    ASSERT_TRUE(before);
    const size_t bags = countOf(1200);
    auto day = ask<Socket::dailyawardCmd::SCMD3901>(3901, Int8(3), 3901);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->a_day->value, 3);
    // Day 3 of the served table: 3000 gold, 15 crystals and a sun stone.
    auto purse = lastOf<Socket::economyCmd::SCMD2500>(2500);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->b_gold, before->b_gold + 3000);
    EXPECT_EQ(purse->c_crystal, before->c_crystal + 15);
    EXPECT_EQ(purse->d_diamond, before->d_diamond);
    ASSERT_EQ(countOf(1200), bags + 1);
    auto bag = lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(bag && bag->item_list.size() == 1);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 5001);

    const size_t purses = countOf(2500);
    auto refused = errorAfter(3901, Int8(3));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, server::game::SignIn::CODE_REFUSED);
    EXPECT_EQ(*refused->b_Content, "该奖励已领取。");
    ask(106, Int8(0), 106);
    ASSERT_TRUE(lastOf<Socket::dailyawardCmd::SCMD3901>(3901));
    EXPECT_EQ(lastOf<Socket::dailyawardCmd::SCMD3901>(3901)->a_day->value, 0);
    EXPECT_EQ(countOf(2500), purses);
    auto state = ask<Socket::dailyawardCmd::SCMD3900>(3900, Int8(0), 3900);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->a_activeDay->value, 3);
    EXPECT_TRUE(state->b_canGet.empty());

    // A role made here starts on the first day, to be claimed.
    socket.reset();
    startServer("");
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("signer", "t"));
    ASSERT_EQ(createRole("签到者"), 0);
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    state = ask<Socket::dailyawardCmd::SCMD3900>(3900, Int8(0), 3900);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->a_activeDay->value, 1);
    ASSERT_EQ(state->b_canGet.size(), 1u);
    EXPECT_EQ(state->b_canGet[0]->a_day->value, 1);
    day = ask<Socket::dailyawardCmd::SCMD3901>(3901, Int8(1), 3901);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->a_day->value, 1);
}

// A role made here has none of the sample heroes' talents or awakenings, though
// its first hero has the id of the sample's first.
TEST_F(GameServerTest, ARoleMadeHereStartsWithoutTalentsOrAwakenings) {
    startServer("", {1544, 1561});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("learner", "t"));
    ASSERT_EQ(createRole("新学者"), GameServer::CREATE_DONE);
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    auto talents = lastOf<Socket::yinglingCmd::SCMD1544>(1544);
    ASSERT_TRUE(talents);
    EXPECT_TRUE(talents->a_talentList.empty());
    auto awakenings = ask<Socket::vocationAwake::SCMD1561>(1561, Socket::MessageBody(), 1561);
    ASSERT_TRUE(awakenings);
    EXPECT_TRUE(awakenings->a_vocationList.empty());
}

// A login card drawn pays its reward into the account and stays taken; the day's
// one draw used, another is refused. A role made here starts with none taken.
TEST_F(GameServerTest, ALoginCardDrawPaysItsCardOnceADay) {
    namespace clr = Socket::continueLoginReward;
    listen({3902, 3903});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    auto state = ask<clr::SCMD3902>(3902, Socket::MessageBody(), 3902);
    ASSERT_TRUE(state);
    ASSERT_EQ(state->b_nowGetNum->value, 1);
    ASSERT_EQ(state->c_hasGetList.size(), 1u);
    EXPECT_EQ(state->c_hasGetList[0]->a_hasGetGoodsId->value, 2) << "the data's card";
    const size_t bags = countOf(1200), states = countOf(3902);
    auto won = ask<clr::SCMD3903>(3903, Socket::MessageBody(), 3903);
    ASSERT_TRUE(won);
    const int32_t card = won->a_rewardId->value;
    EXPECT_TRUE(card >= 1 && card <= 6 && card != 2) << card;
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return countOf(3902) > states; }));
    state = lastOf<clr::SCMD3902>(3902);
    EXPECT_EQ(state->b_nowGetNum->value, 0);
    ASSERT_EQ(state->c_hasGetList.size(), 2u);
    std::set<int32_t> taken;
    for (const auto& entry : state->c_hasGetList) taken.insert(entry->a_hasGetGoodsId->value);
    EXPECT_EQ(taken, (std::set<int32_t>{2, card}));
    // Cards 1 to 5 of the served turn are items (the sixth a hero): the bag is told of it.
    if (card != 6) EXPECT_EQ(countOf(1200), bags + 1);
    const size_t after = countOf(1200);
    auto refused = errorAfter(3903, Socket::MessageBody());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, server::game::LoginCards::CODE_NO_DRAW);
    EXPECT_EQ(*refused->b_Content, "今日抽取次数已用完。");
    EXPECT_EQ(countOf(1200), after) << "nothing more is paid";

    socket.reset();
    startServer("", {3902});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("drawer", "t"));
    ASSERT_EQ(createRole("抽卡者"), GameServer::CREATE_DONE);
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    state = ask<clr::SCMD3902>(3902, Socket::MessageBody(), 3902);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->a_currentTurn->value, 1);
    EXPECT_EQ(state->b_nowGetNum->value, 1);
    EXPECT_TRUE(state->c_hasGetList.empty());
}

// What a role signed, took and redeemed is kept in the account database: after a
// restart the same claims are refused, and a new day reaches the next sign-in day.
TEST_F(GameServerTest, WelfareClaimsAreKeptOverARestartAndANewDayReachesTheNextSignIn) {
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    uint32_t now = kNow;
    auto run = [&] {
        startServer(store);
        server->setWallClock([&] { return now; });
        return connect() && login("player100001", "local-token-100001") &&
               ask(101, std::make_shared<msg::CCMD101>(), 1544);
    };
    auto code = std::make_shared<Socket::welfareCmd::CCMD4011>();
    code->a_type = Socket::Int8(2);
    code->b_str = "WELCOME";
    ASSERT_TRUE(run());
    ASSERT_TRUE(ask(3901, Int8(3), 3901));
    ASSERT_TRUE(ask(4005, Int16(200), 4005));
    ASSERT_TRUE(ask(4011, code, 4011));
    ASSERT_TRUE(run());
    for (const auto& [id, body] :
         std::vector<std::pair<uint32_t, Socket::MessageBody>>{{3901, Int8(3)}, {4005, Int16(200)}, {4011, code}}) {
        auto refused = errorAfter(id, body);
        ASSERT_TRUE(refused) << id;
        EXPECT_NE(refused->a_ErrCode->value, 9900) << id;
    }
    now += 24 * 3600;
    ASSERT_TRUE(run());
    auto state = ask<Socket::dailyawardCmd::SCMD3900>(3900, Int8(0), 3900);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->a_activeDay->value, 4);
    ASSERT_EQ(state->b_canGet.size(), 1u);
    EXPECT_EQ(state->b_canGet[0]->a_day->value, 4);
}

// A code pays its awards once a role and the stamina meal once a meal in its hours,
// each from the role's state; what is asked again is refused with the text the player sees.
TEST_F(GameServerTest, ACodeAndTheStaminaMealPayOnce) {
    startServer("", {4012, 4211});
    uint32_t now = atLocalMinute(12 * 60 + 30);
    server->setWallClock([&now] { return now; });
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
    auto before = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    ASSERT_TRUE(before);
    auto code = [](int8_t kind, const std::string& text) {
        auto request = std::make_shared<Socket::welfareCmd::CCMD4011>();
        request->a_type = Socket::Int8(kind);
        request->b_str = text;
        return request;
    };
    auto awards = ask<Socket::welfareCmd::SCMD4011>(4011, code(2, "VELMORA"), 4011);
    ASSERT_TRUE(awards);
    ASSERT_EQ(awards->b_awards.size(), 2u);
    auto purse = lastOf<Socket::economyCmd::SCMD2500>(2500);
    EXPECT_EQ(purse->d_diamond, before->d_diamond + 20);
    auto bag = lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(bag && bag->item_list.size() == 1);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 6002);
    const struct {
        int8_t kind;
        const char* code;
        const char* refused;
    } refusals[] = {
        {2, "VELMORA", "该兑换码已使用过。"}, {2, "NOBODY", "兑换码无效。"}, {1, "WELCOME", "兑换码无效。"}};
    for (const auto& r : refusals) {
        auto error = errorAfter(4011, code(r.kind, r.code));
        ASSERT_TRUE(error) << r.code;
        EXPECT_EQ(*error->b_Content, r.refused) << r.code;
    }
    EXPECT_FALSE(logged("VELMORA"));

    // VIP level 3: the meal of the served table's row of level 3.
    auto meal = ask<Socket::welfareCmd::SCMD4012>(4012, Socket::MessageBody(), 4012);
    ASSERT_TRUE(meal);
    EXPECT_EQ(meal->b_is_take->value, 0);
    auto taken = ask<Socket::welfareCmd::SCMD4013>(4013, Socket::MessageBody(), 4013);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->a_value, 70);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->a_power->value, before->a_power->value + 70);
    EXPECT_EQ(lastOf<Socket::welfareCmd::SCMD4012>(4012)->b_is_take->value, 1);
    auto again = errorAfter(4013, Socket::MessageBody());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again->b_Content, "这顿美食已经吃过了。");
    // Between meals nothing is served and the state says so; the evening meal is served again.
    now = atLocalMinute(17 * 60 + 22);
    EXPECT_EQ(ask<Socket::welfareCmd::SCMD4012>(4012, Socket::MessageBody(), 4012)->a_is_time->value, 0);
    auto closed = errorAfter(4013, Socket::MessageBody());
    ASSERT_TRUE(closed);
    EXPECT_EQ(*closed->b_Content, server::game::WelfareRewards::TEXT_MEAL_CLOSED);
    // The schedule lists the meal at the hours it is served in.
    auto schedule = ask<Socket::welfareCmd::SCMD4211>(4211, Socket::MessageBody(), 4211);
    ASSERT_TRUE(schedule);
    std::vector<std::pair<int64_t, int64_t>> meals;
    for (const auto& node : schedule->a_infoList)
        if (node->a_id->value == server::game::WelfareRewards::MEAL_ACTIVITY)
            meals.emplace_back(node->b_beginTime->value, node->c_endTime->value);
    const std::vector<std::pair<int64_t, int64_t>> served = {{atLocalMinute(12 * 60), atLocalMinute(14 * 60)},
                                                             {atLocalMinute(18 * 60), atLocalMinute(20 * 60)}};
    EXPECT_EQ(meals, served);
    now = atLocalMinute(18 * 60 + 5);
    ASSERT_TRUE(ask<Socket::welfareCmd::SCMD4013>(4013, Socket::MessageBody(), 4013));
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->a_power->value, before->a_power->value + 140);
}

// The players the data's answers name by id (rankings, friends, guild members, fights) are the
// sample world's: a role made here takes an id none of them has. New ids once began at 200001,
// the boss ranking's first row, whose look-ups then showed the new role.
TEST_F(GameServerTest, ARoleMadeHereHasNoIdOfAPlayerTheDataNames) {
    const std::regex idField("[a-z][0-9]?_(player|account|user|role)_?id", std::regex::icase);
    std::set<int64_t> named;
    std::function<void(const runtime::Value&, const std::string&)> walk = [&](const runtime::Value& v,
                                                                            const std::string& key) {
        if (v.isArray()) {
            for (size_t n = 0; n < v.length(); ++n) walk(v.at(n), key);
        } else if (v.isMap()) {
            for (const auto& [name, field] : *v.getMap()) walk(field, name);
        } else if ((v.type() == runtime::Value::Type::Int || v.type() == runtime::Value::Type::Uint ||
                    v.type() == runtime::Value::Type::Number) &&
                   std::regex_match(key, idField) && v.toNumber() > 0) {
            named.insert(int64_t(v.toNumber()));
        }
    };
    for (const auto& folder : {std::filesystem::path(kData) / "game", std::filesystem::path(kData) / "game" / "answers"})
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            walk(runtime::JSON::parse(text.str()), "");
        }
    ASSERT_GT(named.size(), 50u) << "the sample's rankings and lists";
    ASSERT_TRUE(connect());
    for (const std::string account : {"first-new", "second-new"}) {
        auto made = login(account, "t");
        ASSERT_TRUE(made);
        EXPECT_EQ(named.count(made->b_userId->value), 0u) << made->b_userId->value;
    }
}

// The role form proposes a name drawn from the served name tables: a ready-made
// name, or a first part with one closing part or a second and a third, of one
// gender. None of them may be a name the sample has taken: a role's, which the
// server refuses (the creation of a new role failed once in about fifty runs on
// 奥+德+里克), or a player's of the world, which would stand twice in its rankings.
TEST(GameDataTest, NoNameTheRoleFormProposesIsTakenInTheSample) {
    const auto data = GameData::load(kData);
    std::set<std::string> taken;
    for (const auto& [account, entry] : data.accounts)
        if (entry.role) taken.insert(entry.role->a_userName.value_or(""));
    for (const auto& player : data.world.players()) taken.insert(player.name);
    ASSERT_GT(taken.size(), 40u);

    const std::string tables = kData + "/res/Assets/Config/LoadJIT/";
    pugi::xml_document parts, whole;
    ASSERT_TRUE(parts.load_file((tables + "randname.xml").c_str()));
    ASSERT_TRUE(whole.load_file((tables + "radomname.xml").c_str()));
    std::map<std::string, std::vector<std::string>> lists;  // "[a,b]" by type
    for (pugi::xml_node row : parts.first_child().children()) {
        std::string content = row.attribute("content").value();
        content = content.substr(1, content.size() - 2);
        std::stringstream in(content);
        for (std::string part; std::getline(in, part, ',');) lists[row.attribute("type").value()].push_back(part);
    }
    std::set<std::string> proposed;
    for (const std::string gender : {"Male", "Female"})
        for (const auto& first : lists["_first" + gender]) {
            for (const auto& closing : lists["_secondNoThird" + gender]) proposed.insert(first + closing);
            for (const auto& second : lists["_second" + gender])
                for (const auto& third : lists["_third" + gender]) proposed.insert(first + second + third);
        }
    for (pugi::xml_node row : whole.first_child().children())
        for (const char* gender : {"male", "female"}) proposed.insert(row.attribute(gender).value());
    ASSERT_GT(proposed.size(), 50u);
    for (const auto& name : proposed) EXPECT_EQ(taken.count(name), 0u) << name;
}

TEST_F(GameServerTest, RoleCreationRoadAndReLogin) {
    ASSERT_TRUE(connect());
    auto first = login("walker", "any-token");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->a_state->value, GameServer::LOGIN_NO_ROLE);
    EXPECT_EQ(first->b_userId->value, 400001);
    auto noRole = errorAfter(101, std::make_shared<msg::CCMD101>());
    ASSERT_TRUE(noRole);
    EXPECT_EQ(noRole->a_ErrCode->value, GameServer::ERROR_NO_ROLE);

    struct Case {
        std::string name;
        int32_t state;
    };
    for (const Case& c : std::vector<Case>{{"奥德里克", GameServer::CREATE_NAME_REFUSED},  // taken
                                           {"", GameServer::CREATE_NAME_REFUSED},
                                           {std::string(37, 'a'), GameServer::CREATE_NAME_REFUSED},
                                           {"bad\xff", GameServer::CREATE_NAME_REFUSED},
                                           {"Seren", GameServer::CREATE_DONE},
                                           {"Seren2", GameServer::CREATE_HAS_ROLE}})
        EXPECT_EQ(createRole(c.name), c.state) << c.name;
    EXPECT_EQ(lastOf<msg::SCMD102>(102)->b_accountId->value, 0);
    EXPECT_EQ(server->roleName("walker"), "Seren");

    ask(101, std::make_shared<msg::CCMD101>(), 1544);
    auto role = lastOf<msg::SCMD101>(101);
    ASSERT_TRUE(role);
    EXPECT_EQ(*role->a_userName, "Seren");
    EXPECT_EQ(role->g_creatCfg->value, 3);
    EXPECT_EQ(role->h_isBattle->value, 1);
    EXPECT_EQ(role->c_level->value, 1);

    // A role created here has a new role's money, VIP standing and heroes, not the veteran's.
    auto economy = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    ASSERT_TRUE(economy);
    EXPECT_EQ(economy->b_gold, 1000u);
    auto vip = ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500);
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->a_vipLev->value, 0);
    EXPECT_EQ(limitOf(*vip, 5), 100);  // the stamina limit of the VIP table's level 0
    auto heroes = ask<Socket::yinglingCmd::SCMD1500>(1500, Socket::MessageBody(), 1500);
    ASSERT_TRUE(heroes);
    ASSERT_EQ(heroes->a_mercList.size(), 1u);
    EXPECT_EQ(heroes->a_mercList[0]->c_lv->value, 1);
    EXPECT_TRUE(logged("request 2500 answered from the new role's data"));
    auto guild = ask<Socket::guildCmd::SCMD1100>(1100, Int8(0), 1100);
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->a_guildId->value, 0);  // and no guild
    // Line-up changes start from the new role's heroes too.
    auto leave = std::make_shared<Socket::yinglingCmd::CCMD1515>();
    leave->a_mercId = 1;
    leave->b_state = Int8(0);
    auto changed = ask<Socket::yinglingCmd::SCMD1500>(1515, leave, 1500);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->a_mercList.size(), 1u);

    // A new connection logs in again: the role created is kept.
    socket->close();
    ASSERT_TRUE(testsupport::runLoopUntil([this] { return server->openSessions() == 0; }));
    ASSERT_TRUE(connect());
    auto again = login("walker", "any-token", 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->a_state->value, GameServer::LOGIN_ACCEPTED);
    EXPECT_TRUE(logged("re-login of walker"));
}

// The frame the starting-hero screen sends (its test in the login tests pins
// the same bytes): server 12, "HeroAce", sex 1, the invitation left blank, empty
// device texts, channel 7, hero 103.
const std::vector<uint8_t> kCreateRoleFrame = {
    0x00, 0x23, 0x00, 0x66, 0x00, 0x0C, 0x00, 0x07, 'H',  'e',  'r',  'o',  'A',  'c',  'e',  0x01, 0x00, 0x01, ' ',
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x67,
};

TEST_F(GameServerTest, TheStartingHeroFrameCreatesTheRoleAndNoticesAreServed) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("freshman", "any-token"));  // an account not listed starts without a role
    size_t before = countOf(102);
    auto& raw = socket->mainSocket().platformSocket();
    raw.writeBytes(kCreateRoleFrame.data(), kCreateRoleFrame.size());
    raw.flush();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return countOf(102) > before; }));
    EXPECT_EQ(lastOf<msg::SCMD102>(102)->a_state->value, GameServer::CREATE_DONE);
    ask(101, std::make_shared<msg::CCMD101>(), 1544);
    auto role = lastOf<msg::SCMD101>(101);
    ASSERT_TRUE(role);
    EXPECT_EQ(*role->a_userName, "HeroAce");
    EXPECT_EQ(role->b_sex->value, 1);
    EXPECT_EQ(role->g_creatCfg->value, 103);

    auto notices = ask<Socket::sysCmd::SCMD9011>(9011, Socket::MessageBody(), 9011);
    ASSERT_TRUE(notices);
    auto proxy = GameBase::Login::model::LoginProxy::instance();
    ASSERT_TRUE(proxy->acceptNoticeText(*notices->a_noticeStr));
    ASSERT_EQ(proxy->enterGameNotice().size(), 2u);
    EXPECT_EQ(proxy->enterGameNotice()[0].get("id").toInt(), 2);  // on top
    GameBase::Login::model::LoginProxy::resetInstance();
}

TEST_F(GameServerTest, RefusedLogins) {
    ASSERT_TRUE(connect());
    auto banned = login("exile", "local-token-exile");
    ASSERT_TRUE(banned);
    EXPECT_EQ(banned->a_state->value, GameServer::LOGIN_BANNED);
    // A banned account gets nothing more, nor does a connection without a login.
    auto refused = errorAfter(101, std::make_shared<msg::CCMD101>());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_NOT_LOGGED_IN);

    EXPECT_EQ(loginError("player100001", "stolen"), GameServer::ERROR_LOGIN_FAIL);

    // An id without an answer is logged each time and told once per connection.
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto unknown = errorAfter(4242, Socket::MessageBody());
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->a_ErrCode->value, GameServer::ERROR_NO_ANSWER);
    size_t errors = countOf(9002);
    ask(4242, Socket::MessageBody(), 106, 0);
    ask(106, Int8(0), 106);
    EXPECT_EQ(countOf(9002), errors);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("request 4242 has no answer") != std::string::npos; }),
              2);
    // Requests nobody awaits a reply to get only the log line: the lord seat fight, a hall entry.
    const std::pair<int32_t, Socket::MessageBody> unawaited[] = {
        {2805, std::make_shared<Socket::hzcopyCmd::CCMD2805>()},
        {4903, std::make_shared<Socket::ylhouse::CCMD4903>()}};
    for (const auto& [id, body] : unawaited) {
        socket->sendMessage(id, body);
        ask(106, Int8(0), 106);
        EXPECT_TRUE(logged("request " + std::to_string(id) + " has no answer here (none is awaited)")) << id;
    }
    EXPECT_EQ(countOf(9002), errors) << "no warning tip";
}

// Names and tokens of any length would be kept for the run: long ones are refused.
TEST_F(GameServerTest, OverlongAccountNamesAndTokensAreRefusedAndNotKept) {
    ASSERT_TRUE(connect());
    const size_t listed = server->accountCount();
    const std::string longest(GameServer::MAX_ACCOUNT_BYTES, 'a');
    const std::pair<std::string, std::string> refused[] = {
        {longest + "a", "t"}, {"b", std::string(GameServer::MAX_TOKEN_BYTES + 1, 't')}, {std::string(32767, 'c'), "t"}};
    for (const auto& [account, token] : refused)
        EXPECT_EQ(loginError(account, token), GameServer::ERROR_LOGIN_FAIL) << account.size() << " " << token.size();
    EXPECT_EQ(server->accountCount(), listed);
    EXPECT_TRUE(logged("login refused: the account name has 65 bytes"));
    auto longestAccepted = login(longest, std::string(GameServer::MAX_TOKEN_BYTES, 't'));
    ASSERT_TRUE(longestAccepted);
    EXPECT_EQ(longestAccepted->a_state->value, GameServer::LOGIN_NO_ROLE);
    EXPECT_EQ(server->accountCount(), listed + 1);
}

// Every unknown login would make an account for the run: those made here are
// bounded, the oldest without a role and not logged in forgotten first; with
// none to forget the login is refused.
TEST_F(GameServerTest, AccountsMadeHereAreBounded) {
    server->setNewAccountLimit(3);
    ASSERT_TRUE(connect());
    const size_t listed = server->accountCount();
    ASSERT_TRUE(login("keeper", "t"));
    ASSERT_EQ(createRole("Keeper"), GameServer::CREATE_DONE);
    auto drifter = login("drifter1", "t");
    ASSERT_TRUE(drifter);
    ASSERT_TRUE(login("drifter2", "t"));
    EXPECT_EQ(server->accountCount(), listed + 3);

    ASSERT_TRUE(login("drifter3", "t"));
    EXPECT_EQ(server->accountCount(), listed + 3);
    EXPECT_TRUE(logged("forgot account drifter1"));
    auto back = login("drifter1", "another-token");  // forgotten with its token: a new account
    ASSERT_TRUE(back);
    EXPECT_EQ(back->a_state->value, GameServer::LOGIN_NO_ROLE);
    EXPECT_NE(back->b_userId->value, drifter->b_userId->value);
    EXPECT_TRUE(logged("forgot account drifter2"));
    EXPECT_EQ(server->roleName("keeper"), "Keeper");

    // keeper and drifter1 hold roles, drifter4 is logged in: nothing can go.
    ASSERT_EQ(createRole("Drifter"), GameServer::CREATE_DONE);
    ASSERT_TRUE(login("drifter4", "t"));
    EXPECT_EQ(loginError("drifter5", "t"), GameServer::ERROR_LOGIN_FAIL);
    EXPECT_EQ(server->accountCount(), listed + 3);
    EXPECT_EQ(server->roleName("drifter1"), "Drifter");
    auto stillIn = login("drifter4", "t");
    ASSERT_TRUE(stillIn);
    EXPECT_EQ(stillIn->a_state->value, GameServer::LOGIN_NO_ROLE);
}

// Roles made in a loop: a connection makes a few, all connections together a
// few a minute; beyond, the creation is refused with a state the client shows
// as its creation failure. Before, one connection made 1,000 roles in 3 s and
// filled the accounts made here for good.
TEST_F(GameServerTest, RoleCreationInALoopIsBoundedPerConnectionAndPerMinute) {
    using Door = server::game::ConnectionDoor;
    int n = 0;
    const auto makeRole = [&] {
        ++n;
        if (!login("looper" + std::to_string(n), "t")) return -1;
        return createRole("Looper" + std::to_string(n));
    };
    ASSERT_TRUE(connect());
    for (int i = 0; i < Door::ROLES_PER_CONNECTION; ++i) ASSERT_EQ(makeRole(), GameServer::CREATE_DONE) << i;
    EXPECT_EQ(makeRole(), GameServer::CREATE_LIMITED);
    EXPECT_TRUE(logged("roles made on this connection"));
    EXPECT_EQ(server->roleName("looper" + std::to_string(n)), "");

    // Other connections, up to the minute's bound.
    const auto anotherConnection = [this] {
        socket.reset();  // one client socket at a time
        socket = std::make_unique<Socket::CustomSocket>();
        listen({100, 102});
        return connect();
    };
    int made = Door::ROLES_PER_CONNECTION;
    while (made < int(Door::ROLES_PER_MINUTE)) {
        ASSERT_TRUE(anotherConnection());
        for (int i = 0; i < Door::ROLES_PER_CONNECTION && made < int(Door::ROLES_PER_MINUTE); ++i, ++made)
            ASSERT_EQ(makeRole(), GameServer::CREATE_DONE) << made;
    }
    ASSERT_TRUE(anotherConnection());
    EXPECT_EQ(makeRole(), GameServer::CREATE_LIMITED);
    EXPECT_TRUE(logged("roles made in the last minute"));
    // The same account, a minute on.
    clock->advance(60'000);
    EXPECT_EQ(createRole("Looper" + std::to_string(n)), GameServer::CREATE_DONE);
    // Unbounded a minute (a load test's many new players), the connection's bound alone holds.
    server->setRolesPerMinute(0);
    ASSERT_TRUE(anotherConnection());
    for (int i = 0; i < Door::ROLES_PER_CONNECTION; ++i) EXPECT_EQ(makeRole(), GameServer::CREATE_DONE) << i;
    EXPECT_EQ(makeRole(), GameServer::CREATE_LIMITED);
}

TEST_F(GameServerTest, ANewerLoginOfTheAccountClosesTheOlderConnection) {
    Socket::CustomSocket::inStrictOrder = true;  // the client must not reconnect behind the other login
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto other = std::make_shared<runtime::Socket>();
    other->connect("127.0.0.1", server->port());
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return other->connected() && server->openSessions() == 2; }));
    auto request = std::make_shared<msg::CCMD100>();
    request->a_Account = "player100001";
    request->d_SinKey = "local-token-100001";
    std::vector<uint8_t> frame;
    Socket::MessageCodec::encodeFrame(100, request, frame);
    size_t before = countOf(9002);
    other->writeBytes(frame.data(), frame.size());
    other->flush();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return countOf(9002) > before && server->openSessions() == 1; }));
    EXPECT_EQ(lastOf<Socket::sysCmd::SCMD9002>(9002)->a_ErrCode->value, GameServer::ERROR_LOGIN_OTHERPLACE);
    other->close();
}

// Bytes a broken or hostile client sends; each ends its own connection only.
TEST_F(GameServerTest, MalformedFramesCloseOnlyTheirConnection) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"length that cannot count the id", {0x00, 0x01, 0x00, 0x64}, "out of step"},
        {"zero length", {0x00, 0x00, 0x00, 0x64}, "out of step"},
        // login whose account text claims 200 bytes in a 4-byte body
        {"text beyond the body", {0x00, 0x06, 0x00, 0x64, 0x00, 0xC8, 0x41, 0x42}, "does not decode"},
        // applications accepted: a list claiming three ids that carries one
        {"id list beyond the body", {0x00, 0x08, 0x04, 0x62, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01}, "carries a list"},
        {"bytes after an id list", {0x00, 0x07, 0x04, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00}, "carries a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto raw = std::make_shared<runtime::Socket>();
        raw->connect("127.0.0.1", server->port());
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return raw->connected() && server->openSessions() == 1; }));
        raw->writeBytes(c.bytes.data(), c.bytes.size());
        raw->flush();
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return server->openSessions() == 0; }));
        EXPECT_TRUE(logged(c.logged));
        raw->close();
    }
    // The server still serves.
    ASSERT_TRUE(connect());
    auto accepted = login("player100001", "local-token-100001");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->a_state->value, GameServer::LOGIN_ACCEPTED);
}

TEST_F(GameServerTest, AClientThatDoesNotReadItsAnswersIsClosed) {
    // A plain socket that never reads (the runtime's would read everything into memory).
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return server->openSessions() == 1; }));
    // Currency requests, each answered with a larger frame.
    const std::vector<uint8_t> request = {0x00, 0x02, 0x09, 0xC4};
    std::vector<uint8_t> batch;
    for (int i = 0; i < 1024; ++i) batch.insert(batch.end(), request.begin(), request.end());
    constexpr size_t kMaxTurns = 20000;  // up to 80 MiB of requests: far beyond any socket buffer
    for (size_t turn = 0; server->openSessions() == 1 && turn < kMaxTurns; ++turn) {
        ssize_t sent = ::send(fd, batch.data(), batch.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        (void)sent;  // a full buffer only means the server is behind
        runtime::pumpSockets(0);
        runtime::EventLoop::instance().runPending();
    }
    ::close(fd);
    EXPECT_EQ(server->openSessions(), 0u);
    EXPECT_TRUE(logged("does not read its answers"));
}

// 1,100 connections that never log in: at the bound the oldest of them goes for
// each new one, so a player still gets in; those that stay without a login go
// after the login time, and a logged-in one after the idle time. Before, the
// connections beyond 1,024 were refused and the player with them.
TEST_F(GameServerTest, IdleConnectionsNeverLockAPlayerOut) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    const auto opened = [this] {
        return std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with(" opened"); });
    };
    std::vector<int> idle;
    for (int i = 0; i < 1100; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0) << i;
        idle.push_back(fd);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // Taken in by the server's loop before the listen queue fills.
        if (i % 50 == 49) ASSERT_TRUE(testsupport::runLoopUntil([&] { return opened() == i + 1; })) << i;
    }
    EXPECT_EQ(server->openSessions(), GameServer::MAX_SESSIONS);
    const auto closedByServer = [](int fd) {
        char byte;
        return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    };
    EXPECT_TRUE(closedByServer(idle.front()));
    EXPECT_FALSE(closedByServer(idle.back()));

    ASSERT_TRUE(connect());
    auto in = login("player100001", "local-token-100001");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->a_state->value, GameServer::LOGIN_ACCEPTED);

    clock->advance(server::game::ConnectionDoor::LOGIN_MS + 1000);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return server->openSessions() == 1; }));
    EXPECT_TRUE(std::all_of(idle.begin(), idle.end(), closedByServer));
    EXPECT_TRUE(logged("no login within 30 s"));
    clock->advance(server::game::ConnectionDoor::IDLE_MS);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return server->openSessions() == 0; }));
    EXPECT_TRUE(logged("nothing heard for 10 min"));
    for (int fd : idle) ::close(fd);
}

// Any account name logs in: connections logged in to accounts without a role, up to
// the bound, give way to a new one the same, so a player with a role still gets in.
TEST_F(GameServerTest, ConnectionsLoggedInWithoutARoleGiveWayAtTheBound) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    const auto logins = [this] {
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& l) { return l.find(": login of ") != std::string::npos; });
    };
    std::vector<std::shared_ptr<runtime::Socket>> squatters;
    for (size_t i = 0; i < GameServer::MAX_SESSIONS; ++i) {
        auto raw = std::make_shared<runtime::Socket>();
        raw->connect("127.0.0.1", server->port());
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return raw->connected(); })) << i;
        auto request = std::make_shared<msg::CCMD100>();
        request->a_Account = "squatter" + std::to_string(i);
        request->d_SinKey = "t";
        std::vector<uint8_t> frame;
        Socket::MessageCodec::encodeFrame(100, request, frame);
        raw->writeBytes(frame.data(), frame.size());
        raw->flush();
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return logins() == int(i) + 1; })) << i;
        squatters.push_back(raw);
    }
    EXPECT_EQ(server->openSessions(), GameServer::MAX_SESSIONS);
    ASSERT_TRUE(connect());
    auto in = login("player100001", "local-token-100001");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->a_state->value, GameServer::LOGIN_ACCEPTED);
    EXPECT_TRUE(logged("closed for a new connection: not logged in to a role"));
    EXPECT_EQ(server->openSessions(), GameServer::MAX_SESSIONS);
    for (auto& raw : squatters) raw->close();
}

// Players reconnecting at once: every client's new connection comes before its old one
// is gone, and all of them before the server accepts any.
TEST_F(GameServerTest, ABurstOfReconnectsIsNeverRefused) {
    constexpr size_t kClients = 50;
    auto connectAll = [&] {
        std::vector<int> fds;
        for (size_t i = 0; i < kClients; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(server->port()));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            (void)::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
            fds.push_back(fd);
        }
        return fds;
    };
    // Connections the system has completed while the server accepted nothing.
    auto established = [](const std::vector<int>& fds) {
        size_t done = 0;
        for (int attempt = 0; attempt < 30 && done < fds.size(); ++attempt) {
            std::vector<pollfd> polls;
            for (int fd : fds) polls.push_back({fd, POLLOUT, 0});
            ::poll(polls.data(), polls.size(), 10);
            done = 0;
            for (const pollfd& p : polls) {
                int error = 0;
                socklen_t size = sizeof error;
                ::getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &size);
                done += (p.revents & POLLOUT) && error == 0 ? 1 : 0;
            }
        }
        return done;
    };
    std::vector<int> first = connectAll();
    EXPECT_EQ(established(first), kClients);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return server->openSessions() == kClients; }));

    std::vector<int> again = connectAll();
    EXPECT_EQ(established(again), kClients);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return server->openSessions() == 2 * kClients; }, 3000));
    for (int fd : first) ::close(fd);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return server->openSessions() == kClients; }));
    EXPECT_FALSE(logged("refused"));
    for (int fd : again) ::close(fd);
}

TEST(GameDataTest, BadDataFilesNameTheFileAndField) {
    struct Case {
        const char* answers;
        const char* named;
    };
    const std::vector<Case> cases = {
        {R"({"answers": [{"request": 2500, "replies": [{"id": 2500, "body": {"b_gold": "lots"}}]}]})", "b_gold"},
        {R"({"answers": [{"request": 2500, "replies": [{"id": 2500, "body": {"b_glod": 1}}]}]})", "no field b_glod"},
        {R"({"answers": [{"request": 500, "replies": [{"id": 500, "body": {"a_vipLev": 300}}]}]})", "a_vipLev"},
        {R"({"answers": [{"request": 500, "replies": [{"id": 500, "body": {"d_curPrivilege": [{"b_limit": []}]}}]}]})",
         "d_curPrivilege[0].b_limit"},
        {R"({"answers": [{"request": 7, "replies": [{"id": 106, "body": {"a": 1}}]}]})", "no class"},
        {R"({"answers": [{"request": 70000, "replies": []}]})", "request"},
        {R"({"answers": [)", "answers.json"},
        {R"({"answers": [], "caveFightScene": 0})", "caveFightScene"},
        {R"({"answers": [], "caveFightScene": "den"})", "caveFightScene"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::filesystem::create_directories(dir.path() + "/game");
        std::filesystem::copy_file(kData + "/game/accounts.json", dir.path() + "/game/accounts.json");
        std::ofstream(dir.path() + "/game/answers.json") << c.answers;
        try {
            GameData::load(dir.path());
            ADD_FAILURE() << c.answers << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(GameDataTest, AnswerFilesOfTheFolderAddToTheAnswersAndMayNotRepeatARequest) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/game/answers");
    std::filesystem::copy_file(kData + "/game/accounts.json", dir.path() + "/game/accounts.json");
    std::ofstream(dir.path() + "/game/answers.json") << R"({"answers": [{"request": 106, "replies": [{"id": 106}]}]})";
    std::ofstream(dir.path() + "/game/answers/b.json") << R"({"answers": [{"request": 1518, "replies": [{"id": 1518}]}]})";
    std::ofstream(dir.path() + "/game/answers/a.json")
        << R"({"answers": [{"request": 1522, "replies": [{"id": 1522}, {"id": 1522}]}]})";
    std::ofstream(dir.path() + "/game/answers/notes.txt") << "not an answer file";
    GameData data = GameData::load(dir.path());
    EXPECT_EQ(data.answers.size(), 3u);
    EXPECT_EQ(data.answers.at(1522).size(), 2u);

    std::ofstream(dir.path() + "/game/answers/c.json") << R"({"answers": [{"request": 106, "replies": []}]})";
    try {
        GameData::load(dir.path());
        ADD_FAILURE() << "a request answered twice was accepted";
    } catch (const std::runtime_error& e) {
        // Both files are named: the one refused and the one that answered first.
        EXPECT_NE(std::string(e.what()).find("answers/c.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("game/answers.json"), std::string::npos) << e.what();
    }
}

TEST(GameDataTest, ARequestAnsweredByTwoFeaturesStopsTheStartNamingBothFiles) {
    // The generator writes each feature's answers as game/answers/<feature>.json.
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/game/answers");
    std::filesystem::copy_file(kData + "/game/accounts.json", dir.path() + "/game/accounts.json");
    dir.write("game/answers.json", R"({"answers": []})");
    dir.write("game/answers/hero.json", R"({"answers": [{"request": 1518, "replies": [{"id": 1518}]}]})");
    dir.write("game/answers/skill.json",
              R"({"answers": [{"request": 1544, "replies": []}, {"request": 1518, "replies": []}]})");
    try {
        GameData::load(dir.path());
        ADD_FAILURE() << "a request answered by two features was accepted";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("answers/hero.json"), std::string::npos) << what;
        EXPECT_NE(what.find("answers/skill.json: answers[1]: request 1518"), std::string::npos) << what;
    }
}

TEST(GameDataTest, AFeatureFileMayAnswerANewRoleApartOnceForEachRequest) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/game/answers");
    std::filesystem::copy_file(kData + "/game/accounts.json", dir.path() + "/game/accounts.json");
    dir.write("game/answers.json", R"({"answers": []})");
    dir.write("game/answers/guild.json", R"({"answers": [{"request": 1130, "replies": [{"id": 1130}]}],
        "newRoleAnswers": [{"request": 1130, "replies": [{"id": 1130}, {"id": 1130}]}]})");
    GameData data = GameData::load(dir.path());
    EXPECT_EQ(data.answers.at(1130).size(), 1u);
    EXPECT_EQ(data.newRoleAnswers.at(1130).size(), 2u);

    // A request accounts.json already answers for a new role is refused, naming both files.
    dir.write("game/answers/guild.json", R"({"newRoleAnswers": [{"request": 2500, "replies": []}]})");
    try {
        GameData::load(dir.path());
        ADD_FAILURE() << "a new role's request answered twice was accepted";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("answers/guild.json: newRoleAnswers[0]: request 2500"), std::string::npos) << what;
        EXPECT_NE(what.find("accounts.json"), std::string::npos) << what;
    }
}

TEST(GameServerListTest, TheServedListNamesTheGamePort) {
    server::web::WebService web(kData, server::Scenario::UpToDate);
    web.setGamePort(4321);
    web.start(0);
    httplib::Client client("127.0.0.1", web.port());
    auto res = client.Get(server::web::WebService::SERVER_LIST_PATH);
    ASSERT_TRUE(res);
    EXPECT_NE(res->body.find("\"port\": 4321"), std::string::npos) << res->body;
    EXPECT_EQ(res->body.find("\"port\": 0"), std::string::npos) << res->body;
}

}  // namespace

namespace {

// Team and place of each sample hero, "id:team/place".
std::vector<std::string> lineUpOf(const Socket::yinglingCmd::SCMD1500& list) {
    std::vector<std::string> heroes;
    for (const auto& hero : list.a_mercList)
        heroes.push_back(std::to_string(hero->a_mercId) + ":" + std::to_string(hero->d_chuzhan->value) + "/" +
                         std::to_string(hero->e_pos->value));
    return heroes;
}

TEST_F(GameServerTest, LineUpChangesAnswerWithTheWholeHeroList) {
    ASSERT_TRUE(connect());
    auto change = [](uint32_t hero, int32_t state, auto message) {
        message->a_mercId = hero;
        message->b_state = Int8(state);
        return message;
    };
    // Not before a login.
    auto refused = errorAfter(1515, change(3, 1, std::make_shared<Socket::yinglingCmd::CCMD1515>()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_NOT_LOGGED_IN);
    ASSERT_TRUE(login("player100001", "local-token-100001"));

    struct Step {
        int32_t request;
        uint32_t hero;
        int32_t state;
        std::vector<std::string> lineUp;
    };
    const Step steps[] = {
        {1515, 3, 1, {"1:1/1", "2:1/2", "3:1/3", "4:0/0", "5:0/0", "6:0/0"}},  // joins after the last place held
        {1515, 2, 0, {"1:1/1", "2:0/0", "3:1/3", "4:0/0", "5:0/0", "6:0/0"}},
        {1515, 2, 2, {"1:1/1", "2:2/4", "3:1/3", "4:0/0", "5:0/0", "6:0/0"}},  // mate team, places count across teams
        {1521, 3, 1, {"1:0/0", "2:2/4", "3:1/1", "4:0/0", "5:0/0", "6:0/0"}},  // the old captain leaves
        {1521, 3, 0, {"1:0/0", "2:2/4", "3:0/0", "4:0/0", "5:0/0", "6:0/0"}},
        {1515, 99, 1, {"1:0/0", "2:2/4", "3:0/0", "4:0/0", "5:0/0", "6:0/0"}},  // an unknown hero changes nothing
    };
    for (const auto& s : steps) {
        Socket::MessageBody body = s.request == 1515
                                       ? Socket::MessageBody(change(s.hero, s.state,
                                                                    std::make_shared<Socket::yinglingCmd::CCMD1515>()))
                                       : Socket::MessageBody(change(s.hero, s.state,
                                                                    std::make_shared<Socket::yinglingCmd::CCMD1521>()));
        auto list = ask<Socket::yinglingCmd::SCMD1500>(s.request, body, 1500);
        ASSERT_TRUE(list) << s.request << " " << s.hero;
        EXPECT_EQ(lineUpOf(*list), s.lineUp) << s.request << " " << s.hero << " " << s.state;
    }
    EXPECT_TRUE(logged("unknown hero 99"));
}

TEST_F(GameServerTest, SwapsLocksAndDecompositionChangeTheHeroListAndAnotherPlayerIsServedFromData) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto swap = [](int32_t a, int32_t b) {
        auto request = std::make_shared<Socket::yinglingCmd::CCMD1535>();
        request->a_id = a;
        request->b_id = b;
        return request;
    };
    auto list = ask<Socket::yinglingCmd::SCMD1500>(1535, swap(1, 3), 1500);
    ASSERT_TRUE(list);
    EXPECT_EQ(lineUpOf(*list), (std::vector<std::string>{"1:0/0", "2:1/2", "3:1/1", "4:0/0", "5:0/0", "6:0/0"}));
    list = ask<Socket::yinglingCmd::SCMD1500>(1535, swap(3, 99), 1500);  // an unknown hero changes nothing
    ASSERT_TRUE(list);
    EXPECT_EQ(lineUpOf(*list), (std::vector<std::string>{"1:0/0", "2:1/2", "3:1/1", "4:0/0", "5:0/0", "6:0/0"}));
    EXPECT_TRUE(logged("swap of unknown heroes 3 and 99"));

    auto lock = std::make_shared<Socket::yinglingCmd::CCMD1548>();
    lock->a_mercId = 2;
    lock->b_isLock = Int8(1);
    list = ask<Socket::yinglingCmd::SCMD1500>(1548, lock, 1500);
    ASSERT_TRUE(list);
    for (const auto& hero : list->a_mercList)
        EXPECT_EQ(hero->h_lock.isNull() ? 0 : hero->h_lock->value, hero->a_mercId == 2 ? 1 : 0) << hero->a_mercId;

    // Decomposition: a choice naming the locked hero 2, heroes above level 1 or an
    // unknown id is refused whole; the level-1 hero 6 outside the line-up goes.
    auto materials = [this] {
        auto bag = ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
        int32_t held = 0;
        for (const auto& item : bag ? bag->item_list : decltype(bag->item_list){})
            if (item && item->b_cfg_id && item->b_cfg_id->value == 6001 && item->f_stack_num)
                held += item->f_stack_num->value;
        return held;
    };
    const int32_t materialsBefore = materials();
    listen({1502});
    auto decompose = std::make_shared<Socket::yinglingCmd::CCMD1523>();
    auto heroIds = [this] {
        std::vector<uint32_t> ids;
        auto list = ask<Socket::yinglingCmd::SCMD1500>(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500);
        for (const auto& hero : list ? list->a_mercList : decltype(list->a_mercList){}) ids.push_back(hero->a_mercId);
        return ids;
    };
    for (const std::vector<int32_t>& chosen : {std::vector<int32_t>{2, 6}, {4, 6}, {6, 99}}) {
        decompose->a_mercList = chosen;
        auto refused = errorAfter(1523, decompose);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_DECOMPOSE_REFUSED);
        EXPECT_EQ(heroIds(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    }
    EXPECT_TRUE(logged("decomposition refused: hero 2 is locked"));
    EXPECT_TRUE(logged("decomposition refused: hero 4 is above level 1"));
    EXPECT_EQ(materials(), materialsBefore);
    decompose->a_mercList = {6};
    list = ask<Socket::yinglingCmd::SCMD1500>(1523, decompose, 1500);
    ASSERT_TRUE(list);
    std::vector<uint32_t> left;
    for (const auto& hero : list->a_mercList) left.push_back(hero->a_mercId);
    EXPECT_EQ(left, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    // The client merges a hero list into its own: the gone heroes are named for removal.
    auto removed = lastOf<Socket::yinglingCmd::SCMD1502>(1502);
    ASSERT_TRUE(removed) << "the decomposed heroes are removed on the client";
    std::vector<uint32_t> gone;
    for (const auto& hero : removed->a_mercList) gone.push_back(hero->a_mercId);
    EXPECT_EQ(gone, (std::vector<uint32_t>{6}));
    // The material the answer names came into the bag, and a gone hero gives nothing a second time.
    const int32_t after = materials();
    EXPECT_EQ(after - materialsBefore, 1);
    EXPECT_EQ(errorAfter(1523, decompose)->a_ErrCode->value, GameServer::ERROR_DECOMPOSE_REFUSED);
    EXPECT_EQ(materials(), after);

    listen({1540});
    auto other = ask<Socket::yinglingCmd::SCMD1540>(1540, Socket::MessageBody(int32_t(100002)), 1540);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->f_name.value_or("").empty());
    EXPECT_EQ(other->a_mercList.size(), other->b_exList.size());
}

}  // namespace

namespace {

// The served experience table with `need` to pass each level of star `star`.
std::function<void(GameData&)> levelsNeeding(int32_t star, int32_t need) {
    return [=](GameData& data) {
        for (auto& [key, row] : data.heroTables.experience)
            if (key.first == star) row.need = need;
    };
}

TEST_F(GameServerTest, LevelUpsChangeTheHeroListAndAdvancementAnswersComeFromData) {
    // The Sable Ranger (star 4, level 10) gives 800, just what passes the Guardian's (star 3) level.
    startServer("", {}, levelsNeeding(3, 800));
    listen({1501, 1502, 1511, 1519, 1555, 1556, 1557});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto levelUp = [](uint32_t hero, std::vector<int32_t> fodder) {
        auto request = std::make_shared<Socket::yinglingCmd::CCMD1511>();
        request->a_mercId = hero;
        request->b_mercArr = std::move(fodder);
        return request;
    };
    const auto levelOf = [](const Socket::yinglingCmd::SCMD1500& list, uint32_t id) {
        for (const auto& hero : list.a_mercList)
            if (hero && hero->a_mercId == id) return hero->c_lv->value;
        return -1;
    };
    auto before = ask<Socket::yinglingCmd::SCMD1500>(1515, [] {
        auto stay = std::make_shared<Socket::yinglingCmd::CCMD1515>();
        stay->a_mercId = 1;
        stay->b_state = Int8(1);
        return stay;
    }(), 1500);
    ASSERT_TRUE(before);
    const int32_t level = levelOf(*before, 1);

    auto done = ask<Socket::yinglingCmd::SCMD1511>(1511, levelUp(1, {2, 99}), 1511);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->a_result, 0);
    auto removed = lastOf<Socket::yinglingCmd::SCMD1502>(1502);
    ASSERT_TRUE(removed);
    ASSERT_EQ(removed->a_mercList.size(), 1u);
    EXPECT_EQ(removed->a_mercList[0]->a_mercId, 2u);
    auto after = lastOf<Socket::yinglingCmd::SCMD1500>(1500);
    EXPECT_EQ(levelOf(*after, 1), level + 1);
    EXPECT_EQ(levelOf(*after, 2), -1);
    auto details = lastOf<Socket::yinglingCmd::SCMD1519>(1519);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->c_old_lv->value, level);
    EXPECT_EQ(details->d_new_lv->value, level + 1);
    // Guardian (101) from level 12 to 13 by the served growth: 60 + 6 per level, 50 + 5, 420 + 40.
    EXPECT_EQ(std::tuple(details->e_old_att, details->f_new_att, details->g_old_def, details->h_new_def,
                         details->i_old_hp, details->j_new_hp),
              std::tuple(126, 132, 105, 110, 860, 900));
    auto asked = std::make_shared<Socket::yinglingCmd::CCMD1501>();
    asked->a_mercList = {1, 2};
    auto stats = ask<Socket::yinglingCmd::SCMD1501>(1501, asked, 1501);
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->a_mercList.size(), 1u) << "the fodder's stats went with it";
    EXPECT_EQ(std::tuple(stats->a_mercList[0]->h_att, stats->a_mercList[0]->i_def, stats->a_mercList[0]->d_hp,
                         stats->a_mercList[0]->e_maxHp),
              std::tuple(132, 110, 900, 900));
    const auto order = [this] {
        std::vector<int32_t> ids;
        for (const auto& g : got)
            if (g.id == 1502 || g.id == 1519 || g.id == 1511 || g.id == 1500) ids.push_back(g.id);
        return ids;
    }();
    EXPECT_EQ(std::vector<int32_t>(order.end() - 4, order.end()), (std::vector<int32_t>{1502, 1500, 1519, 1511}));

    EXPECT_EQ(ask<Socket::yinglingCmd::SCMD1511>(1511, levelUp(1, {2}), 1511)->a_result, 2);  // its fodder is gone
    EXPECT_EQ(ask<Socket::yinglingCmd::SCMD1511>(1511, levelUp(42, {3}), 1511)->a_result, 1);
    EXPECT_TRUE(logged("unknown hero 42"));

    auto prices = ask<Socket::yinglingCmd::SCMD1556>(1556, Socket::MessageBody(), 1556);
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->c_cost->value, 180);
    auto roll = std::make_shared<Socket::yinglingCmd::CCMD1555>();
    roll->a_mercId = 1;
    roll->b_times = Int8(10);
    auto run = ask<Socket::yinglingCmd::SCMD1557>(1555, roll, 1557);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->a_times->value, 3);
    EXPECT_EQ(lastOf<Socket::yinglingCmd::SCMD1555>(1555)->a_list.size(), 3u);
}

// A level-up adds the fodder's experience (by their star and level) to the hero's and
// passes as many levels as it covers below the hero's cap; a locked fodder stops it.
TEST_F(GameServerTest, ALevelUpPassesTheLevelsTheFoddersExperienceCovers) {
    namespace yl = Socket::yinglingCmd;
    struct Case {
        std::string what;
        std::function<void(GameData&)> adjust;
        int32_t result, level, exp;
        bool fodderGone;
        std::vector<int32_t> skills;  // opened by the rise
    };
    // The Guardian (star 3) at level 12 with none; the Sable Ranger (star 4, level 10) gives 800.
    // The Guardian's fourth skill slot (skill 21) opens at level 20, its cap.
    const std::vector<Case> cases = {
        {"short of a level", {}, 0, 12, 800, true, {}},
        {"several levels at once", levelsNeeding(3, 300), 0, 14, 200, true, {}},
        {"up to the cap and no further", levelsNeeding(3, 10), 0, 20, 0, true, {21}},
        {"a locked fodder", [](GameData& data) { data.heroes->a_mercList[1]->h_lock = Int8(1); }, 3, 12, 0, false, {}},
    };
    for (const auto& c : cases) {
        startServer("", {1501, 1511, 1519}, c.adjust);
        ASSERT_TRUE(connect()) << c.what;
        ASSERT_TRUE(login("player100001", "local-token-100001")) << c.what;
        auto request = std::make_shared<yl::CCMD1511>();
        request->a_mercId = 1;
        request->b_mercArr = {2};
        auto done = ask<yl::SCMD1511>(1511, request, 1511);
        ASSERT_TRUE(done) << c.what;
        EXPECT_EQ(done->a_result, c.result) << c.what;
        auto roster = ask<yl::SCMD1500>(1500, std::make_shared<yl::CCMD1500>(), 1500);
        ASSERT_TRUE(roster) << c.what;
        auto hero = heroOf(*roster, 1);
        ASSERT_TRUE(hero) << c.what;
        EXPECT_EQ(hero->c_lv->value, c.level) << c.what;
        EXPECT_EQ(hero->f_exp, c.exp) << c.what;
        EXPECT_EQ(heroOf(*roster, 2) == nullptr, c.fodderGone) << c.what;
        if (c.result == 0) {
            auto details = lastOf<yl::SCMD1519>(1519);
            ASSERT_TRUE(details) << c.what;
            EXPECT_EQ(std::pair(details->c_old_lv->value, details->d_new_lv->value), std::pair(12, c.level))
                << c.what;
            EXPECT_EQ(details->k_skills, c.skills) << c.what;
            auto asked = std::make_shared<yl::CCMD1501>();
            asked->a_mercList = {1};
            auto stats = ask<yl::SCMD1501>(1501, asked, 1501);
            ASSERT_TRUE(stats && stats->a_mercList.size() == 1) << c.what;
            std::vector<int32_t> held;
            for (const auto& skill : stats->a_mercList[0]->o_skill) held.push_back(skill->a_skillId->value);
            for (int32_t skill : c.skills) EXPECT_NE(std::find(held.begin(), held.end(), skill), held.end()) << c.what;
        }
    }
}

TEST_F(GameServerTest, BreakthroughsAndJobChangesChangeTheHeroList) {
    listen({1501, 1502, 1517, 1564});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto breakthrough = [](uint32_t hero, std::vector<int32_t> fodder) {
        auto request = std::make_shared<Socket::yinglingCmd::CCMD1517>();
        request->a_mercId = hero;
        request->b_mercArr = std::move(fodder);
        return request;
    };
    auto done = ask<Socket::yinglingCmd::SCMD1517>(1517, breakthrough(1, {3, 99}), 1517);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->a_result->value, 1);
    auto after = lastOf<Socket::yinglingCmd::SCMD1500>(1500);
    ASSERT_TRUE(after);
    ASSERT_TRUE(heroOf(*after, 1));
    EXPECT_EQ(heroOf(*after, 1)->g_tupo->value, 1);
    EXPECT_FALSE(heroOf(*after, 3));
    EXPECT_EQ(lastOf<Socket::yinglingCmd::SCMD1502>(1502)->a_mercList.size(), 1u);
    // Refused: the fodder is gone, the hero unknown.
    EXPECT_EQ(ask<Socket::yinglingCmd::SCMD1517>(1517, breakthrough(1, {3}), 1517)->a_result->value, 0);
    EXPECT_EQ(ask<Socket::yinglingCmd::SCMD1517>(1517, breakthrough(42, {4}), 1517)->a_result->value, 0);
    EXPECT_TRUE(logged("breakthrough of unknown hero 42"));

    auto change = std::make_shared<Socket::yinglingCmd::CCMD1564>();
    change->a_worldId = Socket::Int32(1);
    auto diamonds = [this] {
        return ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500)
            ->d_diamond;
    };
    const uint32_t diamondsBefore = diamonds();
    // The level-12 Guardian (101) and back: its stats follow the tables of the config it takes.
    struct Case {
        int16_t cfg;
        int32_t att, def, hp;
    };
    for (const Case& c : {Case{102, 168, 63, 608}, Case{101, 126, 105, 860}}) {
        SCOPED_TRACE(c.cfg);
        change->b_mercCfgId = Socket::Int16(c.cfg);
        got.clear();
        ASSERT_TRUE(ask<Socket::yinglingCmd::SCMD1564>(1564, change, 1564));
        ASSERT_EQ(countOf(1501), 1u);
        ASSERT_EQ(got.front().id, 1501) << "the stats go ahead of the hero list";
        auto stats = lastOf<Socket::yinglingCmd::SCMD1501>(1501);
        ASSERT_EQ(stats->a_mercList.size(), 1u);
        const auto& record = *stats->a_mercList[0];
        EXPECT_EQ(record.b_mercCfgId->value, c.cfg);
        EXPECT_EQ(std::tuple(record.h_att, record.i_def, record.d_hp, record.e_maxHp),
                  std::tuple(c.att, c.def, c.hp, c.hp));
    }
    // Each change takes the served price, 50 diamonds (system value 203).
    EXPECT_EQ(diamonds(), diamondsBefore - 2 * 50);
    change->b_mercCfgId = Socket::Int16(1002);
    auto changed = ask<Socket::yinglingCmd::SCMD1564>(1564, change, 1564);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->a_worldId->value, 1);
    EXPECT_EQ(changed->b_mercCfgId->value, 1002);
    EXPECT_EQ(heroOf(*lastOf<Socket::yinglingCmd::SCMD1500>(1500), 1)->b_mercCfgId->value, 1002);
    EXPECT_EQ(diamonds(), diamondsBefore - 3 * 50);
    change->a_worldId = Socket::Int32(42);
    socket->sendMessage(1564, change);
    EXPECT_TRUE(testsupport::runLoopUntil([this] { return logged("job change of unknown hero 42"); }));
    EXPECT_EQ(diamonds(), diamondsBefore - 3 * 50) << "a refused change costs nothing";
    change->a_worldId = Socket::Int32(1);
    socket->sendMessage(1564, change);
    EXPECT_TRUE(
        testsupport::runLoopUntil([this] { return logged("job change of hero 1 to its own config 1002 refused"); }));
    EXPECT_EQ(diamonds(), diamondsBefore - 3 * 50) << "nor does one to the hero's own config";
}

TEST_F(GameServerTest, AJobChangeShortOfItsPriceIsRefused) {
    startServer("", {1564}, [](GameData& data) { data.currencies->d_diamond = 49; });
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto change = std::make_shared<Socket::yinglingCmd::CCMD1564>();
    change->a_worldId = Socket::Int32(1);
    change->b_mercCfgId = Socket::Int16(102);
    auto refused = errorAfter(1564, change);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_NO_DIAMONDS);
    EXPECT_EQ(countOf(1564), 0u);
    auto heroes = ask<Socket::yinglingCmd::SCMD1500>(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500);
    EXPECT_EQ(heroOf(*heroes, 1)->b_mercCfgId->value, 101);
}

TEST_F(GameServerTest, TheCodexListsEachHeroConfigOnceAndPushesANewOne) {
    listen({1500, 1564, 3010, 3011});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto heroes = ask<Socket::yinglingCmd::SCMD1500>(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500);
    ASSERT_TRUE(heroes);
    std::vector<int32_t> configs;
    for (const auto& hero : heroes->a_mercList)
        if (std::find(configs.begin(), configs.end(), hero->b_mercCfgId->value) == configs.end())
            configs.push_back(hero->b_mercCfgId->value);
    auto codex = ask<Socket::tujian::SCMD3010>(3010, Socket::MessageBody(), 3010);
    ASSERT_TRUE(codex);
    std::vector<int32_t> listed;
    for (const auto& entry : codex->a_list) listed.push_back(entry->a_cfg->value);
    EXPECT_EQ(listed, configs);

    auto change = std::make_shared<Socket::yinglingCmd::CCMD1564>();
    change->a_worldId = Socket::Int32(1);
    change->b_mercCfgId = Socket::Int16(1002);
    ASSERT_TRUE(ask(1564, change, 1564));
    ASSERT_EQ(countOf(3011), 1u) << "a config no hero held before";
    EXPECT_EQ(lastOf<Socket::tujian::SCMD3011>(3011)->a_cfg->value, 1002);
    change->b_mercCfgId = Socket::Int16(101);
    ASSERT_TRUE(ask(1564, change, 1564));
    change->b_mercCfgId = Socket::Int16(1002);
    ASSERT_TRUE(ask(1564, change, 1564));
    EXPECT_EQ(countOf(3011), 1u) << "collected once";
}

TEST_F(GameServerTest, TheAlbumListComesWithTheCodexAndSummonedHeroesAreAnnounced) {
    listen({3000, 3001, 3010, 1514, 1542});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(3010, Socket::MessageBody(), 3010));
    ASSERT_EQ(countOf(3000), 1u) << "pushed with the codex request";
    auto album = lastOf<Socket::tujian::SCMD3000>(3000);
    EXPECT_EQ(album->a_count->value, 3);
    ASSERT_EQ(album->b_list.size(), 3u);
    EXPECT_EQ(album->b_list[0]->a_id->value, 101);

    auto ids = [](const Socket::yinglingCmd::SCMD1542& shown) {
        std::vector<int32_t> out;
        for (const auto& one : shown.a_arr) out.push_back(one->a_yinglingId->value);
        return out;
    };
    auto summon = std::make_shared<Socket::yinglingCmd::CCMD1514>();
    summon->a_type = Int8(1);
    auto card = ask<Socket::yinglingCmd::SCMD1542>(1514, summon, 1542);
    ASSERT_TRUE(card);
    EXPECT_EQ(ids(*card), (std::vector<int32_t>{101, 301, 201})) << "the heroes, not the material";
    ASSERT_EQ(countOf(3001), 3u);
    EXPECT_EQ(lastOf<Socket::tujian::SCMD3001>(3001)->d_state->value, 1);
}

TEST_F(GameServerTest, StarUpsAndTransfersChangeTheHeroList) {
    listen({1500, 1501, 1520});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    // The served recipe: config 101 becomes 301.
    auto compose = [](int32_t hero) {
        auto request = std::make_shared<Socket::yinglingCmd::CCMD1520>();
        request->id = hero;
        return request;
    };
    auto done = ask<Socket::yinglingCmd::SCMD1520>(1520, compose(1), 1520);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->is_success, 1);
    EXPECT_EQ(heroOf(*lastOf<Socket::yinglingCmd::SCMD1500>(1500), 1)->b_mercCfgId->value, 301);
    // The level-12 Guardian's stats (126, 105, 860) move to the Iron Sentinel's at that level.
    auto stats = lastOf<Socket::yinglingCmd::SCMD1501>(1501);
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->a_mercList.size(), 1u);
    const auto& record = *stats->a_mercList[0];
    EXPECT_EQ(record.a_mercId, 1u);
    EXPECT_EQ(std::tuple(record.h_att, record.i_def, record.d_hp, record.e_maxHp), std::tuple(189, 168, 1205, 1205));
    EXPECT_FALSE(heroOf(*lastOf<Socket::yinglingCmd::SCMD1500>(1500), 6)) << "the material hero of config 901 is spent";
    // 301 has no recipe; 42 is nobody.
    EXPECT_EQ(ask<Socket::yinglingCmd::SCMD1520>(1520, compose(1), 1520)->is_success, 0);
    EXPECT_EQ(ask<Socket::yinglingCmd::SCMD1520>(1520, compose(42), 1520)->is_success, 0);
    EXPECT_TRUE(logged("star-up of unknown hero 42"));

    auto deliver = [](int32_t taker, int32_t giver, int8_t normal, int8_t advance, int8_t autoBuy = 0) {
        auto request = std::make_shared<Socket::yinglingCmd::CCMD1541>();
        request->a_id = taker;
        request->b_id = giver;
        request->h_normal = Int8(normal);
        request->f_advance = Int8(advance);
        request->i_autoBuy = Int8(autoBuy);
        return request;
    };
    // The transfer item is 烬尘 (6002), two in the bag; a level-10 giver's level costs one.
    auto stones = [this] {
        auto bag = ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
        int32_t held = 0;
        for (const auto& item : bag ? bag->item_list : decltype(bag->item_list){})
            if (item && item->b_cfg_id && item->b_cfg_id->value == 6002) held += item->f_stack_num->value;
        return held;
    };
    auto diamonds = [this] {
        return ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500)
            ->d_diamond;
    };
    ASSERT_EQ(stones(), 2);
    const uint32_t diamondsBefore = diamonds();
    // Hero 4 (level 6) receives the level of hero 2 (level 10), which starts again at 1.
    auto after = ask<Socket::yinglingCmd::SCMD1500>(1541, deliver(4, 2, 1, 0), 1500);
    ASSERT_TRUE(after);
    EXPECT_EQ(heroOf(*after, 4)->c_lv->value, 10);
    EXPECT_EQ(heroOf(*after, 2)->c_lv->value, 1);
    EXPECT_EQ(stones(), 1);
    // Without the level flag the levels stay; a hero giving to itself changes nothing.
    after = ask<Socket::yinglingCmd::SCMD1500>(1541, deliver(2, 4, 0, 0), 1500);
    EXPECT_EQ(heroOf(*after, 2)->c_lv->value, 1);
    after = ask<Socket::yinglingCmd::SCMD1500>(1541, deliver(4, 4, 1, 1), 1500);
    EXPECT_EQ(heroOf(*after, 4)->c_lv->value, 10);
    EXPECT_TRUE(logged("transfer from hero 4 to 4 refused"));
    EXPECT_EQ(stones(), 1);
    // Back to hero 2 for the last stone; then one short: refused unless bought, 10 diamonds each (system value 109).
    after = ask<Socket::yinglingCmd::SCMD1500>(1541, deliver(2, 4, 1, 0), 1500);
    EXPECT_EQ(heroOf(*after, 2)->c_lv->value, 10);
    EXPECT_EQ(stones(), 0);
    auto refused = errorAfter(1541, deliver(4, 2, 1, 0));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_GROWTH_REFUSED);
    after = ask<Socket::yinglingCmd::SCMD1500>(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500);
    EXPECT_EQ(heroOf(*after, 2)->c_lv->value, 10) << "a refused transfer moves nothing";
    EXPECT_EQ(diamonds(), diamondsBefore);
    after = ask<Socket::yinglingCmd::SCMD1500>(1541, deliver(4, 2, 1, 0, 1), 1500);
    EXPECT_EQ(heroOf(*after, 4)->c_lv->value, 10);
    EXPECT_EQ(heroOf(*after, 2)->c_lv->value, 1);
    EXPECT_EQ(diamonds(), diamondsBefore - 10);
}

}  // namespace

namespace {

// The run's answers: the walk, records chosen by kind and id, the next hand turn.
TEST_F(GameServerTest, BattleRecordsFollowTheRequestAndTheRunAnswersComeFromData) {
    listen({2000, 2002, 2003, 2100, 1233});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto walk = std::make_shared<Socket::minorFightCmd::CCMD20000>();
    walk->cpoyId = Int16(101);
    walk->teamId = Int8(1);
    auto steps = ask<Socket::minorFightCmd::SCMD20000>(2000, walk, 2000);
    ASSERT_TRUE(steps);
    std::vector<int32_t> events;
    for (const auto& e : steps->c_events) events.push_back(e->b_type->value);
    EXPECT_EQ(events, (std::vector<int32_t>{1, 2, 5}));  // a battle, a collection, a hand battle

    struct Case {
        int32_t kind, id;
        int32_t turn, nextTurn;
    };
    // A hand turn can be played by hand: each of the player's heroes carries the
    // cool-downs of its skill slots, and one of its skills is ready.
    const auto handPlayable = [](const Socket::minorFightCmd::SCMD2100& record) {
        int32_t heroes = 0;
        for (const auto& init : record.b_inits) {
            if (!init || init->e_accountId != 100001) continue;
            ++heroes;
            std::shared_ptr<Socket::minorFightCmd::SCMD2100SkillCD> entry;
            for (const auto& cd : record.l_skill_cd)
                if (cd && cd->a_id == init->b_battleId) entry = cd;
            if (!entry) return ::testing::AssertionFailure() << "hero " << init->b_battleId << " has no cool-downs";
            bool ready = false;
            for (size_t slot = 1; slot <= std::min<size_t>(init->i_skills.size(), 4); ++slot)
                ready = ready || entry->cd(static_cast<int32_t>(slot)) < 1;
            if (!ready) return ::testing::AssertionFailure() << "hero " << init->b_battleId << " has no skill ready";
        }
        if (heroes == 0) return ::testing::AssertionFailure() << "no hero of the player";
        return ::testing::AssertionSuccess();
    };
    const Case cases[] = {{1, 1, 1, -1}, {1, 7, 1, -1}, {2, 2, 1, 2}};
    for (const auto& c : cases) {
        auto request = std::make_shared<Socket::minorFightCmd::CCMD2100>();
        request->a_type = Int8(c.kind);
        request->b_id = c.id;
        request->c_turn = Int16(0);
        auto record = ask<Socket::minorFightCmd::SCMD2100>(2100, request, 2100);
        ASSERT_TRUE(record) << c.kind << " " << c.id;
        EXPECT_EQ(record->i_type->value, c.kind);
        EXPECT_EQ(record->a_battleId, c.id);  // answered under the id asked for
        EXPECT_EQ(record->k_next_turn->value, c.nextTurn);
        if (c.kind == 2) {
            EXPECT_TRUE(handPlayable(*record));
        }
    }
    auto turn = std::make_shared<Socket::minorFightCmd::CCMD2101>();
    turn->a_fight_id = 2;
    turn->b_list.clear();
    // The turns go on from the second until the fight is decided, each playable by hand.
    std::shared_ptr<Socket::minorFightCmd::SCMD2100> last;
    for (int32_t expected = 2; expected <= 10 && (!last || last->k_next_turn->value != -1); ++expected) {
        last = ask<Socket::minorFightCmd::SCMD2100>(2101, turn, 2100);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->j_turn->value, expected);
        EXPECT_TRUE(handPlayable(*last));
    }
    EXPECT_EQ(last->k_next_turn->value, -1);
    EXPECT_EQ(last->e_isWin->value, 1);
    auto result = ask<Socket::minorFightCmd::SCMD2003>(
        2003,
        [] {
            auto r = std::make_shared<Socket::minorFightCmd::CCMD2003>();
            r->a_copyId = Int16(101);
            return r;
        }(),
        2003);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->n_awardCopyId->value, 101);
    // The mystery-shop offer is pushed with the result, before it (and before the bag's and
    // the heroes' changes the run's drops and experience make), as the result shows it.
    const auto at = std::find_if(got.rbegin(), got.rend(), [](const Got& g) { return g.id == 2003; });
    ASSERT_NE(at, got.rend());
    const auto before = std::find_if(std::next(at), got.rend(),
                                     [](const Got& g) { return g.id != 1200 && g.id != 1500 && g.id != 1501; });
    ASSERT_NE(before, got.rend());
    EXPECT_EQ(before->id, 1233);
    // Its end is written two hours after the server's clock as it answers.
    auto offerEnd = [this] {
        auto offer = lastOf<Socket::smshop::SCMD1233>(1233);
        return offer && offer->a_smGoods.size() == 1 ? int64_t(offer->a_smGoods[0]->i_lastTimes->value) : int64_t(-1);
    };
    EXPECT_EQ(offerEnd(), int64_t(kNow) + 7200);
    server->setWallClock([] { return kNow + 600; });
    auto again = std::make_shared<Socket::minorFightCmd::CCMD2003>();
    again->a_copyId = Int16(101);
    ASSERT_TRUE(ask<Socket::minorFightCmd::SCMD2003>(2003, again, 2003));
    EXPECT_EQ(offerEnd(), int64_t(kNow) + 600 + 7200);
}

// A walk takes its dungeon's stamina from the role's own purse, which later answers show.
TEST_F(GameServerTest, AWalkTakesTheDungeonsStaminaAndTheCurrenciesShowIt) {
    listen({2000});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("freshman", "any-token"));
    ASSERT_EQ(createRole("Walker"), GameServer::CREATE_DONE);
    auto power = [this] {
        auto purse = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
        return purse ? int32_t(purse->a_power->value) : -1;
    };
    ASSERT_EQ(power(), 60);  // the new role's
    struct Case {
        int32_t copy, left;
        bool walks;
    };
    // Ember Road costs 5, Forge of Echoes 6, the opening battle nothing.
    const Case cases[] = {{101, 55, true}, {10000, 55, true}, {103, 49, true}, {101, 44, true}};
    for (const auto& c : cases) {
        auto walk = std::make_shared<Socket::minorFightCmd::CCMD20000>();
        walk->cpoyId = Int16(c.copy);
        walk->teamId = Int8(1);
        ASSERT_TRUE(ask(2000, walk, 2000)) << c.copy;
        EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->a_power->value, c.left) << c.copy;
        EXPECT_EQ(power(), c.left) << c.copy;
    }
    // 44 covers eight more walks of 5 and leaves 4: the ninth is refused and takes nothing.
    auto walk = std::make_shared<Socket::minorFightCmd::CCMD20000>();
    walk->cpoyId = Int16(101);
    walk->teamId = Int8(1);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(ask(2000, walk, 2000)) << i;
    auto refused = errorAfter(2000, walk);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, 105) << "the client's stamina shortage: it asks for the purchase terms";
    EXPECT_EQ(countOf(2000), 12u);
    EXPECT_EQ(power(), 4);
    // The dungeon's result names the new role's own level, not the data's: its 120 pass level 1 (100).
    listen({2003});
    auto ask2003 = std::make_shared<Socket::minorFightCmd::CCMD2003>();
    ask2003->a_copyId = Int16(101);
    auto result = ask<Socket::minorFightCmd::SCMD2003>(2003, ask2003, 2003);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->h2_levAfterAward);
    EXPECT_EQ(result->h2_levAfterAward->value, 2);
}

// The items and heroes a run's result names (a chapter dungeon's drop goods and drop heroes,
// in turn) join the bag and the roster (a sweep's times its count), and their answers say so
// before the result shows them.
TEST_F(GameServerTest, TheItemsAndHeroesARunWinsJoinTheAccount) {
    namespace fight = Socket::minorFightCmd;
    startServer("", {1501, 2000, 2001, 2003});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto held = [this](int32_t cfg) {
        int32_t n = 0;
        if (auto bag = ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200))
            for (const auto& i : bag->item_list)
                if (i->b_cfg_id->value == cfg) n += std::max(1, int32_t(i->f_stack_num->value));
        return n;
    };
    auto heroes = [this](int32_t cfg) {
        int32_t n = 0;
        if (auto roster = ask<Socket::yinglingCmd::SCMD1500>(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500))
            for (const auto& hero : roster->a_mercList) n += hero->b_mercCfgId->value == cfg ? 1 : 0;
        return n;
    };
    const int32_t swords = held(1001), armours = held(1003), dust = held(6002);
    const int32_t seers = heroes(201), guards = heroes(202);
    ASSERT_TRUE(ask(2001, Socket::MessageBody(), 2001));
    auto walk = std::make_shared<fight::CCMD20000>();
    walk->cpoyId = Int16(101);
    walk->teamId = Int8(1);
    ASSERT_TRUE(ask(2000, walk, 2000));
    auto ask2003 = std::make_shared<fight::CCMD2003>();
    ask2003->a_copyId = Int16(101);
    const size_t bags = countOf(1200), told = got.size();
    auto result = ask<fight::SCMD2003>(2003, ask2003, 2003);
    ASSERT_TRUE(result);
    EXPECT_EQ(countOf(1200), bags + 1);
    ASSERT_EQ(result->j_yl.size(), 1u);
    EXPECT_EQ(result->j_yl[0]->a_cfgId->value, 201);  // 101's first drop hero
    bool joined = false;
    for (size_t i = told; i < got.size() && got[i].id != 2003; ++i)
        if (auto stats = std::dynamic_pointer_cast<Socket::yinglingCmd::SCMD1501>(got[i].message))
            for (const auto& record : stats->a_mercList) joined = joined || record->b_mercCfgId->value == 201;
    EXPECT_TRUE(joined) << "the new hero's record comes before the result";
    EXPECT_EQ(held(1001), swords + 1);  // 101's first drop
    EXPECT_EQ(heroes(201), seers + 1);
    // Dungeon 102 is explored to the end: a sweep of three.
    auto sweep = std::make_shared<Socket::bosstest::CCMD2009>();
    sweep->a_sceneId = Int16(102);
    sweep->b_groupId = Int8(0);
    sweep->c_times = Int8(3);
    auto swept = ask<fight::SCMD2003>(2009, sweep, 2003);
    ASSERT_TRUE(swept);
    // 102 drops 1003 and 6002 in turn: three runs, two armours and one dust; and hero 202 each run.
    ASSERT_EQ(swept->k_goods.size(), 2u);
    EXPECT_EQ(swept->k_goods[0]->a_cfgId->value, 1003);
    EXPECT_EQ(swept->k_goods[0]->b_num, 2);
    EXPECT_EQ(swept->k_goods[1]->a_cfgId->value, 6002);
    EXPECT_EQ(swept->k_goods[1]->b_num, 1);
    ASSERT_EQ(swept->j_yl.size(), 1u);
    EXPECT_EQ(swept->j_yl[0]->a_cfgId->value, 202);
    EXPECT_EQ(swept->j_yl[0]->b_num, 3);
    EXPECT_EQ(held(1003), armours + 2);
    EXPECT_EQ(held(6002), dust + 1);
    EXPECT_EQ(heroes(202), guards + 3);
}

// A new role leads with the hero chosen at its creation, and its stats are that hero's;
// it wears that hero's picture as its head, one the head picker offers.
TEST_F(GameServerTest, ANewRoleLeadsWithTheHeroItChoseWithThatHerosStats) {
    listen({1501});
    namespace hero = Socket::yinglingCmd;
    struct Case {
        int16_t chosen;
        int32_t leads, attack, hp, head;
    };
    // The offered heroes at level 1; a choice not offered (an ordinary hero) leaves the data's first hero and head.
    const Case cases[] = {{101, 101, 66, 460, 1}, {103, 103, 88, 328, 2}, {104, 104, 82, 392, 3},
                          {0, 101, 66, 460, 1},   {201, 101, 66, 460, 1}};
    ASSERT_TRUE(connect());
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const std::string name = "Starter" + std::to_string(++n);
        ASSERT_TRUE(login("starter" + std::to_string(n), "t"));
        ASSERT_EQ(createRole(name, c.chosen), GameServer::CREATE_DONE);
        ASSERT_TRUE(ask(101, std::make_shared<msg::CCMD101>(), 1544));
        auto role = lastOf<msg::SCMD101>(101);
        ASSERT_TRUE(role);
        EXPECT_EQ(role->f_headIcon->value, c.head);
        auto heroes = ask<hero::SCMD1500>(1500, std::make_shared<hero::CCMD1500>(), 1500);
        ASSERT_TRUE(heroes);
        ASSERT_EQ(heroes->a_mercList.size(), 1u);
        const auto& leader = *heroes->a_mercList[0];
        EXPECT_EQ(leader.b_mercCfgId->value, c.leads);
        EXPECT_EQ(leader.d_chuzhan->value, 1);
        EXPECT_EQ(leader.e_pos->value, 1);
        // The stats come first, as the hero store takes the list only after them.
        ASSERT_GE(got.size(), 2u);
        ASSERT_EQ(got[got.size() - 2].id, 1501);
        auto stats = std::dynamic_pointer_cast<hero::SCMD1501>(got[got.size() - 2].message);
        ASSERT_TRUE(stats);
        ASSERT_EQ(stats->a_mercList.size(), 1u);
        EXPECT_EQ(stats->a_mercList[0]->a_mercId, leader.a_mercId);
        EXPECT_EQ(stats->a_mercList[0]->b_mercCfgId->value, c.leads);
        EXPECT_EQ(stats->a_mercList[0]->h_att, c.attack);
        EXPECT_EQ(stats->a_mercList[0]->e_maxHp, c.hp);
        // Asked for by id, the same record; a hero the role does not have, nothing.
        for (uint32_t id : {leader.a_mercId, leader.a_mercId + 1}) {
            auto ask1501 = std::make_shared<hero::CCMD1501>();
            ask1501->a_mercList = {int32_t(id)};
            auto asked = ask<hero::SCMD1501>(1501, ask1501, 1501);
            ASSERT_TRUE(asked);
            EXPECT_EQ(asked->a_mercList.size(), id == leader.a_mercId ? 1u : 0u);
        }
    }
    // A role of the data keeps its own heroes and their stats.
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto heroes = ask<hero::SCMD1500>(1500, std::make_shared<hero::CCMD1500>(), 1500);
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->a_mercList.size(), 6u);
    EXPECT_EQ(lastOf<hero::SCMD1501>(1501)->a_mercList.size(), 6u);
}

// The share explored of a dungeon is one figure: the list, the entry state's
// small-map flags, the walk's steps and the result show it and what a run adds.
TEST_F(GameServerTest, OneExploredShareAcrossTheListTheEntryTheWalkAndTheResult) {
    namespace fight = Socket::minorFightCmd;
    listen({2000, 2001, 2002, 2003});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto listed = [this](int32_t request, const Socket::MessageBody& body, int32_t copy) {
        auto list = ask<fight::SCMD2001>(request, body, 2001);
        if (!list) return -1;
        for (const auto& row : list->a_copyList)
            if (row->a_copyId->value == copy) return row->b_explorationStatus->value & 0xFF;
        return -2;
    };
    auto entered = [this](int16_t copy) {
        auto entry = ask<fight::SCMD2002>(2002, Int16(copy), 2002);
        if (!entry) return std::string("none");
        EXPECT_EQ(entry->a_copyId->value, copy);
        return entry->searchState();
    };
    auto walked = [this](int16_t copy) {
        auto request = std::make_shared<fight::CCMD20000>();
        request->cpoyId = Int16(copy);
        request->teamId = Int8(1);
        std::string shares;
        if (auto walk = ask<fight::SCMD20000>(2000, request, 2000))
            for (const auto& step : walk->b_steps) shares += std::to_string(step->d_explor->value & 0xFF) + " ";
        return shares;
    };
    auto result = [this](int16_t copy) {
        auto request = std::make_shared<fight::CCMD2003>();
        request->a_copyId = Int16(copy);
        return ask<fight::SCMD2003>(2003, request, 2003);
    };
    auto flags = [](int set) { return std::string(size_t(set), '1') + std::string(size_t(104 - set), '0'); };

    // Ember Road starts at the data's 40 %: forty of the hundred small-map cells are set.
    EXPECT_EQ(listed(2001, Socket::MessageBody(), 101), 40);
    EXPECT_EQ(entered(101), flags(40));
    // The walk's steps add the data's 10 to 50 to it.
    EXPECT_EQ(walked(101), "50 60 70 80 90 ");
    auto first = result(101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->l_sexplore->value, 40);
    EXPECT_EQ(first->c_explore->value, 90);
    EXPECT_EQ(first->o_power_cost->value, 5);
    EXPECT_EQ(first->n_awardCopyId->value, 101);
    // The claimed award's list, the next list and entry show what the run reached.
    EXPECT_EQ(listed(2004, Int16(101), 101), 90);
    EXPECT_EQ(listed(2001, Socket::MessageBody(), 101), 90);
    EXPECT_EQ(entered(101), flags(90));
    // A share never passes 100; a run left before its result changes nothing.
    EXPECT_EQ(walked(101), "100 100 100 100 100 ");
    EXPECT_EQ(walked(103), "10 20 30 40 50 ");
    auto other = result(101);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->l_sexplore->value, 90);
    EXPECT_EQ(other->c_explore->value, 90);
    EXPECT_EQ(listed(2001, Socket::MessageBody(), 103), 0);
    // Another account explores on its own: a role made here starts the first dungeon unexplored.
    ASSERT_TRUE(login("explorer", "t"));
    ASSERT_EQ(createRole("Explorer"), GameServer::CREATE_DONE);
    EXPECT_EQ(listed(2001, Socket::MessageBody(), 101), 0);
}

// The stamina "+" asks for the purchase terms: they follow the role's diamonds and
// the purchases its VIP standing allows, and a purchase shows in the purse.
TEST_F(GameServerTest, StaminaPurchaseTermsFollowThePurseAndTheVipAllowance) {
    using Terms = Socket::economyCmd::SCMD2502;
    listen({2502, 2503});
    ASSERT_TRUE(connect());
    auto terms = [this] {
        auto t = ask<Terms>(2502, Socket::MessageBody(), 2502);
        return t ? std::make_pair(int32_t(t->a_ResultType->value), int32_t(t->c_AddedTime->value)) : std::make_pair(-1, -1);
    };
    // What a purchase is answered with: 2503 bought, or the terms that refuse it.
    auto buy = [this] {
        got.clear();
        socket->sendMessage(2503, Socket::MessageBody());
        if (!testsupport::runLoopUntil([&] { return countOf(2503) + countOf(2502) > 0; })) return -1;
        return countOf(2503) ? 2503 : 2502;
    };
    // The purchases the VIP standing counts as gone (its privilege 1), which the VIP window shows.
    auto gone = [this] {
        auto standing = ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500);
        if (standing)
            for (const auto& p : standing->d_curPrivilege)
                if (p->a_type->value == 1) return p->c_gone;
        return -1;
    };
    // The veteran: 300 diamonds, a purchase costs 50; VIP 3 allows 4 a day, 1 gone, VIP 4 allows 5.
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    EXPECT_EQ(terms(), std::make_pair(int32_t(Terms::RESULT_HAS_ENERGY), 0));
    EXPECT_EQ(gone(), 1);
    struct Step {
        int32_t answer;
        uint32_t diamonds;
        int32_t stamina, gone;
    };
    // Each purchase gives the 120 the offer names (the served system value 112).
    auto offered = ask<Terms>(2502, Socket::MessageBody(), 2502);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->b_ChargeNum->value, 120);
    const Step steps[] = {{2503, 250, 180, 2}, {2503, 200, 300, 3}, {2503, 150, 420, 4}, {2502, 150, 420, 4}};
    for (const auto& step : steps) {
        EXPECT_EQ(buy(), step.answer);
        auto purse = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
        ASSERT_TRUE(purse);
        EXPECT_EQ(purse->d_diamond, step.diamonds);
        EXPECT_EQ(purse->a_power->value, step.stamina);
        EXPECT_EQ(gone(), step.gone);
    }
    EXPECT_EQ(terms(), std::make_pair(int32_t(Terms::RESULT_NO_TIME_CAN_CHARGE), 1));
    // A new role has no diamonds: the terms send it to the recharge page and nothing is bought.
    ASSERT_TRUE(login("buyer", "t"));
    ASSERT_EQ(createRole("Buyer"), GameServer::CREATE_DONE);
    EXPECT_EQ(terms(), std::make_pair(int32_t(Terms::RESULT_NO_DIAMOND), 0));
    EXPECT_EQ(buy(), 2502);
    EXPECT_EQ(countOf(2500), 0u);
}

// Times written relative to the clock: the forms it takes and those it refuses.
TEST(GameDataTest, TimesFromTheClockAreMadeAtEachAnswer) {
    struct Case {
        const char* value;
        int64_t offset;  // from the clock; INT64_MIN: refused
    };
    const Case cases[] = {{"\"now\"", 0},         {"\"now+90\"", 90},      {"\"now-90\"", -90},
                          {"\"now+\"", INT64_MIN}, {"\"now*2\"", INT64_MIN}, {"\"now+1e3\"", INT64_MIN},
                          {"\"now+999999999999\"", INT64_MIN}, {"\"soon\"", INT64_MIN}};
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::filesystem::create_directories(dir.path() + "/game");
        std::filesystem::copy_file(kData + "/game/accounts.json", dir.path() + "/game/accounts.json");
        std::ofstream(dir.path() + "/game/answers.json")
            << R"({"answers": [{"request": 2500, "replies": [{"id": 2500}, {"id": 2500, "body": {"b_gold": )" << c.value
            << "}}]}]}";
        try {
            GameData data = GameData::load(dir.path());
            ASSERT_NE(c.offset, INT64_MIN) << c.value << " was accepted";
            const auto& replies = data.answers.at(2500);
            ASSERT_EQ(replies.size(), 2u);
            EXPECT_FALSE(replies[0].timed());
            ASSERT_TRUE(replies[1].timed()) << c.value;
            for (uint32_t now : {kNow, kNow + 3600}) {
                std::vector<uint8_t> frame = replies[1].at(now);
                auto expected = std::make_shared<Socket::economyCmd::SCMD2500>();
                expected->b_gold = static_cast<uint32_t>(int64_t(now) + c.offset);
                EXPECT_EQ(frame, server::game::frameOf(expected)) << c.value << " at " << now;
            }
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.offset, INT64_MIN) << c.value << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("b_gold"), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

TEST_F(GameServerTest, PlunderRobsFightsAndGrantsRevengeOnlyForALostDefence) {
    namespace pvp = Socket::pvpCmd;
    listen({1900, 1901, 1902, 1903, 1904, 1906, 1907, 2000, 2002});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto info = ask<pvp::SCMD1900>(1900, Int8(1), 1900);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->a1_freeRobNum->value, 2);
    EXPECT_EQ(info->c_roberList.size(), 5u);
    auto reports = ask<pvp::SCMD1904>(1904, Socket::MessageBody(), 1904);
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->a_reportList.size(), 5u);
    // The targets and the reports' rivals are players of the sample world, shown as it shows them.
    const auto world = GameData::load(kData).world;
    for (const auto& target : info->c_roberList) {
        const auto* player = world.find(target->a0_accountId);
        ASSERT_TRUE(player) << target->a0_accountId;
        EXPECT_EQ(target->a1_name.value_or(""), player->name);
        EXPECT_EQ(target->c_lev->value, player->level) << player->name;
        EXPECT_EQ(target->b_iconId->value, player->head) << player->name;
        EXPECT_EQ(target->h_gonghuiName.value_or(""), player->guild) << player->name;
    }
    for (const auto& report : reports->a_reportList) {
        const auto* player = world.named(report->c_name.value_or(""));
        ASSERT_TRUE(player) << report->c_name.value_or("");
        EXPECT_EQ(report->e_lev->value, player->level) << player->name;
        EXPECT_EQ(report->j_gonghuiName.value_or(""), player->guild) << player->name;
    }

    auto fight = ask<pvp::SCMD1902>(1902, info->c_roberList.front()->a0_accountId, 1902);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->a_sceneId->value, 150);
    ASSERT_TRUE(ask(2002, Int16(150), 2000)) << "entering the fight's scene brings its steps";
    const size_t steps = countOf(2000);
    ASSERT_TRUE(ask(2002, Int16(150), 2002));
    EXPECT_EQ(countOf(2000), steps) << "once per fight";
    auto result = ask<pvp::SCMD1903>(1903, fight->b_reportId, 1903);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->f_awardType->value, 5);
    ASSERT_EQ(countOf(1907), 2u) << "the data's defence report and the rob's own attack report";
    std::shared_ptr<pvp::SCMD1904Node> pushed;
    for (const auto& [id, message] : got)
        if (auto report = std::dynamic_pointer_cast<pvp::SCMD1904Node>(message); report && report->b_type->value == 2)
            pushed = report;
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->i_isNew->value, 1);
    // One rob of two is left; a bought one makes room for the two revenges.
    EXPECT_TRUE(ask(1901, Socket::MessageBody(), 1901));

    struct Case {
        int32_t report;
        bool granted;
        const char* what;
    };
    for (const Case& c : std::vector<Case>{{7001, true, "a lost defence"},
                                           {7001, false, "avenged before"},
                                           {7002, false, "a defence held"},
                                           {7003, false, "an attack report"},
                                           {4711, false, "no such report"},
                                           {pushed->a_reportId, true, "a pushed lost defence"}}) {
        const size_t fights = countOf(1902), errors = countOf(9002);
        socket->sendMessage(1905, c.report);
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return countOf(1902) > fights || countOf(9002) > errors; }))
            << c.what;
        EXPECT_EQ(countOf(1902) > fights, c.granted) << c.what;
        if (!c.granted) {
            EXPECT_EQ(lastOf<Socket::sysCmd::SCMD9002>(9002)->a_ErrCode->value, 117) << c.what;
        }
    }

    const size_t errors = countOf(9002);
    socket->sendMessage(1908, Int8(0));
    auto week = ask<pvp::SCMD1906>(1906, Socket::MessageBody(), 1906);
    ASSERT_TRUE(week);
    EXPECT_EQ(week->d_goodsList.size(), 3u);
    EXPECT_EQ(countOf(9002), errors) << "marking read is answered by nothing";
}

TEST_F(GameServerTest, SummoningAnswersComeFromTheirOwnFile) {
    listen({1514, 1526, 1527, 1528});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto moments = ask<Socket::yinglingCmd::SCMD1526>(1526, Socket::MessageBody(), 1526);
    ASSERT_TRUE(moments);
    EXPECT_EQ(moments->a_List.size(), 3u);
    auto luck = ask<Socket::yinglingCmd::SCMD1527>(1527, Socket::MessageBody(), 1527);
    ASSERT_TRUE(luck);
    EXPECT_EQ(luck->a_Current->value, 120);
    EXPECT_EQ(luck->b_Max->value, 300);
    auto uses = ask<Socket::yinglingCmd::SCMD1528>(1528, Socket::MessageBody(), 1528);
    ASSERT_TRUE(uses);
    EXPECT_EQ(uses->a_arr.size(), 2u);
    auto summon = std::make_shared<Socket::yinglingCmd::CCMD1514>();
    summon->a_type = Int8(1);
    auto draw = ask<Socket::yinglingCmd::SCMD1514>(1514, summon, 1514);
    ASSERT_TRUE(draw);
    int32_t cards = 0;
    for (const auto& entry : draw->a_mercList) cards += entry->c_num;
    EXPECT_EQ(cards, 5);
    // The summon fills the luck meter by one, told with its result.
    luck = lastOf<Socket::yinglingCmd::SCMD1527>(1527);
    ASSERT_TRUE(luck);
    EXPECT_EQ(luck->a_Current->value, 121);
    EXPECT_EQ(luck->b_Max->value, 300);
}

// A paid summon takes its kind's price and brings its script's heroes into the
// roster (at their first level, with the tables' stats) and its items into the bag,
// which the whole-bag answer then holds.
TEST_F(GameServerTest, APaidSummonTakesItsPriceAndBringsItsHeroesAndItemsIntoTheAccount) {
    namespace item = Socket::itemCmd;
    namespace yl = Socket::yinglingCmd;
    listen({1501, 1514});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto summon = [](int kind) {
        auto request = std::make_shared<yl::CCMD1514>();
        request->a_type = Int8(static_cast<int8_t>(kind));
        return request;
    };
    auto stackOf = [](const item::SCMD1200& bag, int32_t cfg) {
        for (const auto& i : bag.item_list)
            if (i->b_cfg_id->value == cfg) return i->f_stack_num->value;
        return 0;
    };
    auto wholeBag = [this] { return ask<item::SCMD1200>(1200, std::make_shared<item::CCMD1200>(), 1200); };
    auto bagBefore = wholeBag();
    ASSERT_TRUE(bagBefore);
    ASSERT_EQ(stackOf(*bagBefore, 6002), 2);
    const size_t heroesBefore = ask<yl::SCMD1500>(1500, std::make_shared<yl::CCMD1500>(), 1500)->a_mercList.size();

    // Gold summon (1000 gold): Guardian twice, Iron Sentinel, a Sable Ranger and one fragment 6002.
    ASSERT_TRUE(ask<yl::SCMD1514>(1514, summon(1), 1514));
    auto purse = lastOf<Socket::economyCmd::SCMD2500>(2500);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->b_gold, 24000u);
    EXPECT_EQ(purse->d_diamond, 300u);
    auto roster = lastOf<yl::SCMD1500>(1500);
    ASSERT_EQ(roster->a_mercList.size(), heroesBefore + 4);
    std::vector<std::pair<int32_t, int32_t>> added;  // definition, level
    for (size_t i = heroesBefore; i < roster->a_mercList.size(); ++i)
        added.emplace_back(roster->a_mercList[i]->b_mercCfgId->value, roster->a_mercList[i]->c_lv->value);
    EXPECT_EQ(added, (std::vector<std::pair<int32_t, int32_t>>{{101, 1}, {101, 1}, {301, 1}, {201, 1}}));
    EXPECT_NE(roster->a_mercList[heroesBefore]->a_mercId, roster->a_mercList[heroesBefore + 1]->a_mercId);
    auto stats = lastOf<yl::SCMD1501>(1501);
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->a_mercList.size(), 4u);
    const auto& guardian = *stats->a_mercList[0];
    EXPECT_EQ(guardian.a_mercId, roster->a_mercList[heroesBefore]->a_mercId);
    EXPECT_EQ(std::tuple(guardian.h_att, guardian.i_def, guardian.d_hp, guardian.e_maxHp), std::tuple(60, 50, 420, 420));
    EXPECT_EQ(guardian.o_skill.size(), 3u) << "the skills of the data's Guardian";
    EXPECT_EQ(stackOf(*lastOf<item::SCMD1200>(1200), 6002), 3);
    auto bagAfter = wholeBag();
    EXPECT_EQ(bagAfter->item_list.size(), bagBefore->item_list.size());
    EXPECT_EQ(stackOf(*bagAfter, 6002), 3) << "the whole bag is the account's";
    EXPECT_EQ(ask<yl::SCMD1500>(1500, std::make_shared<yl::CCMD1500>(), 1500)->a_mercList.size(), heroesBefore + 4);
    // One Ember Dust (6002) of the points exchange joins the stack the summon grew.
    auto exchange = std::make_shared<item::CCMD1230>();
    exchange->a_type = Int8(2);
    exchange->b_id = Int16(5);
    exchange->c_num = Int8(1);
    auto exchanged = ask<item::SCMD1200>(1230, exchange, 1200);
    ASSERT_TRUE(exchanged);
    EXPECT_EQ(stackOf(*exchanged, 6002), 4);

    // Diamond summon (280 of 300), then one the diamonds left do not cover. The second
    // summon brings the script's next draw, not the first again: an Arcanist and two Ember Dust.
    auto second = ask<yl::SCMD1514>(1514, summon(2), 1514);
    ASSERT_TRUE(second);
    std::vector<std::pair<int32_t, int32_t>> cards;  // definition, count
    for (const auto& entry : second->a_mercList) cards.emplace_back(entry->b_cfgId->value, entry->c_num);
    EXPECT_EQ(cards, (std::vector<std::pair<int32_t, int32_t>>{{102, 1}, {6002, 2}}));
    EXPECT_EQ(lastOf<yl::SCMD1500>(1500)->a_mercList.back()->b_mercCfgId->value, 102);
    EXPECT_EQ(stackOf(*lastOf<item::SCMD1200>(1200), 6002), 6);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 20u);
    const size_t results = countOf(1514), purses = countOf(2500);
    struct Case {
        std::string what;
        int kind;
        int32_t code;
    };
    for (const auto& c : std::vector<Case>{{"diamonds short", 2, 107}, {"no such kind", 99, 9931}}) {
        auto error = errorAfter(1514, summon(c.kind));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
    }
    EXPECT_EQ(countOf(1514), results);
    EXPECT_EQ(countOf(2500), purses);
}

// A mystery shop purchase takes the good's diamonds and brings its item into the
// bag; the good leaves the list; a good pushed after a battle is bought the same way.
TEST_F(GameServerTest, AMysteryShopPurchaseTakesItsDiamondsAndBringsItsItem) {
    namespace item = Socket::itemCmd;
    namespace shop = Socket::smshop;
    listen({1231, 1232, 1233});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto sids = [this] {
        std::vector<int32_t> out;
        if (auto list = ask<shop::SCMD1231>(1231, std::make_shared<shop::CCMD1231>(), 1231))
            for (const auto& good : list->goods) out.push_back(good->a_sid->value);
        return out;
    };
    auto buy = [](int32_t sid) {
        auto request = std::make_shared<shop::CCMD1232>();
        request->goodId = sid;
        return request;
    };
    ASSERT_EQ(sids(), (std::vector<int32_t>{3, 1, 2, 4}));
    // Good 3: the Moon Blade (item 1003) for 120 diamonds.
    auto bag = ask<item::SCMD1200>(1232, buy(3), 1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 1003);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 180u);
    EXPECT_EQ(sids(), (std::vector<int32_t>{1, 2, 4}));
    const int32_t blade = bag->item_list[0]->a_world_id;
    bool held = false;
    for (const auto& i : ask<item::SCMD1200>(1200, std::make_shared<item::CCMD1200>(), 1200)->item_list)
        held = held || i->a_world_id == blade;
    EXPECT_TRUE(held);

    // A battle's result pushes the Seer's Veil in slot 1 (80 diamonds), which takes the listed good's place.
    auto result = std::make_shared<Socket::minorFightCmd::CCMD2003>();
    result->a_copyId = Int16(10001);
    ASSERT_TRUE(ask<shop::SCMD1233>(2003, result, 1233));
    EXPECT_EQ(sids(), (std::vector<int32_t>{2, 4, 1}));
    bag = ask<item::SCMD1200>(1232, buy(1), 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 1006);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 100u);

    struct Case {
        std::string what;
        int32_t sid;
        int32_t code;
    };
    const size_t bags = countOf(1200);
    for (const auto& c : std::vector<Case>{{"bought before", 3, 9933}, {"not on offer", 77, 9933}}) {
        auto error = errorAfter(1232, buy(c.sid));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
    }
    // Good 4 (88) is covered by the 100 left, then good 2 (45) is not.
    ASSERT_TRUE(ask<item::SCMD1200>(1232, buy(4), 1200));
    auto error = errorAfter(1232, buy(2));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->a_ErrCode->value, 107);
    EXPECT_EQ(countOf(1200), bags + 1);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 12u);
}

// A market (gift pack) purchase takes the good's diamonds, lowers its counter and
// brings its item; a good bought up, a stale list and a short purse are refused.
TEST_F(GameServerTest, AMarketPurchaseTakesItsDiamondsAndLowersItsCounter) {
    namespace item = Socket::itemCmd;
    listen({1210, 1211, 1243});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto left = [this](int32_t good) {
        auto counters = ask<item::SCMD1210>(1210, Socket::MessageBody(), 1210);
        if (counters)
            for (const auto& c : counters->list)
                if (c && c->a_id->value == good) return c->b_num;
        return -1;
    };
    auto buy = [](int32_t good, const std::string& signature = "sample-goods-1") {
        auto request = std::make_shared<item::CCMD1211>();
        request->a_MD5 = signature;
        request->b_index = Int16(static_cast<int16_t>(good));
        request->c_num = Int8(1);
        return request;
    };
    ASSERT_EQ(left(2), 1);
    // Good 2: the Ember Mail (item 1003) for 90 of the 300 diamonds.
    auto price = ask<item::SCMD1211>(1211, buy(2), 1211);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->a_price, 90);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 210u);
    auto bag = lastOf<item::SCMD1200>(1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 1003);
    EXPECT_EQ(left(2), 0);

    struct Case {
        std::string what;
        int32_t good;
        std::string signature;
        int32_t code;
    };
    const size_t bags = countOf(1200), purses = countOf(2500);
    for (const auto& c : std::vector<Case>{{"bought up", 2, "sample-goods-1", 9935},
                                           {"never offered", 77, "sample-goods-1", 9935},
                                           {"a stale list", 1, "sample-goods-0", 9935},
                                           {"diamonds short", 3, "sample-goods-1", 107}}) {
        auto error = errorAfter(1211, buy(c.good, c.signature));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
    }
    EXPECT_EQ(countOf(1200), bags);
    EXPECT_EQ(countOf(2500), purses);
    EXPECT_EQ(left(1), 3);
    EXPECT_EQ(left(3), 2);
}

// A won plunder fight's gold reaches the purse once, with its item award in the bag;
// a rename costs 100 diamonds and is refused without them.
// A refresh takes the served price (20 diamonds) and puts the data's next good in
// the refreshed one's place under a new slot id, which is bought like any other.
TEST_F(GameServerTest, AMysteryShopRefreshTakesItsPriceAndPutsANewGoodInItsPlace) {
    namespace shop = Socket::smshop;
    listen({1231});
    listen({1234});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto goods = [this] {
        std::vector<std::pair<int32_t, int32_t>> out;  // slot, item
        if (auto list = ask<shop::SCMD1231>(1231, std::make_shared<shop::CCMD1231>(), 1231))
            for (const auto& good : list->goods) out.emplace_back(good->a_sid->value, good->c_itemId->value);
        return out;
    };
    auto refreshed = ask<shop::SCMD1234>(1234, Int32(1), 1234);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->a_oldsid->value, 1);
    const int32_t sid = refreshed->b_newsid->value;
    EXPECT_GE(sid, server::game::WorldIds::FIRST);
    EXPECT_EQ(refreshed->d_itemId->value, 1005);  // the Forge Hammer
    EXPECT_EQ(refreshed->j_lastTimes->value, int32_t(kNow) + 7200);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 280u);
    EXPECT_EQ(goods(), (std::vector<std::pair<int32_t, int32_t>>{{3, 1003}, {2, 1002}, {4, 1004}, {sid, 1005}}));
    auto buy = std::make_shared<shop::CCMD1232>();
    buy->goodId = sid;
    auto bag = ask<Socket::itemCmd::SCMD1200>(1232, buy, 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 1005);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 220u);

    struct Case {
        std::string what;
        int32_t sid;
        uint32_t diamonds;
        int32_t code;
    };
    for (const auto& c : std::vector<Case>{{"refreshed before", 1, 300, 9933},
                                           {"bought", sid, 300, 9933},
                                           {"not on offer", 77, 300, 9933},
                                           {"diamonds short", 2, 19, 107}}) {
        startServer("", {1234}, [&](GameData& data) { data.currencies->d_diamond = c.diamonds; });
        ASSERT_TRUE(connect()) << c.what;
        ASSERT_TRUE(login("player100001", "local-token-100001")) << c.what;
        if (c.sid == 1 || c.sid == sid) {
            ASSERT_TRUE(ask(1234, Int32(1), 1234)) << c.what;
        }
        if (c.sid == sid) {
            ASSERT_TRUE(ask(1232, buy, 1200)) << c.what;
        }
        const size_t answers = countOf(1234), purses = countOf(2500);
        auto error = errorAfter(1234, Int32(c.sid));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
        EXPECT_EQ(countOf(1234), answers) << c.what;
        EXPECT_EQ(countOf(2500), purses) << c.what;
    }
}

// A rob uses one of the day's robs and pays the target's loot once; it adds an attack
// report and trophies; without a rob left it is refused, and a bought rob costs its
// crystals up to the day's purchases.
TEST_F(GameServerTest, ARoleMadeHereStartsPlunderWithItsDayAheadAndNothingWon) {
    namespace pvp = Socket::pvpCmd;
    listen({1900, 1902, 1903, 1904, 1906, 1907});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("raider", "t"));
    ASSERT_EQ(createRole("初掠者"), GameServer::CREATE_DONE);
    auto info = ask<pvp::SCMD1900>(1900, Int8(1), 1900);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->a1_freeRobNum->value, 2) << "the day's free robs";
    EXPECT_EQ(info->a3_currentRobNum->value, 0) << "none bought yet";
    EXPECT_EQ(info->e_canBuyNum->value, info->a2_totalRobNum->value);
    EXPECT_FALSE(info->c_roberList.empty()) << "the targets are the world's";
    auto reports = ask<pvp::SCMD1904>(1904, Socket::MessageBody(), 1904);
    ASSERT_TRUE(reports);
    EXPECT_TRUE(reports->a_reportList.empty()) << "nobody has robbed it";
    auto week = ask<pvp::SCMD1906>(1906, Socket::MessageBody(), 1906);
    ASSERT_TRUE(week);
    EXPECT_EQ((std::vector<int32_t>{week->a_rank, week->b_jiangbei, week->c_shuijing}),
              (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(week->d_goodsList.empty() && week->e_mercList.empty()) << "no award this week";

    // Its first win is a streak of one, and no defence report of the data's comes with it.
    auto fight = ask<pvp::SCMD1902>(1902, info->c_roberList.at(0)->a0_accountId, 1902);
    ASSERT_TRUE(fight);
    auto result = ask<pvp::SCMD1903>(1903, fight->b_reportId, 1903);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->e_winNum, 1);
    reports = ask<pvp::SCMD1904>(1904, Socket::MessageBody(), 1904);
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->a_reportList.size(), 1u) << "its own attack only";
}

TEST_F(GameServerTest, PlunderRobsUseTheirTriesAndPayTheTargetsLoot) {
    namespace pvp = Socket::pvpCmd;
    listen({1900, 1901, 1902, 1903, 1904, 1906, 1907});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto purse = [this] {
        return ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    };
    const auto before = purse();
    auto info = ask<pvp::SCMD1900>(1900, Int8(1), 1900);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->a1_freeRobNum->value, 2);
    const auto target = info->c_roberList.at(1);  // 哈尔多: 1640 gold, 11 trophies
    const int32_t trophies = ask<pvp::SCMD1906>(1906, Socket::MessageBody(), 1906)->b_jiangbei;
    const size_t reports = ask<pvp::SCMD1904>(1904, Socket::MessageBody(), 1904)->a_reportList.size();

    auto fight = ask<pvp::SCMD1902>(1902, target->a0_accountId, 1902);
    ASSERT_TRUE(fight);
    EXPECT_EQ(lastOf<pvp::SCMD1900>(1900)->a1_freeRobNum->value, 1) << "a rob is used";
    auto result = ask<pvp::SCMD1903>(1903, fight->b_reportId, 1903);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->a_result->value, 1);
    EXPECT_EQ(result->b_gold, target->e_gold);
    EXPECT_EQ(result->d_jiangbei, target->g_jiangbei);
    EXPECT_EQ(result->e_winNum, 2) << "the data's streak of one, and this win";
    auto report = lastOf<pvp::SCMD1904Node>(1907);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->b_type->value, 1);
    EXPECT_EQ(*report->c_name, *target->a1_name);
    EXPECT_EQ(report->h_myJiangbei, target->g_jiangbei);
    EXPECT_EQ(purse()->b_gold, before->b_gold + uint32_t(target->e_gold));
    ASSERT_TRUE(errorAfter(1903, fight->b_reportId)) << "a result is had once";
    EXPECT_EQ(purse()->b_gold, before->b_gold + uint32_t(target->e_gold));
    auto list = ask<pvp::SCMD1904>(1904, Socket::MessageBody(), 1904);
    ASSERT_EQ(list->a_reportList.size(), reports + 2) << "the attack report and the data's pushed defence";
    EXPECT_EQ(list->a_reportList.front()->a_reportId, report->a_reportId);
    EXPECT_EQ(ask<pvp::SCMD1906>(1906, Socket::MessageBody(), 1906)->b_jiangbei, trophies + target->g_jiangbei);

    ASSERT_TRUE(ask<pvp::SCMD1902>(1902, target->a0_accountId, 1902)) << "the second rob";
    auto refused = errorAfter(1902, target->a0_accountId);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, 117);
    EXPECT_EQ(*refused->b_Content, "今日掠夺次数已用完。");

    // Bought robs: 2 of 5 bought already, each for 20 crystals.
    const uint32_t crystals = purse()->c_crystal;
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(ask(1901, Socket::MessageBody(), 1901)) << n;
        ASSERT_TRUE(ask<pvp::SCMD1900>(1900, Int8(1), 1900));
    }
    info = lastOf<pvp::SCMD1900>(1900);
    EXPECT_EQ(info->a1_freeRobNum->value, 3);
    EXPECT_EQ(info->a3_currentRobNum->value, 5);
    EXPECT_EQ(purse()->c_crystal, crystals - 60);
    auto spent = errorAfter(1901, Socket::MessageBody());
    ASSERT_TRUE(spent);
    EXPECT_EQ(*spent->b_Content, "今日购买次数已用完。");
    EXPECT_EQ(purse()->c_crystal, crystals - 60);
}

TEST_F(GameServerTest, PlunderGoldReachesThePurseOnceAndARenameCostsItsDiamonds) {
    namespace item = Socket::itemCmd;
    listen({1902, 1903});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    namespace pvp = Socket::pvpCmd;
    auto purse = [this] {
        return ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    };
    const uint32_t gold = purse()->b_gold;
    auto fight = ask<pvp::SCMD1902>(1902, 100002, 1902);
    ASSERT_TRUE(fight);
    // The data's result: won, 1860 gold and one Ember Dust (6002) of the streak.
    ASSERT_TRUE(ask<pvp::SCMD1903>(1903, fight->b_reportId, 1903));
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold + 1860);
    auto bag = lastOf<item::SCMD1200>(1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 6002);
    EXPECT_EQ(bag->item_list[0]->f_stack_num->value, 3) << "onto the bag's two";
    for (int32_t report : {fight->b_reportId, 4711}) {
        auto error = errorAfter(1903, report);
        ASSERT_TRUE(error) << report;
        EXPECT_EQ(error->a_ErrCode->value, 117) << "the result is had once";
    }
    EXPECT_EQ(purse()->b_gold, gold + 1860);

    // 300 diamonds: three renames of 100, then a fourth is refused and keeps the name.
    auto rename = [](const std::string& name) {
        auto request = std::make_shared<msg::CCMD114>();
        request->a_nickName = name;
        return request;
    };
    for (const char* name : {"新名字", "又一个", "第三个"}) ASSERT_TRUE(ask<msg::SCMD114>(114, rename(name), 114)) << name;
    EXPECT_EQ(purse()->d_diamond, 0u);
    auto error = errorAfter(114, rename("第四个"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->a_ErrCode->value, 107);
    EXPECT_EQ(server->roleName("player100001"), "第三个");
}

// A VIP gift pack within the VIP level is bought once for its diamonds; its crystals
// go into the purse and its items into the bag.
TEST_F(GameServerTest, AVipPackIsBoughtOnceForItsDiamondsAndItsGoodsReachThePurseAndTheBag) {
    namespace item = Socket::itemCmd;
    namespace vip = Socket::vipCmd;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto packs = ask<vip::SCMD501>(501, Socket::MessageBody(), 501);
    ASSERT_TRUE(packs);
    auto stateOf = [](const vip::SCMD501& list, int32_t level) {
        for (const auto& p : list.a_awards)
            if (p->d_lev->value == level) return p->e_hasBuy->value;
        return -1;
    };
    ASSERT_EQ(stateOf(*packs, 2), 1);
    auto before = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    // Level 2's pack: 120 diamonds for 100 crystals, three Ember Dust (6002) and an Ember Shard (1).
    auto after = ask<vip::SCMD501>(502, Int8(2), 501);
    ASSERT_TRUE(after);
    EXPECT_EQ(stateOf(*after, 2), 2);
    auto purse = lastOf<Socket::economyCmd::SCMD2500>(2500);
    EXPECT_EQ(purse->d_diamond, before->d_diamond - 120);
    EXPECT_EQ(purse->c_crystal, before->c_crystal + 100);
    std::vector<std::pair<int32_t, int32_t>> goods;
    for (const auto& i : lastOf<item::SCMD1200>(1200)->item_list) goods.emplace_back(i->b_cfg_id->value, i->f_stack_num->value);
    std::sort(goods.begin(), goods.end());
    EXPECT_EQ(goods, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {6002, 5}}));
    EXPECT_EQ(stateOf(*ask<vip::SCMD501>(501, Socket::MessageBody(), 501), 2), 2) << "the account's packs";
    struct Case {
        std::string what;
        int8_t level;
        int32_t code;
    };
    // 180 diamonds left: level 3's pack (240) is not covered; level 5 is above the VIP level 3.
    for (const auto& c : std::vector<Case>{{"bought before", 2, 9934}, {"above the VIP level", 5, 9934},
                                           {"no such pack", 9, 9934}, {"diamonds short", 3, 107}}) {
        auto error = errorAfter(502, Int8(c.level));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
    }
    EXPECT_EQ(ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500)->d_diamond,
              before->d_diamond - 120);
}

// A summon the purse or the roster does not allow changes nothing.
// Free summons follow the account: the Traveller's Blessing (3, no daily limit) waits two
// hours after each use, the Morning Call (10, three a day) and the Lucky Star (11, one a
// day) count their uses, which come back with the next day; the state outlasts a restart.
TEST_F(GameServerTest, FreeSummonsCountTheirUsesWaitAndComeBackWithTheDay) {
    namespace yl = Socket::yinglingCmd;
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    uint32_t now = kNow;
    auto run = [&] {
        startServer(store, {1514, 1526, 1528});
        server->setWallClock([&] { return now; });
        return connect() && login("player100001", "local-token-100001");
    };
    ASSERT_TRUE(run());
    auto moments = [this] {
        std::map<int32_t, int32_t> out;
        if (auto m = ask<yl::SCMD1526>(1526, Socket::MessageBody(), 1526))
            for (const auto& e : m->a_List) out[e->a_Id->value] = e->b_RemainSeconds->value;
        return out;
    };
    auto uses = [this] {
        std::map<int32_t, int32_t> out;
        if (auto m = ask<yl::SCMD1528>(1528, Socket::MessageBody(), 1528))
            for (const auto& e : m->a_arr) out[e->a_type->value] = e->b_times->value;
        return out;
    };
    // The data's: the blessing two hours away, two morning calls left, the star spent.
    EXPECT_EQ(moments(), (std::map<int32_t, int32_t>{{3, int32_t(kNow) + 7200}, {10, 0}, {11, 0}}));
    EXPECT_EQ(uses(), (std::map<int32_t, int32_t>{{10, 2}, {11, 0}}));
    // A limited kind's free use brings five 烬尘 (system value 192) besides what the summon names.
    auto stones = [this] {
        auto bag = ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
        int32_t held = 0;
        for (const auto& item : bag ? bag->item_list : decltype(bag->item_list){})
            if (item && item->b_cfg_id && item->b_cfg_id->value == 6002) held += item->f_stack_num->value;
        return held;
    };
    struct Step {
        const char* what;
        uint32_t at;
        int kind;
        int32_t code;  // 0: summoned
        int32_t reward;
    };
    const std::vector<Step> steps = {
        {"the blessing still waits", kNow, 3, 9950, 0},
        {"the star is spent today", kNow, 11, 9951, 0},
        {"a morning call", kNow, 10, 0, 5},
        {"the last morning call", kNow + 60, 10, 0, 5},
        {"no morning call left", kNow + 120, 10, 9951, 0},
        {"the blessing has come, without a reward", kNow + 7200, 3, 0, 0},
        {"and waits again", kNow + 7300, 3, 9950, 0},
    };
    for (const auto& step : steps) {
        const int32_t stonesBefore = stones();
        now = step.at;
        auto request = std::make_shared<yl::CCMD1514>();
        request->a_type = Int8(static_cast<int8_t>(step.kind));
        const size_t summoned = countOf(1514);
        int32_t named = 0;
        if (step.code == 0) {
            auto got = ask<yl::SCMD1514>(1514, request, 1514);
            ASSERT_TRUE(got) << step.what;
            for (const auto& entry : got->a_mercList)
                if (entry && entry->b_cfgId && entry->b_cfgId->value == 6002) named += entry->c_num;
        } else {
            auto error = errorAfter(1514, request);
            ASSERT_TRUE(error) << step.what;
            EXPECT_EQ(error->a_ErrCode->value, step.code) << step.what;
            EXPECT_EQ(countOf(1514), summoned) << step.what;
        }
        EXPECT_EQ(stones() - stonesBefore, named + step.reward) << step.what;
    }
    EXPECT_EQ(uses(), (std::map<int32_t, int32_t>{{10, 0}, {11, 0}}));
    EXPECT_EQ(moments()[3], int32_t(kNow) + 7200 + 7200);

    ASSERT_TRUE(run());
    EXPECT_EQ(uses(), (std::map<int32_t, int32_t>{{10, 0}, {11, 0}})) << "kept in the database";
    now = kNow + 24 * 3600;
    EXPECT_EQ(uses(), (std::map<int32_t, int32_t>{{10, 3}, {11, 1}})) << "the next day";
}

// The client listens for the free uses left only once its main screen is up and asks for
// them only on the free page: the connection's first ask for the moments brings the role's
// uses left before its answer, so the home page's summon badges count from the start.
TEST_F(GameServerTest, TheFirstFreeSummonMomentsOfAConnectionBringTheRolesUsesLeftFirst) {
    namespace yl = Socket::yinglingCmd;
    using Uses = std::map<int32_t, int32_t>;
    uint32_t now = kNow;
    auto enter = [&](const std::string& account, const std::string& token, bool makeRole) {
        startServer("", {1514, 1526, 1528});
        server->setWallClock([&] { return now; });
        return connect() && login(account, token) &&
               (!makeRole || createRole("召唤新人") == GameServer::CREATE_DONE) &&
               ask(101, std::make_shared<msg::CCMD101>(), 1544);
    };
    // The uses left pushed with the next moments' answer, which must come first.
    auto pushed = [&](const std::string& what) {
        const size_t from = got.size();
        Uses out;
        if (!ask(1526, Socket::MessageBody(), 1526)) {
            ADD_FAILURE() << what << ": no moments";
            return out;
        }
        for (size_t i = from; i < got.size() && got[i].id != 1526; ++i)
            if (auto m = got[i].id == 1528 ? std::dynamic_pointer_cast<yl::SCMD1528>(got[i].message) : nullptr)
                for (const auto& e : m->a_arr) out[e->a_type->value] = e->b_times->value;
        return out;
    };
    struct Case {
        const char* what;
        std::string account, token;
        bool makeRole;
        Uses uses;
    };
    for (const auto& c : std::vector<Case>{{"the listed role: the data's", "player100001", "local-token-100001", false,
                                            {{10, 2}, {11, 0}}},
                                           {"a role made here: all ready", "caller", "t", true, {{10, 3}, {11, 1}}}}) {
        ASSERT_TRUE(enter(c.account, c.token, c.makeRole)) << c.what;
        EXPECT_EQ(countOf(1528), 0u) << c.what << ": nothing before the main screen asks";
        EXPECT_EQ(pushed(c.what), c.uses) << c.what;
        EXPECT_EQ(pushed(c.what), Uses{}) << c.what << ": once a connection";
    }

    // A new connection is told the uses as they stand now, not the data's.
    ASSERT_TRUE(enter("player100001", "local-token-100001", false));
    auto call = std::make_shared<yl::CCMD1514>();
    call->a_type = Int8(10);
    ASSERT_TRUE(ask<yl::SCMD1514>(1514, call, 1514));
    socket->close();
    ASSERT_TRUE(testsupport::runLoopUntil([this] { return server->openSessions() == 0; }));
    ASSERT_TRUE(connect() && login("player100001", "local-token-100001", 1) &&
                ask(101, std::make_shared<msg::CCMD101>(), 1544));
    EXPECT_EQ(pushed("after a morning call"), (Uses{{10, 1}, {11, 0}}));
}

TEST_F(GameServerTest, ASummonIsRefusedForGoldShortOrAFullRoster) {
    namespace yl = Socket::yinglingCmd;
    struct Case {
        std::string what;
        int32_t cap;
        uint32_t gold;
        int32_t code;
    };
    for (const auto& c : std::vector<Case>{{"gold short", 0, 999, 106}, {"roster full", 6, 5000, 9932}}) {
        startServer("", {1514}, [&](GameData& data) {
            data.heroTables.rosterCap = c.cap;
            data.currencies->b_gold = c.gold;
        });
        ASSERT_TRUE(connect()) << c.what;
        ASSERT_TRUE(login("player100001", "local-token-100001")) << c.what;
        auto request = std::make_shared<yl::CCMD1514>();
        request->a_type = Int8(1);
        auto error = errorAfter(1514, request);
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
        EXPECT_EQ(countOf(1514), 0u) << c.what;
        auto purse = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
        EXPECT_EQ(purse->b_gold, c.gold) << c.what;
        EXPECT_EQ(ask<yl::SCMD1500>(1500, std::make_shared<yl::CCMD1500>(), 1500)->a_mercList.size(), 6u) << c.what;
    }
}

// Gear worn or taken off moves the hero's stats as the client moved them, and the
// hero list's stats say the same afterwards.
TEST_F(GameServerTest, WornGearMovesTheHerosStatsAsTheHeroListThenShows) {
    namespace item = Socket::itemCmd;
    namespace yl = Socket::yinglingCmd;
    listen({1501});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto attackOf = [this](uint32_t hero) {
        auto asked = std::make_shared<yl::CCMD1501>();
        asked->a_mercList = {int32_t(hero)};
        auto stats = ask<yl::SCMD1501>(1501, asked, 1501);
        return stats && stats->a_mercList.size() == 1 ? stats->a_mercList[0]->h_att : -1;
    };
    ASSERT_EQ(attackOf(1), 126);
    auto wear = [](uint32_t hero, uint32_t id) {
        auto r = std::make_shared<item::CCMD1203>();
        r->a_role_id = hero;
        r->b_item_id = id;
        return r;
    };
    // The Guard's Blade (3, attack 30) onto hero 1, which wears no blade.
    ASSERT_TRUE(ask<yl::SCMD1501>(1203, wear(1, 3), 1501));
    EXPECT_EQ(lastOf<yl::SCMD1501>(1501)->a_mercList[0]->h_att, 156);
    EXPECT_EQ(lastOf<item::SCMD1200>(1200)->item_list.size(), 1u);
    EXPECT_EQ(attackOf(1), 156);
    // A second blade (5: attack 60, then attack 10, the second wins) takes its place; the first goes back.
    ASSERT_TRUE(ask<yl::SCMD1501>(1203, wear(1, 5), 1501));
    auto bag = lastOf<item::SCMD1200>(1200);
    ASSERT_EQ(bag->item_list.size(), 2u);
    EXPECT_EQ(std::pair(bag->item_list[0]->a_world_id, bag->item_list[0]->c_role_id), std::pair(5, 1));
    EXPECT_EQ(std::pair(bag->item_list[1]->a_world_id, bag->item_list[1]->c_role_id), std::pair(3, 0));
    EXPECT_EQ(attackOf(1), 136);
    auto off = std::make_shared<item::CCMD1205>();
    off->a_role_id = 1;
    off->b_item_id = 5;
    ASSERT_TRUE(ask<yl::SCMD1501>(1205, off, 1501));
    EXPECT_EQ(attackOf(1), 126);
    auto whole = ask<item::SCMD1200>(1200, std::make_shared<item::CCMD1200>(), 1200);
    for (const auto& i : whole->item_list)
        if (i->a_world_id == 3 || i->a_world_id == 5) {
            EXPECT_EQ(i->c_role_id, 0) << i->a_world_id;
        }
    // Taking off what the hero does not wear is refused.
    auto error = errorAfter(1205, off);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_EMBLEM_ITEM_REFUSED);
}

TEST_F(GameServerTest, GuildFightsAnswerTheSlotWithTheirActivitiesTheAttackWithASceneAndTheResultWithMerit) {
    listen({1147, 1157, 1158, 1163, 4201});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto get = std::make_shared<Socket::guildBossCmd::CCMD1163>();
    get->a_type = Int8(1);
    get->b_index = Int8(0);
    ASSERT_TRUE(ask(1163, get, 4201, 4));
    auto slot = lastOf<Socket::guildBossCmd::SCMD1163>(1163);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->b_index->value, 85);
    std::vector<std::string> served;
    for (const auto& g : got)
        if (auto a = g.id == 4201 ? std::dynamic_pointer_cast<Socket::welfareCmd::SCMD42Activity>(g.message) : nullptr)
            served.push_back(std::to_string(a->a_id->value) + " " + std::to_string(a->e_prepareTime - int64_t(kNow)) +
                             ".." + std::to_string(a->b_endTime - int64_t(kNow)));
    EXPECT_EQ(served,
              (std::vector<std::string>{"31 -600..3000", "83 -30000..-28200", "84 20000..21800", "85 -300..1500"}))
        << "times from the server clock";
    auto attack = std::make_shared<Socket::guildBossCmd::CCMD1157>();
    attack->a_bossId = Int32(3005);
    auto scene = ask<Socket::guildBossCmd::SCMD1157>(1157, attack, 1157);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->a_copyId->value, 101);
    auto after = std::make_shared<Socket::guildBossCmd::CCMD1158>();
    after->a_bossId = Int32(3005);
    auto result = ask<Socket::guildBossCmd::SCMD1158>(1158, after, 1158);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->a_gongxun->value, 240);
    auto progress = ask<Socket::guildCmd::SCMD1147>(1140, Int8(1), 1147);
    ASSERT_TRUE(progress);
    EXPECT_EQ(*progress->a_name, "加里克");
}

TEST_F(GameServerTest, TitlesAndTheirHoldersFollowTheRankings) {
    listen({4800, 4803, 1305});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto own = ask<Socket::title::SCMD4800>(4800, Socket::MessageBody(), 4800);
    ASSERT_TRUE(own);
    auto holders = ask<Socket::title::SCMD4803>(4803, Socket::MessageBody(), 4803);
    ASSERT_TRUE(holders);
    int32_t band = 0;
    for (const auto& row : holders->a_titleRankList)
        if (row->a_titleType->value == 1 && row->b_rank->value >= 4) ++band;
    EXPECT_EQ(band, 5) << "the title file's places 4 to 8 of the fight points";
    // The sample role, far below the top of the world, holds none of them.
    EXPECT_TRUE(own->a_myTitleLis.empty());
    auto power = ask<Socket::rankCmd::SCMD1305>(1305, Socket::MessageBody::Int16(0), 1305);
    ASSERT_TRUE(power);
    ASSERT_EQ(holders->a_titleRankList[1]->b_rank->value, 2);
    EXPECT_EQ(holders->a_titleRankList[1]->e_playerName.value_or(""), power->d_rankList[1]->c_name.value_or(""))
        << "second by fight points";
}

}  // namespace

namespace {

TEST_F(GameServerTest, TheVillageOfARoleChangesWithItsMovesAndCrews) {
    listen({5000, 5004, 5020, 5027, 5028, 5030});
    namespace village = Socket::villageCmd;
    auto positions = [](const village::SCMD5020& m) {
        std::string out;
        for (const auto& b : m.a_list) out += std::to_string(b->a_id) + "@" + std::to_string(b->c_pos->value) + " ";
        return out;
    };
    auto crew = [](const village::SCMD5000& m, size_t i) {
        std::vector<int32_t> ids;
        for (const auto& r : m.a_dun_list.at(i)->e_roles) ids.push_back(r->a_id->value);
        return ids;
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    // The sample role is VIP3: the village's two squads, a third from VIP4, whose privilege adds one.
    auto squads = ask<village::SCMD5027>(5027, Socket::MessageBody(), 5027);
    ASSERT_TRUE(squads);
    EXPECT_EQ(squads->a_limit->value, 2);
    EXPECT_EQ(squads->b_next_lv->value, 4);
    EXPECT_EQ(squads->c_next_limit->value, 3);
    auto all = ask<village::SCMD5020>(5020, Socket::MessageBody(), 5020);
    ASSERT_TRUE(all);
    EXPECT_EQ(positions(*all), "1@5 2@4 3@1 4@6 ");
    for (int32_t id : {5027, 5028, 5030, 5004}) EXPECT_TRUE(ask(id, Socket::MessageBody(), id)) << id;

    auto move = [](int32_t id, int32_t pos) {
        auto m = std::make_shared<village::CCMD5026>();
        m->a_id = id;
        m->b_pos = Int8(pos);
        return m;
    };
    auto changed = ask<village::SCMD5020>(5026, move(2, 7), 5020);
    ASSERT_TRUE(changed);
    EXPECT_EQ(positions(*changed), "2@7 ");
    changed = ask<village::SCMD5020>(5026, move(2, 5), 5020);
    ASSERT_TRUE(changed);
    EXPECT_EQ(positions(*changed), "2@5 1@7 ") << "a swap";
    for (auto bad : {move(9, 3), move(1, 13)}) {
        auto error = ask<Socket::sysCmd::SCMD9002>(5026, bad, 9002);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->a_ErrCode->value, server::game::Village::REFUSED);
    }
    all = ask<village::SCMD5020>(5020, Socket::MessageBody(), 5020);
    EXPECT_EQ(positions(*all), "1@7 2@5 3@1 4@6 ");

    // A new building goes only onto an empty position of the grid.
    auto build = [](int32_t pos, int32_t cfg) {
        auto m = std::make_shared<village::CCMD5022>();
        m->a_pos = Int8(pos);
        m->b_id = Int16(cfg);
        return m;
    };
    // The sample storehouse (41): 500 wood lowered by the data's 5%, 1200 seconds.
    auto started = ask<village::SCMD5020>(5022, build(3, 41), 5020);
    ASSERT_TRUE(started);
    ASSERT_EQ(started->a_list.size(), 1u);
    const auto& fresh = *started->a_list.front();
    EXPECT_EQ(positions(*started), "5@3 ");
    EXPECT_EQ(fresh.b_cfg->value, 41);
    EXPECT_EQ(fresh.d_state->value, 0) << "under construction";
    EXPECT_EQ(fresh.g_finish_time - fresh.f_start_time, 1200);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->j_build_wood, 128500u - 475u) << "the wood is paid";
    // Taken, off the grid, a farm beyond its two, a level that is no first one: refused.
    for (auto bad : {build(3, 41), build(0, 41), build(13, 41), build(8, 21), build(8, 42)}) {
        auto error = ask<Socket::sysCmd::SCMD9002>(5022, bad, 9002);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->a_ErrCode->value, server::game::Village::REFUSED);
    }
    EXPECT_EQ(errorAfter(5022, build(8, 21))->b_Content, "该类建筑数量已达上限");

    auto mines = ask<village::SCMD5000>(5000, Int16(0), 5000);
    ASSERT_TRUE(mines);
    ASSERT_EQ(mines->a_dun_list.size(), 5u);
    EXPECT_EQ(crew(*mines, 0), (std::vector<int32_t>{101, 201})) << "the role's own heroes";
    auto add = std::make_shared<village::CCMD5001>();
    add->a_dun = Int16(1);
    add->b_id = Int16(901);
    auto one = ask<village::SCMD5000>(5001, add, 5000);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->a_dun_list.size(), 1u);
    EXPECT_EQ(crew(*one, 0), (std::vector<int32_t>{101, 201, 901}));
    // Out on another mine already, and a hero the role does not hold: refused.
    for (int16_t hero : {301, 202}) {
        add->b_id = Int16(hero);
        EXPECT_TRUE(ask<Socket::sysCmd::SCMD9002>(5001, add, 9002)) << hero;
    }
    auto sub = std::make_shared<village::CCMD5002>();
    sub->a_dun = Int16(1);
    sub->b_id = Int16(101);
    one = ask<village::SCMD5000>(5002, sub, 5000);
    ASSERT_TRUE(one);
    EXPECT_EQ(crew(*one, 0), (std::vector<int32_t>{201, 901}));
    sub->a_dun = Int16(9);
    EXPECT_TRUE(ask<Socket::sysCmd::SCMD9002>(5002, sub, 9002));

    // A mine asked by its id is settled and answered alone; an unknown one is refused.
    server->setWallClock([] { return uint32_t(2'000'000'000); });
    auto settled = ask<village::SCMD5000>(5000, Int16(1), 5000);
    ASSERT_TRUE(settled);
    ASSERT_EQ(settled->a_dun_list.size(), 1u);
    EXPECT_EQ(settled->a_dun_list.front()->a_id->value, 1);
    EXPECT_EQ(settled->a_dun_list.front()->f_award_num, 1) << "its end has passed";
    auto error = ask<Socket::sysCmd::SCMD9002>(5000, Int16(9), 9002);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->a_ErrCode->value, server::game::Village::REFUSED);
}

TEST_F(GameServerTest, AVillageToolStartsItsEffectAndIsAnsweredWithTheEffects) {
    namespace village = Socket::villageCmd;
    listen({5030});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto use = [](int32_t id, int32_t autoBuy) {
        auto m = std::make_shared<village::CCMD5031>();
        m->a_id = id;
        m->b_auto = Int8(autoBuy);
        return m;
    };
    listen({1202});
    auto before = ask<village::SCMD5030>(5030, Socket::MessageBody(), 5030);
    ASSERT_TRUE(before);
    // The sample tools: 8002 a bonus of 20% for 90 minutes (one held), 8005 collection for three
    // hours (four held), 8007 collection bought for 15 diamonds (none held), 8003 not for sale.
    auto bonus = ask<village::SCMD5030>(5031, use(8002, 0), 5030);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->a_add_time, int32_t(kNow) + 90 * 60);
    EXPECT_EQ(bonus->b_add_rate->value, 20);
    EXPECT_EQ(bonus->c_auto_time, before->c_auto_time) << "the other effect stays";
    const auto used = lastOf<Socket::itemCmd::SCMD1202>(1202);
    ASSERT_TRUE(used) << "the one held is used up";
    EXPECT_EQ(used->item_list, std::vector<int32_t>{42});
    auto collect = ask<village::SCMD5030>(5031, use(8005, 1), 5030);
    ASSERT_TRUE(collect);
    EXPECT_EQ(collect->c_auto_time, int32_t(kNow) + 180 * 60);
    EXPECT_EQ(collect->a_add_time, bonus->a_add_time);
    EXPECT_EQ(lastOf<Socket::itemCmd::SCMD1200>(1200)->item_list.front()->f_stack_num->value, 3) << "one of four";
    auto again = ask<village::SCMD5030>(5030, Socket::MessageBody(), 5030);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->c_auto_time, collect->c_auto_time) << "the run keeps the effects";
    auto bought = ask<village::SCMD5030>(5031, use(8007, 1), 5030);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->c_auto_time, int32_t(kNow) + 30 * 60);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 300u - 15u);
    // Not held: with no auto-buy, unknown, or not for sale, it gives nothing.
    for (auto bad : {use(8002, 0), use(9999, 0), use(8003, 1)}) {
        auto error = errorAfter(5031, bad);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->a_ErrCode->value, server::game::Village::REFUSED);
    }
    EXPECT_EQ(errorAfter(5031, use(8002, 0))->b_Content, "工具数量不足。");
    auto still = ask<village::SCMD5030>(5030, Socket::MessageBody(), 5030);
    EXPECT_EQ(still->a_add_time, bonus->a_add_time) << "no bonus from a tool not held";
}

// A new role enters another role's invitation code: its code award becomes claimable, and once
// it plays past its first level the inviter's record counts it (one invited, the first tier
// reached, the invited player's diamonds waiting), kept across a restart; the claims give what
// they name. Codes of nobody here, the role's own and a second code are refused.
TEST_F(GameServerTest, AnInvitationCodeOfAnotherRoleCountsOnTheInvitersRecord) {
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    const std::initializer_list<int32_t> more = {107, 103, 2000};
    startServer(store, more);
    const auto code = [](const std::string& text) {
        auto m = std::make_shared<msg::CCMD108>();
        m->a_inviteCode = text;
        return m;
    };
    const auto claim = [](int32_t kind, int32_t user, int32_t order) {
        auto m = std::make_shared<msg::CCMD109>();
        m->a_awardType = Int8(kind);
        m->b_userId = common::BaseData::Int32(user);
        m->c_awardOrder = Int8(order);
        return m;
    };
    const auto diamonds = [this] {
        auto purse = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
        return purse ? int64_t(purse->d_diamond) : -1;
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("inviter", "t"));
    ASSERT_EQ(createRole("Inviter"), GameServer::CREATE_DONE);
    const int32_t inviterId = login("inviter", "t")->b_userId->value;
    const std::string inviterCode = "VLM-" + std::to_string(inviterId);
    ASSERT_TRUE(login("invitee", "t"));
    ASSERT_EQ(createRole("Invitee"), GameServer::CREATE_DONE);
    const int32_t inviteeId = login("invitee", "t")->b_userId->value;

    struct Refusal {
        const char* what;
        std::string code;
    };
    for (const Refusal& r : {Refusal{"empty", ""}, Refusal{"nobody's here", "VLM-1"},
                             Refusal{"the role's own", "VLM-" + std::to_string(inviteeId)}}) {
        auto refused = errorAfter(108, code(r.code));
        ASSERT_TRUE(refused) << r.what;
        EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_INVITE_CODE_REFUSED) << r.what;
    }
    auto taken = ask<msg::SCMD107>(108, code(inviterCode), 107);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->j_inviteCodeAwardState->value, server::game::Invitations::CLAIMABLE);
    EXPECT_EQ(errorAfter(108, code(inviterCode))->a_ErrCode->value, GameServer::ERROR_INVITE_CODE_REFUSED)
        << "one friend's code a role";
    const int64_t before = diamonds();
    auto awarded = ask<msg::SCMD107>(109, claim(22, inviteeId, 0), 107);
    ASSERT_TRUE(awarded);
    EXPECT_EQ(awarded->j_inviteCodeAwardState->value, server::game::Invitations::CLAIMED);
    EXPECT_EQ(diamonds(), before + 50) << "the code award of the welfare table";

    // Counted only once the invited role plays past its first level.
    const auto invited = [&] {
        login("inviter", "t");
        auto record = ask<msg::SCMD107>(107, Socket::MessageBody(), 107);
        return record ? std::to_string(record->b_InvitedNum->value) + "/" + std::to_string(record->k_awardList.size())
                      : std::string("no record");
    };
    EXPECT_EQ(invited(), "0/0");
    startServer(store, more);
    ASSERT_TRUE(connect());
    EXPECT_EQ(invited(), "0/0") << "the code entered is kept";
    ASSERT_TRUE(login("invitee", "t"));
    winARun();
    ASSERT_EQ(lastOf<Socket::loginCmd::SCMD103>(103)->a_level->value, 2);
    EXPECT_EQ(invited(), "1/1");

    startServer(store, more);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("inviter", "t"));
    auto record = ask<msg::SCMD107>(107, Socket::MessageBody(), 107);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->b_InvitedNum->value, 1);
    EXPECT_EQ(record->d_need_num->value, 1);
    EXPECT_EQ(record->e_inviteAwardState->value, server::game::Invitations::CLAIMABLE) << "tier 1 asks for one";
    EXPECT_EQ(record->f_inviteAwardState->value, server::game::Invitations::IN_PROGRESS);
    ASSERT_EQ(record->k_awardList.size(), 1u);
    EXPECT_EQ(record->k_awardList[0]->a_userId->value, inviteeId);
    EXPECT_EQ(record->k_awardList[0]->b_userName.value_or(""), "Invitee");
    const int64_t held = diamonds();
    record = ask<msg::SCMD107>(109, claim(11, inviteeId, 0), 107);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->k_awardList.empty());
    EXPECT_EQ(diamonds(), held + server::game::Invitations::INVITED_DIAMONDS);
    const size_t bags = countOf(1200);
    record = ask<msg::SCMD107>(109, claim(12, inviterId, 1), 107);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->e_inviteAwardState->value, server::game::Invitations::CLAIMED);
    ASSERT_EQ(countOf(1200), bags + 1) << "the tier's gift pack joins the bag";
    auto bag = lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 30001);
}

// Roles made only to enter a code and thrown away pay their inviter nothing; one that
// plays on is counted once, however far it rises. Before, every code entered paid
// (20 throw-away accounts gave 1,000 diamonds).
TEST_F(GameServerTest, ThrowAwayRolesPayTheirInviterNothingAndARoleThatPlaysOnPaysOnce) {
    startServer("", {107, 103, 2000});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("host", "t"));
    ASSERT_EQ(createRole("Host"), GameServer::CREATE_DONE);
    const std::string hostCode = "VLM-" + std::to_string(login("host", "t")->b_userId->value);
    const auto record = [this] {
        login("host", "t");
        return ask<msg::SCMD107>(107, Socket::MessageBody(), 107);
    };
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(login("throwaway" + std::to_string(i), "t"));
        ASSERT_EQ(createRole("Throwaway" + std::to_string(i)), GameServer::CREATE_DONE);
        auto code = std::make_shared<msg::CCMD108>();
        code->a_inviteCode = hostCode;
        ASSERT_TRUE(ask<msg::SCMD107>(108, code, 107)) << i;
    }
    auto host = record();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->b_InvitedNum->value, 0);
    EXPECT_TRUE(host->k_awardList.empty());
    EXPECT_EQ(host->e_inviteAwardState->value, server::game::Invitations::IN_PROGRESS);

    ASSERT_TRUE(login("throwaway2", "t"));
    for (int run = 0; run < 3; ++run) winARun();
    EXPECT_GE(lastOf<Socket::loginCmd::SCMD103>(103)->a_level->value, 2);
    host = record();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->b_InvitedNum->value, 1);
    ASSERT_EQ(host->k_awardList.size(), 1u);
    EXPECT_EQ(host->k_awardList[0]->b_userName.value_or(""), "Throwaway2");
}

TEST_F(GameServerTest, InvitationsChangeWithCodesAndClaimsAndSharesAreOnlyCounted) {
    listen({107, 1298});
    // Tier states, the recharge and code awards, and the waiting rewards' players.
    auto shows = [](const msg::SCMD107& m) {
        std::string out;
        for (const auto* state : {&m.e_inviteAwardState, &m.f_inviteAwardState, &m.g_inviteAwardState,
                                  &m.h_inviteAwardState, &m.i_chongZhiAwardState, &m.j_inviteCodeAwardState})
            out += std::to_string((*state)->value);
        out += " ";
        for (const auto& entry : m.k_awardList) out += std::to_string(entry->a_userId->value) + ",";
        return out;
    };
    auto claim = [](int32_t kind, int32_t user, int32_t order) {
        auto m = std::make_shared<msg::CCMD109>();
        m->a_awardType = Int8(kind);
        m->b_userId = common::BaseData::Int32(user);
        m->c_awardOrder = Int8(order);
        return m;
    };
    ASSERT_TRUE(connect());
    auto refused = errorAfter(107, Socket::MessageBody());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_NOT_LOGGED_IN);
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto data = ask<msg::SCMD107>(107, Socket::MessageBody(), 107);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->a_InviteCode.value_or(""), "VLM-2608");
    EXPECT_EQ(shows(*data), "321110 100201,100202,100203,");

    // Each claim answers with the whole data; what cannot be claimed changes nothing.
    const std::vector<std::tuple<int32_t, int32_t, int32_t, std::string>> claims = {
        {12, 100001, 2, "331110 100201,100202,100203,"},  // tier 2 claimable: taken
        {12, 100001, 3, "331110 100201,100202,100203,"},  // tier 3 in progress
        {11, 100202, 0, "331110 100201,100203,"},         // one player's diamonds
        {11, 100202, 0, "331110 100201,100203,"},         // already taken
        {21, 100001, 0, "331110 100201,100203,"},         // no recharge yet
        {22, 100001, 0, "331110 100201,100203,"},         // no code entered yet
    };
    for (const auto& [kind, user, order, after] : claims) {
        data = ask<msg::SCMD107>(109, claim(kind, user, order), 107);
        ASSERT_TRUE(data) << kind;
        EXPECT_EQ(shows(*data), after) << kind << "/" << order;
    }
    auto code = [](const std::string& text) {
        auto m = std::make_shared<msg::CCMD108>();
        m->a_inviteCode = text;
        return m;
    };
    // A code that is no role's here is refused (friends' codes between roles: below).
    EXPECT_EQ(errorAfter(108, code("FRIEND-7"))->a_ErrCode->value, GameServer::ERROR_INVITE_CODE_REFUSED);
    EXPECT_FALSE(logged("FRIEND-7")) << "typed codes stay out of the log";
    data = ask<msg::SCMD107>(107, Socket::MessageBody(), 107);
    EXPECT_EQ(shows(*data), "331110 100201,100203,") << "the run keeps the changes";

    // Share reports are counted and not answered; a gift pack's contents by item and kind.
    auto share = std::make_shared<Socket::welfareCmd::CCMD4205>(2);
    socket->sendMessage(4205, share);
    auto pack = std::make_shared<Socket::itemCmd::CCMD1298>();
    pack->a_id = Int16(30003);
    pack->b_type = Int8(4);
    auto contents = ask<Socket::itemCmd::SCMD1298>(1298, pack, 1298);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->c_cfg->value, 30003);
    EXPECT_EQ(contents->a_list.size(), 4u);
    EXPECT_EQ(server->shareReports(2), 1);
    EXPECT_EQ(countOf(107), 8u);
    pack->a_id = Int16(30099);
    auto none = errorAfter(1298, pack);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->a_ErrCode->value, GameServer::ERROR_NO_ANSWER);
}

TEST_F(GameServerTest, TheVillageAnswersUpgradesDemolitionsSpeedUpsAndAwards) {
    listen({5000, 5006, 5020, 5021});
    namespace village = Socket::villageCmd;
    using server::game::Village;
    // The data's times count from the start of the run: the clock is the real one here, so the prices follow.
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    server->setWallClock([now] { return now; });
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto refused = [this](uint32_t id, const Socket::MessageBody& body) {
        auto error = errorAfter(id, body);
        return error && error->a_ErrCode->value == Village::REFUSED;
    };
    auto only = [](const village::SCMD5020& m) {
        EXPECT_EQ(m.a_list.size(), 1u);
        return m.a_list.empty() ? std::make_shared<village::SCMD5020Info>() : m.a_list.front();
    };

    auto wood = [this] { return lastOf<Socket::economyCmd::SCMD2500>(2500)->j_build_wood; };
    auto diamonds = [this] { return lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond; };
    // The farm (2) to its second level: 600 wood less 5%, 1800 seconds.
    auto upgraded = ask<village::SCMD5020>(5023, int32_t(2), 5020);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(only(*upgraded)->g_finish_time, int32_t(now) + 1800);
    EXPECT_EQ(wood(), 128500u - 570u);
    EXPECT_TRUE(refused(5023, int32_t(2))) << "already upgrading";
    // 30 minutes left: the price row up to 60 minutes, 10 + (30 - 10) x 1 diamonds.
    auto done = ask<village::SCMD5020>(5025, int32_t(2), 5020);
    ASSERT_TRUE(done);
    EXPECT_EQ(only(*done)->g_finish_time, 0);
    EXPECT_EQ(only(*done)->b_cfg->value, 22) << "at its next level";
    EXPECT_EQ(diamonds(), 300u - 30u);
    EXPECT_TRUE(refused(5025, int32_t(1))) << "an idle building";
    // The town hall to level 3 needs 80 prosperity; its standing buildings give 20 + 10 + 5.
    EXPECT_EQ(errorAfter(5023, int32_t(1))->b_Content, "繁荣度不足");
    auto read = std::make_shared<village::CCMD5029>();
    read->a_list.clear();
    auto entry = std::make_shared<village::CCMD5029Info>();
    entry->a_id = 3;
    read->a_list.push_back(entry);
    auto unmarked = ask<village::SCMD5020>(5029, read, 5020);
    ASSERT_TRUE(unmarked);
    EXPECT_EQ(only(*unmarked)->e_new->value, 0);

    auto gone = ask<village::SCMD5021>(5024, int32_t(2), 5021);
    ASSERT_TRUE(gone);
    ASSERT_EQ(gone->a_list.size(), 1u);
    EXPECT_EQ(gone->a_list.front()->a_id, 2);
    EXPECT_EQ(wood(), 128500u - 570u + 200u) << "the second level's wood back";
    EXPECT_TRUE(refused(5024, int32_t(2)));
    EXPECT_EQ(errorAfter(5024, int32_t(1))->b_Content, "市政厅不能被拆除");
    auto all = ask<village::SCMD5020>(5020, Socket::MessageBody(), 5020);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->a_list.size(), 3u);

    // Mine 1 ends in 50 minutes: 5 + (50 - 10) x 1 diamonds.
    auto sped = ask<village::SCMD5000>(5005, Int16(1), 5000);
    ASSERT_TRUE(sped);
    ASSERT_EQ(sped->a_dun_list.size(), 1u);
    EXPECT_EQ(sped->a_dun_list.front()->f_award_num, 1);
    EXPECT_EQ(diamonds(), 300u - 30u - 45u);
    EXPECT_TRUE(refused(5005, Int16(2))) << "already ended";

    auto told = [](const village::SCMD5006& m) {
        std::string out;
        for (const auto& r : m.a_list) {
            out += std::to_string(r->a_id->value) + "x" + std::to_string(r->b_turns->value) + ":";
            for (const auto& a : r->c_awards)
                out += " " + std::to_string(a->a_type->value) + "/" + std::to_string(a->c_num);
            out += "; ";
        }
        return out;
    };
    // One mine's award by its id, then all the others with 0. A turn: the mine's first item (kind 1),
    // its wood raised by the data's 15% and the running bonus of 20% (kind 14), 30 gold (kind 5).
    const uint32_t woodBefore = wood();
    auto one = ask<village::SCMD5006>(5003, Int16(2), 5006);
    ASSERT_TRUE(one);
    EXPECT_EQ(told(*one), "2x2: 1/2 14/1350 5/60; ");
    EXPECT_EQ(wood(), woodBefore + 1350u) << "the wood is paid";
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, 25000u + 60u);
    const auto bag = lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list.back()->b_cfg_id->value, 1002) << "the mine's first award item joins the bag";
    const size_t minesBefore = countOf(5000);
    auto awards = ask<village::SCMD5006>(5003, Int16(0), 5006);
    ASSERT_TRUE(awards);
    EXPECT_EQ(told(*awards), "1x1: 1/1 14/405 5/30; 5x1: 1/1 14/1620 5/30; ");
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return countOf(5000) > minesBefore; }));
    auto after = lastOf<village::SCMD5000>(5000);
    ASSERT_EQ(after->a_dun_list.size(), 2u);
    EXPECT_EQ(after->a_dun_list[0]->c_end_time, int32_t(now) + Village::EXPEDITION_SECONDS) << "crewed: out again";
    EXPECT_EQ(after->a_dun_list[1]->c_end_time, 0) << "no crew: paused";
    EXPECT_EQ(after->a_dun_list[1]->f_award_num, 0);
    EXPECT_TRUE(refused(5003, Int16(0))) << "nothing waits";
}

}  // namespace

TEST_F(GameServerTest, SummonEventRankingsEndWithThePlayersOwnRecordAndARewardIsClaimedOnce) {
    listen({1306});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto rankingOf = [this](int32_t kind) {
        auto request = std::make_shared<Socket::rankCmd::CCMD1306>();
        request->a_type = Socket::Int16(kind);
        return ask<Socket::rankCmd::SCMD1306>(1306, request, 1306);
    };
    struct Case {
        int32_t kind;
        size_t entries;
        int32_t ownRank;  // 0: no own record
    };
    for (auto c : {Case{9, 6, 2}, Case{6, 8, 12}, Case{7, 9, 3}, Case{8, 7, 0}, Case{11, 9, 2}, Case{12, 9, 2},
                   Case{13, 9, 2}, Case{14, 9, 2}, Case{15, 9, 2}}) {
        auto ranking = rankingOf(c.kind);
        ASSERT_TRUE(ranking) << c.kind;
        EXPECT_EQ(ranking->a_type->value, c.kind);
        EXPECT_FALSE(ranking->hasGetReward());
        ASSERT_EQ(ranking->c_rankList.size(), c.entries) << c.kind;
        const auto& last = *ranking->c_rankList.back();
        EXPECT_EQ(last.b_userId->value == 100001, c.ownRank > 0) << c.kind;
        if (c.ownRank > 0) {
            EXPECT_EQ(last.a_rank->value, c.ownRank) << c.kind;
        }
        EXPECT_EQ(ranking->c_rankList.front()->a_rank->value, 1);
    }
    auto claim = std::make_shared<Socket::rankCmd::CCMD1310>();
    claim->a_rankType = Socket::Int16(9);
    const size_t bags = countOf(1200);
    auto granted = errorAfter(1310, claim);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->a_ErrCode->value, 4801);
    // Place 2 of kind 9: the band of places 2 to 5 gives one Ember Dust (6002).
    ASSERT_EQ(countOf(1200), bags + 1) << "the gift reaches the bag";
    EXPECT_EQ(lastOf<Socket::itemCmd::SCMD1200>(1200)->item_list[0]->b_cfg_id->value, 6002);
    auto again = errorAfter(1310, claim);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->a_ErrCode->value, server::game::CallRanks::CODE_TAKEN_BEFORE);
    EXPECT_EQ(countOf(1200), bags + 1) << "paid once";
    for (int32_t kind : {6, 8}) {  // place 12 outside the band of 1 to 10; no place
        claim->a_rankType = Socket::Int16(kind);
        auto refused = errorAfter(1310, claim);
        ASSERT_TRUE(refused) << kind;
        EXPECT_EQ(refused->a_ErrCode->value, server::game::CallRanks::CODE_NOT_REACHED) << kind;
        EXPECT_EQ(*refused->b_Content, server::game::CallRanks::NOT_REACHED) << kind;
    }
    EXPECT_NE(server::game::CallRanks::CODE_TAKEN_BEFORE, server::game::Guild::REFUSED);
    EXPECT_TRUE(rankingOf(9)->hasGetReward());
    EXPECT_FALSE(rankingOf(6)->hasGetReward());

    // A role made here has recharged, spent and scored nothing: its true place is none.
    ASSERT_TRUE(login("rank-newcomer", "t"));
    ASSERT_EQ(createRole("新人"), GameServer::CREATE_DONE);
    for (int32_t kind : {6, 7, 8, 9, 11, 12, 13, 14, 15}) {
        auto ranking = rankingOf(kind);
        ASSERT_TRUE(ranking) << kind;
        for (const auto& entry : ranking->c_rankList)
            EXPECT_NE(*entry->c_userName, "新人") << "kind " << kind << " place " << entry->a_rank->value;
        claim->a_rankType = Socket::Int16(kind);
        auto refused = errorAfter(1310, claim);
        ASSERT_TRUE(refused) << kind;
        EXPECT_EQ(refused->a_ErrCode->value, server::game::CallRanks::CODE_NOT_REACHED) << kind;
    }
}

// A role made here has no record before it summons, so it can claim nothing; its
// summons and the stars they drew place it among the top list, in no guild.
TEST_F(GameServerTest, ARoleMadeHereIsRankedByItsOwnSummons) {
    listen({1306, 1501, 1514, 1527});
    ASSERT_TRUE(connect());
    auto entered = login("summoner", "t");
    ASSERT_TRUE(entered);
    ASSERT_EQ(createRole("召唤者"), GameServer::CREATE_DONE);
    auto rankingOf = [this](int32_t kind) {
        auto request = std::make_shared<Socket::rankCmd::CCMD1306>();
        request->a_type = Socket::Int16(kind);
        return ask<Socket::rankCmd::SCMD1306>(1306, request, 1306);
    };
    auto claimOf = [this](int32_t kind) {
        auto claim = std::make_shared<Socket::rankCmd::CCMD1310>();
        claim->a_rankType = Socket::Int16(kind);
        auto answer = errorAfter(1310, claim);
        return answer ? answer->a_ErrCode->value : -1;
    };
    const int32_t own = entered->b_userId->value;
    auto ownRecord = [&](const Socket::rankCmd::SCMD1306& ranking) -> std::shared_ptr<Socket::rankCmd::SCMD1306Node> {
        const auto& last = ranking.c_rankList.back();
        return last && last->b_userId->value == own ? last : nullptr;
    };
    for (int32_t kind : {6, 7, 8, 9}) {
        auto ranking = rankingOf(kind);
        ASSERT_TRUE(ranking) << kind;
        EXPECT_FALSE(ownRecord(*ranking)) << kind;
        EXPECT_EQ(claimOf(kind), server::game::CallRanks::CODE_NOT_REACHED) << kind;
    }

    auto luck = ask<Socket::yinglingCmd::SCMD1527>(1527, Socket::MessageBody(), 1527);
    ASSERT_TRUE(luck);
    EXPECT_EQ(luck->a_Current->value, 0) << "no summon yet";
    auto summon = std::make_shared<Socket::yinglingCmd::CCMD1514>();
    summon->a_type = Int8(1);
    auto draw = ask<Socket::yinglingCmd::SCMD1514>(1514, summon, 1514);
    ASSERT_TRUE(draw);
    EXPECT_EQ(lastOf<Socket::yinglingCmd::SCMD1527>(1527)->a_Current->value, 1);

    struct Case {
        int32_t kind, value;  // 0: the stars of the heroes drawn, some
    };
    for (auto c : {Case{7, 1}, Case{8, 0}}) {
        auto ranking = rankingOf(c.kind);
        ASSERT_TRUE(ranking) << c.kind;
        auto mine = ownRecord(*ranking);
        ASSERT_TRUE(mine) << c.kind;
        if (c.value) {
            EXPECT_EQ(mine->g_specialVal->value, c.value) << c.kind;
        } else {
            EXPECT_GT(mine->g_specialVal->value, 1) << c.kind;
            c.value = mine->g_specialVal->value;
        }
        EXPECT_EQ(*mine->d_guildName, "") << c.kind;
        // Below every listed player who drew more, above those who drew less.
        for (const auto& entry : ranking->c_rankList) {
            if (entry->b_userId->value == own) continue;
            EXPECT_EQ(entry->g_specialVal->value >= c.value, entry->a_rank->value < mine->a_rank->value) << c.kind;
        }
    }
    EXPECT_FALSE(ownRecord(*rankingOf(6))) << "purple cards are not counted here";
    // Place 8 of the summons falls in the band of places 1 to 10.
    EXPECT_EQ(ownRecord(*rankingOf(7))->a_rank->value, 8);
    EXPECT_EQ(claimOf(7), server::game::CallRanks::CODE_TAKEN);
    EXPECT_EQ(claimOf(9), server::game::CallRanks::CODE_NOT_REACHED);
}

namespace {

TEST_F(GameServerTest, TheGuildOfARoleFollowsLeavingJoiningFoundingDonationsPurchasesNoticeAndName) {
    listen({1110, 1120, 1134, 1135, 1151, 1152, 1154, 1165});
    namespace guild = Socket::guildCmd;
    using common::BaseData::Int32;
    auto apply = [](int32_t id) {
        auto m = std::make_shared<guild::CCMD1121>();
        m->a_guildId = Int16(id);
        return m;
    };
    auto donate = [](int32_t kind) {
        auto m = std::make_shared<guild::CCMD1150>();
        m->a_type = Int8(kind);
        return m;
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto state = ask<guild::SCMD1100>(1100, Int8(0), 1100);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->a_guildId->value, 7);
    EXPECT_EQ(state->c_position->value, 4);

    auto leave = std::make_shared<guild::CCMD1135>();
    leave->a_exit = 0;
    auto left = ask<guild::SCMD1135>(1135, leave, 1135);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->a_result->value, 1);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return lastOf<guild::SCMD1100>(1100)->a_guildId->value == 0; }));

    auto search = std::make_shared<guild::CCMD1120>();
    search->a_search = "赤";
    auto found = ask<guild::SCMD1120>(1120, search, 1120);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->a_list.size(), 1u);
    EXPECT_EQ(found->a_list[0]->a_guildId->value, 11);
    search->a_search = "";
    EXPECT_EQ(ask<guild::SCMD1120>(1120, search, 1120)->a_list.size(), 3u);

    // An application is accepted at once: the membership changes, the guild's record follows.
    auto joined = ask<guild::SCMD1100>(1121, apply(11), 1100);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->a_guildId->value, 11);
    EXPECT_EQ(joined->c_position->value, server::game::Guild::MEMBER);
    auto info = ask<guild::SCMD1110>(1110, Int8(0), 1110);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->d1_guildName.value_or(""), "赤港");
    EXPECT_EQ(info->i_member->value, 2) << "its one player of the sample world and the role";
    EXPECT_EQ(errorAfter(1121, apply(3))->a_ErrCode->value,
              server::game::Guild::REFUSED)
        << "one guild at a time";

    ask<guild::SCMD1135>(1135, leave, 1135);
    auto founding = std::make_shared<guild::CCMD1134>();
    founding->b_name = "Oak Hall";
    founding->c_content = "";
    founding->d_icon = Int8(4);
    // The founding prices of the data's system values 16 (gold) and 17 (diamonds); 300 diamonds held.
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t gold = purse->b_gold;
    founding->a_type = Int8(2);
    auto short_ = errorAfter(1134, founding);
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->a_ErrCode->value, 107) << "500 diamonds";
    founding->a_type = Int8(1);
    ASSERT_TRUE(ask<guild::SCMD1134>(1134, founding, 1134));
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold - 1000);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return lastOf<guild::SCMD1100>(1100)->c_position->value == 5; }));
    info = ask<guild::SCMD1110>(1110, Int8(0), 1110);
    EXPECT_EQ(info->d1_guildName.value_or(""), "Oak Hall");
    EXPECT_EQ(info->e_icon->value, 4);
    EXPECT_EQ(info->h_rank->value, 9) << "last, after the eight served guilds";

    // A donation once a day, paid from the purse (kind 1: 10000 gold), its devote on the role and
    // the guild, its notice first.
    const int32_t devote = lastOf<guild::SCMD1100>(1100)->i_myDevote->value;
    auto donated = ask<guild::SCMD1100>(1150, donate(1), 1100);
    ASSERT_TRUE(donated);
    EXPECT_EQ(donated->i_myDevote->value, devote + 10);
    EXPECT_EQ(donated->j_hasBuildGuild->value, 1);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold - 1000 - 10000);
    EXPECT_EQ(errorAfter(1150, donate(2))->a_ErrCode->value, server::game::Guild::REFUSED);

    auto shop = ask<guild::SCMD1151>(1151, Socket::MessageBody(), 1151);
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->a_goodsList.size(), 3u);
    // The goods are the item of their id: a purchase puts one into the bag.
    auto copiesOf = [this](int32_t cfg) {
        int32_t n = 0;
        if (auto bag = ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200))
            for (const auto& i : bag->item_list)
                if (i->b_cfg_id->value == cfg) n += std::max(1, static_cast<int32_t>(i->f_stack_num->value));
        return n;
    };
    const int32_t held = copiesOf(1001);
    auto buy = std::make_shared<guild::CCMD1152>();
    buy->a_goodsId = Int32(1001);
    buy->b_type = Int8(1);
    ASSERT_TRUE(ask<guild::SCMD1152>(1152, buy, 1152));
    EXPECT_EQ(copiesOf(1001), held + 1);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return lastOf<guild::SCMD1151>(1151) != shop; }));
    EXPECT_EQ(lastOf<guild::SCMD1151>(1151)->a_goodsList[0]->c_hasBuyNum->value, 2);
    ASSERT_TRUE(testsupport::runLoopUntil(
        [&] { return lastOf<guild::SCMD1100>(1100)->i_myDevote->value == devote + 10 - 40; }));

    auto text = std::make_shared<guild::CCMD1154>();
    text->a_contenStr = "Meet";
    auto notice = ask<guild::SCMD1154>(1154, text, 1154);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->a_type->value, 1);
    auto name = std::make_shared<guild::CCMD1165>();
    name->a_newGuildName = "Ash";
    auto renamed = ask<guild::SCMD1165>(1165, name, 1165);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->a_type->value, 1);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, 0u) << "system value 193: 300 diamonds";
    name->a_newGuildName = "Ember";
    auto noDiamonds = errorAfter(1165, name);
    ASSERT_TRUE(noDiamonds);
    EXPECT_EQ(noDiamonds->a_ErrCode->value, 107) << "no diamonds left for another";
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return lastOf<guild::SCMD1110>(1110)->d1_guildName == "Ash"; }));
    EXPECT_EQ(lastOf<guild::SCMD1110>(1110)->m_guildNotic.value_or(""), "Meet");
}

TEST_F(GameServerTest, GuildChatLinesComeBackAsLinesALeaderRemovesMembersAndWorldChatHasItsHistory) {
    listen({1100, 1131, 1135, 4400});
    namespace guild = Socket::guildCmd;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto said = ask<guild::SCMD1131>(1136, std::string("Hello guild"), 1131);
    ASSERT_TRUE(said);
    EXPECT_EQ(said->d_content.value_or(""), "Hello guild");
    EXPECT_EQ(said->b0_name.value_or(""), "奥德里克");
    EXPECT_EQ(said->a_accountId, 100001);
    EXPECT_EQ(said->c_type->value, 0);
    // The leader removes a member: answered, and the role stays in its guild.
    auto removal = std::make_shared<guild::CCMD1135>();
    removal->a_exit = 100204;
    auto removed = ask<guild::SCMD1135>(1135, removal, 1135);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->a_result->value, 1);
    auto state = ask<guild::SCMD1100>(1100, Int8(0), 1100);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->a_guildId->value, 7);
    auto history = ask<Socket::chatCmd::SCMD4400>(4400, Socket::MessageBody(), 4400);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->a_list.size(), 3u);
}

// The applications' lists travel as plain 4-byte ids, which the client's classes
// cannot read back: the accept-all of two applicants once closed the connection.
TEST_F(GameServerTest, JoinApplicationsAreAcceptedAndRejectedFromTheChatLines) {
    listen({1110, 1130, 1133, 1135, 1301});
    namespace guild = Socket::guildCmd;
    using common::BaseData::Int32;
    const auto accept = [](std::initializer_list<int32_t> ids) {
        auto m = std::make_shared<guild::CCMD1122>();
        m->a_agreeList.clear();
        for (int32_t id : ids) m->a_agreeList.emplace_back(id);
        return m;
    };
    const auto reject = [](std::initializer_list<int32_t> ids) {
        auto m = std::make_shared<guild::CCMD1125>();
        m->a_rejectList.clear();
        for (int32_t id : ids) m->a_rejectList.emplace_back(id);
        return m;
    };
    const auto outcomes = [this] {
        std::map<int32_t, int32_t> out;
        for (const auto& g : got)
            if (g.id == 1133) {
                auto m = std::dynamic_pointer_cast<guild::SCMD1133>(g.message);
                out[m->a_accountId] = m->b_param1->value;
            }
        return out;
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    // The sample guild (its ten members listed, of 30) has two waiting applicants, 200202 and 210011.
    auto info = ask<guild::SCMD1110>(1122, accept({200202, 210011, 555}), 1110);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->i_member->value, 12);
    EXPECT_EQ(outcomes(), (std::map<int32_t, int32_t>{{200202, server::game::Guild::APPLICATION_ACCEPTED},
                                                      {210011, server::game::Guild::APPLICATION_ACCEPTED}}));
    // The member list that the members page shows comes with the answer, grown by the two.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return lastOf<Socket::rankCmd::SCMD1301>(1301) != nullptr; }));
    const auto members = lastOf<Socket::rankCmd::SCMD1301>(1301);
    ASSERT_EQ(members->d_rankList.size(), 12u);
    EXPECT_EQ(members->d_rankList[10]->e_name.value_or(""), "米罗");
    EXPECT_EQ(members->c_myRank, 2);
    EXPECT_EQ(server->openSessions(), 1u);
    // Answered lines stay answered in the chat record.
    auto lines = ask<guild::SCMD1130>(1130, Int8(0), 1130);
    ASSERT_TRUE(lines);
    int32_t waiting = 0;
    for (const auto& line : lines->a_chatList)
        if (line->c_type->value == 1 && line->e_param1->value == server::game::Guild::APPLICATION_WAITING) ++waiting;
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(errorAfter(1125, reject({200202}))->a_ErrCode->value, server::game::Guild::REFUSED)
        << "no application of that account waits";
    EXPECT_EQ(errorAfter(1122, accept({}))->a_ErrCode->value, server::game::Guild::REFUSED);

    // A role without a guild is told so: the client then drops the guild it shows.
    auto leave = std::make_shared<guild::CCMD1135>();
    leave->a_exit = 0;
    ASSERT_TRUE(ask(1135, leave, 1135));
    EXPECT_EQ(errorAfter(1125, reject({200202}))->a_ErrCode->value, 612);
}

// A guild founded here takes applications from the other roles of this server: its
// founder's answer, not the application, makes the applicant a member, who then
// shows in the member list and stays in it across a restart.
TEST_F(GameServerTest, ARoleAcceptedIntoAGuildFoundedByAnotherRoleBelongsToIt) {
    namespace guild = Socket::guildCmd;
    namespace rank = Socket::rankCmd;
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    const std::initializer_list<int32_t> more = {1110, 1120, 1130, 1131, 1133, 1134, 1135, 1301};
    startServer(store, more);
    const auto accept = [](int32_t id) {
        auto m = std::make_shared<guild::CCMD1122>();
        m->a_agreeList.clear();
        m->a_agreeList.emplace_back(id);
        return m;
    };
    const auto apply = [](int32_t id) {
        auto m = std::make_shared<guild::CCMD1121>();
        m->a_guildId = Int16(id);
        return m;
    };
    const auto found = [this](const std::string& name) {
        auto m = std::make_shared<guild::CCMD1134>();
        m->a_type = Int8(1);
        m->b_name = name;
        m->c_content = "";
        m->d_icon = Int8(1);
        if (!ask<guild::SCMD1134>(1134, m, 1134)) return 0;
        return int32_t(lastOf<guild::SCMD1100>(1100)->a_guildId->value);
    };
    const auto memberList = [this](int32_t guildId) {
        auto m = std::make_shared<rank::CCMD1301>();
        m->a_guildId = Int16(guildId);
        m->b_page = Int16(0);
        std::string out;
        auto list = ask<rank::SCMD1301>(1301, m, 1301);
        if (!list) return std::string("no list");
        for (const auto& row : list->d_rankList)
            out += row->e_name.value_or("") + "/" + std::to_string(row->d_post->value) + " ";
        return out + "me " + std::to_string(list->c_myRank);
    };
    const auto roleOf = [this](const std::string& account, const std::string& name) {
        auto in = login(account, "t");
        if (in && in->a_state->value == GameServer::LOGIN_NO_ROLE) createRole(name);
        in = login(account, "t");
        return in ? int32_t(in->b_userId->value) : 0;
    };
    ASSERT_TRUE(connect());
    const int32_t founderId = roleOf("founder", "Founder");
    const int32_t hall = found("Oak Hall");
    ASSERT_GE(hall, server::game::Guild::FIRST_FOUNDED_ID);
    EXPECT_EQ(memberList(0), "Founder/5 me 1");

    const int32_t joinerId = roleOf("joiner", "Joiner");
    ASSERT_NE(joinerId, founderId);
    auto search = std::make_shared<guild::CCMD1120>();
    search->a_search = "Oak";
    auto listed = ask<guild::SCMD1120>(1120, search, 1120);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->a_list.size(), 1u) << "another role's guild is there to join";
    EXPECT_EQ(listed->a_list[0]->a_guildId->value, hall);
    socket->sendMessage(1121, apply(hall));
    EXPECT_EQ(ask<guild::SCMD1100>(1100, Int8(0), 1100)->a_guildId->value, 0) << "it waits for the founder";
    EXPECT_EQ(errorAfter(1121, apply(hall))->a_ErrCode->value, server::game::Guild::REFUSED)
        << "one application waiting at a time";

    ASSERT_EQ(roleOf("founder", ""), founderId);
    auto lines = ask<guild::SCMD1130>(1130, Int8(0), 1130);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->a_chatList.size(), 1u);
    EXPECT_EQ(lines->a_chatList[0]->a_accountId, joinerId);
    EXPECT_EQ(lines->a_chatList[0]->c_type->value, 1);
    EXPECT_EQ(lines->a_chatList[0]->b0_name.value_or(""), "Joiner");
    auto info = ask<guild::SCMD1110>(1122, accept(joinerId), 1110);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->i_member->value, 2);
    EXPECT_EQ(memberList(0), "Founder/5 Joiner/1 me 1");

    // An applicant who joined a served guild meanwhile is not taken in.
    const int32_t wandererId = roleOf("wanderer", "Wanderer");
    socket->sendMessage(1121, apply(hall));
    ASSERT_EQ(ask<guild::SCMD1100>(1121, apply(11), 1100)->a_guildId->value, 11);
    ASSERT_EQ(roleOf("founder", ""), founderId);
    ASSERT_TRUE(ask(1122, accept(wandererId), 1133));
    EXPECT_EQ(memberList(0), "Founder/5 Joiner/1 me 1");
    EXPECT_EQ(ask<guild::SCMD1110>(1110, Int8(0), 1110)->i_member->value, 2);

    // Another founder gets a guild id of its own.
    roleOf("second", "Second");
    EXPECT_GT(found("Elm Hall"), hall);

    startServer(store, more);
    ASSERT_TRUE(connect());
    ASSERT_EQ(roleOf("founder", ""), founderId);
    EXPECT_EQ(memberList(0), "Founder/5 Joiner/1 me 1");
    ASSERT_EQ(roleOf("joiner", ""), joinerId);
    auto membership = ask<guild::SCMD1100>(1100, Int8(0), 1100);
    ASSERT_TRUE(membership);
    EXPECT_EQ(membership->a_guildId->value, hall);
    EXPECT_EQ(membership->c_position->value, server::game::Guild::MEMBER);
    EXPECT_EQ(memberList(0), "Founder/5 Joiner/1 me 2");
    EXPECT_EQ(ask<guild::SCMD1110>(1110, Int8(0), 1110)->d1_guildName.value_or(""), "Oak Hall");

    // Leaving takes the member off the founder's list.
    auto leave = std::make_shared<guild::CCMD1135>();
    leave->a_exit = 0;
    ASSERT_TRUE(ask(1135, leave, 1135));
    EXPECT_EQ(memberList(hall), "Founder/5 me 0");
}

}  // namespace

namespace {

TEST_F(GameServerTest, TheBossTrialIsAnsweredWithItsStateAndOpensItsBosses) {
    listen({2000, 2005, 2006, 2010});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    got.clear();
    const auto ids = [](const Socket::bosstest::SCMD2005& state) {
        std::vector<int32_t> out;
        for (const auto& boss : state.e_bossList) out.push_back(boss->a_bossId->value);
        return out;
    };
    // The first-data question: the state, then a boss opened, then the flag.
    ASSERT_TRUE(ask<Socket::bosstest::SCMD2010>(2010, Socket::MessageBody(), 2010));
    std::vector<int32_t> order;
    for (const auto& g : got) order.push_back(g.id);
    EXPECT_EQ(order, (std::vector<int32_t>{2005, 2006, 2010}));
    auto first = lastOf<Socket::bosstest::SCMD2005>(2005);
    ASSERT_TRUE(first);
    EXPECT_EQ((std::vector<int32_t>{first->a_times->value, first->b_totalTimes->value, first->c_freeTimes->value,
                                    first->d_consume->value, first->f_tiLi->value}),
              (std::vector<int32_t>{2, 5, 0, 0, 60}));
    EXPECT_EQ(ids(*first), (std::vector<int32_t>{12, 7}));
    EXPECT_EQ(lastOf<Socket::bosstest::SCMD2006>(2006)->a_bossId->value, 3);
    auto again = ask<Socket::bosstest::SCMD2005>(2005, Socket::MessageBody(), 2005);
    ASSERT_TRUE(again);
    EXPECT_EQ(ids(*again), (std::vector<int32_t>{12, 7, 3}));
    // The stamina figure is the role's stamina as it stands: a walk of the Forge of Echoes took 6.
    auto walk = std::make_shared<Socket::minorFightCmd::CCMD20000>();
    walk->cpoyId = Int16(103);
    walk->teamId = Int8(1);
    ASSERT_TRUE(ask(2000, walk, 2000));
    auto after = ask<Socket::bosstest::SCMD2005>(2005, Socket::MessageBody(), 2005);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->f_tiLi->value, 54);
    EXPECT_EQ(after->a_times->value, 2);
}

TEST_F(GameServerTest, AttackBossesAndTheWorldBossAreAnsweredAndAClearingPushesTheCoolDown) {
    listen({2003, 2201, 2202, 2206, 2207, 2401, 2404, 2405, 2406, 4200});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto count = ask<Socket::bossAttackCmd::SCMD2206>(2206, Int8(0), 2206);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->a_bossNum->value, 1) << "the data's bosses open: one, the other beaten";
    auto cd = ask<Socket::bossAttackCmd::SCMD2202>(2202, Int8(0), 2202);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->a_time, 0) << "no cool-down before the role's first fight";
    auto cleared = ask<Socket::bossAttackCmd::SCMD2202>(2203, Int8(0), 2202);
    ASSERT_TRUE(cleared) << "a clearing answers with the new cool-down";
    EXPECT_EQ(cleared->a_time, 0);
    auto list = ask<Socket::bossAttackCmd::SCMD2207>(2207, Int8(0), 2207);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->a_recordList.size(), 2u);
    EXPECT_EQ(list->a_recordList[0]->e_time, int64_t(kNow) + 2700);

    // A dungeon of the data names its boss in the result, once: the role found it, and it joins the
    // list at full power with the appearance's time; the others name none.
    auto result = [this](int16_t copy) {
        auto request = std::make_shared<Socket::minorFightCmd::CCMD2003>();
        request->a_copyId = Int16(copy);
        auto reply = ask<Socket::minorFightCmd::SCMD2003>(2003, request, 2003);
        return reply ? reply->m_bossId : -1;
    };
    EXPECT_EQ(result(202), 31);
    EXPECT_EQ(result(201), 0);
    EXPECT_EQ(result(202), 0) << "found before";
    list = ask<Socket::bossAttackCmd::SCMD2207>(2207, Int8(0), 2207);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->a_recordList.size(), 3u);
    const auto& found = *list->a_recordList.back();
    EXPECT_EQ(found.a_bossId, 31);
    EXPECT_EQ(found.g_discoverName.value_or(""), "奥德里克");
    EXPECT_EQ(found.c_power, found.d_totalPower);
    EXPECT_EQ(found.e_time, int64_t(kNow) + 5400);
    auto offer = ask<Socket::bossAttackCmd::SCMD2201>(2201, int32_t(31), 2201);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->a_bossId, 31);
    EXPECT_EQ(offer->c_time, found.e_time) << "the appearance and the list count down to one time";
    EXPECT_EQ(offer->d_power, found.c_power);
    count = ask<Socket::bossAttackCmd::SCMD2206>(2206, Int8(0), 2206);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->a_bossNum->value, 2);

    auto blood = ask<Socket::airbossCmd::SCMD2401>(2401, Socket::MessageBody(), 2401);
    ASSERT_TRUE(blood);
    EXPECT_EQ(blood->d_totalBlood, 1000000);
    auto score = ask<Socket::airbossCmd::SCMD2404>(2404, Int8(0), 2404);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->c_rankGets.size(), 1u);
    auto ranks = ask<Socket::airbossCmd::SCMD2405>(2405, Int8(0), 2405);
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->a_ranks.size(), 5u);
    auto fightCd = ask<Socket::airbossCmd::SCMD2406>(2406, Int8(0), 2406);
    ASSERT_TRUE(fightCd);
    EXPECT_EQ(fightCd->a_cdtime, kNow + 45);
    auto afterClear = ask<Socket::airbossCmd::SCMD2406>(2407, Int8(0), 2406);
    ASSERT_TRUE(afterClear) << "2406 follows 2407";
    EXPECT_EQ(afterClear->a_cdtime, 0u);

    // The registry's answer holds the world boss: running (19) and the next one (20).
    auto registry = ask<Socket::welfareCmd::SCMD4200>(4200, Socket::MessageBody(), 4200);
    ASSERT_TRUE(registry);
    std::vector<std::pair<int64_t, int64_t>> windows;
    for (const auto& a : registry->a_activities)
        if (a->a_id->value == 19 || a->a_id->value == 20)
            windows.emplace_back(int64_t(a->e_prepareTime) - kNow, int64_t(a->b_endTime) - kNow);
    EXPECT_EQ(windows, (std::vector<std::pair<int64_t, int64_t>>{{-1800, 7200}, {86400, 93600}}));
}

TEST_F(GameServerTest, GemsGoIntoTheNextHoleComeOffOneAtATimeAndComposeAsTheItemTableSays) {
    namespace item = Socket::itemCmd;
    namespace yl = Socket::yinglingCmd;
    listen({1501, 1202, 1215});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto stonesOf = [](const yl::SCMD1501Info& hero) {
        std::vector<int32_t> out;
        for (const auto& s : hero.q_stone) out.push_back(s->a_stoneId->value);
        return out;
    };
    auto gem = [](auto request, int32_t hero, int32_t stone) {
        request->a_id = hero;
        request->b_stone = Int16(stone);
        return request;
    };
    // The Warden (level 12: holes 1 to 3 open) carries a Sunstone and a Tidestone; the bag's one
    // Dawnstone (world id 53, attack 40) goes into the third hole, and only it leaves the bag.
    auto removed = ask<item::SCMD1202>(1524, gem(std::make_shared<yl::CCMD1524>(), 1, 5004), 1202);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->item_list, (std::vector<int>{53}));
    auto stats = lastOf<yl::SCMD1501>(1501);
    ASSERT_TRUE(stats) << "the stats come before the bag";
    ASSERT_EQ(stats->a_mercList.size(), 1u);
    EXPECT_EQ(stats->a_mercList[0]->a_mercId, 1u);
    EXPECT_EQ(stats->a_mercList[0]->h_att, 126 + 40);
    EXPECT_EQ(stonesOf(*stats->a_mercList[0]), (std::vector<int32_t>{5001, 5002, 5004}));
    auto full = errorAfter(1524, gem(std::make_shared<yl::CCMD1524>(), 1, 5003));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->b_Content, "该英灵没有空余的宝石孔。");

    // The Sunstone comes off alone and joins its stack (world id 7).
    auto bag = ask<item::SCMD1200>(1525, gem(std::make_shared<yl::CCMD1525>(), 1, 5001), 1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->a_world_id, 7);
    EXPECT_EQ(bag->item_list[0]->f_stack_num->value, 2);
    stats = lastOf<yl::SCMD1501>(1501);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->a_mercList.at(0)->h_att, 126 + 40 - 15);
    EXPECT_EQ(stonesOf(*stats->a_mercList[0]), (std::vector<int32_t>{5002, 5004}));
    EXPECT_TRUE(errorAfter(1525, gem(std::make_shared<yl::CCMD1525>(), 1, 5001))) << "none of it left on the hero";

    // Two Tidestones (is_stack 2) make one Ironstone (combine 5003), which joins its stack (52).
    auto compose = [](int32_t id, int32_t times) {
        auto request = std::make_shared<item::CCMD1215>();
        request->a_id = Int16(id);
        request->b_num = Int16(times);
        return request;
    };
    auto done = ask<item::SCMD1215>(1215, compose(5002, 1), 1215);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->is_success->value, 1);
    EXPECT_EQ(lastOf<item::SCMD1202>(1202)->item_list, (std::vector<int>{51}));
    bag = lastOf<item::SCMD1200>(1200);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->a_world_id, 52);
    EXPECT_EQ(bag->item_list[0]->f_stack_num->value, 2);
    // Three Ironstones make one: two are too few; the Dawnstone composes into nothing.
    EXPECT_EQ(errorAfter(1215, compose(5003, 1))->b_Content, "同类宝石数量不足，无法合成。");
    EXPECT_EQ(errorAfter(1215, compose(5004, 1))->b_Content, "该宝石无法继续合成。");
}

TEST_F(GameServerTest, TreasureStrengtheningAndWashingAreAnsweredWithA1222AndTheBagChange) {
    namespace item = Socket::itemCmd;
    listen({1222, 1202});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    // The Warden's Ember Fang (world id 61) fed a Treasure Tome (65).
    auto strong = std::make_shared<item::CCMD1241>();
    strong->a_id = 61;
    strong->b_list.clear();
    auto tome = std::make_shared<Socket::yinglingCmd::SCMD1502Merc>();
    tome->a_mercId = 65;
    strong->b_list.push_back(tome);
    auto bag = ask<item::SCMD1200>(1241, strong, 1200);
    ASSERT_TRUE(bag);
    auto result = lastOf<item::SCMD1222>(1222);
    ASSERT_TRUE(result) << "the result comes before the bag";
    EXPECT_EQ(result->is_success->value, 1);
    EXPECT_EQ(lastOf<item::SCMD1202>(1202)->item_list, (std::vector<int>{65}));
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->a_world_id, 61);
    EXPECT_EQ(bag->item_list[0]->g_strong->value, 4);

    auto wash = std::make_shared<item::CCMD1242>();
    wash->a_id = 61;
    wash->b_type = Socket::Int8(1);
    wash->c_isComfit = Socket::Int8(0);
    wash->d_list.clear();
    const size_t results = countOf(1222);
    bag = ask<item::SCMD1200>(1242, wash, 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(countOf(1222), results + 1);
    ASSERT_EQ(bag->item_list.size(), 2u);
    EXPECT_EQ(bag->item_list[0]->i_attri.size(), 4u);
}

TEST_F(GameServerTest, AnEmblemStepTakesItsKindsGoldAndTheBagShowsTheNewLevel) {
    namespace item = Socket::itemCmd;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t gold = purse->b_gold;

    // The sample's Ember Sigil (31, attack) at level 5: the attack column of level 5 costs 200.
    auto bag = ask<item::SCMD1200>(1221, int32_t(31), 1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list.front()->a_world_id, 31);
    EXPECT_EQ(bag->item_list.front()->g_strong->value, 6);
    auto after = lastOf<Socket::economyCmd::SCMD2500>(2500);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->b_gold, gold - 200) << "the purse comes before the bag";
    EXPECT_TRUE(logged("emblem 31 strengthened to 6 for 200 gold"));
    bag = ask<item::SCMD1200>(1221, int32_t(31), 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list.front()->g_strong->value, 7) << "the level is the role's for the run";

    for (int32_t id : {999, 1}) {  // no such item; an item that is no emblem
        auto error = errorAfter(1221, id);
        ASSERT_TRUE(error) << id;
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_EMBLEM_REFUSED);
    }

    // Gold short is the client's own code, which offers the alchemy page.
    startServer("", {}, [](GameData& data) { data.currencies->b_gold = 199; });
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto error = errorAfter(1221, int32_t(31));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->a_ErrCode->value, 106);
}

TEST_F(GameServerTest, EmblemsAreWornTakenOffSoldAndMarkedForTheRunAndTheBagShowsEachChange) {
    namespace item = Socket::itemCmd;
    listen({1202});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto roles = [](const item::SCMD1200& bag) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& i : bag.item_list) out.emplace_back(i->a_world_id, i->c_role_id);
        return out;
    };
    auto request = [](int32_t role, int32_t id) {
        auto r = std::make_shared<item::CCMD1203>();
        r->a_role_id = static_cast<uint32_t>(role);
        r->b_item_id = static_cast<uint32_t>(id);
        return r;
    };
    // The bag's Blaze Sigil (36, attack) onto hero 1, whose Ember Sigil (31) goes back.
    auto bag = ask<item::SCMD1200>(1203, request(1, 36), 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(roles(*bag), (std::vector<std::pair<int32_t, int32_t>>{{36, 1}, {31, 0}}));

    auto off = std::make_shared<item::CCMD1205>();
    off->a_role_id = 1;
    off->b_item_id = 36;
    bag = ask<item::SCMD1200>(1205, off, 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(roles(*bag), (std::vector<std::pair<int32_t, int32_t>>{{36, 0}}));

    auto mark = std::make_shared<item::CCMD1214>();
    mark->a_world_id = 36;
    mark->b_state = Int8(0);
    bag = ask<item::SCMD1200>(1214, mark, 1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->e_state->value, 0);

    auto sale = std::make_shared<item::CCMD1204>();
    sale->arr = {36, 31};
    auto removed = ask<item::SCMD1202>(1204, sale, 1202);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->item_list, (std::vector<int>{36, 31}));

    // Refused: a sold emblem, someone else's hero, an emblem hero 2 wears, taking
    // off what the hero does not wear.
    auto soldAgain = std::make_shared<item::CCMD1204>();
    soldAgain->arr = {37, 34};
    auto offOther = std::make_shared<item::CCMD1205>();
    offOther->a_role_id = 1;
    offOther->b_item_id = 34;
    for (const auto& [what, id, body] : std::vector<std::tuple<std::string, uint32_t, Socket::MessageBody>>{
             {"a worn emblem in the sale", 1204, soldAgain},
             {"no such hero", 1203, request(99, 37)},
             {"worn by another hero", 1203, request(1, 34)},
             {"not worn by the hero", 1205, offOther}}) {
        auto error = errorAfter(id, body);
        ASSERT_TRUE(error) << what;
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_EMBLEM_ITEM_REFUSED) << what;
    }
    auto kept = ask<item::SCMD1200>(1203, request(2, 37), 1200);
    ASSERT_TRUE(kept) << "a refused sale sells none of its emblems";
    EXPECT_EQ(roles(*kept), (std::vector<std::pair<int32_t, int32_t>>{{37, 2}, {35, 0}}));
}

TEST_F(GameServerTest, TheCaveOfARoleOpensBlocksCarriesItemsAndRevives) {
    namespace cave = Socket::caveCmd;
    listen({5200, 5201, 5206, 5207});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto act = [](int32_t block, int32_t level) {
        auto request = std::make_shared<cave::CCMD5202>();
        request->a_id = Socket::Int16(block);
        request->b_lv = Socket::Int16(level);
        return request;
    };
    auto carried = [](const cave::SCMD5200& run) {
        std::vector<int32_t> out;
        for (const auto& held : run.c_buffs) out.push_back(held->a_id->value);
        return out;
    };
    // The sample's floor 3: blocks 16 (a box, beside the open 15) and 30 (out of reach).
    auto floor = ask<cave::SCMD5201>(5200, Socket::MessageBody(), 5201);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->a_list.size(), 30u);
    auto run = lastOf<cave::SCMD5200>(5200);
    ASSERT_TRUE(run);
    EXPECT_EQ(carried(*run), (std::vector<int32_t>{6, 12, 11, 30}));
    const int32_t lives = run->i_lives->value;

    auto notice = ask<cave::SCMD5206>(5202, act(16, 3), 5206);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->a_type->value, 3);
    auto opened = lastOf<cave::SCMD5201>(5201);
    ASSERT_EQ(opened->a_list.size(), 1u);
    EXPECT_EQ(opened->a_list[0]->a_id->value, 16);
    EXPECT_EQ(opened->a_list[0]->b_state->value, 1);
    notice = ask<cave::SCMD5206>(5202, act(30, 3), 5206);
    EXPECT_EQ(notice->a_type->value, 1) << "out of reach";
    for (auto [block, level] : {std::pair{31, 3}, std::pair{16, 2}}) {
        auto error = errorAfter(5202, act(block, level));
        ASSERT_TRUE(error) << block;
        EXPECT_EQ(error->a_ErrCode->value, server::game::Cave::REFUSED);
    }
    // The axe of 15 is carried beside the sword; then the sword is dropped.
    ask<cave::SCMD5206>(5202, act(15, 3), 5206);
    run = lastOf<cave::SCMD5200>(5200);
    EXPECT_EQ(carried(*run), (std::vector<int32_t>{6, 12, 11, 30, 7}));
    run = ask<cave::SCMD5200>(5205, Socket::Int16(6), 5200);
    ASSERT_TRUE(run);
    EXPECT_EQ(carried(*run), (std::vector<int32_t>{12, 11, 30, 7}));
    auto error = errorAfter(5205, Socket::Int16(12));
    ASSERT_TRUE(error) << "a tool is no weapon";
    EXPECT_EQ(error->a_ErrCode->value, server::game::Cave::REFUSED);
    // With hearts a revive is free and takes one.
    auto price = ask<cave::SCMD5207>(5207, Socket::MessageBody(), 5207);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->a_cost->value, 0);
    run = ask<cave::SCMD5200>(5208, Socket::MessageBody(), 5200);
    EXPECT_EQ(run->i_lives->value, lives - 1);
    for (const auto& hero : run->b_role) EXPECT_EQ(hero->c_hp, hero->e_maxHp);
    // A reset goes back to floor 1 with the first layout.
    floor = ask<cave::SCMD5201>(5204, Socket::MessageBody(), 5201);
    run = lastOf<cave::SCMD5200>(5200);
    EXPECT_EQ(run->a_lv->value, 1);
    EXPECT_EQ(floor->a_list[15]->b_state->value, 0);
    EXPECT_TRUE(logged("cave reset to floor 1"));
}

TEST_F(GameServerTest, ACaveMonsterIsFoughtInItsSceneAndKeysAndBoxesReachTheBagAndThePurse) {
    namespace cave = Socket::caveCmd;
    listen({5105, 5200, 5201, 5206, 5207, 2000, 2002, 2100, 1202});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto act = [](int32_t block, int32_t level = 3) {
        auto request = std::make_shared<cave::CCMD5202>();
        request->a_id = Socket::Int16(block);
        request->b_lv = Socket::Int16(level);
        return request;
    };
    auto hitPoints = [](const cave::SCMD5200& run) {
        std::vector<int32_t> out;
        for (const auto& hero : run.b_role) out.push_back(hero->c_hp);
        return out;
    };
    auto indexOf = [this](int32_t id) {
        for (size_t i = got.size(); i-- > 0;)
            if (got[i].id == id) return i;
        return got.size();
    };
    ASSERT_TRUE(ask(5200, Socket::MessageBody(), 5201));
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t gold = purse->b_gold;

    // The monster of the open block 2: its scene first, the fight only once the scene is entered.
    const size_t runs = countOf(5200);
    auto entry = ask<Socket::arena::SCMD5105>(5202, act(2), 5105);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->a_sceneId->value, 160);
    EXPECT_EQ(countOf(5200), runs) << "nothing is decided before the fight is played";
    ASSERT_TRUE(ask(2002, Int16(160), 5201)) << "the scene's entry brings the walk, then the cave after it";
    EXPECT_LT(indexOf(2000), indexOf(5200));
    auto floor = lastOf<cave::SCMD5201>(5201);
    ASSERT_EQ(floor->a_list.size(), 1u);
    EXPECT_EQ(floor->a_list[0]->a_id->value, 2);
    EXPECT_TRUE(floor->a_list[0]->c_events.empty()) << "the monster is beaten";
    auto run = lastOf<cave::SCMD5200>(5200);
    EXPECT_EQ(hitPoints(*run), (std::vector<int32_t>{720, 300, 0, 80, 60}));
    EXPECT_EQ(run->e_mon_num->value, 5);
    auto entered = lastOf<Socket::minorFightCmd::SCMD2002>(2002);
    ASSERT_TRUE(entered);
    const std::pair<int32_t, int32_t> anger(entered->f_startAnger->value, entered->e_maxAnger->value);
    EXPECT_EQ(anger, std::pair(3700, 50)) << "the fight starts at the run's anger, on its bar";
    // The cave's five heroes fight it at the run's hit points (the fallen third too),
    // not the role's two-hero team, and every blow is shown as a loss.
    auto walk = lastOf<Socket::minorFightCmd::SCMD20000>(2000);
    ASSERT_TRUE(walk);
    std::vector<std::pair<int32_t, int32_t>> walkers;
    for (const auto& hero : walk->a_attenders) walkers.emplace_back(hero->a_Id, hero->c_hp);
    EXPECT_EQ(walkers, (std::vector<std::pair<int32_t, int32_t>>{{1, 1200}, {2, 700}, {3, 0}, {4, 400}, {5, 300}}));
    int32_t battle = 0;
    for (const auto& event : walk->c_events)
        if (event && battle == 0 && event->b_type->value == Socket::minorFightCmd::SCMD20000Event::TYPE_BATTLE)
            battle = static_cast<int32_t>(event->c_key);
    ASSERT_NE(battle, 0) << "the fight's walk meets its monster";
    EXPECT_EQ(walk->c_events.size(), 1u) << "nothing else lies on a cave fight's way";
    auto request = std::make_shared<Socket::minorFightCmd::CCMD2100>();
    request->a_type = Int8(1);
    request->b_id = battle;
    request->c_turn = Int16(0);
    auto record = ask<Socket::minorFightCmd::SCMD2100>(2100, request, 2100);
    ASSERT_TRUE(record);
    std::vector<int32_t> fighters;
    for (const auto& init : record->b_inits)
        if (init && init->e_accountId == 100001) fighters.push_back(init->b_battleId);
    EXPECT_EQ(fighters, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    size_t blows = 0;
    for (const auto& action : record->c_actions)
        for (const auto& hit : action->e_hits) {
            ++blows;
            EXPECT_LT(hit->b_damageHp, 0);
            EXPECT_LT(hit->d_dmg, 0) << "a positive figure reads as a heal";
        }
    EXPECT_GT(blows, 0u);
    const size_t walks = countOf(2000);
    ASSERT_TRUE(ask(2002, Int16(160), 2002));
    EXPECT_EQ(countOf(2000), walks) << "one walk per fight";
    EXPECT_EQ(countOf(5200), runs + 1);

    // A sealed chest (21, beside the open 15) asks for a key; the key of 8 goes into the bag.
    ask<cave::SCMD5206>(5202, act(21), 5206);
    auto refused = ask<cave::SCMD5206>(5202, act(21), 5206);
    EXPECT_EQ(refused->a_type->value, 1) << "no key yet";
    auto bag = ask<Socket::itemCmd::SCMD1200>(5202, act(8), 1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 8801);
    EXPECT_EQ(bag->item_list[0]->f_stack_num->value, 1);
    const int32_t keyId = bag->item_list[0]->a_world_id;
    EXPECT_GE(keyId, server::game::WorldIds::FIRST) << "the keys' own stack takes a made id";
    auto after = ask<Socket::economyCmd::SCMD2500>(5202, act(21), 2500);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->b_gold, gold + 500);
    auto gone = lastOf<Socket::itemCmd::SCMD1202>(1202);
    ASSERT_TRUE(gone) << "the last key leaves the bag";
    EXPECT_EQ(gone->item_list, (std::vector<int>{keyId}));
    // The wooden box of 16 needs no key.
    ask<cave::SCMD5206>(5202, act(16), 5206);
    after = ask<Socket::economyCmd::SCMD2500>(5202, act(16), 2500);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->b_gold, gold + 600);

    // Two more fights (6, then 9, unguarded once 2 is beaten) and every hero has fallen.
    for (int32_t block : {6, 9}) {
        if (block == 9) ask<cave::SCMD5206>(5202, act(9), 5206);
        ASSERT_TRUE(ask(5202, act(block), 5105)) << block;
        ASSERT_TRUE(ask(2002, Int16(160), 5200)) << block;
    }
    EXPECT_EQ(hitPoints(*lastOf<cave::SCMD5200>(5200)), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    auto price = ask<cave::SCMD5207>(5207, Socket::MessageBody(), 5207);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->a_cost->value, 0);

    // A reset between the touch and the scene's entry leaves the fight undone.
    ASSERT_TRUE(ask(5204, Socket::MessageBody(), 5201));
    ASSERT_TRUE(ask(5202, act(2, 1), 5105));
    ASSERT_TRUE(ask(5204, Socket::MessageBody(), 5201));
    const size_t before = countOf(5200);
    ASSERT_TRUE(ask(2002, Int16(160), 2000));
    ASSERT_TRUE(ask(5207, Socket::MessageBody(), 5207)) << "every frame of the entry has come";
    EXPECT_EQ(countOf(5200), before);
    EXPECT_TRUE(logged("no monster waits"));
}

}  // namespace

namespace {

TEST_F(GameServerTest, FriendsGiftsAndSearchFollowTheRoleAndOnlyTheDevelopersModeTakesCommands) {
    namespace friends = Socket::friendCmd;
    listen({1800, 1801, 1804, 1807, 1808, 1809});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto list = ask<friends::SCMD1800>(1800, Int8(0), 1800);
    ASSERT_TRUE(list);
    ASSERT_GE(list->a_list.size(), 2u);
    const int32_t first = list->a_list[0]->a_roleId->value;
    // Someone whose gift waits, and someone who may get one.
    int32_t waiting = 0, open = 0;
    for (const auto& vo : list->a_list) {
        if (vo->h_state->value != 1) continue;
        if (!waiting && vo->j_lingQuState->value == 1) waiting = vo->a_roleId->value;
        if (!open && vo->i_zengSongState->value == 0) open = vo->a_roleId->value;
    }
    ASSERT_TRUE(waiting && open);

    auto card = ask<friends::SCMDFriendInfo>(1801, first, 1801);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->a_roleId->value, first);
    EXPECT_EQ(card->l_name.value_or(""), list->a_list[0]->c_roleName.value_or(""));

    auto given = ask<friends::SCMD1807>(1807, Int32(open), 1807);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->a_friendId->value, open);
    // Once only; an unknown player's card is refused too.
    EXPECT_EQ(errorAfter(1807, Int32(open))->a_ErrCode->value, server::game::Friends::REFUSED);
    EXPECT_EQ(errorAfter(1801, 424242)->a_ErrCode->value, server::game::Friends::REFUSED);
    // A waiting gift taken gives its stamina, shown with the purse.
    auto purseBefore = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purseBefore);
    const int32_t stamina = purseBefore->a_power->value;
    auto taken = ask<friends::SCMD1808>(1808, Int32(waiting), 1808);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->a_friendId->value, waiting);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->a_power->value,
              stamina + server::game::Friends::GIFT_STAMINA);
    EXPECT_EQ(errorAfter(1808, Int32(waiting))->a_ErrCode->value, server::game::Friends::REFUSED);
    auto states = ask<friends::SCMD1809>(1809, Socket::MessageBody(), 1809);
    ASSERT_TRUE(states);
    for (const auto& state : states->a_list)
        if (state->a_roleId->value == waiting) {
            EXPECT_EQ(state->b_getStatus->value, 0);
        }
    list = ask<friends::SCMD1800>(1800, Int8(0), 1800);
    for (const auto& vo : list->a_list)
        if (vo->a_roleId->value == open) {
            EXPECT_EQ(vo->i_zengSongState->value, 1);
        }

    // The search finds the names holding the text, and nobody for a name nobody has.
    auto found = ask<friends::SCMD1804>(1804, std::string("米"), 1804);
    ASSERT_TRUE(found);
    ASSERT_FALSE(found->a_list.empty());
    for (const auto& hit : found->a_list) EXPECT_NE(hit->c_roleName.value_or("").find("米"), std::string::npos);
    found = ask<friends::SCMD1804>(1804, std::string("Zzyzx"), 1804);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->a_list.empty());

    // Developer commands: refused, then taken once the mode is on.
    auto command = std::make_shared<Socket::gmCmd::CCMD2801>();
    command->a_type = Int16(1);
    command->b_value = 100;
    EXPECT_EQ(errorAfter(2801, command)->a_ErrCode->value, GameServer::ERROR_NOT_ALLOWED);
    EXPECT_TRUE(server->developerCommands().empty());
    server->setDeveloperMode(true);
    socket->sendMessage(2801, command);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !server->developerCommands().empty(); }));
    EXPECT_EQ(server->developerCommands(), (std::vector<std::string>{"1 100"}));
}

TEST_F(GameServerTest, TheMailboxListsByTypeMarksReadAndDeletesOnlyReadMail) {
    namespace mail = Socket::mailCmd;
    listen({1400, 1402, 1406, 1407});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto all = ask<mail::SCMD1400>(1400, std::make_shared<mail::CCMD1400>(0, 1), 1400);
    ASSERT_TRUE(all);
    std::set<int32_t> types;
    int32_t unread = 0, read = 0, unreadCount = 0;
    for (const auto& m : all->c_mails) {
        types.insert(m->c_type->value);
        if (m->f_stauts->value == 1 && !read) read = m->a_id;
        if (m->f_stauts->value != 1) {
            ++unreadCount;
            if (!unread) unread = m->a_id;
        }
    }
    EXPECT_EQ(types, (std::set<int32_t>{1, 2}));
    ASSERT_TRUE(unread && read);
    for (int32_t type : {1, 2}) {
        auto some = ask<mail::SCMD1400>(1400, std::make_shared<mail::CCMD1400>(type, 1), 1400);
        ASSERT_TRUE(some);
        EXPECT_EQ(some->b_type->value, type);
        for (const auto& m : some->c_mails) EXPECT_EQ(m->c_type->value, type);
    }
    // The count comes with the new mail's headers.
    auto count = ask<mail::SCMD1407>(1407, Socket::MessageBody(), 1407);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->a_unReadNum->value, unreadCount);
    auto headers = lastOf<mail::SCMD1406>(1406);
    ASSERT_TRUE(headers);
    EXPECT_EQ(headers->mailList.size(), static_cast<size_t>(unreadCount));

    EXPECT_EQ(errorAfter(1402, unread)->a_ErrCode->value, server::game::Mailbox::REFUSED);
    count = ask<mail::SCMD1407>(1401, unread, 1407);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->a_unReadNum->value, unreadCount - 1);
    auto deleted = ask<mail::SCMD1402>(1402, unread, 1402);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->a_deleteId, unread);
    all = ask<mail::SCMD1400>(1400, std::make_shared<mail::CCMD1400>(0, 1), 1400);
    for (const auto& m : all->c_mails) EXPECT_NE(m->a_id, unread);
}

TEST_F(GameServerTest, RankingsAreServedAndRaceClaimsFollowTheRowStates) {
    namespace race = Socket::chongbangCmd;
    auto tabAsk = [](int32_t tab) {
        auto m = std::make_shared<race::CCMD4600>();
        m->a_biaoQianId = Socket::Int8(tab);
        return m;
    };
    auto claimAsk = [](int32_t row) {
        auto m = std::make_shared<race::CCMD4602>();
        m->a_id = Socket::Int16(row);
        return m;
    };
    listen({1302, 1303, 1304, 1305, 4600, 4601, 4602, 4603});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    // The role's own rows come from its state, at its true place among the sample world's
    // players: its best hero (1274 points: attack, defence and hit points) and its team's
    // power (2010) come after every row with as many.
    auto heroes = ask<Socket::rankCmd::SCMD1304>(1304, Socket::MessageBody::Int16(0), 1304);
    ASSERT_TRUE(heroes);
    ASSERT_GT(heroes->c_myRank, 1);
    ASSERT_LE(size_t(heroes->c_myRank), heroes->d_rankList.size());
    const auto& ownHero = *heroes->d_rankList[size_t(heroes->c_myRank - 1)];
    EXPECT_EQ(ownHero.b_accountId, 100001);
    EXPECT_EQ(ownHero.j_point, 1274);
    EXPECT_EQ(ownHero.e_cfg->value, 301) << "its best hero";
    for (size_t i = 0; i < heroes->d_rankList.size(); ++i)
        EXPECT_EQ(heroes->d_rankList[i]->j_point >= 1274, i < size_t(heroes->c_myRank)) << i;
    auto players = ask<Socket::rankCmd::SCMD1305>(1305, Socket::MessageBody::Int16(0), 1305);
    ASSERT_TRUE(players);
    ASSERT_GT(players->c_myRank, 1);
    ASSERT_LE(size_t(players->c_myRank), players->d_rankList.size());
    const auto& ownRow = *players->d_rankList[size_t(players->c_myRank - 1)];
    EXPECT_EQ(ownRow.b_accountId, 100001);
    EXPECT_EQ(ownRow.g_point, 2010);
    EXPECT_EQ(*ownRow.d_guild_name, "银橡林");
    EXPECT_TRUE(ask<Socket::rankCmd::SCMD1302>(1302, Socket::MessageBody::Int16(0), 1302));
    EXPECT_TRUE(ask<Socket::rankCmd::SCMD1303>(1303, Socket::MessageBody::Int16(0), 1303));
    auto table = ask<race::SCMD4603>(4603, Socket::MessageBody(), 4603);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->a_chongbangArr.size(), 25u);

    auto tab = ask<race::SCMD4600>(4600, tabAsk(1), 4600);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->a_biaoQianId->value, 1);
    ASSERT_EQ(tab->b_list.size(), 4u);
    EXPECT_EQ(tab->b_list[1]->b_prizeState->value, 1);
    auto none = ask<race::SCMD4600>(4600, tabAsk(6), 4600);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->b_list.empty());
    auto count = ask<race::SCMD4601>(4601, Socket::MessageBody(), 4601);
    ASSERT_TRUE(count);
    const int32_t before = count->a_prizedNum->value;
    EXPECT_GE(before, 1);

    const int32_t row = tab->b_list[1]->a_id->value;
    auto claimed = ask<race::SCMD4602>(4602, claimAsk(row), 4602);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->a_id->value, row);
    EXPECT_EQ(claimed->b_prizeState->value, 2);
    ASSERT_TRUE(
        testsupport::runLoopUntil([&] { return lastOf<race::SCMD4601>(4601)->a_prizedNum->value == before - 1; }));
    EXPECT_EQ(errorAfter(4602, claimAsk(row))->a_ErrCode->value, server::game::RankRace::REFUSED);
    tab = ask<race::SCMD4600>(4600, tabAsk(1), 4600);
    EXPECT_EQ(tab->b_list[1]->b_prizeState->value, 2);
}

TEST_F(GameServerTest, TheEmblemTowersPointsBuyTheExchangesGoods) {
    namespace hz = Socket::hzcopyCmd;
    startServer("", {2801});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto held = [this](int32_t item) {
        auto bag = ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
        int32_t n = 0;
        for (const auto& one : bag ? bag->item_list : decltype(bag->item_list){})
            if (one && one->b_cfg_id && one->b_cfg_id->value == item)
                n += std::max<int32_t>(1, one->f_stack_num->value);
        return n;
    };
    auto exchange = [](int16_t offer, int16_t count) {
        auto m = std::make_shared<hz::CCMD2802>();
        m->a_exchangeId = Socket::Int16(offer);
        m->b_exchangeNum = Socket::Int16(count);
        return m;
    };
    // The data's 150 points; offer 1 is a 1001 for 100 of them.
    auto points = ask<hz::SCMD2801>(2800, Socket::MessageBody::Int8(0), 2801);
    ASSERT_TRUE(points);
    ASSERT_EQ(points->a_integral, 150);
    const int32_t before = held(1001);
    points = ask<hz::SCMD2801>(2802, exchange(1, 1), 2801);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->a_integral, 50);
    EXPECT_EQ(held(1001), before + 1);
    auto refused = errorAfter(2802, exchange(1, 1));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, server::game::Tower::CODE_REFUSED);
    EXPECT_EQ(held(1001), before + 1);
    EXPECT_EQ(ask<hz::SCMD2801>(2800, Socket::MessageBody::Int8(0), 2801)->a_integral, 50) << "kept as the role's";
}

TEST_F(GameServerTest, TheHeroHallsEnemiesAreTheRolesOwnAndARefreshIsPaid) {
    namespace hall = Socket::ylhouse;
    startServer("", {4900, 4901, 4902});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto diamonds = [this] {
        return ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500)
            ->d_diamond;
    };
    auto typeOf = [this](int32_t difficulty) {
        auto info = ask<hall::SCMD4901>(4901, std::make_shared<hall::CCMD4901>(), 4901);
        for (const auto& entry : info ? info->a_yingLingDianInfo : decltype(info->a_yingLingDianInfo){})
            if (entry->a_type->value == difficulty) return int32_t(entry->c_monsterTypeId->value);
        return 0;
    };
    // The data's hall: no entry left today, difficulty 1 against enemy type 1 (野兽).
    auto state = ask<hall::SCMD4900>(4900, std::make_shared<hall::CCMD4900>(), 4900);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->a_leftTime->value, 0);
    ASSERT_EQ(typeOf(1), 1);
    auto unknown = std::make_shared<hall::CCMD4902>();
    unknown->a_type = Int8(7);
    auto refused = errorAfter(4902, unknown);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, server::game::HeroHall::CODE_REFUSED);
    const uint32_t before = diamonds();
    auto refresh = std::make_shared<hall::CCMD4902>();
    refresh->a_type = Int8(1);
    auto fresh = ask<hall::SCMD4902>(4902, refresh, 4902);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->b_monsterTypeId->value, 2);
    EXPECT_EQ(typeOf(1), 2) << "the hall's information follows the refresh";
    EXPECT_EQ(diamonds(), before - 20) << "system value 158";
}

TEST_F(GameServerTest, ARaceClaimPaysItsPrizeLine) {
    namespace race = Socket::chongbangCmd;
    auto claimAsk = [](int32_t row) {
        auto m = std::make_shared<race::CCMD4602>();
        m->a_id = Socket::Int16(row);
        return m;
    };
    auto diamonds = [this] {
        return ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500)
            ->d_diamond;
    };
    // Row 2 (tab 1, claimable) reads "太阳石×2", row 8 (tab 3) "钻石×300"; a row whose
    // line names no good the item table knows is refused and stays claimable.
    startServer("", {4602}, [](GameData& data) {
        for (auto& frame : data.answers[4603])
            if (auto table = std::dynamic_pointer_cast<const race::SCMD4603>(frame.message))
                for (const auto& entry : table->a_chongbangArr)
                    if (entry->a_id->value == 6) entry->e_prizeStr = "龙晶×3#0xFFE080#";
    });
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto sunstones = [this] {
        auto bag = ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
        int32_t held = 0;
        for (const auto& item : bag ? bag->item_list : decltype(bag->item_list){})
            if (item && item->b_cfg_id && item->b_cfg_id->value == 5001)
                held += std::max<int32_t>(1, item->f_stack_num->value);
        return held;
    };
    const uint32_t before = diamonds();
    const int32_t stonesBefore = sunstones();
    auto claimed = ask<race::SCMD4602>(4602, claimAsk(2), 4602);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->b_prizeState->value, 2);
    EXPECT_EQ(sunstones(), stonesBefore + 2);
    EXPECT_EQ(diamonds(), before);
    ASSERT_TRUE(ask<race::SCMD4602>(4602, claimAsk(8), 4602));
    EXPECT_EQ(diamonds(), before + 300);
    EXPECT_EQ(errorAfter(4602, claimAsk(6))->a_ErrCode->value, server::game::RankRace::REFUSED);
    EXPECT_TRUE(logged("race row 6 names the unknown good 龙晶"));
    EXPECT_EQ(diamonds(), before + 300);
}

}  // namespace

namespace {

TEST_F(GameServerTest, ActivityChestsAreTheRolesAndAClaimNeedsTheMissionPoints) {
    namespace reward = Socket::activeReward;
    listen({601, 602, 4211});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto missions = ask<reward::SCMD601>(601, Socket::MessageBody(), 601);
    ASSERT_TRUE(missions);
    int32_t points = 0;
    for (const auto& m : missions->b_activeList) points += m->b_activePoints->value;
    ASSERT_EQ(points, 40);
    auto states = [](const reward::SCMD602& list) {
        std::string out;
        for (const auto& c : list.bagList)
            out += std::to_string(c->a_needPoints->value) + ":" + std::to_string(c->c_bagStatus->value) + " ";
        return out;
    };
    auto chests = ask<reward::SCMD602>(602, Socket::MessageBody(), 602);
    ASSERT_TRUE(chests);
    EXPECT_EQ(states(*chests), "30:1 40:0 60:0 90:0 ");

    const auto before = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(before);
    const size_t bags = countOf(1200);
    chests = ask<reward::SCMD602>(603, Int8(40), 602);
    ASSERT_TRUE(chests);
    EXPECT_EQ(states(*chests), "30:1 40:1 60:0 90:0 ") << "the claim answers with the chests";
    // Chest 40 shows 20 diamonds (532): they reach the purse the top bar reads, not the bag.
    auto paid = lastOf<Socket::economyCmd::SCMD2500>(2500);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->d_diamond, before->d_diamond + 20);
    EXPECT_EQ(countOf(1200), bags);
    for (int32_t need : {40, 60, 50}) {  // claimed already; more than the points; no such chest
        auto error = errorAfter(603, Int8(need));
        ASSERT_TRUE(error) << need;
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_CHEST_REFUSED);
    }
    chests = ask<reward::SCMD602>(602, Socket::MessageBody(), 602);
    ASSERT_TRUE(chests);
    EXPECT_EQ(states(*chests), "30:1 40:1 60:0 90:0 ") << "kept for the run";
    EXPECT_EQ(countOf(1200), bags) << "refused claims give nothing";

    auto windows = ask<Socket::welfareCmd::SCMD4211>(4211, Socket::MessageBody(), 4211);
    ASSERT_TRUE(windows);
    ASSERT_FALSE(windows->a_infoList.empty());
    bool running = false;
    for (const auto& w : windows->a_infoList)
        if (w->b_beginTime->value <= int32_t(kNow) && w->c_endTime->value > int32_t(kNow)) running = true;
    EXPECT_TRUE(running) << "the windows follow the server's clock";
}

// A new role's first won run passes level 1; with level 2 rewarded its diamonds come into
// the purse before the notice, once; the run also counts a battle won for the day's missions.
TEST_F(GameServerTest, ARiseToARewardedLevelPaysItsRewardAndIsFollowedByItsNoticeOnce) {
    namespace fight = Socket::minorFightCmd;
    startServer("", {103, 601, 2000, 2003, 2900, 2901},
                [](GameData& data) { data.levelRewards.levels[2].diamonds = 50; });
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("freshman", "any-token"));
    ASSERT_EQ(createRole("Climber"), GameServer::CREATE_DONE);
    ASSERT_TRUE(ask(2900, Socket::MessageBody(), 2900));
    const auto notices = [this] {
        int32_t n = 0;
        for (const auto& g : got)
            if (auto e = std::dynamic_pointer_cast<Socket::sysCmd::SCMD9002>(g.message);
                e && e->a_ErrCode->value == 4900)
                ++n;
        return n;
    };
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t diamonds = purse->d_diamond;
    auto run = [&] {
        auto walk = std::make_shared<fight::CCMD20000>();
        walk->cpoyId = Int16(101);
        walk->teamId = Int8(1);
        ASSERT_TRUE(ask(2000, walk, 2000));
        auto result = std::make_shared<fight::CCMD2003>();
        result->a_copyId = Int16(101);
        ASSERT_TRUE(ask(2003, result, 103));
    };
    run();
    ASSERT_EQ(lastOf<Socket::loginCmd::SCMD103>(103)->a_level->value, 2);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return notices() == 1; }));
    size_t notice = 0;
    for (size_t i = 0; i < got.size(); ++i)
        if (auto e = std::dynamic_pointer_cast<Socket::sysCmd::SCMD9002>(got[i].message);
            e && e->a_ErrCode->value == 4900)
            notice = i;
    ASSERT_GE(notice, 2u);
    EXPECT_EQ(got[notice - 1].id, 2500) << "the reward's purse just before the notice";
    EXPECT_EQ(got[notice - 2].id, 103) << "after the level update";
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds + 50);
    run();
    ask(106, Int8(0), 106);
    EXPECT_EQ(notices(), 1) << "staying at the level is no rise";
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds + 50) << "paid once";

    auto missions = ask<Socket::activeReward::SCMD601>(601, Socket::MessageBody(), 601);
    ASSERT_TRUE(missions);
    std::string won;
    for (const auto& m : missions->b_activeList)
        if (m->a_missionId->value == 1)
            won = std::to_string(m->c_hashFinishTimes->value) + "/" + std::to_string(m->d_missionTimes->value);
    EXPECT_EQ(won, "2/3") << "the two battles won today";
    // The achievements the runs moved were told as they changed: battles won, the level.
    auto told = lastOf<Socket::chengjiu::SCMD2901>(2901);
    ASSERT_TRUE(told);
    std::string battles;
    for (const auto& r : told->b_list)
        if (r->a_id->value == 1)
            battles = std::to_string(r->c_currNum->value) + "/" + std::to_string(r->d_totalNum->value);
    EXPECT_EQ(battles, "2/10");
}

// The sample role's achievements follow its state: a claim pays the level's diamonds into
// the purse and moves the achievement on, leaves the level as it is, and a claim not
// reached or already taken is refused with the page's words.
TEST_F(GameServerTest, AnAchievementClaimPaysTheRowsDiamondsAndChangesNothingElse) {
    namespace cj = Socket::chengjiu;
    startServer("", {103, 2900, 2902});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto shown = [](const cj::SCMD2902& r) {
        return std::to_string(r.a_id->value) + "." + std::to_string(r.b_index->value) + " " +
               std::to_string(r.c_currNum->value) + "/" + std::to_string(r.d_totalNum->value) + " s" +
               std::to_string(r.e_state->value);
    };
    auto listed = [&] {
        auto list = ask<cj::SCMD2900>(2900, Socket::MessageBody(), 2900);
        std::string out;
        if (list)
            for (const auto& r : list->c_list) out += shown(*r) + ", ";
        return out;
    };
    // Six heroes, level 12, three dungeons fully explored, the data's battles won and days logged in.
    EXPECT_EQ(listed(), "1.2 18/50 s0, 2.2 12/20 s0, 3.1 6/5 s0, 4.1 7/7 s1, 5.3 3/30 s0, ");
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t diamonds = purse->d_diamond;
    auto record = ask<cj::SCMD2902>(2902, Int8(3), 2902);
    ASSERT_TRUE(record);
    EXPECT_EQ(shown(*record), "3.2 6/10 s0");
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds + 40);
    EXPECT_EQ(countOf(103), 0u) << "a claim raises no level";
    struct Case {
        int32_t id;
        const char* refused;
    };
    for (const Case& c :
         {Case{3, "尚未达成。"}, Case{4, "该成就已完成。"}, Case{2, "尚未达成。"}, Case{99, "尚未达成。"}}) {
        auto error = errorAfter(2902, Int8(c.id));
        ASSERT_TRUE(error) << c.id;
        EXPECT_EQ(error->a_ErrCode->value, server::game::Achievements::CODE_REFUSED) << c.id;
        EXPECT_EQ(error->b_Content, c.refused) << c.id;
    }
    EXPECT_EQ(listed(), "1.2 18/50 s0, 2.2 12/20 s0, 3.2 6/10 s0, 4.1 7/7 s1, 5.3 3/30 s0, ");
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds + 40) << "refusals pay nothing";
}

// The cumulative recharge tiers follow the role's recharge total (its VIP standing's
// 1200 reaches the first of 600, 1500 and 3000); a claim pays the pack's contents
// its screen lists, once. The first-recharge gift is offered only to a role that has
// not recharged: the sample role once was offered it beside a reached tier.
TEST_F(GameServerTest, RechargeTiersAreTheRolesAndAClaimTakesAWaitingLevel) {
    namespace welfare = Socket::welfareCmd;
    listen({4102, 4104, 1298, 4203});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto standing = ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500);
    ASSERT_TRUE(standing);
    ASSERT_EQ(standing->b_hasCharge, 1200);
    auto first = ask<welfare::SCMD4203>(4203, Socket::MessageBody(), 4203);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->is_first->value, 0) << "a role that has recharged is not offered the first-charge gift";
    auto rows = ask<welfare::SCMD4104>(4104, Socket::MessageBody(), 4104);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->b_charge_items.size(), 3u);
    EXPECT_EQ(rows->c_consume_items.size(), 3u);
    EXPECT_FALSE(rows->a_firsh_charge_items.empty());
    auto levels = [](const welfare::SCMD4102& p) {
        std::string out = std::to_string(p.a_type->value) + " next " + std::to_string(p.c_nextlev->value) +
                          " remains " + std::to_string(p.b_remainCharge) + " waits";
        for (const auto& get : p.d_gets) out += " " + std::to_string(get->a_lev->value);
        return out;
    };
    auto progress = ask<welfare::SCMD4102>(4102, Int8(3), 4102);
    ASSERT_TRUE(progress);
    EXPECT_EQ(levels(*progress), "3 next 2 remains 260 waits");
    progress = ask<welfare::SCMD4102>(4102, Int8(2), 4102);
    ASSERT_TRUE(progress);
    EXPECT_EQ(levels(*progress), "2 next 2 remains 300 waits 1");

    auto claim = [](int32_t type, int32_t lev) {
        auto request = std::make_shared<welfare::CCMD4103>();
        request->a_type = Int8(type);
        request->b_lev = Int16(lev);
        return request;
    };
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t diamonds = purse->d_diamond;
    const uint32_t gold = purse->b_gold;
    const size_t bagsBefore = countOf(1200);
    progress = ask<welfare::SCMD4102>(4103, claim(2, 1), 4102);
    ASSERT_TRUE(progress);
    EXPECT_EQ(levels(*progress), "2 next 2 remains 300 waits") << "the claim answers with the type's progress";
    // Tier 1's pack (31001) pays what its contents list, 100 diamonds and 5000 gold, not the pack.
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds + 100);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold + 5000);
    EXPECT_EQ(countOf(1200), bagsBefore) << "no pack item comes into the bag";
    const size_t bags = countOf(1200);
    for (auto [type, lev] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 1}, std::pair{7, 1}}) {
        auto error = errorAfter(4103, claim(type, lev));
        ASSERT_TRUE(error) << type << " " << lev;
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_RECHARGE_REFUSED);
    }
    EXPECT_EQ(countOf(1200), bags) << "refused claims give nothing";
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds + 100);
    progress = ask<welfare::SCMD4102>(4102, Int8(2), 4102);
    ASSERT_TRUE(progress);
    EXPECT_EQ(levels(*progress), "2 next 2 remains 300 waits") << "kept for the run";

    auto pack = std::make_shared<Socket::itemCmd::CCMD1298>();
    pack->a_id = Int16(rows->b_charge_items.front()->b_cfg->value);
    pack->b_type = Int8(2);
    auto contents = ask<Socket::itemCmd::SCMD1298>(1298, pack, 1298);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->c_cfg->value, pack->a_id->value);
    EXPECT_FALSE(contents->a_list.empty());
}

// The award boxes are each role's own and pay what they show, each once: the
// sample role's ten 6001 (an item), 5000 honour and a pack 30001. Taking a box
// once answered success and paid nothing.
TEST_F(GameServerTest, AwardBoxesPayWhatTheyShowOnce) {
    namespace welfare = Socket::welfareCmd;
    listen({4100});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto boxes = ask<welfare::SCMD4100>(4100, Int8(0), 4100);
    ASSERT_TRUE(boxes);
    ASSERT_EQ(boxes->a.size(), 3u);
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t honour = purse->e_honor;
    auto taken = ask<welfare::SCMD4101>(4101, 101, 4101);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id, 101);
    auto bag = lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(bag && bag->item_list.size() == 1);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 6001);
    auto error = errorAfter(4101, 101);
    ASSERT_TRUE(error) << "a box is taken once";
    EXPECT_EQ(error->a_ErrCode->value, server::game::AwardBoxes::CODE_REFUSED);
    ASSERT_TRUE(ask<welfare::SCMD4101>(4101, 0, 4101));
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->e_honor, honour + 5000);
    bag = lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(bag && bag->item_list.size() == 1);
    EXPECT_EQ(bag->item_list[0]->b_cfg_id->value, 30001);
    boxes = ask<welfare::SCMD4100>(4100, Int8(0), 4100);
    ASSERT_TRUE(boxes);
    EXPECT_TRUE(boxes->a.empty());
    EXPECT_TRUE(errorAfter(4101, 0)) << "nothing left to take";
}

// The boxes are each role's: a role made here holds none of the sample's.
TEST_F(GameServerTest, ARoleMadeHereHoldsNoAwardBoxes) {
    namespace welfare = Socket::welfareCmd;
    listen({4100});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("boxless", "t"));
    ASSERT_EQ(createRole("空箱新人"), GameServer::CREATE_DONE);
    auto boxes = ask<welfare::SCMD4100>(4100, Int8(0), 4100);
    ASSERT_TRUE(boxes);
    EXPECT_TRUE(boxes->a.empty());
    EXPECT_TRUE(errorAfter(4101, 103));
}

// A role made here has recharged nothing: it is offered the first-charge gift and its
// first tier is the next, all of its threshold to go.
TEST_F(GameServerTest, ANewRoleIsOfferedTheFirstChargeGift) {
    namespace welfare = Socket::welfareCmd;
    listen({4102, 4203});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("recharger", "t"));
    ASSERT_EQ(createRole("充值新人"), GameServer::CREATE_DONE);
    auto first = ask<welfare::SCMD4203>(4203, Socket::MessageBody(), 4203);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->is_first->value, 1);
    auto progress = ask<welfare::SCMD4102>(4102, Int8(2), 4102);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->c_nextlev->value, 1);
    EXPECT_EQ(progress->b_remainCharge, 600);
    EXPECT_TRUE(progress->d_gets.empty());
}

}  // namespace

namespace {

// The sample role's tasks: task 2 (done) pays its row (300 gold, 5 crystals) into the purse
// and the line moves on to task 3, which follows it; task 1 (1 of 3) is not complete yet.
using server::game::Tasks;

TEST_F(GameServerTest, ATaskHandInPaysItsRowAndTheLineMovesOnToTheNextTask) {
    namespace task = Socket::taskCmd;
    startServer("", {1700, 1701, 1703, 1704, 1705});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto ids = [](const task::SCMD1703& list) {
        std::string out;
        for (const auto& r : list.a_received)
            out += std::to_string(r->a_taskId->value) + ":" + std::to_string(r->b_nowCount->value) + " ";
        return out;
    };
    auto list = ask<task::SCMD1703>(1703, Int8(0), 1703);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(*list), "2:1 1:1 ");
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t gold = purse->b_gold, crystals = purse->c_crystal;
    auto accepted = ask<task::SCMD1700>(1701, Int16(2), 1700);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->a_taskId->value, 3);
    ASSERT_TRUE(lastOf<task::SCMD1701>(1701));
    EXPECT_EQ(lastOf<task::SCMD1701>(1701)->a_taskId->value, 2);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold + 300);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->c_crystal, crystals + 5);
    list = ask<task::SCMD1703>(1703, Int8(0), 1703);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(*list), "1:1 3:0 ");
    struct Case {
        int32_t id;
        const char* refused;
    };
    for (const Case& c :
         {Case{2, "还没有接受这个任务。"}, Case{1, "这个任务还没有完成。"}, Case{9, "还没有接受这个任务。"}}) {
        auto error = errorAfter(1701, Int16(c.id));
        ASSERT_TRUE(error) << c.id;
        EXPECT_EQ(error->a_ErrCode->value, Tasks::CODE_REFUSED) << c.id;
        EXPECT_EQ(error->b_Content, c.refused) << c.id;
    }
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold + 300) << "refusals pay nothing";
}

// A role created here has its fight task (2) open; its first won run completes it, and its
// hand-in pays into the new role's purse (300 gold) and moves on to the summon task, which
// its summon completes.
TEST_F(GameServerTest, ANewRolesDoneTaskIsHandedInIntoItsOwnPurse) {
    namespace task = Socket::taskCmd;
    namespace fight = Socket::minorFightCmd;
    startServer("", {1700, 1701, 1703, 1705, 2000, 2001, 2003});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("freshman", "any-token"));
    ASSERT_EQ(createRole("Tasker"), GameServer::CREATE_DONE);
    auto ids = [](const task::SCMD1703& list) {
        std::string out;
        for (const auto& r : list.a_received)
            out += std::to_string(r->a_taskId->value) + ":" + std::to_string(r->b_nowCount->value) + " ";
        return out;
    };
    auto list = ask<task::SCMD1703>(1703, Int8(0), 1703);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(*list), "1:0 2:0 ");
    ASSERT_TRUE(ask(2001, Socket::MessageBody(), 2001));
    auto walk = std::make_shared<fight::CCMD20000>();
    walk->cpoyId = Int16(101);
    walk->teamId = Int8(1);
    ASSERT_TRUE(ask(2000, walk, 2000));
    auto result = std::make_shared<fight::CCMD2003>();
    result->a_copyId = Int16(101);
    ASSERT_TRUE(ask(2003, result, 2003));
    list = ask<task::SCMD1703>(1703, Int8(0), 1703);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(*list), "1:1 2:1 ");
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t gold = purse->b_gold;
    ASSERT_TRUE(ask<task::SCMD1700>(1701, Int16(2), 1700));
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold + 300);
    list = ask<task::SCMD1703>(1703, Int8(0), 1703);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(*list), "1:1 3:0 ");
    // Task 3 asks for a summon: the role's summon moves it, and then it is handed in.
    auto summon = std::make_shared<Socket::yinglingCmd::CCMD1514>();
    summon->a_type = Int8(1);
    auto moved = ask<task::SCMD1705>(1514, summon, 1705);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->a_taskArr.size(), 1u);
    EXPECT_EQ(moved->a_taskArr[0]->a_taskId->value, 3);
    EXPECT_EQ(moved->a_taskArr[0]->b_nowCount->value, 1);
    const uint32_t summoned = lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold;
    ASSERT_TRUE(ask<task::SCMD1701>(1701, Int16(3), 1701));
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, summoned + 200u);
}

using server::game::FairyDraws;

TEST_F(GameServerTest, FairyDrawsFollowTheScriptChargeThePurseAndFillTheBag) {
    namespace fairy = Socket::fairyCmd;
    listen({4500});
    listen({4501});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto pos = ask<fairy::SCMD4500>(4500, Socket::MessageBody(), 4500);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->a_pos->value, 3);
    auto purse = ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t gold = purse->b_gold, diamonds = purse->d_diamond;
    auto draw = [](int32_t mode, int32_t times) {
        auto request = std::make_shared<fairy::CCMD4501>();
        request->a_type = Int8(mode);
        request->b_times = Int8(times);
        return request;
    };

    // Twelve for gold: the script's twelve, each at the one gold price the page shows.
    pos = ask<fairy::SCMD4500>(4501, draw(1, 12), 4500);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->a_pos->value, 2) << "the last result's position";
    auto results = lastOf<fairy::SCMD4501>(4501);
    ASSERT_TRUE(results);
    ASSERT_EQ(results->a_list.size(), 12u);
    EXPECT_EQ(results->a_list.front()->a_cfg->value, 7001);
    EXPECT_EQ(results->a_list.front()->b_pos->value, 4);
    // Twelve times 500: enough to move the top bar's ten-thousands figure.
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold - 6000);
    auto bag = lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 12u);
    for (size_t n = 0; n < 12; ++n) {
        EXPECT_EQ(bag->item_list[n]->b_cfg_id->value, results->a_list[n]->a_cfg->value);
        EXPECT_EQ(bag->item_list[n]->a_world_id, bag->item_list.front()->a_world_id + int32_t(n)) << "new ids";
        EXPECT_EQ(bag->item_list[n]->c_role_id, 0);
    }
    EXPECT_GT(bag->item_list.front()->a_world_id, 78) << "above the sample bag's";

    // One for diamonds at position 2 starts the script again.
    pos = ask<fairy::SCMD4500>(4501, draw(2, 1), 4500);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->a_pos->value, 4);
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds - 20);

    // Twelve for diamonds would take 325 of the 280 left; a mode or count the draw does not know.
    const std::pair<std::shared_ptr<fairy::CCMD4501>, int32_t> refusals[] = {
        {draw(2, 12), FairyDraws::CODE_NO_DIAMONDS},
        {draw(3, 1), FairyDraws::CODE_REFUSED},
        {draw(1, 5), FairyDraws::CODE_REFUSED}};
    for (const auto& [request, code] : refusals) {
        auto error = errorAfter(4501, request);
        ASSERT_TRUE(error) << code;
        EXPECT_EQ(error->a_ErrCode->value, code);
    }
    pos = ask<fairy::SCMD4500>(4500, Socket::MessageBody(), 4500);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->a_pos->value, 4) << "refused draws move nothing";
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds - 20);

    // The feed decodes as the client writes it, and a drawn fairy is food like the bag's own.
    const int32_t drawn = bag->item_list.front()->a_world_id;
    const size_t refusedBefore = countOf(9002);
    auto feed = std::make_shared<fairy::CCMD4502>();
    feed->a_id = 71;
    feed->b_list = {74, drawn};
    socket->sendMessage(4502, feed);
    ASSERT_TRUE((ask<fairy::SCMD4500>(4500, Socket::MessageBody(), 4500))) << "the connection stays";
    EXPECT_TRUE(logged("fairy 71 fed 2"));
    EXPECT_EQ(countOf(9002), refusedBefore);
}

TEST_F(GameServerTest, AFedFairyRisesTheEatenGoAndRefusedFeedsChangeNothing) {
    namespace item = Socket::itemCmd;
    listen({1202});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    using server::game::FairyFeeding;
    auto feed = [](int32_t id, std::vector<int32_t> food) {
        auto r = std::make_shared<Socket::fairyCmd::CCMD4502>();
        r->a_id = id;
        r->b_list = std::move(food);
        return r;
    };
    // Hero 1's Dew Sprite (71, level 5, 40 gathered) eats Moss Glow (74, level 2: 100 and its
    // own 20) and Fairy Dust (78: 500): 660, past level 5's 500.
    auto bag = ask<item::SCMD1200>(4502, feed(71, {74, 78}), 1200);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->item_list.size(), 1u);
    EXPECT_EQ(bag->item_list.front()->a_world_id, 71);
    EXPECT_EQ(bag->item_list.front()->g_strong->value, 6);
    EXPECT_EQ(bag->item_list.front()->j_exp, 160);
    EXPECT_EQ(bag->item_list.front()->c_role_id, 1) << "still worn";
    auto gone = lastOf<item::SCMD1202>(1202);
    ASSERT_TRUE(gone) << "the eaten fairies go first";
    EXPECT_EQ(gone->item_list, (std::vector<int32_t>{74, 78}));

    struct Refused {
        int32_t id;
        std::vector<int32_t> food;
        int32_t code;
    };
    for (const Refused& r : std::vector<Refused>{{71, {74}, FairyFeeding::CODE_FOOD_REFUSED},      // eaten already
                                                 {71, {77, 72}, FairyFeeding::CODE_FOOD_REFUSED},  // 72 is worn
                                                 {71, {77, 77}, FairyFeeding::CODE_FOOD_REFUSED},  // twice
                                                 {77, {77}, FairyFeeding::CODE_FOOD_REFUSED},      // itself
                                                 {71, {}, FairyFeeding::CODE_FOOD_REFUSED},        // nothing
                                                 {71, {31}, FairyFeeding::CODE_FOOD_REFUSED},      // an emblem
                                                 {999, {77}, FairyFeeding::CODE_FAIRY_REFUSED},    // no such fairy
                                                 {31, {77}, FairyFeeding::CODE_FAIRY_REFUSED}}) {  // an emblem
        auto error = errorAfter(4502, feed(r.id, r.food));
        ASSERT_TRUE(error) << r.id;
        EXPECT_EQ(error->a_ErrCode->value, r.code) << r.id;
    }
    // Nothing of the refused feeds was eaten: 77 still feeds Sun Fae (76, level 4: 400 to the next).
    bag = ask<item::SCMD1200>(4502, feed(76, {77}), 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list.front()->g_strong->value, 4);
    EXPECT_EQ(bag->item_list.front()->j_exp, 50);

    // A fairy put on in the run and then fed stays on its hero.
    auto wear = std::make_shared<item::CCMD1203>();
    wear->a_role_id = 1;
    wear->b_item_id = 75;
    bag = ask<item::SCMD1200>(1203, wear, 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list.front()->c_role_id, 1);
    bag = ask<item::SCMD1200>(4502, feed(75, {76}), 1200);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->item_list.front()->a_world_id, 75);
    EXPECT_EQ(bag->item_list.front()->c_role_id, 1) << "still worn";
    EXPECT_GT(bag->item_list.front()->j_exp, 0);
}

TEST_F(GameServerTest, APointsExchangeTakesThePointsOfItsTypeAndTheBagShowsWhatItGave) {
    namespace item = Socket::itemCmd;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto exchange = [](int32_t type, int32_t id, int32_t num) {
        auto request = std::make_shared<item::CCMD1230>();
        request->a_type = Int8(type);
        request->b_id = Int16(id);
        request->c_num = Int8(num);
        return request;
    };
    auto items = [](const item::SCMD1200& bag) {
        std::string out;
        for (const auto& i : bag.item_list)
            out += std::to_string(i->a_world_id) + ":" + std::to_string(i->b_cfg_id->value) + "x" +
                   std::to_string(i->f_stack_num->value) + " lv" + std::to_string(i->g_strong->value) + " ";
        return out;
    };
    // The sample purse: 1500 fairy points, 10 summon points; the bag: Ember Dust
    // (9) two, Sable Ranger Shards (21) twenty-five.
    struct Case {
        int32_t type, id, num;
        std::string bag;
        uint32_t fairy, call;
    } cases[] = {
        {2, 1, 2, "900001:7001x1 lv1 900002:7001x1 lv1 ", 900, 10},  // a fairy per unit, at level 1
        {2, 5, 3, "9:6002x5 lv0 ", 750, 10},                         // joins the bag's stack
        {2, 5, 1, "9:6002x6 lv0 ", 700, 10},
        {4, 1, 2, "21:7101x27 lv0 ", 700, 0},  // the summon points
        {2, 4, 7,
         "900003:7100x1 lv1 900004:7100x1 lv1 900005:7100x1 lv1 900006:7100x1 lv1 900007:7100x1 lv1 "
         "900008:7100x1 lv1 900009:7100x1 lv1 ",
         0, 0},  // every point spent
    };
    for (const auto& c : cases) {
        auto bag = ask<item::SCMD1200>(1230, exchange(c.type, c.id, c.num), 1200);
        ASSERT_TRUE(bag) << c.bag;
        EXPECT_EQ(items(*bag), c.bag);
        auto purse = lastOf<Socket::economyCmd::SCMD2500>(2500);
        ASSERT_TRUE(purse);
        EXPECT_EQ(purse->f_fairy_point, c.fairy) << c.bag;
        EXPECT_EQ(purse->i_call_point, c.call) << c.bag;
    }
    EXPECT_TRUE(logged("exchange 5 of type 2 times 3 gave item 6002 for 150 points"));
    ASSERT_TRUE((ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500)));
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->f_fairy_point, 0u) << "the purse is the role's for the run";

    // No such offer or type, a count outside 1-99, more than the points.
    const size_t bags = countOf(1200);
    for (auto [type, id, num] : {std::tuple{2, 9, 1}, {7, 1, 1}, {5, 1, 0}, {5, 1, 100}, {5, 2, 2}}) {
        auto error = errorAfter(1230, exchange(type, id, num));
        ASSERT_TRUE(error) << type << " " << id << " " << num;
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_EXCHANGE_REFUSED);
    }
    EXPECT_EQ(countOf(1200), bags) << "a refusal changes nothing";
    auto arena = ask<item::SCMD1200>(1230, exchange(5, 2, 1), 1200);
    ASSERT_TRUE(arena);
    EXPECT_EQ(items(*arena), "900010:30001x1 lv0 ");
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->k_arena_point, 1260u - 800u);
}

TEST(PointOffersTest, TheServedTableIsReadWithItsRowsCheckedAndNoneWithoutIt) {
    using server::game::PointOffers;
    testsupport::TempDir folder;
    EXPECT_TRUE(PointOffers::load(folder.path()).offers.empty()) << "no table: no offers";
    folder.write(
        PointOffers::TABLE,
        R"(<data><item type="2" id="1" point="30" item_id="7001"/><item type="2" id="1" point="40" item_id="7002"/>
                    <item type="5" id="3" point="0" item_id="6001"/></data>)");
    auto offers = PointOffers::load(folder.path());
    ASSERT_EQ(offers.offers.size(), 2u);
    EXPECT_EQ(offers.offers.at({2, 1}).point, 40) << "a later row replaces";
    EXPECT_EQ(offers.offers.at({5, 3}).item, 6001);
    for (const char* row : {R"(<item type="2" id="1" point="-1" item_id="7001"/>)",
                            R"(<item id="1" point="1" item_id="7001"/>)", R"(<item type="2" id="1" point="1"/>)"}) {
        folder.write(PointOffers::TABLE, std::string("<data>") + row + "</data>");
        try {
            PointOffers::load(folder.path());
            ADD_FAILURE() << row;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("point_change.xml: item 0"), std::string::npos) << e.what();
        }
    }
}

// ---- the account database ----------------------------------------------------

// A purchase, a level-up and a points exchange change the account; a server
// started again on the same database shows the same purse, heroes and items,
// and the role made and renamed on the way.
TEST_F(GameServerTest, ARestartOnTheSameDatabaseGoesOnWhereTheAccountsWere) {
    namespace item = Socket::itemCmd;
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    const std::initializer_list<int32_t> more = {1511, 2502, 2503};
    startServer(store, more);
    auto purse = [this] {
        return ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
    };
    auto heroes = [this] {
        auto list = ask<Socket::yinglingCmd::SCMD1500>(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500);
        std::string out;
        if (list)
            for (const auto& hero : list->a_mercList)
                out += std::to_string(hero->a_mercId) + ":lv" + std::to_string(hero->c_lv->value) + " ";
        return out;
    };
    auto exchange = [this](int32_t num) {
        auto request = std::make_shared<item::CCMD1230>();
        request->a_type = Int8(2);
        request->b_id = Int16(5);
        request->c_num = Int8(num);
        auto bag = ask<item::SCMD1200>(1230, request, 1200);
        return bag && !bag->item_list.empty() ? bag->item_list[0]->f_stack_num->value : -1;
    };
    auto levelUp = std::make_shared<Socket::yinglingCmd::CCMD1511>();
    levelUp->a_mercId = 1;
    levelUp->b_mercArr = {2, 99};

    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    const std::string heroesBefore = heroes();
    socket->sendMessage(2503, Socket::MessageBody());
    ASSERT_TRUE(ask(1511, levelUp, 1511));
    EXPECT_EQ(exchange(3), 5) << "the bag's two Ember Dust and three";
    auto rename = std::make_shared<msg::CCMD114>();
    rename->a_nickName = "布伦娜";
    ASSERT_TRUE(ask(114, rename, 114));
    auto changed = purse();
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->d_diamond, 150u) << "50 for the stamina, 100 for the rename";
    EXPECT_EQ(changed->a_power->value, 180) << "60 and the purchase's 120";
    const std::string heroesAfter = heroes();
    EXPECT_NE(heroesAfter, heroesBefore);
    ASSERT_TRUE(login("stranger", "t"));
    ASSERT_EQ(createRole("新来的"), GameServer::CREATE_DONE);
    const int32_t newcomerId = login("stranger", "t")->b_userId->value;

    startServer(store, more);
    EXPECT_TRUE(logged("accounts taken up"));
    ASSERT_TRUE(connect());
    auto again = login("player100001", "local-token-100001");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->a_state->value, GameServer::LOGIN_ACCEPTED);
    EXPECT_EQ(server->roleName("player100001"), "布伦娜");
    auto kept = purse();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->d_diamond, 150u);
    EXPECT_EQ(kept->a_power->value, 180);
    EXPECT_EQ(heroes(), heroesAfter);
    EXPECT_EQ(exchange(1), 6) << "the stack the exchange left";
    auto newcomer = login("stranger", "t");
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(newcomer->a_state->value, GameServer::LOGIN_ACCEPTED) << "its role was kept";
    EXPECT_EQ(newcomer->b_userId->value, newcomerId);
    EXPECT_EQ(server->roleName("stranger"), "新来的");
    ASSERT_TRUE(login("another", "t"));
    EXPECT_NE(login("another", "t")->b_userId->value, newcomerId) << "ids go on from the stored counter";

    // Without a database a run starts from the data folder again.
    startServer("", more);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    EXPECT_EQ(purse()->d_diamond, 300u);
}

// A purchase, a summon and a level-up change the account; after a restart on the
// same database the login finds the same currencies, heroes with their stats, and bag.
// A claimed achievement, a task handed in and the day's missions are the role's after a restart.
TEST_F(GameServerTest, ClaimsHandInsAndTheDaysMissionsOutlastARestart) {
    namespace task = Socket::taskCmd;
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    const std::initializer_list<int32_t> more = {601, 1700, 1701, 1703, 2900, 2902};
    startServer(store, more);
    auto seen = [this] {
        std::string out;
        if (auto list = ask<Socket::chengjiu::SCMD2900>(2900, Socket::MessageBody(), 2900))
            for (const auto& r : list->c_list)
                out += std::to_string(r->a_id->value) + "." + std::to_string(r->b_index->value) + " ";
        if (auto tasks = ask<task::SCMD1703>(1703, Int8(0), 1703))
            for (const auto& r : tasks->a_received) out += "t" + std::to_string(r->a_taskId->value) + " ";
        if (auto missions = ask<Socket::activeReward::SCMD601>(601, Socket::MessageBody(), 601))
            for (const auto& m : missions->b_activeList)
                out += "m" + std::to_string(m->a_missionId->value) + ":" + std::to_string(m->c_hashFinishTimes->value) +
                       " ";
        return out;
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(2902, Int8(3), 2902));
    ASSERT_TRUE(ask(1701, Int16(2), 1700));
    const std::string before = seen();
    EXPECT_NE(before.find("3.2 "), std::string::npos) << before;
    EXPECT_NE(before.find("t3 "), std::string::npos) << before;

    startServer(store, more);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    EXPECT_EQ(seen(), before);
    EXPECT_TRUE(errorAfter(2902, Int8(4))) << "still finished";
}

TEST_F(GameServerTest, APurchaseASummonAndALevelUpOutlastARestart) {
    namespace item = Socket::itemCmd;
    namespace yl = Socket::yinglingCmd;
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    const std::initializer_list<int32_t> more = {1501, 1511, 1514};
    startServer(store, more, levelsNeeding(3, 800));
    // What the client sees after a login: the purse, the roster with its stats, the bag.
    auto seen = [this] {
        std::string out;
        auto purse = ask<Socket::economyCmd::SCMD2500>(2500, std::make_shared<Socket::economyCmd::CCMD2500>(), 2500);
        if (!purse) return std::string("no purse");
        out += "gold " + std::to_string(purse->b_gold) + " diamonds " + std::to_string(purse->d_diamond) + " stamina " +
               std::to_string(purse->a_power->value) + "\n";
        if (!ask<yl::SCMD1500>(1500, std::make_shared<yl::CCMD1500>(), 1500)) return std::string("no roster");
        auto roster = lastOf<yl::SCMD1500>(1500);
        auto stats = lastOf<yl::SCMD1501>(1501);
        for (const auto& hero : roster->a_mercList) {
            out += std::to_string(hero->a_mercId) + ":" + std::to_string(hero->b_mercCfgId->value) + " lv" +
                   std::to_string(hero->c_lv->value);
            for (const auto& record : stats->a_mercList)
                if (record->a_mercId == hero->a_mercId) out += " att " + std::to_string(record->h_att);
            out += "\n";
        }
        auto bag = ask<item::SCMD1200>(1200, std::make_shared<item::CCMD1200>(), 1200);
        if (!bag) return std::string("no bag");
        for (const auto& i : bag->item_list)
            out += std::to_string(i->a_world_id) + ":" + std::to_string(i->b_cfg_id->value) + "x" +
                   std::to_string(i->f_stack_num->value) + "@" + std::to_string(i->c_role_id) + " ";
        return out;
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    const std::string before = seen();
    socket->sendMessage(2503, Socket::MessageBody());  // stamina for diamonds
    auto summon = std::make_shared<yl::CCMD1514>();
    summon->a_type = Int8(1);
    ASSERT_TRUE(ask(1514, summon, 1514));
    auto levelUp = std::make_shared<yl::CCMD1511>();
    levelUp->a_mercId = 1;
    levelUp->b_mercArr = {2};
    ASSERT_TRUE(ask(1511, levelUp, 1511));
    const std::string after = seen();
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("gold 24000 diamonds 250 stamina 180"), std::string::npos) << after;
    EXPECT_NE(after.find("1:101 lv13 att 132"), std::string::npos) << after;
    EXPECT_NE(after.find(":101 lv1 att 60"), std::string::npos) << after;
    EXPECT_NE(after.find("9:6002x3"), std::string::npos) << after;

    startServer(store, more, levelsNeeding(3, 800));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    EXPECT_EQ(seen(), after);
}

// A database that cannot be opened or read stops the start with a message naming
// the file, and nothing of it is taken up.
TEST_F(GameServerTest, ADatabaseThatCannotBeOpenedOrReadStopsTheStart) {
    testsupport::TempDir dir;
    // A database holding one account's stored part that does not read back.
    const std::string broken = dir.path() + "/broken.sqlite";
    {
        GameServer made(GameData::load(kData));
        made.openStore(broken);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(broken.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "INSERT INTO parts VALUES ('player100001', 'purse', x'00000000000000ff01')", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    std::filesystem::create_directories(dir.path() + "/a-folder");
    struct Case {
        std::string path;
        std::string why;
    } cases[] = {
        {dir.write("garbage.sqlite", std::string(4096, 'x')), "cannot be read: file is not a database"},
        {dir.path() + "/a-folder", "cannot be opened"},
        {dir.path() + "/no-such-folder/accounts.sqlite", "cannot be opened"},
        {broken, "holds a part \"purse\" of account player100001 that does not read back"},
    };
    for (const auto& c : cases) {
        GameServer refused(GameData::load(kData));
        try {
            refused.openStore(c.path);
            ADD_FAILURE() << c.path << " was opened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("the account database " + c.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        EXPECT_EQ(refused.roleName("player100001"), "奥德里克") << "nothing was taken up";
    }
    EXPECT_EQ(dir.read("garbage.sqlite"), std::string(4096, 'x')) << "a file that is no database is left as it was";
}

// A client that makes its account's state larger than an account may keep has the
// change undone and its connection closed; the database keeps the last whole state,
// and hostile frames leave a database the next start reads.
TEST_F(GameServerTest, AHostileClientCannotGrowOrCorruptTheDatabase) {
    namespace item = Socket::itemCmd;
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    startServer(store);
    auto exchange = [](int32_t num) {
        auto request = std::make_shared<item::CCMD1230>();
        request->a_type = Int8(2);
        request->b_id = Int16(1);
        request->c_num = Int8(num);
        return request;
    };
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    ASSERT_TRUE(ask(1230, exchange(1), 1200)) << "one fairy made";
    const auto size = std::filesystem::file_size(store);
    // Below what the account holds already, the next change is undone.
    server->setAccountStateLimit(1);
    socket->sendMessage(1230, exchange(3));
    ASSERT_TRUE(testsupport::runLoopUntil([this] { return server->openSessions() == 0; }));
    EXPECT_TRUE(logged("the change of account player100001 is undone"));
    EXPECT_TRUE(logged("more than the 1 an account may keep"));
    EXPECT_EQ(std::filesystem::file_size(store), size);
    startServer(store);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    auto bag = ask<item::SCMD1200>(1230, exchange(1), 1200);
    ASSERT_TRUE(bag);
    // The ids the undone change took are not handed out again.
    EXPECT_GT(bag->item_list.at(0)->a_world_id, 900001) << "a second fairy";
    EXPECT_EQ(lastOf<Socket::economyCmd::SCMD2500>(2500)->f_fairy_point, 900u);

    // Frames of any id, with bodies of any bytes, a few hundred times.
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 300; ++round) {
        // The client may see the close before the server has ended the session.
        if (server->openSessions() == 0 || !socket->mainSocket().connected()) {
            startServer(store);
            ASSERT_TRUE(connect());
            ASSERT_TRUE(login("player100001", "local-token-100001"));
        }
        const uint16_t id = uint16_t(next() % 6000);
        if (id == 100 || id == 2801) continue;
        std::vector<uint8_t> frame(4 + next() % 24);
        for (auto& b : frame) b = uint8_t(next());
        const size_t length = frame.size() - 2;
        frame[0] = uint8_t(length >> 8);
        frame[1] = uint8_t(length);
        frame[2] = uint8_t(id >> 8);
        frame[3] = uint8_t(id);
        auto& raw = socket->mainSocket().platformSocket();
        raw.writeBytes(frame.data(), frame.size());
        raw.flush();
        testsupport::runLoopUntil([] { return false; }, 2);
    }
    startServer(store);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    EXPECT_LT(std::filesystem::file_size(store), 4u * GameServer::MAX_ACCOUNT_STATE_BYTES);
}

// Drawn fairies, exchanged items and the cave's keys take their ids from one
// source, kept in the database: none shares an id, before or after a restart.
TEST_F(GameServerTest, EverythingTheServerMakesTakesItsIdFromOneSourceKeptInTheDatabase) {
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    startServer(store);
    auto made = [this](uint32_t id, const Socket::MessageBody& body) {
        auto bag = ask<Socket::itemCmd::SCMD1200>(id, body, 1200);
        std::vector<int32_t> ids;
        if (bag)
            for (const auto& item : bag->item_list) ids.push_back(item->a_world_id);
        return ids;
    };
    auto draw = std::make_shared<Socket::fairyCmd::CCMD4501>();
    draw->a_type = Int8(1);
    draw->b_times = Int8(1);
    auto exchange = std::make_shared<Socket::itemCmd::CCMD1230>();
    exchange->a_type = Int8(2);
    exchange->b_id = Int16(1);
    exchange->c_num = Int8(1);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    std::vector<int32_t> ids = made(4501, draw);
    for (int32_t id : made(1230, exchange)) ids.push_back(id);
    ASSERT_TRUE(login("stranger", "t")) << "another account, the same source";
    ASSERT_EQ(createRole("新人"), GameServer::CREATE_DONE);
    for (int32_t id : made(4501, draw)) ids.push_back(id);
    startServer(store);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    for (int32_t id : made(1230, exchange)) ids.push_back(id);
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "no id twice";
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_GE(ids.front(), server::game::WorldIds::FIRST) << "clear of the data's bags";
}

// A role made here starts with a world of its own: level 1, its one hero, no
// friends, only the welcome mail, and an invitation code and records of its own.
TEST_F(GameServerTest, ARoleMadeHereStartsWithAWorldOfItsOwn) {
    namespace friends = Socket::friendCmd;
    namespace mail = Socket::mailCmd;
    startServer("", {107, 1400, 1800});
    ASSERT_TRUE(connect());
    auto made = login("stranger", "t");
    ASSERT_TRUE(made);
    ASSERT_EQ(createRole("新人"), GameServer::CREATE_DONE);
    auto role = ask<msg::SCMD101>(101, std::make_shared<msg::CCMD101>(), 101);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->c_level->value, 1);
    auto heroes = ask<Socket::yinglingCmd::SCMD1500>(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500);
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->a_mercList.size(), 1u);
    auto relations = ask<friends::SCMD1800>(1800, Int8(0), 1800);
    ASSERT_TRUE(relations);
    EXPECT_TRUE(relations->a_list.empty());
    auto mails = ask<mail::SCMD1400>(1400, std::make_shared<mail::CCMD1400>(0, 1), 1400);
    ASSERT_TRUE(mails);
    ASSERT_EQ(mails->c_mails.size(), 2u) << "the letters to a new player";
    EXPECT_EQ(mails->c_mails[0]->d_title.value_or(""), "欢迎来到维尔莫拉");
    EXPECT_EQ(mails->c_mails[1]->d_title.value_or(""), "冒险指南");
    auto invitations = ask<msg::SCMD107>(107, Socket::MessageBody(), 107);
    ASSERT_TRUE(invitations);
    EXPECT_EQ(invitations->a_InviteCode.value_or(""), "VLM-" + std::to_string(made->b_userId->value));
    EXPECT_EQ(invitations->b_InvitedNum->value, 0);
    EXPECT_EQ(invitations->d_need_num->value, 0) << "the count the page shows beside the next tier's target";
    EXPECT_EQ(invitations->e_inviteAwardState->value, server::game::Invitations::IN_PROGRESS);
    EXPECT_EQ(invitations->h_inviteAwardState->value, server::game::Invitations::IN_PROGRESS);
    EXPECT_TRUE(invitations->k_awardList.empty());

    // The sample account keeps the data's world.
    ASSERT_TRUE(login("player100001", "local-token-100001"));
    EXPECT_EQ(ask<friends::SCMD1800>(1800, Int8(0), 1800)->a_list.size(), 5u);
    EXPECT_EQ(ask<msg::SCMD107>(107, Socket::MessageBody(), 107)->a_InviteCode.value_or(""), "VLM-2608");
}

}  // namespace

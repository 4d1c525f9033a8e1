#include "server/game/GameServer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>

#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/RequestClasses.h"
#include "net/Socket/activeReward/CCMD601.h"
#include "net/Socket/activeReward/CCMD602.h"
#include "net/Socket/activeReward/CCMD603.h"
#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/activeReward/SCMD602.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2402.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2406.h"
#include "net/Socket/arena/CCMD5100.h"
#include "net/Socket/arena/CCMD5101.h"
#include "net/Socket/arena/CCMD5102.h"
#include "net/Socket/arena/CCMD5103.h"
#include "net/Socket/arena/CCMD5104.h"
#include "net/Socket/arena/CCMD5105.h"
#include "net/Socket/arena/CCMD5106.h"
#include "net/Socket/arena/CCMD5108.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5106Node.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2204.h"
#include "net/Socket/bossAttackCmd/SCMD2205.h"
#include "net/Socket/bossAttackCmd/SCMD2206.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2007.h"
#include "net/Socket/caveCmd/CCMD5202.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2901.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/chongbangCmd/CCMD4600.h"
#include "net/Socket/chongbangCmd/CCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4603Info.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3903.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/economyCmd/SCMD2503.h"
#include "net/Socket/fairyCmd/CCMD4501.h"
#include "net/Socket/fairyCmd/CCMD4502.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"
#include "net/Socket/gmCmd/CCMD2801.h"
#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1150.h"
#include "net/Socket/guildCmd/CCMD1151.h"
#include "net/Socket/guildCmd/CCMD1152.h"
#include "net/Socket/guildCmd/CCMD1154.h"
#include "net/Socket/guildCmd/CCMD1155.h"
#include "net/Socket/guildCmd/CCMD1165.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/hzcopyCmd/CCMD2802.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/investPlan/CCMD4700.h"
#include "net/Socket/investPlan/CCMD4701.h"
#include "net/Socket/investPlan/CCMD4702.h"
#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4703.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1211.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/CCMD1216.h"
#include "net/Socket/itemCmd/CCMD1230.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/CCMD1242Info.h"
#include "net/Socket/itemCmd/CCMD1298.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1211.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/itemCmd/SCMD1216.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "net/Socket/itemCmd/SCMD1243.h"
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
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/loginCmd/SCMD105.h"
#include "net/Socket/loginCmd/SCMD114.h"
#include "net/Socket/mailCmd/CCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/minorFightCmd/CCMD20000.h"
#include "net/Socket/minorFightCmd/CCMD2003.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/CCMD2101.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2001Copy.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "net/Socket/minorFightCmd/SCMD20000Event.h"
#include "net/Socket/minorFightCmd/SCMD2003YLLevUp.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1901.h"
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
#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1231.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/taskCmd/CCMD1701.h"
#include "net/Socket/taskCmd/CCMD1703.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5002.h"
#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/CCMD5026.h"
#include "net/Socket/villageCmd/CCMD5029.h"
#include "net/Socket/villageCmd/CCMD5031.h"
#include "net/Socket/villageCmd/SCMD5004.h"
#include "net/Socket/villageCmd/SCMD5028.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMDNEXTVIPPrivilege.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"
#include "net/Socket/welfareCmd/CCMD4011.h"
#include "net/Socket/welfareCmd/CCMD4016.h"
#include "net/Socket/welfareCmd/CCMD4103.h"
#include "net/Socket/welfareCmd/CCMD4204.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4005.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4013.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4104Info.h"
#include "net/Socket/welfareCmd/SCMD4204.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "net/Socket/yinglingCmd/CCMD1500.h"
#include "net/Socket/yinglingCmd/CCMD1501.h"
#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1517.h"
#include "net/Socket/yinglingCmd/CCMD1520.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "net/Socket/yinglingCmd/CCMD1524.h"
#include "net/Socket/yinglingCmd/CCMD1525.h"
#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/CCMD1541.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/CCMD1563.h"
#include "net/Socket/yinglingCmd/CCMD1564.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "net/Socket/yinglingCmd/SCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1527.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "net/Socket/title/CCMD4800.h"
#include "net/Socket/title/CCMD4803.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "net/Socket/yinglingCmd/SCMD1562.h"
#include "net/Socket/ylhouse/CCMD4902.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/net/ServerSocket.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/AccountState.h"
#include "server/game/AwardBoxes.h"
#include "server/game/BattleRecords.h"
#include "server/game/Cave.h"
#include "server/game/CombatPower.h"
#include "server/game/Emblems.h"
#include "server/game/HeroGrowth.h"
#include "server/game/HeroHall.h"
#include "server/game/HeroMaterials.h"
#include "server/game/HeroSwap.h"
#include "server/game/IdListReader.h"
#include "server/game/LevelUp.h"
#include "server/game/MessageData.h"
#include "server/game/Rankings.h"
#include "server/game/ServerDay.h"
#include "server/game/StoreCheck.h"

namespace server::game {

namespace {

using common::BaseData::Int16;
using common::BaseData::Int32;
using common::BaseData::Int8;

constexpr const char* kLoopback = "127.0.0.1";

std::string textOf(const Socket::String& s) { return s.isNull() ? std::string() : *s; }

bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int more = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : -1;
        if (more < 0 || s.size() - i - 1 < size_t(more)) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += size_t(more) + 1;
    }
    return true;
}

bool usableName(const std::string& name) {
    if (name.empty() || name.size() > GameServer::MAX_NAME_BYTES || !validUtf8(name)) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return name.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

struct GameServer::Session : Socket::FrameReader::Sink {
    Session(GameServer& s, std::shared_ptr<runtime::Socket> sock, uint64_t n)
        : server(s), socket(std::move(sock)), number(n) {}

    void onData() {
        if (closed) return;
        server.sweep(this);
        server.mDoor.heard(number, runtime::clock().nowMs());
        socket->readAll(chunk);
        reader.feed(chunk.data(), chunk.size(), *this);
    }
    void onPeerClosed() {
        if (closed) return;
        server.close(*this, "the client closed the connection");
    }
    void onFrame(uint16_t id, uint16_t, const uint8_t* body, size_t size) override {
        if (!closed) server.onFrame(*this, id, body, size);
    }
    void onOutOfStep(uint16_t lengthField) override {
        server.close(*this, "frame length " + std::to_string(lengthField) + " cannot count its id: out of step");
    }
    std::string name() const { return "connection " + std::to_string(number); }

    GameServer& server;
    std::shared_ptr<runtime::Socket> socket;
    uint64_t number;
    Socket::FrameReader reader;
    std::vector<uint8_t> chunk;
    bool closed = false;
    // Answers wait for the commit of their turn (`endTurn`), each with the request it answers (0: none).
    struct Held {
        uint64_t request;
        std::vector<uint8_t> frame;
    };
    std::vector<Held> held;
    size_t heldBytes = 0;
    std::string account;  // set once a login was accepted (banned accounts too)
    bool banned = false;
    std::set<int32_t> unanswered;  // ids already told they have no answer
    int32_t plunderScene = 0;      // the scene of the plunder fight answered last, until it is entered
    int32_t caveScene = 0;         // the scene of the cave fight touched last, until it is entered
    int64_t enteredAt = -1;        // the server time its role entered the game (its role data); -1: not yet
    int32_t plunderReport = 0;     // the report of the plunder fight answered last, until its result
    int32_t arenaScene = 0;        // the scene of the arena challenge granted last, until it is entered
    int32_t serverId = 0;          // the server the login named (0: none)
    int32_t bossScene = 0;         // the scene of the attack boss fight granted last, until it is entered
    int32_t worldBossScene = 0;    // the scene of the world boss fight granted last, until it is entered
    std::set<int32_t> fighters;    // the heroes of a gem tower fight while it is entered; empty: the main team
    std::unique_ptr<Fights> fights;  // the battles of the walk under way
    bool onTrialPage = false;        // the trial's state was asked after the dungeon list: runs are the trial's
    bool freeUsesTold = false;       // the free summons' uses left were pushed with the first moments
    int32_t powerTold = -1;          // the combat power last sent (-1: not asked yet)
};

template <class M>
void GameServer::handle(void (GameServer::*handler)(Session&, const M&)) {
    static_assert(!M::velmoraFromServer, "the server handles the client's requests (VELMORA_REQUEST)");
    mHandlers[M::CMD] = [this, handler](Session& session, const Socket::Message* request, const uint8_t*, size_t) {
        // Every id of a request class decodes into that class before it gets here.
        auto* typed = dynamic_cast<const M*>(request);
        if (!typed)
            return log(session.name() + ": request " + std::to_string(M::CMD) + " is no " + M::velmoraClassName);
        (this->*handler)(session, *typed);
    };
}

void GameServer::handle(int32_t id, void (GameServer::*handler)(Session&)) {
    mHandlers[id] = [this, handler](Session& session, const Socket::Message*, const uint8_t*, size_t) {
        (this->*handler)(session);
    };
}

void GameServer::handleValue(int32_t id, size_t bytes, void (GameServer::*handler)(Session&, int32_t)) {
    mValueHandlers[id] = {bytes, handler};
}

void GameServer::handleText(int32_t id, void (GameServer::*handler)(Session&, const std::string&)) {
    mHandlers[id] = [this, id, handler](Session& session, const Socket::Message*, const uint8_t* body, size_t size) {
        const size_t length = size >= 2 ? (size_t(body[0]) << 8 | body[1]) : 0;
        if (size < 2 || length != size - 2) {
            return close(session, "request " + std::to_string(id) + " is no string");
        }
        (this->*handler)(session, std::string(reinterpret_cast<const char*>(body + 2), length));
    };
}

void GameServer::handleIdList(int32_t id, size_t maxIds,
                              void (GameServer::*handler)(Session&, const std::vector<int32_t>&)) {
    mOwnReaders.insert(id);
    mHandlers[id] = [this, id, maxIds, handler](Session& session, const Socket::Message*, const uint8_t* body,
                                                size_t size) {
        const IdList list = readIdList(body, size, maxIds);
        if (!list.problem.empty()) return close(session, "request " + std::to_string(id) + " carries " + list.problem);
        if (refusedLoggedOut(session, id)) return;
        (this->*handler)(session, list.ids);
    };
}

GameServer::GameServer(GameData data) : mData(std::move(data)), mNextUserId(mData.firstNewUserId) {
    handle(&GameServer::onLogin);
    handle(&GameServer::onDeviceInfo);
    handle(&GameServer::onCreateRole);
    handle(&GameServer::onHeadIcon);
    handle(&GameServer::onRename);
    handle(&GameServer::onBugReport);
    handle(&GameServer::onPayCode);
    handle(PROBE, &GameServer::onProbe);
    handle(&GameServer::onLineUp);
    handle(&GameServer::onCaptain);
    handle(&GameServer::onBattleInfo);
    handle(&GameServer::onHandTurn);
    handleValue(PLAYER_HEROES, 4, &GameServer::onPlayerHeroes);
    handle(&GameServer::onChoosePreset);
    handle(&GameServer::onLevelUp);
    handle(&GameServer::onCombatPower);
    handle(&GameServer::onEquipCompose);
    handle(&GameServer::onTreasureStrengthen);
    handle(&GameServer::onTreasureWash);
    handle(SKILL_OFFERS, &GameServer::onSkillOffers);
    handleValue(SKILL_ULTIMATE_REFRESH, 1, &GameServer::onUltimateRefresh);
    handleValue(SKILL_LEADER_REFRESH, 1, &GameServer::onLeaderRefresh);
    handleValue(SKILL_ULTIMATE_LEARN, 4, &GameServer::onUltimateLearn);
    handleValue(SKILL_LEADER_LEARN, 4, &GameServer::onLeaderLearn);
    handle(&GameServer::onBreakthrough);
    handle(&GameServer::onJobChange);
    handle(&GameServer::onCallRank);
    handleValue(Socket::rankCmd::SCMD1302::CMD, 2, &GameServer::onPersonRanking);
    handleValue(Socket::rankCmd::SCMD1303::CMD, 2, &GameServer::onGuildRanking);
    handleValue(Socket::rankCmd::SCMD1304::CMD, 2, &GameServer::onHeroRanking);
    handleValue(Socket::rankCmd::SCMD1305::CMD, 2, &GameServer::onPowerRanking);
    handle(&GameServer::onOwnTitles);
    handle(&GameServer::onTitleHolders);
    handle(&GameServer::onCallReward);
    handle(&GameServer::onCompose);
    handle(&GameServer::onDeliver);
    handle(&GameServer::onHeroSwap);
    handle(&GameServer::onHeroLock);
    handle(&GameServer::onHeroDecompose);
    handle(CURRENCIES, &GameServer::onCurrencies);
    handle(STAMINA_TERMS, &GameServer::onStaminaTerms);
    handle(STAMINA_BUY, &GameServer::onStaminaBuy);
    handle(BOSS_TRIAL, &GameServer::onBossTrial);
    handle(BOSS_TRIAL_FIRST, &GameServer::onBossTrialFirst);
    handle(&GameServer::onHeroList);
    handle(&GameServer::onHeroStats);
    handle(COPY_LIST, &GameServer::onCopyList);
    handleValue(COPY_ENTRY, 2, &GameServer::onCopyEntry);
    handleValue(COPY_AWARD, 2, &GameServer::onCopyAward);
    handle(COPY_LIMIT, &GameServer::onCopyLimit);
    handle(COPY_RUNS, &GameServer::onCopyRuns);
    handleValue(COPY_BUY_RUNS, 4, &GameServer::onBuyRuns);
    handle(&GameServer::onWalk);
    handle(&GameServer::onCopyResult);
    handle(&GameServer::onSweep);
    handle(VILLAGE_BUILDINGS, &GameServer::onVillageBuildings);
    handleValue(VILLAGE_MINES, 2, &GameServer::onVillageMines);
    handle(VILLAGE_TOOLS, &GameServer::onVillageTools);
    handle(VILLAGE_LIMIT, &GameServer::onVillageLimit);
    handle(&GameServer::onVillageUseTool);
    handle(&GameServer::onVillageStartBuild);
    handle(&GameServer::onGemInlay);
    handle(&GameServer::onGemRemove);
    handle(&GameServer::onCompose1215);
    handle(&GameServer::onVillageMove);
    handle(&GameServer::onVillageAddMiner);
    handle(&GameServer::onVillageSubMiner);
    handle(&GameServer::onVillageReadNew);
    handle(&GameServer::onActivityChests);
    handle(&GameServer::onChestClaim);
    handleValue(Socket::welfareCmd::SCMD4102::CMD, 1, &GameServer::onRunningReward);
    handle(&GameServer::onRunningClaim);
    handle(FIRST_RECHARGE, &GameServer::onFirstRecharge);
    handle(&GameServer::onInvestState);
    handle(&GameServer::onInvestBuy);
    handle(&GameServer::onInvestClaim);
    handle(&GameServer::onTaskList);
    handle(&GameServer::onTaskHandIn);
    handle(ACHIEVEMENTS, &GameServer::onAchievements);
    handleValue(ACHIEVEMENT_CLAIM, 1, &GameServer::onAchievementClaim);
    handle(&GameServer::onDailyMissions);
    handleValue(VILLAGE_UPGRADE, 4, &GameServer::onVillageUpgrade);
    handleValue(VILLAGE_DEMOLISH, 4, &GameServer::onVillageDemolish);
    handleValue(VILLAGE_FINISH_BUILDING, 4, &GameServer::onVillageFinishBuilding);
    handleValue(VILLAGE_TAKE_AWARD, 2, &GameServer::onVillageTakeAward);
    handleValue(VILLAGE_FINISH_MINE, 2, &GameServer::onVillageFinishMine);
    handleValue(TAKE_BOX, 4, &GameServer::onTakeBox);
    // The boxes are asked with a byte and, after a reconnection, perhaps without one.
    handle(AWARD_BOXES, &GameServer::onAwardBoxes);
    handleValue(EMBLEM_STRONG, 4, &GameServer::onEmblemStrong);
    handle(&GameServer::onBag);
    handle(&GameServer::onSummon);
    handle(FREE_SUMMON_TIMES, &GameServer::onFreeSummonTimes);
    handle(FREE_SUMMON_COUNTS, &GameServer::onFreeSummonCounts);
    handle(&GameServer::onShopList);
    handle(&GameServer::onShopBuy);
    handle(MARKET_COUNTERS, &GameServer::onMarketCounters);
    handle(&GameServer::onMarketBuy);
    handleValue(SHOP_REFRESH, 4, &GameServer::onShopRefresh);
    handle(VIP_STATE, &GameServer::onVipState);
    handle(VIP_PACKS, &GameServer::onVipPacks);
    handleValue(VIP_BUY, 1, &GameServer::onVipBuy);
    handle(&GameServer::onItemPutOn);
    handle(&GameServer::onItemTakeOff);
    handle(&GameServer::onItemSell);
    handle(&GameServer::onItemState);
    handle(&GameServer::onFairyFeed);
    handle(FAIRY_POS, &GameServer::onFairyPos);
    handle(&GameServer::onFairyDraw);
    handle(&GameServer::onPointChange);
    handle(CAVE_STATE, &GameServer::onCaveState);
    handle(&GameServer::onCaveAct);
    handle(CAVE_TOGGLE, &GameServer::onCaveToggle);
    handle(CAVE_RESET, &GameServer::onCaveReset);
    handleValue(CAVE_DROP, 2, &GameServer::onCaveDrop);
    handle(CAVE_PRICE, &GameServer::onCavePrice);
    handle(CAVE_REVIVE, &GameServer::onCaveRevive);
    handleValue(PLUNDER_ROB, 4, &GameServer::onRob);
    handleValue(PLUNDER_REVENGE, 4, &GameServer::onRevenge);
    handleValue(PLUNDER_RESULT, 4, &GameServer::onPlunderResult);
    handleValue(PLUNDER_INFO, 1, &GameServer::onRobInfo);
    handle(PLUNDER_BUY, &GameServer::onRobBuy);
    handle(PLUNDER_REPORTS, &GameServer::onPlunderReports);
    handle(PLUNDER_WEEK, &GameServer::onPlunderWeek);
    handleValue(PLUNDER_READ, 1, &GameServer::onPlunderRead);
    handle(&GameServer::onArenaStanding);
    handle(&GameServer::onArenaCheer);
    handle(&GameServer::onArenaRivals);
    handle(&GameServer::onArenaRanking);
    handle(&GameServer::onArenaServers);
    handle(&GameServer::onArenaRecords);
    handle(&GameServer::onArenaChallenge);
    handle(&GameServer::onArenaClear);
    handleValue(Socket::bossAttackCmd::SCMD2201::CMD, 4, &GameServer::onBossShown);
    handleValue(Socket::bossAttackCmd::SCMD2202::CMD, 1, &GameServer::onBossCooldown);
    handleValue(BOSS_CLEAR, 1, &GameServer::onBossClear);
    handleValue(Socket::bossAttackCmd::SCMD2204::CMD, 4, &GameServer::onBossFight);
    handleValue(Socket::bossAttackCmd::SCMD2205::CMD, 4, &GameServer::onBossResult);
    handleValue(Socket::bossAttackCmd::SCMD2207::CMD, 1, &GameServer::onBossList);
    handleValue(Socket::bossAttackCmd::SCMD2206::CMD, 1, &GameServer::onBossCount);
    handle(GEM_STATE, &GameServer::onGemState);
    handle(&GameServer::onGemChallenge);
    handle(GEM_RESET, &GameServer::onGemReset);
    handleValue(FLOOR_STATE, 1, &GameServer::onFloorState);
    handleValue(FLOOR_RESET, 1, &GameServer::onFloorReset);
    handle(&GameServer::onPointsExchange);
    handle(Socket::ylhouse::SCMD4900::CMD, &GameServer::onHallState);
    handle(Socket::ylhouse::SCMD4901::CMD, &GameServer::onHallInfo);
    handle(&GameServer::onHallRefresh);
    handle(AUTO_RUN, &GameServer::onAutoRun);
    handleValue(AUTO_START, 1, &GameServer::onAutoStart);
    handle(AUTO_TAKE, &GameServer::onAutoTake);
    handle(WORLD_BOSS, &GameServer::onWorldBoss);
    handleValue(WORLD_BOSS_FIGHT, 4, &GameServer::onWorldBossFight);
    handleValue(WORLD_BOSS_RESULT, 4, &GameServer::onWorldBossResult);
    handleValue(WORLD_BOSS_SCORE, 1, &GameServer::onWorldBossScore);
    handleValue(WORLD_BOSS_RANKING, 1, &GameServer::onWorldBossRanking);
    handleValue(WORLD_BOSS_COOLDOWN, 1, &GameServer::onWorldBossCooldown);
    handleValue(WORLD_BOSS_CLEAR, 1, &GameServer::onWorldBossClear);
    handle(GUILD_STATE, &GameServer::onGuildState);
    handle(GUILD_INFO, &GameServer::onGuildInfo);
    handle(&GameServer::onGuildSearch);
    handle(&GameServer::onGuildJoin);
    handle(&GameServer::onGuildFound);
    handle(&GameServer::onGuildLeave);
    handle(&GameServer::onGuildDonate);
    handle(&GameServer::onGuildShop);
    handle(&GameServer::onGuildBuy);
    handle(&GameServer::onGuildNotice);
    handle(&GameServer::onGuildNotices);
    handle(&GameServer::onGuildRename);
    handleText(GUILD_SAY, &GameServer::onGuildSay);
    handleValue(GUILD_CHAT, 1, &GameServer::onGuildChat);
    handleIdList(GUILD_ACCEPT, Guild::MAX_APPLICANTS, &GameServer::onGuildAccept);
    handleIdList(GUILD_REJECT, Guild::MAX_APPLICANTS, &GameServer::onGuildReject);
    handle(&GameServer::onGuildMembers);
    handle(WORLD_CHAT, &GameServer::onWorldChat);
    handle(&GameServer::onWorldSay);
    handleValue(LUCKY_STATE, 1, &GameServer::onLuckyState);
    handle(&GameServer::onLuckyRun);
    handleValue(LUCKY_TAKE, 1, &GameServer::onLuckyTake);
    handleValue(SIGN_IN_STATE, 1, &GameServer::onSignInState);
    handleValue(SIGN_IN_CLAIM, 1, &GameServer::onSignInClaim);
    handle(LOGIN_CARDS, &GameServer::onLoginCards);
    handle(LUCK_METER, &GameServer::onLuckMeter);
    handle(LOGIN_CARD_DRAW, &GameServer::onLoginCardDraw);
    // The reward list is asked with a byte and without one.
    handle(WELFARE_REWARDS, &GameServer::onWelfareRewards);
    handleValue(WELFARE_REWARD_CLAIM, 2, &GameServer::onWelfareRewardClaim);
    handleValue(WELFARE_GOALS, 1, &GameServer::onWelfareGoals);
    handleValue(WELFARE_GOAL_CLAIM, 2, &GameServer::onWelfareGoalClaim);
    handle(&GameServer::onWelfareCode);
    handle(WELFARE_MEAL, &GameServer::onWelfareMeal);
    handle(WELFARE_MEAL_TAKE, &GameServer::onWelfareMealTake);
    handle(SCHEDULE, &GameServer::onSchedule);
    handle(INVITE_DATA, &GameServer::onInviteData);
    handle(CODEX_LIST, &GameServer::onCodexList);
    handle(&GameServer::onInviteCode);
    handle(&GameServer::onInviteClaim);
    handle(&GameServer::onShareReport);
    handle(&GameServer::onBagContents);
    handleValue(FRIEND_LIST, 1, &GameServer::onFriendList);
    handleValue(FRIEND_CARD, 4, &GameServer::onFriendCard);
    handleValue(FRIEND_BLACK, 4, &GameServer::onFriendBlack);
    handleValue(FRIEND_REMOVE, 4, &GameServer::onFriendRemove);
    handleText(FRIEND_SEARCH, &GameServer::onFriendSearch);
    handleValue(FRIEND_GIVE, 4, &GameServer::onFriendGive);
    handleValue(FRIEND_TAKE, 4, &GameServer::onFriendTake);
    handle(FRIEND_GIFTS, &GameServer::onFriendGifts);
    handle(&GameServer::onMailList);
    handleValue(MAIL_READ, 4, &GameServer::onMailRead);
    handleValue(MAIL_DELETE, 4, &GameServer::onMailDelete);
    handle(MAIL_UNREAD, &GameServer::onMailUnread);
    handle(&GameServer::onRaceTab);
    handle(RACE_COUNT, &GameServer::onRaceCount);
    handle(&GameServer::onRaceClaim);
    handle(&GameServer::onDeveloperCommand);
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role) mRoleNames.insert(textOf(entry.role->a_userName));
    for (const auto& [account, entry] : mData.accounts) {
        AccountData copy = entry;
        if (entry.role) copy.role = std::make_shared<Socket::loginCmd::SCMD101>(*entry.role);
        mListedAccounts.emplace(account, std::move(copy));
    }
    // Ids of items made here stay clear of the data's bags.
    for (const auto* answers : {&mData.answers, &mData.newRoleAnswers})
        if (auto bag = answers->find(BAG); bag != answers->end())
            for (const auto& frame : bag->second)
                if (const auto* items = dynamic_cast<const Socket::itemCmd::SCMD1200*>(frame.message.get()))
                    for (const auto& item : items->item_list)
                        if (item) mWorldIds.takenUpTo(item->a_world_id);
    mWallClock = wallSeconds;
}

GameServer::~GameServer() { stop(); }

void GameServer::start(int port) {
    if (mListener) throw std::logic_error("the game server runs already");
    auto listener = std::make_unique<runtime::ServerSocket>();
    try {
        listener->bind(port, kLoopback);
        listener->listen();
    } catch (const std::exception& e) {
        throw std::runtime_error("the game server cannot listen on " + std::string(kLoopback) + ":" + std::to_string(port) + ": " +
                                 e.what());
    }
    mPort = listener->localPort();
    listener->addEventListener(runtime::Event::CONNECT, runtime::Listener(this, &GameServer::onAccept));
    mListener = std::move(listener);
    // After the sockets' poller: the requests a turn read are committed and answered in that turn.
    mTurnPoller = runtime::EventLoop::instance().addPoller([this] { endTurn(); });
    checkDoor();
}

void GameServer::checkDoor() {
    for (const auto& [number, why] : mDoor.late(runtime::clock().nowMs()))
        for (auto& s : mSessions)
            if (s->number == number) close(*s, why);
    mDoorTimer = runtime::setTimeout([this] { checkDoor(); }, ConnectionDoor::CHECK_MS);
}

void GameServer::stop() {
    if (mDoorTimer) runtime::clearTimeout(mDoorTimer);
    mDoorTimer = 0;
    if (mTurnPoller) {
        endTurn();
        runtime::EventLoop::instance().removePoller(mTurnPoller);
        mTurnPoller = 0;
    }
    if (mListener) mListener->close();
    mListener.reset();
    for (auto& s : mSessions)
        if (!s->closed) s->socket->close();
    mSessions.clear();
    mDoor.closedAll();
}

size_t GameServer::openSessions() const {
    size_t n = 0;
    for (const auto& s : mSessions) n += s->closed ? 0 : 1;
    return n;
}

std::string GameServer::roleName(const std::string& account) const {
    auto it = mData.accounts.find(account);
    return it != mData.accounts.end() && it->second.role ? textOf(it->second.role->a_userName) : std::string();
}

void GameServer::log(const std::string& line) const {
    if (mLog) mLog(line);
}

// Closed sessions go when another event comes, never from inside their own.
void GameServer::sweep(const Session* keep) {
    std::erase_if(mSessions, [keep](const auto& s) { return s->closed && s->held.empty() && s.get() != keep; });
}

// Sessions whose client closed its end, though the close was not read yet.
void GameServer::closeGoneSessions() {
    for (auto& s : mSessions) {
        if (s->closed) continue;
        uint8_t byte = 0;
        if (::recv(s->socket->pollFd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) close(*s, "the client left");
    }
    sweep(nullptr);
}

void GameServer::onAccept(runtime::ServerSocketConnectEvent* e) {
    sweep(nullptr);
    auto socket = e->socket();
    if (openSessions() >= MAX_SESSIONS) closeGoneSessions();
    if (auto waiting = openSessions() >= MAX_SESSIONS ? mDoor.toMakeRoom() : std::nullopt)
        for (auto& s : mSessions)
            if (s->number == *waiting) close(*s, "closed for a new connection: not logged in to a role");
    if (openSessions() >= MAX_SESSIONS) {
        log("refused a connection: " + std::to_string(MAX_SESSIONS) + " are open and logged in");
        socket->close();
        return;
    }
    auto session = std::make_unique<Session>(*this, socket, ++mSessionCount);
    Session* s = session.get();
    socket->addEventListener(runtime::ProgressEvent::SOCKET_DATA, runtime::Listener(s, &Session::onData));
    socket->addEventListener(runtime::Event::CLOSE, runtime::Listener(s, &Session::onPeerClosed));
    socket->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(s, &Session::onPeerClosed));
    mSessions.push_back(std::move(session));
    mDoor.opened(s->number, runtime::clock().nowMs());
    log(s->name() + " opened");
}

void GameServer::close(Session& session, const std::string& why) {
    if (session.closed) return;
    session.closed = true;
    mDoor.closed(session.number);
    session.reader.reset();
    // The answers already given go first, after their commit.
    if (session.held.empty()) session.socket->close();
    log(session.name() + " closed: " + why);
}

void GameServer::send(Session& session, const std::vector<uint8_t>& frame) {
    if (session.closed || !session.socket->connected()) return;
    session.held.push_back({mRequest, frame});
    session.heldBytes += frame.size();
    // The bag follows every change the client is told of.
    if (frame.size() >= 4 && !session.account.empty()) {
        const int32_t id = int32_t(frame[2]) << 8 | frame[3];
        if (id == Socket::itemCmd::SCMD1200::CMD || id == Socket::itemCmd::SCMD1202::CMD) bagOf(session).follow(frame);
        if (id == Socket::smshop::SCMD1233::CMD) shopOf(session).follow(frame);
        if (id == Socket::yinglingCmd::SCMD1500::CMD || id == Socket::yinglingCmd::SCMD1501::CMD) followPower(session);
    }
}

void GameServer::writeHeld(Session& session) {
    if (session.held.empty()) return;
    auto held = std::move(session.held);
    session.held.clear();
    session.heldBytes = 0;
    for (const auto& answer : held) {
        if (!session.socket->connected()) break;
        // Answers queue in this process only once the system's buffers are full: a
        // client that asks without reading would make that queue grow without end.
        pollfd ready{session.socket->pollFd(), POLLOUT, 0};
        if (::poll(&ready, 1, 0) == 0) {
            close(session, "the client does not read its answers");
            break;
        }
        session.socket->writeBytes(answer.frame.data(), answer.frame.size());
        session.socket->flush();
    }
    if (session.closed) session.socket->close();
}

void GameServer::endTurn() {
    if (!mTurn.empty()) commitTurn();
    for (auto& s : mSessions) writeHeld(*s);
}

void GameServer::sendError(Session& session, int32_t code, const std::string& text) {
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Int16(code);
    error->b_Content = text;
    send(session, frameOf(error));
}

void GameServer::onFrame(Session& session, uint16_t id, const uint8_t* body, size_t size) {
    std::shared_ptr<Socket::Message> request;
    const Socket::ClassInfo* info = mOwnReaders.count(id) ? nullptr : Socket::RequestClasses::getInstance().classOf(id);
    if (info) {
        request = info->make();
        auto result = Socket::MessageCodec::decode(*request, body, size);
        if (result.malformed)
            return close(session, "request " + std::to_string(id) + " does not decode: " + result.problem);
    }
    // Answers wait in memory until the turn ends: a client that sends a flood of asks
    // at once would make them grow without end.
    if (session.heldBytes > MAX_HELD_BYTES)
        return close(session,
                     "its asks of one turn await more than " + std::to_string(MAX_HELD_BYTES) + " bytes of answers");
    mRequest = ++mRequests;
    // A frame that does not read closes its connection before anything asks for a login.
    auto value = mValueHandlers.find(id);
    if (value != mValueHandlers.end() && size != value->second.first)
        return close(session, "request " + std::to_string(id) + " carries " + std::to_string(size) + " bytes, not " +
                                  std::to_string(value->second.first));
    // Id lists are read by their handler, which asks after reading.
    if (!mOwnReaders.count(id) && refusedLoggedOut(session, id)) return;
    try {
        if (auto p = mData.pushedBefore.find(id); p != mData.pushedBefore.end() && !session.account.empty()) {
            log(session.name() + ": frames pushed with request " + std::to_string(id));
            for (const auto& frame : p->second) send(session, frame.at(mWallClock()));
        }
        renewDay(session);
        if (value != mValueHandlers.end()) {
            const auto [bytes, handler] = value->second;
            uint32_t raw = 0;
            for (size_t i = 0; i < bytes; ++i) raw = (raw << 8) | body[i];
            // Sign-extend from the value's width.
            const int32_t value = bytes == 2 ? static_cast<int16_t>(raw) : static_cast<int32_t>(raw);
            (this->*handler)(session, value);
        } else if (auto h = mHandlers.find(id); h != mHandlers.end()) {
            h->second(session, request.get(), body, size);
        } else if (const auto* frames = answerOf(session, id)) {
            log(session.name() + ": request " + std::to_string(id) + " answered from the " +
                (newRoleAnswer(session, id) ? "new role's data" : "data folder"));
            for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
            followLevel(session, *frames);
            followSummon(session, *frames);
        } else {
            sendNoAnswer(session, id);
        }
        followAchievements(session);
    } catch (const std::exception& e) {
        close(session, "request " + std::to_string(id) + " failed: " + e.what());
    }
    noteChanges(session);
    mRequest = 0;
}

void GameServer::followLevel(Session& session, const ReplyFrames& frames) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) return;
    auto& role = *account->second.role;
    for (const auto& frame : frames) {
        const auto* update = dynamic_cast<const Socket::loginCmd::SCMD103*>(frame.message.get());
        if (frame.id != Socket::loginCmd::SCMD103::CMD || !update || !update->a_level) continue;
        const int32_t from = role.c_level ? role.c_level->value : 0;
        const int32_t to = update->a_level->value;
        role.c_level = Int16(to);
        payLevelRewards(session, from, to);
        countInvitation(session);
        for (const auto& accepted : tasksOf(session).levelReached(to)) send(session, accepted);
        if (!mData.levelRewards.reached(from, to)) continue;
        sendError(session, LevelRewards::NOTICE, "");
        log(session.name() + ": level " + std::to_string(to) + " reached, its reward announced");
    }
}

void GameServer::followSummon(Session& session, const ReplyFrames& frames) {
    std::vector<int32_t> heroes;
    for (const auto& frame : frames) {
        if (frame.id != Socket::yinglingCmd::SCMD1514::CMD) continue;
        const auto* summon = dynamic_cast<const Socket::yinglingCmd::SCMD1514*>(frame.message.get());
        if (!summon) continue;
        for (const auto& got : summon->a_mercList)
            if (got && got->a_type && got->a_type->value == SUMMONED_HERO && got->b_cfgId)
                heroes.push_back(got->b_cfgId->value);
    }
    for (const auto& frame : Codex::obtained(heroes)) send(session, frame);
    if (!heroes.empty()) log(session.name() + ": " + std::to_string(heroes.size()) + " summoned heroes announced");
}

const ReplyFrames* GameServer::answerOf(const Session& session, int32_t id) const {
    if (const auto* own = newRoleAnswer(session, id)) return own;
    auto a = mData.answers.find(id);
    return a == mData.answers.end() ? nullptr : &a->second;
}

namespace {

// Requests the client awaits no reply to (it changes its own records first, or a
// later message of another id brings the change): without an answer here they get
// only a log line, as a warning tip would tell the player of a reply nobody awaits.
const std::set<int32_t>& unawaited() {
    static const std::set<int32_t> ids = {108,  109,  1121, 1124, 1136, 1140, 1141, 1150, 1153, 1162, 1203, 1205,
                                          1212, 1214, 1224, 1230, 1401, 1515, 1521, 1524, 1535, 1541, 1548, 1905,
                                          1908, 2009, 2016, 2017, 2203, 2302, 2407, 2601, 2602, 2803, 2805, 4103,
                                          4205, 4502, 4701, 4702, 4903, 5001, 5002, 5003, 5005, 5022, 5023, 5024,
                                          5025, 5026, 5029, 5031, 5108, 5202, 5203, 5204, 5205, 5208, 9010};
    return ids;
}

}  // namespace

// Before an accepted login only the login and the liveness probe are taken; a banned account's login is
// answered but accepts nothing after it.
bool GameServer::refusedLoggedOut(Session& session, int32_t id) {
    if (!session.account.empty() || id == Socket::loginCmd::CCMD100::CMD || id == PROBE) return false;
    log(session.name() + ": request " + std::to_string(id) +
        " refused: " + (session.banned ? "the account is banned" : "no login yet"));
    sendError(session, ERROR_NOT_LOGGED_IN, session.banned ? "账号已被封禁，如有疑问请与客服联系。" : "请先登录。");
    return true;
}

void GameServer::sendNoAnswer(Session& session, int32_t id) {
    if (unawaited().count(id)) {
        log(session.name() + ": request " + std::to_string(id) + " has no answer here (none is awaited)");
        return;
    }
    log(session.name() + ": request " + std::to_string(id) + " has no answer here");
    if (session.unanswered.insert(id).second)
        sendError(session, ERROR_NO_ANSWER, "本地服务器暂时无法处理请求" + std::to_string(id) + "。");
}

void GameServer::onLogin(Session& session, const Socket::loginCmd::CCMD100& request) {
    std::string account = textOf(request.a_Account);
    std::string token = textOf(request.d_SinKey);
    bool again = !request.e_ReConnect.isNull() && request.e_ReConnect->value != 0;
    if (account.empty() || token.empty()) {
        log(session.name() + ": login without account or token refused");
        return sendError(session, ERROR_LOGIN_FAIL, "登录缺少账号或令牌。");
    }
    if (account.size() > MAX_ACCOUNT_BYTES || token.size() > MAX_TOKEN_BYTES) {
        log(session.name() + ": login refused: the account name has " + std::to_string(account.size()) +
            " bytes and the token " + std::to_string(token.size()) + " (at most " + std::to_string(MAX_ACCOUNT_BYTES) +
            " and " + std::to_string(MAX_TOKEN_BYTES) + ")");
        return sendError(session, ERROR_LOGIN_FAIL, "账号或令牌过长。");
    }
    auto it = mData.accounts.find(account);
    if (it == mData.accounts.end()) {
        if (!roomForNewAccount()) {
            log(session.name() + ": login of new account " + account + " refused: " +
                std::to_string(mNewAccounts.size()) + " accounts made here hold roles or are logged in");
            return sendError(session, ERROR_LOGIN_FAIL, "本地服务器的账号已满。");
        }
        // The last id is never given, so the next one never wraps.
        if (mNextUserId == std::numeric_limits<int32_t>::max()) {
            log(session.name() + ": login of new account " + account + " refused: every account id is taken");
            return sendError(session, ERROR_LOGIN_FAIL, "本地服务器的账号已满。");
        }
        // Any channel member may play here: a new account starts without a role.
        AccountData entry;
        entry.token = token;
        entry.userId = mNextUserId++;
        it = mData.accounts.emplace(account, entry).first;
        mNewAccounts.push_back(account);
        log(session.name() + ": new account " + account + " (id " + std::to_string(entry.userId) + ")");
    } else if (it->second.token != token) {
        log(session.name() + ": login of " + account + " refused: the token does not match");
        return sendError(session, ERROR_LOGIN_FAIL, "账号令牌无效，请重新登录。");
    }
    const AccountData& entry = it->second;

    // One connection per account: the older one is told and closed.
    for (auto& other : mSessions) {
        if (other.get() == &session || other->closed || other->account != account) continue;
        sendError(*other, ERROR_LOGIN_OTHERPLACE, "The account logged in elsewhere.");
        close(*other, "account " + account + " logged in on " + session.name());
    }

    // A banned account is told so and stays logged out.
    session.account = entry.banned ? std::string() : account;
    session.banned = entry.banned;
    session.serverId = request.b_serverId.isNull() ? 0 : std::max(0, int32_t(request.b_serverId->value));
    mDoor.loggedIn(session.number, entry.role && !entry.banned);
    int32_t state = entry.banned ? LOGIN_BANNED : entry.role ? LOGIN_ACCEPTED : LOGIN_NO_ROLE;
    auto reply = std::make_shared<Socket::loginCmd::SCMD100>();
    reply->a_state = Int8(state);
    reply->b_userId = Int32(entry.userId);
    reply->c_suid = textOf(request.f_uid);
    log(session.name() + ": " + (again ? "re-login" : "login") + " of " + account + " -> state " +
        std::to_string(state));
    send(session, frameOf(reply));
}

bool GameServer::roomForNewAccount() {
    if (mNewAccounts.size() < mNewAccountLimit) return true;
    // The oldest that nothing holds: no role to keep, no connection logged in with it.
    auto loggedIn = [this](const std::string& account) {
        return std::any_of(mSessions.begin(), mSessions.end(),
                           [&](const auto& s) { return !s->closed && s->account == account; });
    };
    for (auto it = mNewAccounts.begin(); it != mNewAccounts.end(); ++it) {
        auto entry = mData.accounts.find(*it);
        if (entry != mData.accounts.end() && (entry->second.role || loggedIn(*it))) continue;
        log("forgot account " + *it + " (made here, without a role)");
        if (entry != mData.accounts.end()) mData.accounts.erase(entry);
        dropAccountState(*it);
        mStored.erase(*it);
        mForgotten.push_back(*it);
        mNewAccounts.erase(it);
        return true;
    }
    return false;
}

void GameServer::onDeviceInfo(Session& session, const Socket::loginCmd::CCMD101&) {
    if (session.account.empty() || session.banned) {
        log(session.name() + ": device information before a login");
        return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    }
    if (!mData.accounts.at(session.account).role) {
        log(session.name() + ": device information of " + session.account + ", which has no role");
        return sendError(session, ERROR_NO_ROLE, "请先创建角色。");
    }
    sendRoleData(session);
}

int64_t GameServer::onlineSecondsOf(const Session& session) const {
    return session.enteredAt < 0 ? 0 : std::max<int64_t>(0, int64_t(mWallClock()) - session.enteredAt);
}

void GameServer::sendRoleData(Session& session) {
    const AccountData& entry = mData.accounts.at(session.account);
    // The online rewards count the minutes from the role's entry into the game.
    if (session.enteredAt < 0) session.enteredAt = mWallClock();
    send(session, frameOf(entry.role));
    auto time = std::make_shared<Socket::loginCmd::SCMD105>();
    time->a_time = mWallClock();
    send(session, frameOf(time));
    for (const auto& frame : mData.afterRoleData) {
        // A role made here gets its own answer of the id where it has one (its talents: none).
        const ReplyFrame* sent = &frame;
        if (const auto* own = newRoleAnswer(session, frame.id))
            for (const auto& reply : *own)
                if (reply.id == frame.id) {
                    sent = &reply;
                    break;
                }
        send(session, sent->at(mWallClock()));
    }
    log(session.name() + ": role data of " + textOf(entry.role->a_userName) + " sent");
}

void GameServer::onCreateRole(Session& session, const Socket::loginCmd::CCMD102& request) {
    if (session.account.empty() || session.banned) {
        log(session.name() + ": role creation before a login");
        return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    }
    AccountData& entry = mData.accounts.at(session.account);
    std::string name = textOf(request.b_userName);
    int32_t state = CREATE_DONE;
    std::string limited;
    if (entry.role)
        state = CREATE_HAS_ROLE;
    else if (!usableName(name) || mRoleNames.count(name))
        state = CREATE_NAME_REFUSED;
    else if (limited = mDoor.roleRefusal(session.number, runtime::clock().nowMs()); !limited.empty())
        state = CREATE_LIMITED;

    if (state == CREATE_DONE) {
        auto role = std::make_shared<Socket::loginCmd::SCMD101>(*mData.newRole);
        role->a_userName = name;
        role->b_sex = Int8(request.c_sex.isNull() ? 0 : request.c_sex->value);
        role->g_creatCfg = Int16(request.m_role_cfg.isNull() ? 0 : request.m_role_cfg->value);
        entry.role = role;
        entry.createdHere = true;
        entry.startingHero = request.m_role_cfg.isNull() ? 0 : request.m_role_cfg->value;
        mRoleNames.insert(name);
        mDoor.roleMade(session.number, runtime::clock().nowMs());
    }
    auto reply = std::make_shared<Socket::loginCmd::SCMD102>();
    reply->a_state = Int8(state);
    reply->b_accountId = Int32(state == CREATE_DONE ? entry.userId : 0);
    log(session.name() + ": role creation for " + session.account + " -> state " + std::to_string(state) +
        (limited.empty() ? "" : " (" + limited + ")"));
    send(session, frameOf(reply));
}

int32_t GameServer::headIcon(const std::string& account) const {
    auto it = mData.accounts.find(account);
    return it != mData.accounts.end() && it->second.role && it->second.role->f_headIcon
               ? it->second.role->f_headIcon->value
               : 0;
}

void GameServer::onHeadIcon(Session& session, const Socket::loginCmd::CCMD104& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t head = request.a_headId ? request.a_headId->value : 0;
    account->second.role->f_headIcon = Int16(head);
    log(session.name() + ": head picture of " + session.account + " -> " + std::to_string(head));
}

void GameServer::onRename(Session& session, const Socket::loginCmd::CCMD114& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const std::string name = textOf(request.a_nickName);
    const std::string old = textOf(account->second.role->a_userName);
    if (name != old && (!usableName(name) || mRoleNames.count(name))) {
        log(session.name() + ": rename of " + session.account + " refused");
        return sendError(session, ERROR_NAME_REFUSED, "该名字无法使用。");
    }
    auto purse = purseOf(session);
    if (purse && purse->d_diamond < uint32_t(RENAME_DIAMONDS)) {
        log(session.name() + ": rename of " + session.account + " refused: " + std::to_string(purse->d_diamond) +
            " diamonds");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足，无法改名。");
    }
    if (purse) purse->d_diamond -= uint32_t(RENAME_DIAMONDS);
    mRoleNames.erase(old);
    mRoleNames.insert(name);
    account->second.role->a_userName = name;
    auto reply = std::make_shared<Socket::loginCmd::SCMD114>();
    reply->a_newNickName = name;
    log(session.name() + ": rename of " + session.account + " done, announced " +
        std::to_string(request.b_isNoticeWorld ? request.b_isNoticeWorld->value : 0));
    if (purse) send(session, frameOf(purse));
    send(session, frameOf(reply));
}

void GameServer::onBugReport(Session& session, const Socket::sysCmd::CCMD9010& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // What the player wrote, and the phone and QQ numbers, stay out of the log.
    if (mBugReports.size() >= MAX_BUG_REPORTS) {
        log(session.name() + ": bug report dropped, " + std::to_string(MAX_BUG_REPORTS) + " kept already");
        return;
    }
    mBugReports.push_back(textOf(request.b_content));
    log(session.name() + ": bug report " + std::to_string(mBugReports.size()) + " received");
}

void GameServer::onPayCode(Session& session, const Socket::welfareCmd::CCMD4204& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto reply = std::make_shared<Socket::welfareCmd::SCMD4204>();
    reply->a_payCode = "LOCAL-" + std::to_string(++mPayOrders);
    reply->b_money = request.a_money;
    log(session.name() + ": payment order " + std::to_string(mPayOrders) + " for " + std::to_string(request.a_money));
    send(session, frameOf(reply));
}

void GameServer::onTakeBox(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, TAKE_BOX);
    const auto taken = awardBoxesOf(session).take(id);
    if (taken.empty()) {
        log(session.name() + ": award box " + std::to_string(id) + " refused: not held");
        return sendError(session, AwardBoxes::CODE_REFUSED, AwardBoxes::TEXT_NONE);
    }
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bool paid = false;
    auto add = [](uint32_t& field, int32_t count) {
        field = static_cast<uint32_t>(std::min<int64_t>(int64_t(field) + count, UINT32_MAX));
    };
    for (const auto& box : taken) {
        const int32_t count = std::max(0, box->d_num), kind = valueOf(box->b_type);
        switch (kind) {
            case AwardBoxes::HONOUR: add(purse->e_honor, count); paid = true; break;
            case AwardBoxes::STAMINA:
                purse->a_power = Int16(static_cast<int16_t>(std::min<int32_t>(valueOf(purse->a_power) + count, INT16_MAX)));
                paid = true;
                break;
            case AwardBoxes::DIAMONDS: add(purse->d_diamond, count); paid = true; break;
            case AwardBoxes::CRYSTALS: add(purse->c_crystal, count); paid = true; break;
            case AwardBoxes::GOLD: add(purse->b_gold, count); paid = true; break;
            case AwardBoxes::ITEM: {
                const int32_t item = valueOf(box->c_cfgId);
                auto given = grant(session, item, count);
                bag->item_list.insert(bag->item_list.end(), given.begin(), given.end());
                paid = paid || item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
                break;
            }
            default:
                log(session.name() + ": award box " + std::to_string(box->a_id) + " of kind " + std::to_string(kind) +
                    " is not given here");
        }
    }
    log(session.name() + ": award box " + (id == 0 ? std::string("all") : std::to_string(id)) + " taken, " +
        std::to_string(taken.size()) + " paid");
    if (paid) send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    auto reply = std::make_shared<Socket::welfareCmd::SCMD4101>();
    reply->id = id;
    send(session, frameOf(reply));
}

const ReplyFrames* GameServer::newRoleAnswer(const Session& session, int32_t id) const {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.createdHere) return nullptr;
    auto own = mData.newRoleAnswers.find(id);
    return own == mData.newRoleAnswers.end() ? nullptr : &own->second;
}

void GameServer::onProbe(Session& session) { send(session, frameOf(PROBE, nullptr)); }

namespace {

using HeroList = Socket::yinglingCmd::SCMD1500;
using Hero = Socket::yinglingCmd::SCMD1500Info;
using Stats = Socket::yinglingCmd::SCMD1501Info;

std::shared_ptr<Hero> heroOf(HeroList& list, uint32_t id) {
    for (const auto& hero : list.a_mercList)
        if (hero && hero->a_mercId == id) return hero;
    return nullptr;
}

// The stats record the data gives a hero definition, or null.
const Stats* startingStats(const Socket::yinglingCmd::SCMD1501* offered, int32_t definition) {
    if (offered)
        for (const auto& record : offered->a_mercList)
            if (record && valueOf(record->b_mercCfgId) == definition) return record.get();
    return nullptr;
}

void place(Hero& hero, int32_t team, int32_t pos) {
    hero.d_chuzhan = Socket::Int8(team);
    hero.e_pos = Socket::Int16(pos);
}

}  // namespace

std::shared_ptr<Socket::yinglingCmd::SCMD1500> GameServer::lineUpOf(const Session& session) {
    auto& list = mLineUps[session.account];
    if (!list) {
        list = std::make_shared<HeroList>();
        list->a_mercList.clear();
        auto it = mData.accounts.find(session.account);
        const bool fresh = it != mData.accounts.end() && it->second.createdHere && mData.newRoleHeroes;
        if (const auto& start = fresh ? mData.newRoleHeroes : mData.heroes)
            for (const auto& hero : start->a_mercList)
                if (hero) list->a_mercList.push_back(std::make_shared<Hero>(*hero));
        // The hero chosen at the role's creation leads it, when the data offers that hero.
        const int32_t chosen = fresh ? it->second.startingHero : 0;
        if (chosen && !list->a_mercList.empty()) {
            if (startingStats(mData.newRoleHeroStats.get(), chosen))
                list->a_mercList.front()->b_mercCfgId = Socket::Int16(static_cast<int16_t>(chosen));
            else
                log(session.name() + ": starting hero " + std::to_string(chosen) + " is not offered, " +
                    std::to_string(valueOf(list->a_mercList.front()->b_mercCfgId)) + " leads instead");
        }
    }
    return list;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501> GameServer::statsOf(const Session& session) {
    auto& stats = mStats[session.account];
    if (stats) return stats;
    stats = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    stats->a_mercList.clear();
    auto it = mData.accounts.find(session.account);
    const bool fresh = it != mData.accounts.end() && it->second.createdHere && mData.newRoleHeroStats;
    if (!fresh) {
        if (mData.heroStats)
            for (const auto& record : mData.heroStats->a_mercList)
                if (record) stats->a_mercList.push_back(std::make_shared<Stats>(*record));
        return stats;
    }
    // A new role's heroes take the stats the data gives their definitions.
    for (const auto& hero : lineUpOf(session)->a_mercList) {
        const auto* record = hero ? startingStats(mData.newRoleHeroStats.get(), valueOf(hero->b_mercCfgId)) : nullptr;
        if (!record) continue;
        auto mine = std::make_shared<Stats>(*record);
        mine->a_mercId = hero->a_mercId;
        stats->a_mercList.push_back(std::move(mine));
    }
    return stats;
}

void GameServer::onHeroList(Session& session, const Socket::yinglingCmd::CCMD1500&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto* frames = answerOf(session, Socket::yinglingCmd::CCMD1500::CMD);
    if (!frames) return sendNoAnswer(session, Socket::yinglingCmd::CCMD1500::CMD);
    // The data's frames in their order, the heroes and their stats the account's own.
    for (const auto& frame : *frames) {
        if (frame.id == HeroList::CMD)
            send(session, frameOf(lineUpOf(session)));
        else if (frame.id == Socket::yinglingCmd::SCMD1501::CMD)
            send(session, frameOf(statsOf(session)));
        else
            send(session, frame.at(mWallClock()));
    }
    log(session.name() + ": hero list of " + session.account + " sent");
}

void GameServer::onHeroStats(Session& session, const Socket::yinglingCmd::CCMD1501& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto asked = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    asked->a_mercList.clear();
    for (const auto& record : statsOf(session)->a_mercList)
        if (std::find(request.a_mercList.begin(), request.a_mercList.end(), int32_t(record->a_mercId)) !=
            request.a_mercList.end())
            asked->a_mercList.push_back(record);
    send(session, frameOf(asked));
}

void GameServer::onCombatPower(Session& session, const Socket::yinglingCmd::CCMD1522&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    tellPower(session);
}

void GameServer::followPower(Session& session) {
    // Before the client asks (its first data), a hero list is no change to tell.
    if (session.powerTold < 0) return;
    if (CombatPower::of(*lineUpOf(session), *statsOf(session)) != session.powerTold) tellPower(session);
}

void GameServer::tellPower(Session& session) {
    auto point = std::make_shared<Socket::yinglingCmd::SCMD1522>();
    point->point = CombatPower::of(*lineUpOf(session), *statsOf(session));
    session.powerTold = point->point;
    send(session, frameOf(point));
}

// Joining a team takes the place after the last one held in any team; 0 leaves the teams.
void GameServer::onLineUp(Session& session, const Socket::yinglingCmd::CCMD1515& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto lineUp = lineUpOf(session);
    auto& list = *lineUp;
    const int32_t state = valueOf(request.b_state);
    if (auto hero = heroOf(list, request.a_mercId)) {
        int32_t last = 0;
        for (const auto& other : list.a_mercList)
            if (other && valueOf(other->d_chuzhan) > 0) last = std::max(last, valueOf(other->e_pos));
        if (state > 0)
            place(*hero, state, last + 1);
        else
            place(*hero, 0, 0);
    } else {
        log(session.name() + ": line-up change of unknown hero " + std::to_string(request.a_mercId));
    }
    send(session, frameOf(lineUp));
}

// A new captain takes place 1 of the main team from the old one.
void GameServer::onCaptain(Session& session, const Socket::yinglingCmd::CCMD1521& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto lineUp = lineUpOf(session);
    auto& list = *lineUp;
    const int32_t state = valueOf(request.b_state);
    if (auto hero = heroOf(list, request.a_mercId)) {
        if (state > 0) {
            for (const auto& other : list.a_mercList)
                if (other && valueOf(other->d_chuzhan) == 1 && valueOf(other->e_pos) == 1) place(*other, 0, 0);
            place(*hero, state, 1);
        } else {
            place(*hero, 0, 0);
        }
    } else {
        log(session.name() + ": captain change of unknown hero " + std::to_string(request.a_mercId));
    }
    send(session, frameOf(lineUp));
}

// The chosen line-up preset comes back as the current one (the client changes it only then).
void GameServer::onChoosePreset(Session& session, const Socket::yinglingCmd::CCMD1563& choice) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto reply = std::make_shared<Socket::yinglingCmd::SCMD1562>();
    reply->a_zhengrongId = Socket::Int8(static_cast<int8_t>(valueOf(choice.a_zhengrongId)));
    send(session, frameOf(reply));
}

void GameServer::onLevelUp(Session& session, const Socket::yinglingCmd::CCMD1511& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    for (const auto& frame : LevelUp::answer(*lineUpOf(session), *statsOf(session), mData.heroTables, request, note))
        send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onBreakthrough(Session& session, const Socket::yinglingCmd::CCMD1517& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    for (const auto& frame : HeroGrowth::breakthrough(*lineUpOf(session), request, note)) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onJobChange(Session& session, const Socket::yinglingCmd::CCMD1564& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto& codex = mCodex[session.account];
    codex.know(*lineUpOf(session));
    auto purse = purseOf(session);
    const auto price = uint32_t(mData.growthTables.jobChangePrice);
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": job change refused: " + std::to_string(price) + " diamonds needed");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    const auto frames = HeroGrowth::jobChange(*lineUpOf(session), *statsOf(session), mData.heroTables, request, note);
    for (const auto& frame : frames) send(session, frame);
    if (!frames.empty() && price > 0) {
        purse->d_diamond -= price;
        note += " for " + std::to_string(price) + " diamonds";
        send(session, frameOf(purse));
    }
    for (const auto& frame : codex.gained(*lineUpOf(session))) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onCallRank(Session& session, const Socket::rankCmd::CCMD1306& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const auto& role = *account->second.role;
    const int32_t kind = request.a_type ? request.a_type->value : 0;
    const CallRanks::Player player{account->second.userId,    textOf(role.a_userName),
                                   guildOf(session).name(),   role.c_level ? role.c_level->value : 0,
                                   headIcon(session.account), account->second.createdHere};
    send(session, mCallRanks.ranking(session.account, player, kind, mData.world));
    log(session.name() + ": ranking " + std::to_string(kind));
}

void GameServer::onCallReward(Session& session, const Socket::rankCmd::CCMD1310& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t kind = request.a_rankType ? request.a_rankType->value : 0;
    auto account = mData.accounts.find(session.account);
    const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
    const auto claim = mCallRanks.claim(session.account, madeHere, kind, mData.callBands);
    if (claim.code != CallRanks::CODE_TAKEN) {
        log(session.name() + ": ranking reward " + std::to_string(kind) + " refused: " + claim.refusal);
        return sendError(session, claim.code, claim.refusal);
    }
    log(session.name() + ": ranking reward " + std::to_string(kind) + " taken: item " + std::to_string(claim.gift));
    grantAndShow(session, claim.gift, 1);
    sendError(session, CallRanks::CODE_TAKEN, "");
}

namespace {

// A reply of the data as the message it carries, when it is of class M.
template <class M>
const M* replyAs(const ReplyFrame& frame) {
    return frame.id == M::CMD ? dynamic_cast<const M*>(frame.message.get()) : nullptr;
}

// The first reply of class M among an answer's frames.
template <class M>
const M* firstReply(const ReplyFrames* frames) {
    if (frames)
        for (const auto& frame : *frames)
            if (const auto* m = replyAs<M>(frame)) return m;
    return nullptr;
}

// A plunder streak award's kinds: gold, crystals, diamonds, experience, an item (its definition the award's number).
constexpr int32_t PLUNDER_GOLD_AWARD = 1, PLUNDER_CRYSTAL_AWARD = 2, PLUNDER_DIAMOND_AWARD = 3, PLUNDER_EXP_AWARD = 4,
                  PLUNDER_ITEM_AWARD = 5;
// A report pushed to the client goes under this id.
constexpr int32_t PLUNDER_PUSHED_REPORT = 1907;

// The VIP privilege that counts stamina purchases.
constexpr int32_t VIP_STAMINA_PURCHASES = 1;

}  // namespace

namespace {

// The first record of class M among the frames answering a request, decoded; null without one.
template <class M>
std::shared_ptr<M> recordAmong(const ReplyFrames* frames, uint32_t now) {
    if (!frames) return nullptr;
    for (const auto& frame : *frames) {
        if (frame.id != M::CMD) continue;
        const auto bytes = frame.at(now);
        auto record = std::make_shared<M>();
        if (bytes.size() < 4 || Socket::MessageCodec::decode(*record, bytes.data() + 4, bytes.size() - 4).malformed)
            return nullptr;
        return record;
    }
    return nullptr;
}

// Every reply of class M among the frames, in order.
template <class M>
std::vector<std::shared_ptr<M>> recordsAmong(const ReplyFrames* frames, uint32_t now) {
    std::vector<std::shared_ptr<M>> records;
    if (!frames) return records;
    for (const auto& frame : *frames) {
        if (frame.id != M::CMD) continue;
        const auto bytes = frame.at(now);
        auto record = std::make_shared<M>();
        if (bytes.size() < 4 || Socket::MessageCodec::decode(*record, bytes.data() + 4, bytes.size() - 4).malformed)
            continue;
        records.push_back(record);
    }
    return records;
}

}  // namespace

std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> GameServer::newHero(Session& session, int32_t cfg) {
    using namespace Socket::yinglingCmd;
    // At the definition's first level, with the data's record of that definition
    // (skills) where there is one and the tables' values.
    const auto growth = mData.heroTables.growth.find(cfg);
    const int32_t level = growth == mData.heroTables.growth.end() ? 1 : std::max(1, growth->second.initLv);
    auto hero = std::make_shared<SCMD1500Info>();
    hero->a_mercId = uint32_t(mWorldIds.next());
    hero->b_mercCfgId = Socket::Int16(static_cast<int16_t>(cfg));
    hero->c_lv = Socket::Int16(static_cast<int16_t>(level));
    lineUpOf(session)->a_mercList.push_back(hero);
    const Stats* known = startingStats(mData.heroStats.get(), cfg);
    if (!known) known = startingStats(mData.newRoleHeroStats.get(), cfg);
    auto record = known ? std::make_shared<Stats>(*known) : std::make_shared<Stats>();
    record->a_mercId = hero->a_mercId;
    record->b_mercCfgId = hero->b_mercCfgId;
    if (const auto values = mData.heroTables.at(cfg, level)) {
        record->h_att = values->att;
        record->i_def = values->def;
        record->d_hp = record->e_maxHp = values->hp;
    }
    statsOf(session)->a_mercList.push_back(record);
    return record;
}

Summons& GameServer::summonsOf(const Session& session) {
    auto& summons = mSummons[session.account];
    if (!summons) summons = std::make_unique<Summons>(answerOf(session, Socket::yinglingCmd::CCMD1514::CMD));
    return *summons;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1527> GameServer::luckOf(const Session& session) {
    const auto* data = firstReply<Socket::yinglingCmd::SCMD1527>(answerOf(session, LUCK_METER));
    if (!data) return nullptr;
    auto account = mData.accounts.find(session.account);
    const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
    auto luck = std::make_shared<Socket::yinglingCmd::SCMD1527>(*data);
    const int64_t full = std::max(valueOf(data->b_Max), 0);
    const int64_t filled = (madeHere ? 0 : int64_t(valueOf(data->a_Current))) +
                           mCallRanks.valueOf(session.account, CallRanks::KIND_SUMMONS);
    luck->a_Current = Int32(static_cast<int32_t>(std::clamp<int64_t>(filled, 0, full)));
    return luck;
}

void GameServer::onLuckMeter(Session& session) {
    auto luck = luckOf(session);
    if (!luck) return sendNoAnswer(session, LUCK_METER);
    log(session.name() + ": luck meter answered from the account's summons");
    send(session, frameOf(luck));
}

void GameServer::onSummon(Session& session, const Socket::yinglingCmd::CCMD1514& request) {
    using namespace Socket::yinglingCmd;
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    auto lineUp = lineUpOf(session);
    const int32_t kind = valueOf(request.a_type);
    auto& free = freeSummonsOf(session);
    std::string notFree;
    if (const int32_t code = free.check(kind, mWallClock(), notFree)) {
        log(session.name() + ": free summon of kind " + std::to_string(kind) + " refused: " + notFree);
        return sendError(session, code, notFree);
    }
    auto result = summonsOf(session).summon(kind, mData.heroTables, *purse, lineUp->a_mercList.size());
    if (result.code != 0) {
        log(session.name() + ": summon of kind " + std::to_string(kind) + " refused: " + result.refused);
        return sendError(session, result.code, result.refused);
    }
    free.use(kind, mWallClock());
    const auto limited = mData.heroTables.freeSummons.find(kind);
    const auto& reward = mData.heroTables.freeReward;
    const bool rewarded = limited != mData.heroTables.freeSummons.end() && limited->second > 0 && reward.item > 0;
    // The heroes it brings start at their definition's first level, with the data's
    // record of that definition (skills) where there is one and the tables' values.
    auto newStats = std::make_shared<SCMD1501>();
    newStats->a_mercList.clear();
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> items;
    for (const auto& entry : result.got->a_mercList) {
        if (!entry) continue;
        const int32_t cfg = valueOf(entry->b_cfgId), count = std::clamp<int32_t>(entry->c_num, 0, Bag::MAX_STACK);
        if (valueOf(entry->a_type) != SUMMONED_HERO) {
            auto changed = grant(session, cfg, count);
            items.insert(items.end(), changed.begin(), changed.end());
            continue;
        }
        for (int32_t n = 0; n < count; ++n) newStats->a_mercList.push_back(newHero(session, cfg));
    }
    if (rewarded) {
        auto changed = grant(session, reward.item, reward.count);
        items.insert(items.end(), changed.begin(), changed.end());
    }
    int32_t stars = 0;
    for (const auto& hero : newStats->a_mercList)
        if (hero && hero->b_mercCfgId) stars += mData.heroTables.starOf(hero->b_mercCfgId->value);
    mCallRanks.drew(session.account, stars);
    log(session.name() + ": summon of kind " + std::to_string(kind) + " for " + std::to_string(result.paid.gold) +
        " gold, " + std::to_string(result.paid.diamonds) + " diamonds and " + std::to_string(result.paid.crystals) +
        " crystals brought " + std::to_string(newStats->a_mercList.size()) + " heroes and " +
        std::to_string(items.size()) + " bag records" +
        (rewarded
             ? ", with the free summon's " + std::to_string(reward.count) + " of item " + std::to_string(reward.item)
             : std::string()));
    send(session, frameOf(purse));
    if (!newStats->a_mercList.empty()) {
        send(session, frameOf(newStats));
        send(session, frameOf(lineUp));
    }
    if (!items.empty()) {
        auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
        bag->item_list = items;
        send(session, frameOf(bag));
    }
    send(session, frameOf(result.got));
    if (auto luck = luckOf(session)) send(session, frameOf(luck));
    countDaily(session, DailyAction::Summon);
    countTask(session, Tasks::SUMMON);
    followSummon(session, {ReplyFrame{frameOf(result.got), SCMD1514::CMD, {}, result.got}});
}

FreeSummons& GameServer::freeSummonsOf(const Session& session) {
    auto& free = mFreeSummons[session.account];
    if (!free) {
        const uint32_t now = mWallClock();
        auto account = mData.accounts.find(session.account);
        const bool fresh = account != mData.accounts.end() && account->second.createdHere;
        using namespace Socket::yinglingCmd;
        auto moments = fresh ? nullptr : recordAmong<SCMD1526>(answerOf(session, FREE_SUMMON_TIMES), now);
        auto counts = fresh ? nullptr : recordAmong<SCMD1528>(answerOf(session, FREE_SUMMON_COUNTS), now);
        free = std::make_unique<FreeSummons>(mData.heroTables.freeSummons, moments.get(), counts.get(), now);
    }
    return *free;
}

void GameServer::onFreeSummonTimes(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& free = freeSummonsOf(session);
    // The client asks for the uses left only on the free page, and listens only once its main
    // screen is up, which asks for the moments first: the uses come with that first answer, so
    // the home page's summon badges count from the start.
    if (!session.freeUsesTold) {
        session.freeUsesTold = true;
        log(session.name() + ": free summon uses pushed with the connection's first moments");
        send(session, frameOf(free.counts(mWallClock())));
    }
    log(session.name() + ": free summon moments answered from the account's");
    send(session, frameOf(free.moments(mWallClock())));
}

void GameServer::onFreeSummonCounts(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    log(session.name() + ": free summon uses answered from the account's");
    send(session, frameOf(freeSummonsOf(session).counts(mWallClock())));
}

MysteryShop& GameServer::shopOf(const Session& session) {
    auto& shop = mShops[session.account];
    if (!shop) shop = std::make_unique<MysteryShop>();
    return *shop;
}

std::shared_ptr<Socket::smshop::SCMD1231> GameServer::offeredGoods(const Session& session) {
    // The data's list is made at each answer, its offers ending relative to the clock.
    return recordAmong<Socket::smshop::SCMD1231>(answerOf(session, Socket::smshop::SCMD1231::CMD), mWallClock());
}

void GameServer::onShopList(Session& session, const Socket::smshop::CCMD1231& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto* frames = answerOf(session, request.CMD);
    if (!frames) return sendNoAnswer(session, request.CMD);
    auto goods = shopOf(session).list(offeredGoods(session).get());
    log(session.name() + ": request " + std::to_string(request.CMD) + " answered from the account's shop, " +
        std::to_string(goods->goods.size()) + " goods");
    for (const auto& frame : *frames)
        send(session, frame.id == Socket::smshop::SCMD1231::CMD ? frameOf(goods) : frame.at(mWallClock()));
}

void GameServer::onShopBuy(Session& session, const Socket::smshop::CCMD1232& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    const int32_t sid = request.goodId;
    const auto bought = shopOf(session).buy(offeredGoods(session).get(), sid, *purse);
    if (bought.code != 0) {
        log(session.name() + ": mystery shop good " + std::to_string(sid) + " not bought: " + bought.refused);
        return sendError(session, bought.code, bought.refused);
    }
    log(session.name() + ": mystery shop good " + std::to_string(sid) + " bought for " + std::to_string(bought.price) +
        " diamonds: " + std::to_string(bought.count) + " of item " + std::to_string(bought.item));
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = grant(session, bought.item, bought.count);
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    if (const auto* frames = answerOf(session, request.CMD))
        for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
}

void GameServer::onShopRefresh(Session& session, int32_t sid) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    const auto goods = recordsAmong<Socket::smshop::SCMD1234>(answerOf(session, SHOP_REFRESH), mWallClock());
    if (!purse || goods.empty()) return sendNoAnswer(session, SHOP_REFRESH);
    // The data's goods come in turn, by the slot id each new one takes.
    const int32_t newSid = mWorldIds.upcoming();
    const auto done = shopOf(session).refresh(offeredGoods(session).get(), sid, *goods[size_t(newSid) % goods.size()],
                                              newSid, mData.shopRefreshPrice, *purse);
    if (done.code != 0) {
        log(session.name() + ": mystery shop good " + std::to_string(sid) + " not refreshed: " + done.refused);
        return sendError(session, done.code, done.refused);
    }
    mWorldIds.next();
    log(session.name() + ": mystery shop good " + std::to_string(sid) + " refreshed for " +
        std::to_string(mData.shopRefreshPrice) + " diamonds into good " + std::to_string(newSid));
    send(session, frameOf(purse));
    send(session, frameOf(done.reply));
}

std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> GameServer::grant(Session& session, int32_t item,
                                                                           int32_t count) {
    if (count <= 0) return {};
    auto purse = purseOf(session);
    auto add = [&](uint32_t& held) { held = uint32_t(std::min<int64_t>(int64_t(held) + count, UINT32_MAX)); };
    if (purse && item == GOLD_ITEM) return add(purse->b_gold), std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>>{};
    if (purse && item == CRYSTAL_ITEM) return add(purse->c_crystal), std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>>{};
    if (purse && item == DIAMOND_ITEM) return add(purse->d_diamond), std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>>{};
    const auto* definition = mData.itemTable.find(item);
    auto changed =
        bagOf(session).add(item, std::min(count, Bag::MAX_STACK), definition && definition->stacks, mWorldIds);
    return changed;
}

void GameServer::grantAndShow(Session& session, int32_t item, int32_t count) {
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = item > 0 ? grant(session, item, count) : decltype(bag->item_list){};
    if (auto purse = purseOf(session); purse && (item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM))
        send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
}

MarketGoods& GameServer::marketOf(const Session& session) {
    auto& market = mMarkets[session.account];
    if (!market)
        market =
            std::make_unique<MarketGoods>(firstReply<Socket::itemCmd::SCMD1210>(answerOf(session, MARKET_COUNTERS)));
    return *market;
}

void GameServer::onMarketCounters(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, MARKET_COUNTERS)) return sendNoAnswer(session, MARKET_COUNTERS);
    log(session.name() + ": request " + std::to_string(MARKET_COUNTERS) + " answered from the account's market");
    send(session, frameOf(marketOf(session).counters()));
}

void GameServer::onMarketBuy(Session& session, const Socket::itemCmd::CCMD1211& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    const int32_t good = valueOf(request.b_index);
    const auto list = firstReply<Socket::itemCmd::SCMD1243>(answerOf(session, MARKET_LIST));
    const auto bought = marketOf(session).buy(list, textOf(request.a_MD5), good, valueOf(request.c_num), *purse);
    if (bought.code != 0) {
        log(session.name() + ": market good " + std::to_string(good) + " not bought: " + bought.refused);
        return sendError(session, bought.code, bought.refused);
    }
    log(session.name() + ": market good " + std::to_string(good) + " bought for " + std::to_string(bought.price) +
        " diamonds: " + std::to_string(bought.count) + " of item " + std::to_string(bought.item));
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = grant(session, bought.item, bought.count);
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    auto reply = std::make_shared<Socket::itemCmd::SCMD1211>();
    reply->a_price = bought.price;
    send(session, frameOf(reply));
    send(session, frameOf(marketOf(session).counters()));
}

VipPacks& GameServer::vipPacksOf(const Session& session) {
    auto& packs = mVipPacks[session.account];
    if (!packs) packs = std::make_unique<VipPacks>(firstReply<Socket::vipCmd::SCMD501>(answerOf(session, VIP_PACKS)));
    return *packs;
}

void GameServer::onVipPacks(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, VIP_PACKS)) return sendNoAnswer(session, VIP_PACKS);
    log(session.name() + ": request " + std::to_string(VIP_PACKS) + " answered from the account's packs");
    send(session, frameOf(vipPacksOf(session).packs()));
}

std::shared_ptr<Socket::vipCmd::SCMD500> GameServer::vipStateOf(const Session& session) {
    const auto* data = firstReply<Socket::vipCmd::SCMD500>(answerOf(session, VIP_STATE));
    if (!data) return nullptr;
    const auto bought = mStaminaBought.find(session.account);
    const auto day = mCounterDays.find(session.account);
    return VipState::of(*data, mData.vipTable, bought == mStaminaBought.end() ? 0 : bought->second,
                        day == mCounterDays.end() || !day->second.renewed);
}

void GameServer::onVipState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto state = vipStateOf(session);
    if (!state) return sendNoAnswer(session, VIP_STATE);
    log(session.name() + ": request " + std::to_string(VIP_STATE) + " answered from the account's VIP standing");
    send(session, frameOf(state));
}

void GameServer::onVipBuy(Session& session, int32_t level) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, VIP_BUY);
    const auto standing = vipStateOf(session);
    auto& packs = vipPacksOf(session);
    const auto bought = packs.buy(level, standing ? valueOf(standing->a_vipLev) : 0, *purse);
    if (bought.code != 0) {
        log(session.name() + ": VIP pack of level " + std::to_string(level) + " not bought: " + bought.refused);
        return sendError(session, bought.code, bought.refused);
    }
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    for (const auto& [item, count] : bought.goods) {
        auto changed = grant(session, item, count);
        bag->item_list.insert(bag->item_list.end(), changed.begin(), changed.end());
    }
    log(session.name() + ": VIP pack of level " + std::to_string(level) + " bought for " +
        std::to_string(bought.price) + " diamonds");
    send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    // The data's answer in its order (the VIP state, a contact-form ask), the packs the account's.
    const auto* frames = answerOf(session, VIP_BUY);
    if (!frames || !firstReply<Socket::vipCmd::SCMD501>(frames)) {
        if (standing) send(session, frameOf(standing));
        return send(session, frameOf(packs.packs()));
    }
    for (const auto& frame : *frames)
        send(session, frame.id == VIP_PACKS                ? frameOf(packs.packs())
                      : frame.id == VIP_STATE && standing ? frameOf(standing)
                                                          : frame.at(mWallClock()));
}

void GameServer::onCodexList(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, mCodex[session.account].list(*lineUpOf(session)));
    log(session.name() + ": codex of " + session.account + " sent");
}

void GameServer::onCompose(Session& session, const Socket::yinglingCmd::CCMD1520& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto& codex = mCodex[session.account];
    codex.know(*lineUpOf(session));
    const auto frames = HeroGrowth::compose(*lineUpOf(session), *statsOf(session), bagOf(session), mData.heroTables,
                                            mData.growthTables, request, note);
    for (const auto& frame : frames) send(session, frame);
    for (const auto& frame : codex.gained(*lineUpOf(session))) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onDeliver(Session& session, const Socket::yinglingCmd::CCMD1541& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto heroes = lineUpOf(session);
    const auto& growth = mData.growthTables;
    const int32_t items = HeroGrowth::transferItems(*heroes, mData.heroTables, growth, request);
    auto& bag = bagOf(session);
    const int32_t held = growth.transferItem > 0 ? bag.count(growth.transferItem) : 0;
    const int32_t taken = std::min(items, held);
    // Missing items are bought with diamonds only when the player asked for it.
    const int64_t diamonds = int64_t(items - taken) * growth.itemPrice;
    auto purse = purseOf(session);
    if (items > held && valueOf(request.i_autoBuy) != 1) {
        log(session.name() + ": transfer refused: " + std::to_string(items) + " items needed, " + std::to_string(held) +
            " held");
        return sendError(session, ERROR_GROWTH_REFUSED, "材料不足。");
    }
    if (diamonds > 0 && (!purse || purse->d_diamond < diamonds)) {
        log(session.name() + ": transfer refused: " + std::to_string(diamonds) + " diamonds needed");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    if (diamonds > 0) {
        purse->d_diamond -= uint32_t(diamonds);
        send(session, frameOf(purse));
    }
    if (taken > 0) {
        Bag::Taken spent;
        bag.take(growth.transferItem, taken, spent);
        sendTaken(session, spent);
    }
    for (const auto& frame : HeroGrowth::deliver(*heroes, request, note)) send(session, frame);
    log(session.name() + ": " + note + " for " + std::to_string(taken) + " items and " + std::to_string(diamonds) +
        " diamonds");
}

void GameServer::sendTaken(Session& session, const Bag::Taken& taken) {
    for (const auto& frame : Bag::framesOf(taken)) send(session, frame);
}

void GameServer::onHeroSwap(Session& session, const Socket::yinglingCmd::CCMD1535& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    for (const auto& frame : HeroSwap::swap(*lineUpOf(session), request, note)) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onHeroLock(Session& session, const Socket::yinglingCmd::CCMD1548& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    for (const auto& frame : HeroSwap::lock(*lineUpOf(session), request, note)) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onHeroDecompose(Session& session, const Socket::yinglingCmd::CCMD1523& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    int32_t given = 0;
    const auto frames = HeroMaterials::decompose(*lineUpOf(session), request, note, given);
    log(session.name() + ": " + note);
    if (frames.empty()) return sendError(session, ERROR_DECOMPOSE_REFUSED, "该英灵无法分解。");
    // The materials the answer names come into the bag before the answer shows them.
    for (size_t i = 0; i + 1 < frames.size(); ++i) send(session, frames[i]);
    grantAndShow(session, HeroMaterials::DECOMPOSE_MATERIAL, given);
    send(session, frames.back());
}

std::shared_ptr<Socket::economyCmd::SCMD2500> GameServer::purseOf(const Session& session) {
    auto& purse = mPurses[session.account];
    if (!purse) {
        auto it = mData.accounts.find(session.account);
        const bool fresh = it != mData.accounts.end() && it->second.createdHere && mData.newRoleCurrencies;
        if (const auto& start = fresh ? mData.newRoleCurrencies : mData.currencies)
            purse = std::make_shared<Socket::economyCmd::SCMD2500>(*start);
    }
    return purse;
}



std::shared_ptr<Socket::economyCmd::SCMD2502> GameServer::staminaTerms(const Session& session) {
    using Terms = Socket::economyCmd::SCMD2502;
    const auto* offer = firstReply<Terms>(answerOf(session, STAMINA_TERMS));
    if (!offer) return nullptr;
    auto terms = std::make_shared<Terms>(*offer);
    // Purchases the VIP standing allows today, those gone today, and the next level's.
    int32_t limit = 0, gone = 0, nextLimit = 0;
    if (const auto vip = vipStateOf(session)) {
        for (const auto& p : vip->d_curPrivilege)
            if (p && valueOf(p->a_type) == VIP_STAMINA_PURCHASES) {
                limit = p->b_limit;
                gone = std::max(0, p->c_gone);
            }
        for (const auto& p : vip->e_nextPrivilege)
            if (p && valueOf(p->a_type) == VIP_STAMINA_PURCHASES) nextLimit = p->b_limit;
    }
    auto purse = purseOf(session);
    const int64_t diamonds = purse ? purse->d_diamond : 0;
    const int32_t stamina = purse ? valueOf(purse->a_power) : 0;
    int32_t result = Terms::RESULT_HAS_ENERGY, added = 0;
    if (gone >= limit) {
        added = std::max(0, nextLimit - limit);
        result = added > 0 ? Terms::RESULT_NO_TIME_CAN_CHARGE : Terms::RESULT_NO_TIME_NO_CHARGE;
    } else if (diamonds < valueOf(offer->d_Cost)) {
        result = Terms::RESULT_NO_DIAMOND;
    } else if (stamina <= 0) {
        result = Terms::RESULT_NO_ENERGY;
    }
    terms->a_ResultType = Int8(static_cast<int8_t>(result));
    terms->c_AddedTime = Int8(static_cast<int8_t>(std::min(added, 127)));
    if (mData.staminaPerPurchase > 0) terms->b_ChargeNum = Int32(mData.staminaPerPurchase);
    return terms;
}

void GameServer::onStaminaTerms(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto terms = staminaTerms(session);
    if (!terms) return sendNoAnswer(session, STAMINA_TERMS);
    log(session.name() + ": stamina purchase terms " + std::to_string(valueOf(terms->a_ResultType)));
    send(session, frameOf(terms));
}

void GameServer::onStaminaBuy(Session& session) {
    using Terms = Socket::economyCmd::SCMD2502;
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto terms = staminaTerms(session);
    auto purse = purseOf(session);
    if (!terms || !purse) return sendNoAnswer(session, STAMINA_BUY);
    const int32_t result = valueOf(terms->a_ResultType);
    if (result != Terms::RESULT_HAS_ENERGY && result != Terms::RESULT_NO_ENERGY) {
        // Refused: the terms say why, as they would have before the purchase.
        log(session.name() + ": stamina purchase refused, terms " + std::to_string(result));
        return send(session, frameOf(terms));
    }
    purse->d_diamond -= static_cast<uint32_t>(valueOf(terms->d_Cost));
    purse->a_power = Int16(static_cast<int16_t>(std::min(32767, valueOf(purse->a_power) + valueOf(terms->b_ChargeNum))));
    ++mStaminaBought[session.account];
    log(session.name() + ": stamina bought for " + std::to_string(valueOf(terms->d_Cost)) + " diamonds, stamina " +
        std::to_string(valueOf(purse->a_power)));
    send(session, frameOf(purse));
    send(session, frameOf(std::make_shared<Socket::economyCmd::SCMD2503>()));
    countDaily(session, DailyAction::StaminaBought);
    // The VIP window's count of purchases left follows.
    if (auto standing = vipStateOf(session)) send(session, frameOf(standing));
}

void GameServer::renewDay(Session& session) {
    auto entry = mData.accounts.find(session.account);
    if (entry == mData.accounts.end() || !entry->second.role) return;
    const int64_t today = serverDayOf(mWallClock());
    auto [it, first] = mCounterDays.try_emplace(session.account, CounterDay{today, false});
    // A clock set back changes nothing.
    if (first || it->second.day >= today) return;
    it->second = {today, true};
    mStaminaBought[session.account] = 0;
    explorationOf(session).newDay();
    const auto* trial = firstReply<Socket::bosstest::SCMD2005>(answerOf(session, BOSS_TRIAL));
    bossTrialOf(session).newDay(trial ? valueOf(trial->c_freeTimes) : 0);
    guildOf(session).newDay();
    dailyOf(session).newDay();
    // The day's chests are the day's missions': claimable again.
    if (auto chests = chestsOf(session))
        for (auto& chest : chests->bagList)
            if (chest) chest->c_bagStatus = Socket::Int8(0);
    plunderRobsOf(session).newDay();
    achievementsOf(session).count(Achievements::Goal::Logins);
    log(session.name() + ": a new day: the daily counters come back");
}

void GameServer::onCurrencies(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, CURRENCIES);
    // Started from the data, as the run has changed it since.
    log(session.name() + ": request " + std::to_string(CURRENCIES) + " answered from the " +
        (newRoleAnswer(session, CURRENCIES) ? "new role's data" : "data folder") + ", stamina " +
        std::to_string(valueOf(purse->a_power)));
    send(session, frameOf(purse));
}

int32_t GameServer::chargeRun(Session& session, const Socket::minorFightCmd::CCMD20000& walk) {
    const int32_t copy = valueOf(walk.cpoyId);
    auto cost = mData.runCosts.find(copy);
    if (cost == mData.runCosts.end() || cost->second == 0) return 0;
    auto purse = purseOf(session);
    if (!purse) return 0;
    const int32_t held = valueOf(purse->a_power);
    if (held < cost->second) {
        log(session.name() + ": walk of dungeon " + std::to_string(copy) + " refused: stamina " +
            std::to_string(held) + " of " + std::to_string(cost->second));
        sendError(session, ERROR_NO_STAMINA, "体力不足，无法进入该副本。");
        return -1;
    }
    purse->a_power = Int16(held - cost->second);
    log(session.name() + ": walk of dungeon " + std::to_string(copy) + " took " + std::to_string(cost->second) +
        " stamina, " + std::to_string(held - cost->second) + " left");
    send(session, frameOf(purse));
    return cost->second;
}

Exploration& GameServer::explorationOf(const Session& session) {
    auto& exploration = mExplorations[session.account];
    if (!exploration) {
        exploration =
            std::make_unique<Exploration>(firstReply<Socket::minorFightCmd::SCMD2001>(answerOf(session, COPY_LIST)));
        auto account = mData.accounts.find(session.account);
        if (account != mData.accounts.end() && account->second.role)
            exploration->open(mData.dungeonLevels.reached(valueOf(account->second.role->c_level)));
    }
    return *exploration;
}

template <class M, class Make>
void GameServer::sendAnswerWith(Session& session, int32_t id, Make make) {
    const auto* frames = answerOf(session, id);
    if (!frames) return sendNoAnswer(session, id);
    for (const auto& frame : *frames) {
        if (const auto* reply = replyAs<M>(frame))
            send(session, frameOf(make(*reply)));
        else
            send(session, frame.at(mWallClock()));
    }
}

void GameServer::onBossTrial(Session& session) {
    session.onTrialPage = true;
    sendBossTrial(session, BOSS_TRIAL);
}

void GameServer::onBossTrialFirst(Session& session) { sendBossTrial(session, BOSS_TRIAL_FIRST); }

void GameServer::sendBossTrial(Session& session, int32_t id) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "Log in first.");
    auto purse = purseOf(session);
    auto& trial = bossTrialOf(session);
    const auto* frames = answerOf(session, id);
    if (!frames) return sendNoAnswer(session, id);
    for (const auto& frame : *frames) {
        if (const auto* state = replyAs<Socket::bosstest::SCMD2005>(frame)) {
            auto shown = trial.state(*state);
            if (purse) shown->f_tiLi = Int32(valueOf(purse->a_power));
            send(session, frameOf(shown));
        } else if (const auto* opened = replyAs<Socket::bosstest::SCMD2006>(frame)) {
            // The data's newly opened boss, once, to a role whose boss it is.
            if (trial.announce(valueOf(opened->a_bossId))) send(session, frame.at(mWallClock()));
        } else {
            send(session, frame.at(mWallClock()));
        }
    }
}

BossTrial& GameServer::bossTrialOf(const Session& session) {
    auto& trial = mBossTrials[session.account];
    if (!trial) {
        const auto* start = firstReply<Socket::bosstest::SCMD2005>(answerOf(session, BOSS_TRIAL));
        if (!start) start = firstReply<Socket::bosstest::SCMD2005>(answerOf(session, BOSS_TRIAL_FIRST));
        std::set<int32_t> announced;
        if (const auto* first = answerOf(session, BOSS_TRIAL_FIRST))
            for (const auto& frame : *first)
                if (const auto* opened = replyAs<Socket::bosstest::SCMD2006>(frame)) announced.insert(valueOf(opened->a_bossId));
        auto account = mData.accounts.find(session.account);
        const bool anew = account != mData.accounts.end() && account->second.createdHere;
        // The bosses of the dungeons the role has explored are open to it.
        std::set<int32_t> open;
        for (const auto& [dungeon, boss] : mData.trialTable.bossOfDungeon)
            if (explorationOf(session).shareOf(dungeon) > 0) open.insert(boss);
        trial = std::make_unique<BossTrial>(start, open, announced, anew);
    }
    return *trial;
}

void GameServer::followTrial(Session& session, int32_t copy) {
    auto purse = purseOf(session);
    if (!purse) return;
    const auto done = bossTrialOf(session).fought(purse->c_crystal, purse->d_diamond);
    log(session.name() + ": boss trial fight in dungeon " + std::to_string(copy) + ": " + done.note);
    if (!done.counted) return;
    if (done.crystals > 0 || done.diamonds > 0) {
        purse->c_crystal -= static_cast<uint32_t>(done.crystals);
        purse->d_diamond -= static_cast<uint32_t>(done.diamonds);
        send(session, frameOf(purse));
    }
    send(session, frameOf(bossTrialOf(session).update(valueOf(purse->a_power))));
}

void GameServer::onCopyList(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    session.onTrialPage = false;
    sendAnswerWith<Socket::minorFightCmd::SCMD2001>(
        session, COPY_LIST, [&](const auto& list) { return explorationOf(session).list(list); });
}

void GameServer::onCopyEntry(Session& session, int32_t copy) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    sendAnswerWith<Socket::minorFightCmd::SCMD2002>(session, COPY_ENTRY, [&](const auto& entry) {
        auto answer = explorationOf(session).entry(entry, copy);
        fightsOf(session).enterRun(valueOf(answer->f_startAnger), valueOf(answer->e_maxAnger));
        return answer;
    });
    log(session.name() + ": dungeon " + std::to_string(copy) + " entered at " +
        std::to_string(explorationOf(session).shareOf(copy)) + "% explored");
    // A gem tower fight is fought by the heroes of its challenge alone.
    session.fighters.clear();
    if (auto& tower = towerOf(session); copy != 0 && copy == tower.gemScene())
        session.fighters.insert(tower.gemFighters().begin(), tower.gemFighters().end());
    if (copy == session.arenaScene && session.arenaScene != 0) {
        session.arenaScene = 0;
        fightArena(session, copy);
    } else if (copy == session.worldBossScene && session.worldBossScene != 0) {
        // A world boss fight asks for no walk either; its result comes with 2403.
        session.worldBossScene = 0;
        pushWalk(session, copy, "world boss fight's", true);
    } else if (copy == session.bossScene && session.bossScene != 0) {
        // An attack boss's fight asks for no walk either; its result comes with 2205.
        session.bossScene = 0;
        pushWalk(session, copy, "attack boss fight's", true);
    } else if (copy == session.plunderScene && session.plunderScene != 0) {
        // A plunder fight asks for no walk: its steps come with the entry.
        session.plunderScene = 0;
        pushWalk(session, copy, "plunder fight's");
    } else if (copy == session.caveScene && session.caveScene != 0) {
        // So does a cave fight, which is decided now that it is played.
        session.caveScene = 0;
        pushWalk(session, copy, "cave fight's");
        std::string note;
        for (const auto& frame : caveOf(session).fight(note)) send(session, frame);
        log(session.name() + ": " + note);
    }
}

void GameServer::pushWalk(Session& session, int32_t copy, const std::string& what, bool battleOnly) {
    if (!answerOf(session, Socket::minorFightCmd::CCMD20000::CMD)) return;
    log(session.name() + ": " + what + " steps pushed");
    sendAnswerWith<Socket::minorFightCmd::SCMD20000>(session, Socket::minorFightCmd::CCMD20000::CMD, [&](const auto& steps) {
        auto walk = explorationOf(session).walk(steps, copy, 0);
        if (battleOnly) Fights::keepFirstBattle(*walk);
        fightsOf(session).startWalk(*walk, attackersOf(session));
        return walk;
    });
}

void GameServer::onWalk(Session& session, const Socket::minorFightCmd::CCMD20000& walk) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, walk.CMD)) return sendNoAnswer(session, walk.CMD);
    if (!runsCover(session, valueOf(walk.cpoyId), 1)) return;
    const int32_t cost = chargeRun(session, walk);
    if (cost < 0) return;
    sendAnswerWith<Socket::minorFightCmd::SCMD20000>(session, walk.CMD, [&](const auto& steps) {
        const int32_t copy = valueOf(walk.cpoyId);
        // A tower's floor or stage is a fight for its prize: nothing lies on its way to gather.
        Socket::minorFightCmd::SCMD20000 bare(steps);
        if (towerOf(session).towerScene(copy))
            std::erase_if(bare.c_events, [](const auto& event) {
                return event && event->b_type &&
                       event->b_type->value == Socket::minorFightCmd::SCMD20000Event::TYPE_GATHER;
            });
        auto walked = explorationOf(session).walk(bare, copy, cost);
        fightsOf(session).startWalk(*walked, attackersOf(session));
        return walked;
    });
}

void GameServer::onCopyResult(Session& session, const Socket::minorFightCmd::CCMD2003& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t copy = valueOf(request.a_copyId);
    auto boss = mData.bossAfterCopy.find(copy);
    if (boss != mData.bossAfterCopy.end()) {
        // The dungeon uncovers its boss once: the role finds it, and a boss listed already is not new.
        using Shown = Socket::bossAttackCmd::SCMD2201;
        auto appearance = dataReplyAt<Shown>(answerOf(session, Shown::CMD), mWallClock());
        if (appearance) appearance->a_bossId = boss->second;
        if (!appearance ||
            !bossAttackOf(session).discover(*appearance, roleName(session.account), headIcon(session.account)))
            boss = mData.bossAfterCopy.end();
    }
    std::vector<int32_t> heroes;
    const bool walked = explorationOf(session).walking(copy);
    const auto gathered = explorationOf(session).gathered(copy);
    int32_t levelBefore = 0;
    bool won = false;
    sendAnswerWith<Socket::minorFightCmd::SCMD2003>(session, request.CMD, [&](const auto& data) {
        auto result = explorationOf(session).result(data, copy);
        if (boss != mData.bossAfterCopy.end()) result->m_bossId = boss->second;
        if (walked && valueOf(result->b_isWin) == 1 &&
            mData.dungeonAwards.give(*result, copy, explorationOf(session).wins(copy), 1))
            explorationOf(session).won(copy);
        payTower(session, *result, copy, walked);
        // What the walk gathered comes with the result, won or lost.
        Exploration::addTo(gathered, *result);
        levelBefore = awardRun(session, *result, walked);
        won = walked && valueOf(result->b_isWin) == 1;
        for (const auto& won : result->j_yl)
            if (won && won->a_cfgId) heroes.push_back(won->a_cfgId->value);
        return result;
    });
    followRole(session, levelBefore);
    for (const auto& frame : Codex::obtained(heroes)) send(session, frame);
    if (won) {
        // One win, counted by the day's missions, the achievements and the tasks alike; the
        // fight task is told last, so the home page's task line shows it once it completes.
        countDaily(session, DailyAction::BattleWon);
        achievementsOf(session).count(Achievements::Goal::Battles);
        countTask(session, Tasks::PASS_DUNGEON, copy);
        countTask(session, Tasks::WIN_BATTLE);
    }
    log(session.name() + ": result of dungeon " + std::to_string(copy) + ", " +
        std::to_string(explorationOf(session).shareOf(copy)) + "% explored");
    if (session.onTrialPage && mData.trialTable.dungeons.count(copy)) followTrial(session, copy);
    followTower(session, copy, walked, won);
    openTrialBoss(session, copy);
    if (mData.dungeonLevels.countedRuns.count(copy)) {
        explorationOf(session).addRuns(copy, -1, standardRuns(session));
        sendRuns(session);
    }
}

void GameServer::onCopyLimit(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    const int32_t level = valueOf(account->second.role->c_level);
    if (auto limit = mData.dungeonLevels.limitFor(level, explorationOf(session).opened()))
        return send(session, frameOf(limit));
    log(session.name() + ": no closed dungeon asks for more than level " + std::to_string(level));
}

int32_t GameServer::standardRuns(const Session& session) const {
    const auto* data = firstReply<Socket::minorFightCmd::SCMD2013>(answerOf(session, COPY_RUNS));
    return data ? valueOf(data->c_tiems) : 0;
}

void GameServer::sendRuns(Session& session) {
    sendAnswerWith<Socket::minorFightCmd::SCMD2013>(session, COPY_RUNS, [&](const auto& data) {
        return explorationOf(session).runs(data, mData.dungeonLevels.countedRuns);
    });
}

void GameServer::onCopyRuns(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    sendRuns(session);
}

bool GameServer::runsCover(Session& session, int32_t copy, int32_t count) {
    if (!mData.dungeonLevels.countedRuns.count(copy) || !answerOf(session, COPY_RUNS)) return true;
    const int32_t left = explorationOf(session).runsLeft(copy, standardRuns(session));
    if (left >= count) return true;
    log(session.name() + ": dungeon " + std::to_string(copy) + " has " + std::to_string(left) + " runs left, " +
        std::to_string(count) + " asked");
    sendError(session, ERROR_NO_RUNS, "该副本的次数已用完。");
    return false;
}

void GameServer::onBuyRuns(Session& session, int32_t copy) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto* terms = firstReply<Socket::minorFightCmd::SCMD2013>(answerOf(session, COPY_RUNS));
    auto purse = purseOf(session);
    if (!terms || !purse || !mData.dungeonLevels.countedRuns.count(copy)) {
        log(session.name() + ": runs of dungeon " + std::to_string(copy) + " are not sold");
        return sendError(session, ERROR_RUNS_NOT_SOLD, "该副本不能购买次数。");
    }
    const int64_t price = std::max(0, terms->a_diamond);
    if (purse->d_diamond < price) {
        log(session.name() + ": runs of dungeon " + std::to_string(copy) + " cost " + std::to_string(price) +
            " diamonds, " + std::to_string(purse->d_diamond) + " held");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    purse->d_diamond -= static_cast<uint32_t>(price);
    explorationOf(session).addRuns(copy, std::max(0, valueOf(terms->b_add_tiems)), standardRuns(session));
    log(session.name() + ": runs of dungeon " + std::to_string(copy) + " bought for " + std::to_string(price) +
        " diamonds");
    send(session, frameOf(purse));
    sendRuns(session);
}

void GameServer::openTrialBoss(Session& session, int32_t copy) {
    const auto boss = mData.trialTable.bossOfDungeon.find(copy);
    if (boss == mData.trialTable.bossOfDungeon.end() || !bossTrialOf(session).open(boss->second)) return;
    auto opened = std::make_shared<Socket::bosstest::SCMD2006>();
    opened->a_bossId = Int16(static_cast<int16_t>(boss->second));
    send(session, frameOf(opened));
    log(session.name() + ": boss " + std::to_string(boss->second) + " of the trial opened by dungeon " +
        std::to_string(copy));
}

void GameServer::payTower(Session& session, Socket::minorFightCmd::SCMD2003& result, int32_t copy, bool walked) {
    Tower::Prize prize;
    if (!towerOf(session).prizeOf(copy, prize)) return;
    // A tower's fight gives what its stage or floor promises, nothing of the data's
    // goods; the heroes who fought take the run's experience, as in a dungeon.
    const bool won = walked && valueOf(result.b_isWin) == 1;
    result.e_gold = won ? static_cast<uint32_t>(std::clamp<int64_t>(prize.gold, 0, UINT32_MAX)) : 0;
    result.f_diamond = result.g_crystal = 0;
    result.k_goods.clear();
    result.j_yl.clear();
    for (const auto& [name, count] : won ? prize.goods : decltype(prize.goods){}) {
        const int32_t item = mData.itemTable.named(name);
        if (item == 0) {
            log(session.name() + ": tower scene " + std::to_string(copy) + " names the unknown good " + name);
            continue;
        }
        auto row = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
        row->a_cfgId = Socket::Int16(static_cast<int16_t>(item));
        row->b_num = count;
        result.k_goods.push_back(std::move(row));
    }
    result.p_role_exp = static_cast<int32_t>(std::min<int64_t>(result.h1_exp, INT32_MAX));
}

int32_t GameServer::awardRun(Session& session, Socket::minorFightCmd::SCMD2003& result, bool given) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) return 0;
    auto& role = *account->second.role;
    const int32_t before = valueOf(role.c_level);
    if (!given) {
        // No walk of the dungeon led here: nothing is won.
        result.e_gold = result.f_diamond = result.g_crystal = result.h1_exp = 0;
        result.p_role_exp = 0;
        result.k_goods.clear();
        result.j_yl.clear();
    }
    auto purse = purseOf(session);
    if (purse) {
        auto add = [](uint32_t held, int64_t more) {
            return static_cast<uint32_t>(std::min<int64_t>(int64_t(held) + more, UINT32_MAX));
        };
        purse->b_gold = add(purse->b_gold, result.e_gold);
        purse->d_diamond = add(purse->d_diamond, result.f_diamond);
        purse->c_crystal = add(purse->c_crystal, result.g_crystal);
    }
    // The items won join the bag before the result shows them.
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    for (const auto& good : result.k_goods) {
        if (!good) continue;
        auto changed = grant(session, valueOf(good->a_cfgId), std::clamp<int32_t>(good->b_num, 0, Bag::MAX_STACK));
        bag->item_list.insert(bag->item_list.end(), changed.begin(), changed.end());
    }
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    // So do the heroes won, up to the roster's cap.
    auto heroes = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    heroes->a_mercList.clear();
    auto roster = lineUpOf(session);
    for (const auto& won : result.j_yl) {
        if (!won || !roster) continue;
        for (int32_t n = 0; n < std::clamp<int32_t>(won->b_num, 0, Bag::MAX_STACK); ++n) {
            if (mData.heroTables.rosterCap > 0 && roster->a_mercList.size() >= size_t(mData.heroTables.rosterCap)) {
                log(session.name() + ": hero " + std::to_string(valueOf(won->a_cfgId)) + " won, the roster is full");
                break;
            }
            heroes->a_mercList.push_back(newHero(session, valueOf(won->a_cfgId)));
        }
    }
    // The heroes who fought take the run's hero experience; the result lists those who rose.
    result.j_levUpYl.clear();
    auto raised = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    raised->a_mercList.clear();
    if (result.p_role_exp > 0 && roster)
        for (const auto& fighter : attackersOf(session)) {
            auto* hero = LevelUp::heroOf(*roster, uint32_t(fighter.id));
            if (!hero) continue;
            const auto rise = LevelUp::raise(*hero, *statsOf(session), mData.heroTables, result.p_role_exp);
            if (rise.record) raised->a_mercList.push_back(rise.record);
            if (rise.to <= rise.from) continue;
            auto row = std::make_shared<Socket::minorFightCmd::SCMD2003YLLevUp>();
            row->a_mercCfgId = hero->b_mercCfgId;
            row->b_levPre = Int16(static_cast<int16_t>(rise.from));
            row->c_levNext = Int16(static_cast<int16_t>(rise.to));
            result.j_levUpYl.push_back(std::move(row));
        }
    if (!heroes->a_mercList.empty()) send(session, frameOf(heroes));
    if (!raised->a_mercList.empty()) send(session, frameOf(raised));
    if (roster && (!heroes->a_mercList.empty() || result.p_role_exp > 0)) send(session, frameOf(roster));
    const auto gain = mData.roleLevels.add(before, role.d_currExp, role.e_totalExp, result.h1_exp);
    role.c_level = Int16(static_cast<int16_t>(std::clamp(gain.level, 0, 32767)));
    role.d_currExp = static_cast<uint32_t>(std::clamp<int64_t>(gain.exp, 0, UINT32_MAX));
    role.e_totalExp = static_cast<uint32_t>(std::clamp<int64_t>(gain.bar, 0, UINT32_MAX));
    if (purse && gain.power > 0)
        purse->a_power = Int16(static_cast<int16_t>(std::min<int64_t>(32767, valueOf(purse->a_power) + gain.power)));
    result.h2_levAfterAward = role.c_level;
    result.h3_expAfterAward = role.d_currExp;
    result.h4_expTotalAfterAward = role.e_totalExp;
    log(session.name() + ": a run gave " + std::to_string(result.e_gold) + " gold, " + std::to_string(result.g_crystal) +
        " crystals, " + std::to_string(result.f_diamond) + " diamonds and " + std::to_string(result.h1_exp) +
        " experience (" + std::to_string(result.p_role_exp) + " each hero who fought), level " + std::to_string(before) +
        " to " + std::to_string(gain.level) + " and " + std::to_string(gain.power) + " stamina");
    return before;
}

void GameServer::followRole(Session& session, int32_t levelBefore) {
    if (auto purse = purseOf(session)) send(session, frameOf(purse));
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) return;
    const auto& role = *account->second.role;
    auto update = std::make_shared<Socket::loginCmd::SCMD103>();
    update->a_level = role.c_level;
    update->b_currExp = role.d_currExp;
    update->c_totalExp = role.e_totalExp;
    send(session, frameOf(update));
    const int32_t level = valueOf(role.c_level);
    payLevelRewards(session, levelBefore, level);
    countInvitation(session);
    if (level > levelBefore) {
        for (const auto& accepted : tasksOf(session).levelReached(level)) send(session, accepted);
        openDungeons(session, level);
    }
    if (!mData.levelRewards.reached(levelBefore, level)) return;
    sendError(session, LevelRewards::NOTICE, "");
    log(session.name() + ": level " + std::to_string(level) + " reached, its reward announced");
}

void GameServer::openDungeons(Session& session, int32_t level) {
    const auto opened = explorationOf(session).open(mData.dungeonLevels.reached(level));
    // One dungeon a list: the client marks a list of one new dungeon as opened.
    for (const int32_t copy : opened) {
        auto list = std::make_shared<Socket::minorFightCmd::SCMD2001>();
        auto row = std::make_shared<Socket::minorFightCmd::SCMD2001Copy>();
        row->a_copyId = Int16(static_cast<int16_t>(copy));
        row->b_explorationStatus = Int8(0);
        list->a_copyList.assign(1, std::move(row));
        send(session, frameOf(list));
        log(session.name() + ": dungeon " + std::to_string(copy) + " opened at level " + std::to_string(level));
    }
    if (opened.empty()) return;
    if (auto limit = mData.dungeonLevels.limitFor(level, explorationOf(session).opened()))
        send(session, frameOf(limit));
}

void GameServer::onSweep(Session& session, const Socket::bosstest::CCMD2009& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t copy = valueOf(request.a_sceneId), times = valueOf(request.c_times);
    const auto* data = firstReply<Socket::minorFightCmd::SCMD2003>(answerOf(session, Socket::minorFightCmd::CCMD2003::CMD));
    auto purse = purseOf(session);
    if (!data || !purse) return sendNoAnswer(session, request.CMD);
    const std::string what = "sweep of dungeon " + std::to_string(copy) + " times " + std::to_string(times);
    if (times < 1 || times > MAX_SWEEPS) {
        log(session.name() + ": " + what + " refused: not 1 to " + std::to_string(MAX_SWEEPS));
        return sendError(session, ERROR_SWEEP_REFUSED, "扫荡次数不对。");
    }
    const int32_t share = explorationOf(session).shareOf(copy);
    if (share < 100) {
        log(session.name() + ": " + what + " refused: " + std::to_string(share) + "% explored");
        return sendError(session, ERROR_SWEEP_REFUSED, "副本探索度达到100%才能扫荡。");
    }
    const auto cost = mData.runCosts.find(copy);
    const int32_t stamina = (cost == mData.runCosts.end() ? 0 : cost->second) * times;
    if (valueOf(purse->a_power) < stamina) {
        log(session.name() + ": " + what + " refused: stamina " + std::to_string(valueOf(purse->a_power)) + " of " +
            std::to_string(stamina));
        return sendError(session, ERROR_NO_STAMINA, "体力不足，无法扫荡。");
    }
    if (!runsCover(session, copy, times)) return;
    if (mData.dungeonLevels.countedRuns.count(copy)) explorationOf(session).addRuns(copy, -times, standardRuns(session));
    auto add = [](uint32_t held, int64_t more) { return static_cast<uint32_t>(std::min<int64_t>(int64_t(held) + more, UINT32_MAX)); };
    auto result = std::make_shared<Socket::minorFightCmd::SCMD2003>(*data);
    result->a_fightType = Int8(2);
    result->b_isWin = Int8(1);
    result->e_gold = add(0, int64_t(data->e_gold) * times);
    result->f_diamond = add(0, int64_t(data->f_diamond) * times);
    result->g_crystal = add(0, int64_t(data->g_crystal) * times);
    result->h1_exp = add(0, int64_t(data->h1_exp) * times);
    result->c_explore = Int8(static_cast<int8_t>(share));
    result->l_sexplore = Int8(static_cast<int8_t>(share));
    result->m_bossId = 0;
    result->n_awardCopyId = Int16(static_cast<int16_t>(copy));
    result->o_power_cost = Int8(static_cast<int8_t>(std::clamp(stamina, 0, 127)));
    purse->a_power = Int16(static_cast<int16_t>(valueOf(purse->a_power) - stamina));
    for (auto* won : {&result->k_goods, &result->j_yl})
        for (auto& good : *won) {
            if (!good) continue;
            good = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>(*good);
            good->b_num = static_cast<int32_t>(std::clamp<int64_t>(int64_t(good->b_num) * times, 0, Bag::MAX_STACK));
        }
    if (mData.dungeonAwards.give(*result, copy, explorationOf(session).wins(copy), times))
        for (int32_t n = 0; n < times; ++n) explorationOf(session).won(copy);
    log(session.name() + ": " + what + " took " + std::to_string(stamina) + " stamina");
    const int32_t levelBefore = awardRun(session, *result, true);
    send(session, frameOf(result));
    followRole(session, levelBefore);
    if (mData.dungeonLevels.countedRuns.count(copy)) sendRuns(session);
}

void GameServer::onCopyAward(Session& session, int32_t copy) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    sendAnswerWith<Socket::minorFightCmd::SCMD2001>(
        session, COPY_AWARD, [&](const auto& list) { return explorationOf(session).list(list, copy); });
}

Invitations* GameServer::invitationsOf(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) {
        sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
        return nullptr;
    }
    auto& invitations = mInvitations[session.account];
    // A role made here is a newcomer with a code of its own that nobody has taken yet.
    if (!invitations) {
        invitations = std::make_unique<Invitations>(mData.invitation);
        if (account->second.createdHere) invitations->startAnew(INVITE_CODE_PREFIX + std::to_string(account->second.userId));
    }
    return invitations.get();
}

void GameServer::onInviteData(Session& session) {
    auto* invitations = invitationsOf(session);
    if (!invitations) return;
    log(session.name() + ": invitation data of " + session.account);
    send(session, invitations->data());
}

std::string GameServer::accountOfInviteCode(const std::string& code) {
    if (code.empty()) return {};
    for (const auto& [account, entry] : mData.accounts) {
        if (!entry.role) continue;
        Session other(*this, nullptr, 0);
        other.closed = true;
        other.account = account;
        if (auto* invitations = invitationsOf(other); invitations && invitations->code() == code) return account;
    }
    return {};
}

void GameServer::onInviteCode(Session& session, const Socket::loginCmd::CCMD108& request) {
    auto* invitations = invitationsOf(session);
    if (!invitations) return;
    const std::string code = request.a_inviteCode.value_or("");
    invitations->note(code);
    // What the player typed stays out of the log.
    const std::string inviter = accountOfInviteCode(code);
    std::string refused;
    if (invitations->enteredCode())
        refused = "你已经填写过好友的邀请码了。";
    else if (inviter == session.account)
        refused = "这是你的邀请码，请填写好友的邀请码。";
    else if (inviter.empty())
        refused = "邀请码不存在。";
    if (!refused.empty()) {
        log(session.name() + ": invitation code refused: " + refused);
        return sendError(session, ERROR_INVITE_CODE_REFUSED, refused);
    }
    std::string note;
    for (const auto& frame : invitations->takeCode(note)) send(session, frame);
    invitations->invitedBy(inviter);
    log(session.name() + ": " + note + ", of account " + inviter);
    countInvitation(session);
}

// Counted on the inviter once, when the role is one made here and past its first level.
void GameServer::countInvitation(Session& session) {
    auto account = mData.accounts.find(session.account);
    auto mine = mInvitations.find(session.account);
    if (account == mData.accounts.end() || !account->second.role || !account->second.createdHere ||
        valueOf(account->second.role->c_level) < 2 || mine == mInvitations.end() || !mine->second)
        return;
    const std::string inviter = mine->second->inviterToCount();
    if (inviter.empty()) return;
    Session other(*this, nullptr, 0);
    other.closed = true;
    other.account = inviter;
    auto* theirs = invitationsOf(other);
    if (!theirs) return log(session.name() + ": the inviting account " + inviter + " has no role any more");
    theirs->invited(account->second.userId, roleName(session.account), mData.inviteTables);
    mAlsoChanged.insert(inviter);
    sendToAccount(inviter, theirs->data());
    log(session.name() + ": " + session.account + " counted on the invitations of account " + inviter);
}

void GameServer::onInviteClaim(Session& session, const Socket::loginCmd::CCMD109& request) {
    auto* invitations = invitationsOf(session);
    if (!invitations) return;
    std::string note;
    Invitations::Reward reward;
    const auto frames = invitations->claim(request, mData.inviteTables, reward, note);
    if (reward.count > 0) {
        grantAndShow(session, reward.item, reward.count);
        note += ": " + std::to_string(reward.count) + " of item " + std::to_string(reward.item);
    }
    for (const auto& frame : frames) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onShareReport(Session& session, const Socket::welfareCmd::CCMD4205& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t kind = request.a_type ? request.a_type->value : 0;
    // Reported by the client alone: counted, never rewarded.
    const int32_t count = ++mShareReports[kind];
    log(session.name() + ": share report " + std::to_string(kind) + " (" + std::to_string(count) + " so far)");
    if (!session.account.empty() && mData.accounts.count(session.account) && mData.accounts.at(session.account).role)
        countDaily(session, DailyAction::Shared);
}

void GameServer::onBagContents(Session& session, const Socket::itemCmd::CCMD1298& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t item = request.a_id ? request.a_id->value : 0, kind = request.b_type ? request.b_type->value : 0;
    for (const auto& body : mData.bagContents) {
        if (body.get("c_cfg").toInt() != item || body.get("b_type").toInt() != kind) continue;
        log(session.name() + ": contents of " + std::to_string(item) + " (kind " + std::to_string(kind) + ")");
        return send(session, frameOf(Socket::itemCmd::SCMD1298::CMD, messageFor(Socket::itemCmd::SCMD1298::CMD, body)));
    }
    log(session.name() + ": request 1298 has no answer here for " + std::to_string(item));
    if (session.unanswered.insert(Socket::itemCmd::CCMD1298::CMD).second)
        sendError(session, ERROR_NO_ANSWER, "本地服务器暂时无法处理请求1298。");
}

bool GameServer::payPackContents(Session& session, int32_t pack, int32_t kind, int32_t times) {
    for (const auto& body : mData.bagContents) {
        if (body.get("c_cfg").toInt() != pack || body.get("b_type").toInt() != kind) continue;
        auto contents = std::dynamic_pointer_cast<Socket::itemCmd::SCMD1298>(
            messageFor(Socket::itemCmd::SCMD1298::CMD, body));
        if (!contents) return false;
        auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
        bag->item_list.clear();
        bool purse = false;
        for (int32_t n = 0; n < std::max(times, 1); ++n)
            for (const auto& entry : contents->a_list) {
                if (!entry) continue;
                const int32_t item = valueOf(entry->b_cfg);
                if (valueOf(entry->a_type) == HERO_CONTENT) {
                    log(session.name() + ": hero " + std::to_string(item) + " of pack " + std::to_string(pack) +
                        " is not given here");
                    continue;
                }
                auto given = grant(session, item, entry->c_num);
                bag->item_list.insert(bag->item_list.end(), given.begin(), given.end());
                purse = purse || item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
            }
        if (auto wallet = purseOf(session); wallet && purse) send(session, frameOf(wallet));
        if (!bag->item_list.empty()) send(session, frameOf(bag));
        return true;
    }
    return false;
}

Emblems& GameServer::emblemsOf(const Session& session) {
    auto& emblems = mEmblems[session.account];
    if (!emblems)
        emblems = std::make_unique<Emblems>(firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG)),
                                            mData.emblemTables);
    return *emblems;
}

void GameServer::onEmblemStrong(Session& session, int32_t worldId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, EMBLEM_STRONG);
    // A worn emblem's wearer gains what the new level gives.
    const auto held = bagOf(session).item(worldId);
    const uint32_t wearer = held ? uint32_t(held->c_role_id) : 0;
    const Worn before = wearer ? wornBy(session, wearer) : Worn{};
    auto step = emblemsOf(session).strengthen(worldId, purse->b_gold);
    if (!step.refused.empty()) {
        log(session.name() + ": emblem " + std::to_string(worldId) + " not strengthened: " + step.refused);
        return sendError(session, step.goldShort ? ERROR_NO_GOLD : ERROR_EMBLEM_REFUSED, step.refused);
    }
    purse->b_gold -= static_cast<uint32_t>(step.cost);
    log(session.name() + ": emblem " + std::to_string(worldId) + " strengthened to " +
        std::to_string(step.item->g_strong ? step.item->g_strong->value : 0) + " for " + std::to_string(step.cost) +
        " gold");
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bag->item_list.push_back(step.item);
    send(session, frameOf(bag));
    countDaily(session, DailyAction::EmblemUpgrade);
    if (wearer) followGear(session, wearer, before);
}

FairyDraws& GameServer::fairyDrawsOf(const Session& session) {
    auto& draws = mFairyDraws[session.account];
    if (!draws) {
        const auto found = mData.answers.find(Socket::fairyCmd::SCMD4501::CMD);
        draws = std::make_unique<FairyDraws>(found == mData.answers.end() ? nullptr : &found->second,
                                             firstReply<Socket::fairyCmd::SCMD4500>(answerOf(session, FAIRY_POS)),
                                             mData.fairyCosts);
    }
    return *draws;
}

void GameServer::onFairyPos(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& draws = fairyDrawsOf(session);
    log(session.name() + ": fairy draw position " + std::to_string(draws.position()));
    send(session, frameOf(draws.positionAnswer()));
}

void GameServer::onFairyDraw(Session& session, const Socket::fairyCmd::CCMD4501& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    auto& draws = fairyDrawsOf(session);
    const int32_t mode = valueOf(request.a_type), times = valueOf(request.b_times);
    auto draw = draws.draw(mode, times, purse->b_gold, purse->d_diamond, mWorldIds);
    if (!draw.refused.empty()) {
        log(session.name() + ": fairy draw of " + std::to_string(times) + " in mode " + std::to_string(mode) +
            " refused: " + draw.refused);
        return sendError(session, draw.code, draw.refused);
    }
    purse->b_gold -= static_cast<uint32_t>(draw.gold);
    purse->d_diamond -= static_cast<uint32_t>(draw.diamonds);
    log(session.name() + ": " + std::to_string(times) + " fairies drawn for " + std::to_string(draw.gold) +
        " gold and " + std::to_string(draw.diamonds) + " diamonds, now at position " +
        std::to_string(draws.position()));
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = draw.items;
    send(session, frameOf(bag));
    send(session, frameOf(draw.results));
    send(session, frameOf(draws.positionAnswer()));
}

void GameServer::onPointChange(Session& session, const Socket::itemCmd::CCMD1230& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    // The stacks as the account's bag holds them now: summons and purchases add to them too.
    auto& exchange = mExchanges[session.account];
    exchange = std::make_unique<PointExchange>(bagOf(session).answer().get(), mData.pointOffers);
    const int32_t type = valueOf(request.a_type), id = valueOf(request.b_id), num = valueOf(request.c_num);
    const std::string what =
        "exchange " + std::to_string(id) + " of type " + std::to_string(type) + " times " + std::to_string(num);
    auto result = exchange->exchange(type, id, num, *purse, mWorldIds);
    if (!result.refused.empty()) {
        log(session.name() + ": " + what + " refused: " + result.refused);
        return sendError(session, ERROR_EXCHANGE_REFUSED, result.refused);
    }
    log(session.name() + ": " + what + " gave item " + std::to_string(result.item) + " for " +
        std::to_string(result.cost) + " points");
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = result.items;
    send(session, frameOf(bag));
}

bool GameServer::ownsHero(const Session& session, uint32_t heroId) {
    for (const auto& record : statsOf(session)->a_mercList)
        if (record && record->a_mercId == heroId) return true;
    return false;
}

void GameServer::sendEmblemChange(Session& session, int32_t request, const std::string& what,
                                  const Emblems::Change& change) {
    if (!change.refused.empty()) {
        log(session.name() + ": " + what + " refused: " + change.refused);
        return sendError(session, ERROR_EMBLEM_ITEM_REFUSED, change.refused);
    }
    log(session.name() + ": " + what);
    if (!change.items.empty()) {
        auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
        bag->item_list = change.items;
        send(session, frameOf(bag));
    }
    if (request == Socket::itemCmd::CCMD1204::CMD) {
        auto removed = std::make_shared<Socket::itemCmd::SCMD1202>();
        removed->item_list = change.removed;
        send(session, frameOf(removed));
    }
}

namespace {

// The item types a hero wears one of in each place (emblems have their own rules): gear, fairies, treasures.
constexpr int32_t WORN_GEAR = 1, WORN_FAIRY = 6, WORN_TREASURE = 8;

}  // namespace

Bag& GameServer::bagOf(const Session& session) {
    auto& bag = mBags[session.account];
    if (!bag) bag = std::make_unique<Bag>(firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG)));
    return *bag;
}

void GameServer::onBag(Session& session, const Socket::itemCmd::CCMD1200&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto bag = bagOf(session).answer();
    const auto* frames = answerOf(session, BAG);
    log(session.name() + ": request " + std::to_string(BAG) + " answered from the account's bag, " +
        std::to_string(bag->item_list.size()) + " items");
    if (!frames || !firstReply<Socket::itemCmd::SCMD1200>(frames)) return send(session, frameOf(bag));
    // The data's frames in their order, the bag the account's own.
    for (const auto& frame : *frames)
        send(session, frame.id == BAG ? frameOf(bag) : frame.at(mWallClock()));
}

GameServer::Worn GameServer::wornBy(const Session& session, uint32_t heroId) {
    Worn worn;
    const auto bag = bagOf(session).answer();
    for (const auto& record : bag->item_list) {
        if (!record || uint32_t(record->c_role_id) != heroId) continue;
        if (mData.emblemTables.kinds.count(valueOf(record->b_cfg_id))) {
            const auto gives = mData.emblemTables.gives(*record);
            worn.att += gives.att;
            worn.def += gives.def;
            worn.hp += gives.hp;
        } else if (const auto* definition = mData.itemTable.find(valueOf(record->b_cfg_id))) {
            const auto level = mData.treasureTables.levelGain(valueOf(record->b_cfg_id), valueOf(record->g_strong));
            worn.att += definition->att + level.att;
            worn.def += definition->def + level.def;
            worn.hp += definition->hp + level.hp;
        }
    }
    return worn;
}

void GameServer::followGear(Session& session, uint32_t heroId, const Worn& before) {
    const Worn after = wornBy(session, heroId);
    if (after.att == before.att && after.def == before.def && after.hp == before.hp) return;
    for (const auto& record : statsOf(session)->a_mercList) {
        if (!record || record->a_mercId != heroId) continue;
        auto moved = [](int32_t value, int64_t by) {
            return int32_t(std::clamp<int64_t>(value + by, INT32_MIN, INT32_MAX));
        };
        record->h_att = moved(record->h_att, after.att - before.att);
        record->i_def = moved(record->i_def, after.def - before.def);
        record->e_maxHp = moved(record->e_maxHp, after.hp - before.hp);
        auto changed = std::make_shared<Socket::yinglingCmd::SCMD1501>();
        changed->a_mercList = {record};
        log(session.name() + ": hero " + std::to_string(heroId) + " now has attack " + std::to_string(record->h_att));
        return send(session, frameOf(changed));
    }
}

void GameServer::onEquipCompose(Session& session, const Socket::itemCmd::CCMD1216& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto recipe = mData.equipRecipes.recipes.find(valueOf(request.id));
    if (recipe == mData.equipRecipes.recipes.end())
        return sendError(session, ERROR_COMPOSE_REFUSED, "没有这个合成配方。");
    auto& bag = bagOf(session);
    for (const auto& [material, count] : recipe->second.materials)
        if (bag.count(material) < count) {
            log(session.name() + ": composition " + std::to_string(recipe->first) + " short of material " +
                std::to_string(material));
            return sendError(session, ERROR_COMPOSE_REFUSED, "材料不足。");
        }
    Bag::Taken taken;
    for (const auto& [material, count] : recipe->second.materials) bag.take(material, count, taken);
    const auto* definition = mData.itemTable.find(recipe->second.item);
    auto changed = std::make_shared<Socket::itemCmd::SCMD1200>();
    changed->item_list = taken.changed;
    for (auto& made : bag.add(recipe->second.item, 1, definition && definition->stacks, mWorldIds))
        changed->item_list.push_back(std::move(made));
    if (!taken.emptied.empty()) {
        auto removed = std::make_shared<Socket::itemCmd::SCMD1202>();
        removed->item_list = taken.emptied;
        send(session, frameOf(removed));
    }
    send(session, frameOf(changed));
    auto made = std::make_shared<Socket::itemCmd::SCMD1216>();
    made->is_success = Socket::Int16(static_cast<int16_t>(recipe->second.item));
    log(session.name() + ": composition " + std::to_string(recipe->first) + " made item " +
        std::to_string(recipe->second.item));
    send(session, frameOf(made));
}

void GameServer::answerTreasure(Session& session, const Treasures::Change& change, const std::string& what) {
    if (change.code != 0) {
        log(session.name() + ": " + what + " refused: " + change.refused);
        return sendError(session, change.code, change.refused);
    }
    log(session.name() + ": " + what);
    if (change.diamonds > 0) {
        auto purse = purseOf(session);
        purse->d_diamond -= static_cast<uint32_t>(change.diamonds);
        send(session, frameOf(purse));
    }
    // The result first, so the page marks its slot before the bag change rebuilds it.
    auto done = std::make_shared<Socket::itemCmd::SCMD1222>();
    done->is_success = Int8(1);
    send(session, frameOf(done));
    if (!change.consumed.empty()) {
        auto gone = std::make_shared<Socket::itemCmd::SCMD1202>();
        gone->item_list = change.consumed;
        send(session, frameOf(gone));
    }
    auto changed = std::make_shared<Socket::itemCmd::SCMD1200>();
    changed->item_list = {change.treasure};
    if (change.stone) changed->item_list.push_back(change.stone);
    send(session, frameOf(changed));
}

void GameServer::onTreasureStrengthen(Session& session, const Socket::itemCmd::CCMD1241& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::vector<int32_t> fed;
    for (const auto& item : request.b_list)
        if (item) fed.push_back(static_cast<int32_t>(item->a_mercId));
    const auto change = Treasures::strengthen(mData.treasureTables, *bagOf(session).answer(), request.a_id, fed);
    const uint32_t wearer = change.treasure ? uint32_t(change.treasure->c_role_id) : 0;
    const Worn before = wornBy(session, wearer);
    std::string what = "treasure " + std::to_string(request.a_id) + " fed " + std::to_string(fed.size()) + " items";
    if (change.treasure)
        what += ", now level " + std::to_string(valueOf(change.treasure->g_strong)) + " with " +
                std::to_string(change.treasure->j_exp) + " experience";
    answerTreasure(session, change, what);
    // The wearer's main attribute follows the treasure's level.
    if (change.code == 0) followGear(session, wearer, before);
}

void GameServer::onTreasureWash(Session& session, const Socket::itemCmd::CCMD1242& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::vector<std::pair<int32_t, int32_t>> locked;
    for (const auto& info : request.d_list)
        if (info) locked.emplace_back(valueOf(info->a_id), valueOf(info->b_type));
    auto purse = purseOf(session);
    const auto change = Treasures::wash(mData.treasureTables, *bagOf(session).answer(), purse ? purse->d_diamond : 0,
                                        request.a_id, valueOf(request.b_type), locked);
    answerTreasure(session, change,
                   "treasure " + std::to_string(request.a_id) + " washed (type " +
                       std::to_string(valueOf(request.b_type)) + ", " + std::to_string(locked.size()) +
                       " locked) for " + std::to_string(change.diamonds) + " diamonds");
}

void GameServer::onItemPutOn(Session& session, const Socket::itemCmd::CCMD1203& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto id = static_cast<int32_t>(request.b_item_id);
    const uint32_t hero = request.a_role_id;
    auto& emblems = emblemsOf(session);
    auto& bag = bagOf(session);
    auto item = bag.item(id);
    if (!emblems.holds(id) && !item) return sendNoAnswer(session, request.CMD);
    if (!ownsHero(session, hero))
        return sendEmblemChange(session, request.CMD, "wearing " + std::to_string(id), {.refused = "没有这个英灵。"});
    const Worn before = wornBy(session, hero);
    if (emblems.holds(id)) {
        sendEmblemChange(session, request.CMD, "emblem " + std::to_string(id) + " worn by " + std::to_string(hero),
                         emblems.wear(static_cast<int32_t>(hero), id));
        return followGear(session, hero, before);
    }
    // Gear, a fairy or a treasure: the hero's one of that place goes back to the bag.
    const auto* definition = mData.itemTable.find(valueOf(item->b_cfg_id));
    const int32_t type = definition ? definition->type1 : 0;
    Emblems::Change change;
    auto worn = std::make_shared<Socket::itemCmd::SCMDItemBase>(*item);
    worn->c_role_id = hero;
    change.items.push_back(worn);
    if (type == WORN_GEAR || type == WORN_FAIRY || type == WORN_TREASURE) {
        const auto held = bag.answer();
        for (const auto& other : held->item_list) {
            const auto* otherDefinition = mData.itemTable.find(valueOf(other->b_cfg_id));
            if (other->a_world_id == id || uint32_t(other->c_role_id) != hero || !otherDefinition ||
                otherDefinition->type1 != type || otherDefinition->type2 != definition->type2)
                continue;
            auto off = std::make_shared<Socket::itemCmd::SCMDItemBase>(*other);
            off->c_role_id = 0;
            if (type == WORN_FAIRY) {
                worn->h_rank = off->h_rank;
                off->h_rank = Socket::Int8(0);
            }
            change.items.push_back(off);
            break;
        }
    }
    sendEmblemChange(session, request.CMD, "item " + std::to_string(id) + " worn by " + std::to_string(hero), change);
    followGear(session, hero, before);
}

void GameServer::onItemTakeOff(Session& session, const Socket::itemCmd::CCMD1205& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto id = static_cast<int32_t>(request.b_item_id);
    const uint32_t hero = request.a_role_id;
    auto& emblems = emblemsOf(session);
    auto item = bagOf(session).item(id);
    if (!emblems.holds(id) && !item) return sendNoAnswer(session, request.CMD);
    const Worn before = wornBy(session, hero);
    if (emblems.holds(id)) {
        sendEmblemChange(session, request.CMD, "emblem " + std::to_string(id) + " taken off " + std::to_string(hero),
                         emblems.takeOff(static_cast<int32_t>(hero), id));
        return followGear(session, hero, before);
    }
    if (uint32_t(item->c_role_id) != hero)
        return sendEmblemChange(session, request.CMD, "taking off " + std::to_string(id),
                                {.refused = "该英灵没有穿戴这件物品。"});
    auto off = std::make_shared<Socket::itemCmd::SCMDItemBase>(*item);
    off->c_role_id = 0;
    sendEmblemChange(session, request.CMD, "item " + std::to_string(id) + " taken off " + std::to_string(hero),
                     {.refused = "", .items = {off}});
    followGear(session, hero, before);
}

void GameServer::onItemSell(Session& session, const Socket::itemCmd::CCMD1204& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& emblems = emblemsOf(session);
    if (std::none_of(request.arr.begin(), request.arr.end(), [&](int32_t id) { return emblems.holds(id); }) &&
        !request.arr.empty())
        return sendNoAnswer(session, request.CMD);
    sendEmblemChange(session, request.CMD, "sold " + std::to_string(request.arr.size()) + " emblems",
                     emblems.sell(request.arr));
}

void GameServer::onItemState(Session& session, const Socket::itemCmd::CCMD1214& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto id = static_cast<int32_t>(request.a_world_id);
    auto& emblems = emblemsOf(session);
    if (!emblems.holds(id)) return sendNoAnswer(session, request.CMD);
    const int32_t state = valueOf(request.b_state);
    sendEmblemChange(session, request.CMD, "emblem " + std::to_string(id) + " marked " + std::to_string(state),
                     emblems.setState(id, state));
}

void GameServer::onFairyFeed(Session& session, const Socket::fairyCmd::CCMD4502& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto change = FairyFeeding(mData.fairyTables).feed(*bagOf(session).answer(), request.a_id, request.b_list);
    if (!change.refused.empty()) {
        log(session.name() + ": fairy " + std::to_string(request.a_id) + " not fed: " + change.refused);
        return sendError(session, change.code, change.refused);
    }
    log(session.name() + ": fairy " + std::to_string(request.a_id) + " fed " + std::to_string(change.eaten.size()) +
        ", now level " + std::to_string(change.fed->g_strong ? change.fed->g_strong->value : 0));
    auto removed = std::make_shared<Socket::itemCmd::SCMD1202>();
    removed->item_list = change.eaten;
    send(session, frameOf(removed));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bag->item_list.push_back(change.fed);
    send(session, frameOf(bag));
}

Cave& GameServer::caveOf(const Session& session) {
    auto& cave = mCaves[session.account];
    if (!cave) {
        // The keys are the bag's stack of the key item, or a stack of their own once found.
        CaveKeys keys{mData.caveKeyItem, 0, 0};
        bool found = false;
        if (const auto* bag = firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG))) {
            for (const auto& item : bag->item_list) {
                if (!item) continue;
                if (!found && keys.item != 0 && item->b_cfg_id && item->b_cfg_id->value == keys.item) {
                    keys.worldId = item->a_world_id;
                    keys.held = item->f_stack_num ? std::max<int32_t>(0, item->f_stack_num->value) : 0;
                    found = true;
                }
            }
        }
        // Keys found later are a stack of their own.
        if (!found) keys.worldId = mWorldIds.next();
        cave = std::make_unique<Cave>(mData.caveRun.get(), mData.caveFloor.get(), mData.caveEvents, keys,
                                      mData.caveFightScene);
    }
    return *cave;
}

void GameServer::answerCave(Session& session, const std::function<Cave::Frames(Cave&, std::string& note)>& act) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    std::string note;
    for (const auto& frame : act(caveOf(session), note)) send(session, frame);
    if (!note.empty()) log(session.name() + ": " + note);
}

void GameServer::onCaveState(Session& session) {
    answerCave(session, [](Cave& cave, std::string&) { return cave.state(); });
}

void GameServer::onCaveAct(Session& session, const Socket::caveCmd::CCMD5202& request) {
    const int32_t block = request.a_id ? request.a_id->value : 0;
    const int32_t level = request.b_lv ? request.b_lv->value : 0;
    int32_t gold = 0;
    answerCave(session, [&](Cave& cave, std::string& note) {
        auto frames = cave.act(block, level, note, gold);
        // The fight's scene is entered next (its entry message is among the frames); the entry plays it.
        if (cave.fightWaiting()) session.caveScene = cave.fightScene();
        return frames;
    });
    if (gold <= 0) return;
    auto purse = purseOf(session);
    if (!purse) return;
    purse->b_gold = static_cast<uint32_t>(std::min<int64_t>(int64_t(purse->b_gold) + gold, UINT32_MAX));
    log(session.name() + ": cave gold " + std::to_string(gold) + ", " + std::to_string(purse->b_gold) + " held");
    send(session, frameOf(purse));
}

// Opening or closing the grid changes nothing here.
void GameServer::onCaveToggle(Session& session) {
    answerCave(session, [](Cave&, std::string&) { return Cave::Frames{}; });
}

void GameServer::onCaveReset(Session& session) {
    answerCave(session, [](Cave& cave, std::string& note) { return cave.reset(note); });
}

void GameServer::onCaveDrop(Session& session, int32_t event) {
    answerCave(session, [&](Cave& cave, std::string& note) { return cave.drop(event, note); });
}

void GameServer::onCavePrice(Session& session) {
    answerCave(session, [](Cave& cave, std::string&) { return cave.price(); });
}

void GameServer::onCaveRevive(Session& session) {
    answerCave(session, [](Cave& cave, std::string& note) { return cave.revive(note); });
}

Village& GameServer::villageOf(const Session& session) {
    auto& village = mVillages[session.account];
    if (!village) {
        Village::Rules rules;
        if (const auto* rates = firstReply<Socket::villageCmd::SCMD5028>(answerOf(session, VILLAGE_RATES))) {
            rules.woodRate = valueOf(rates->a_build_wood_des_rate);
            rules.mineWoodRate = valueOf(rates->c_mine_wood_add_rate);
        }
        if (const auto* miners = firstReply<Socket::villageCmd::SCMD5004>(answerOf(session, VILLAGE_MINERS)))
            rules.miners = valueOf(miners->a_num);
        village = std::make_unique<Village>(mData.villageBuildings.get(), mData.villageMines.get(),
                                            mData.villageEffects.get(), mData.villageTables, rules);
        village->keepCrews(heroDefinitionsOf(session));
    }
    village->setSquads(squadsOf(session).limit);
    return *village;
}

Village::Squads GameServer::squadsOf(const Session& session) {
    const auto standing = vipStateOf(session);
    return Village::squadsAt(mData.vipTable.limitsOf(VipState::VILLAGE_SQUADS),
                             standing ? valueOf(standing->a_vipLev) : 0);
}

std::set<int32_t> GameServer::heroDefinitionsOf(const Session& session) {
    std::set<int32_t> ids;
    for (const auto& hero : lineUpOf(session)->a_mercList)
        if (hero) ids.insert(valueOf(hero->b_mercCfgId));
    return ids;
}

void GameServer::onVillageLimit(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto squads = squadsOf(session);
    log(session.name() + ": village squads " + std::to_string(squads.limit) + " of the VIP level");
    send(session, Village::limitFrame(squads));
}


Guild& GameServer::guildOf(const Session& session) {
    auto& guild = mGuilds[session.account];
    if (guild) return *guild;
    const uint32_t now = mWallClock();
    auto answer = [&](int32_t id) -> const ReplyFrames* {
        if (const auto* own = newRoleAnswer(session, id)) return own;
        auto a = mData.answers.find(id);
        return a == mData.answers.end() ? nullptr : &a->second;
    };
    Guild::Seed seed;
    seed.membership = recordAmong<Socket::guildCmd::SCMD1100>(answer(GUILD_STATE), now);
    seed.guild = recordAmong<Socket::guildCmd::SCMD1110>(answer(GUILD_INFO), now);
    seed.guilds = recordAmong<Socket::guildCmd::SCMD1120>(answer(Socket::guildCmd::SCMD1120::CMD), now);
    seed.shop = recordAmong<Socket::guildCmd::SCMD1151>(answer(Socket::guildCmd::SCMD1151::CMD), now);
    seed.notices = recordAmong<Socket::guildCmd::SCMD1155>(answer(Socket::guildCmd::SCMD1155::CMD), now);
    seed.chat = recordAmong<Socket::guildCmd::SCMD1130>(answer(GUILD_CHAT), now);
    seed.members = recordAmong<Socket::rankCmd::SCMD1301>(answer(Socket::rankCmd::SCMD1301::CMD), now);
    guild = std::make_unique<Guild>(seed, mData.guildTables, roleName(session.account), speakerOf(session.account));
    return *guild;
}

Guild::Speaker GameServer::speakerOf(const std::string& account) const {
    auto entry = mData.accounts.find(account);
    if (entry == mData.accounts.end()) return {};
    const int32_t level = entry->second.role ? valueOf(entry->second.role->c_level) : 0;
    return {entry->second.userId, headIcon(account), level};
}

Guild* GameServer::hostOf(int32_t guildId) {
    if (guildId < Guild::FIRST_FOUNDED_ID) return nullptr;
    for (auto& [account, guild] : mGuilds)
        if (guild && guild->guildId() == guildId && guild->founded()) return guild.get();
    return nullptr;
}

Guild& GameServer::hallOf(Guild& own, bool changing) {
    Guild* host = own.member() ? hostOf(own.guildId()) : nullptr;
    if (!host || host == &own) return own;
    if (changing) mAlsoChanged.insert(founderOf(*host));
    return *host;
}

std::string GameServer::founderOf(const Guild& host) const {
    for (const auto& [account, guild] : mGuilds)
        if (guild.get() == &host) return account;
    return {};
}

void GameServer::toOtherMembers(int32_t guildId, const std::string& account, const Guild::Frames& frames) {
    for (const auto& [other, guild] : mGuilds)
        if (other != account && guild && guild->member() && guild->guildId() == guildId)
            for (const auto& frame : frames) sendToAccount(other, frame);
}

std::string GameServer::accountOfRole(int32_t roleId) const {
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role && entry.userId == roleId) return account;
    return {};
}

void GameServer::sendToAccount(const std::string& account, const std::vector<uint8_t>& frame) {
    for (auto& other : mSessions)
        if (!other->closed && other->account == account) send(*other, frame);
}

void GameServer::onGuildMembers(Session& session, const Socket::rankCmd::CCMD1301& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& own = guildOf(session);
    const int32_t asked = valueOf(request.a_guildId);
    const int32_t id = asked != 0 ? asked : own.guildId();
    const int32_t self = speakerOf(session.account).accountId;
    if (Guild* host = hostOf(id)) return answerGuild(session, host->members(self), "");
    if (own.member() && id == own.guildId()) return answerGuild(session, own.members(self), "");
    const auto* frames = answerOf(session, Socket::rankCmd::SCMD1301::CMD);
    if (!frames) return sendNoAnswer(session, Socket::rankCmd::SCMD1301::CMD);
    for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
}

void GameServer::answerGuild(Session& session, const Guild::Frames& frames, const std::string& note) {
    for (const auto& frame : frames) send(session, frame);
    if (!note.empty()) log(session.name() + ": " + note);
}

void GameServer::onGuildSay(Session& session, const std::string& text) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const auto& role = *account->second.role;
    const Guild::Speaker speaker{account->second.userId, headIcon(session.account), valueOf(role.c_level)};
    std::string note;
    auto& own = guildOf(session);
    bool said = false;
    const auto frames = own.say(text, speaker, mWallClock(), note, hallOf(own, true), said);
    answerGuild(session, frames, note);
    // The line reaches the other members of a guild founded here.
    if (said && hostOf(own.guildId())) toOtherMembers(own.guildId(), session.account, frames);
}

void GameServer::onGuildAccept(Session& session, const std::vector<int32_t>& accounts) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    std::vector<int32_t> joined;
    auto& guild = guildOf(session);
    answerGuild(session, guild.answerApplications(accounts, true, mWallClock(), note, joined), note);
    // A role of this server accepted belongs to the guild from now on.
    for (const int32_t roleId : joined) {
        const std::string account = accountOfRole(roleId);
        if (account.empty() || account == session.account) continue;
        Session other(*this, nullptr, 0);
        other.closed = true;
        other.account = account;
        auto& theirs = guildOf(other);
        if (theirs.member()) {
            // It joined another guild meanwhile: not this one's member after all.
            guild.dropMember(roleId);
            log(session.name() + ": accepted role " + std::to_string(roleId) + " has a guild already");
            continue;
        }
        theirs.enter(guild.record(), Guild::MEMBER);
        mAlsoChanged.insert(account);
        for (const auto& frame : theirs.membership()) sendToAccount(account, frame);
    }
    // The members page shows the grown list at once.
    if (!joined.empty()) answerGuild(session, guild.members(speakerOf(session.account).accountId), "");
}

void GameServer::onGuildReject(Session& session, const std::vector<int32_t>& accounts) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    std::vector<int32_t> joined;
    answerGuild(session, guildOf(session).answerApplications(accounts, false, mWallClock(), note, joined), note);
}

void GameServer::onGuildChat(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& own = guildOf(session);
    answerGuild(session, hallOf(own, false).chat(), "");
}

void GameServer::onWorldChat(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto seed = recordAmong<Socket::chatCmd::SCMD4400>(answerOf(session, WORLD_CHAT), mWallClock());
    send(session, frameOf(mWorldChat.history(seed.get())));
}

void GameServer::onWorldSay(Session& session, const Socket::chatCmd::CCMD4402& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const auto& role = *account->second.role;
    WorldChat::Sender sender{account->second.userId, textOf(role.a_userName), headIcon(session.account),
                             valueOf(role.c_level), 0};
    if (const auto* vip = firstReply<Socket::vipCmd::SCMD500>(answerOf(session, Socket::vipCmd::SCMD500::CMD)))
        sender.vip = valueOf(vip->a_vipLev);
    std::string refused;
    auto line = mWorldChat.post(session.account, sender, textOf(request.b_content), mWallClock(), refused);
    if (!line) return log(session.name() + ": world chat line not taken: " + refused);
    const auto frame = frameOf(line);
    size_t reached = 0;
    for (auto& other : mSessions) {
        if (other->closed || other->account.empty()) continue;
        auto entry = mData.accounts.find(other->account);
        if (entry == mData.accounts.end() || !entry->second.role || other->banned) continue;
        send(*other, frame);
        ++reached;
    }
    log(session.name() + ": world chat line posted to " + std::to_string(reached) + " roles");
}

LuckyDraw& GameServer::luckyDrawOf(const Session& session) {
    auto& draw = mLuckyDraws[session.account];
    if (!draw) {
        const uint32_t now = mWallClock();
        auto prizes = recordAmong<Socket::welfareCmd::SCMD4014>(answerOf(session, LUCKY_PRIZES), now);
        auto state = recordAmong<Socket::welfareCmd::SCMD4015>(answerOf(session, LUCKY_STATE), now);
        auto account = mData.accounts.find(session.account);
        const uint32_t seed = account == mData.accounts.end() ? 0 : uint32_t(account->second.userId);
        draw = std::make_unique<LuckyDraw>(prizes.get(), state.get(), seed);
    }
    return *draw;
}

void GameServer::onLuckyState(Session& session, int32_t pool) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto state = luckyDrawOf(session).state(pool);
    if (!state) return sendNoAnswer(session, LUCKY_STATE);
    send(session, frameOf(state));
}

void GameServer::onLuckyRun(Session& session, const Socket::welfareCmd::CCMD4016& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    // The role's unworn lucky tickets, stack by stack.
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> stacks;
    int32_t tickets = 0;
    const auto bag = bagOf(session).answer();
    if (mData.luckyTicket > 0)
        for (const auto& item : bag->item_list)
            if (item && valueOf(item->b_cfg_id) == mData.luckyTicket && item->c_role_id == 0 && valueOf(item->f_stack_num) > 0) {
                stacks.push_back(item);
                tickets += valueOf(item->f_stack_num);
            }
    const int32_t pool = valueOf(request.a_type), times = valueOf(request.b_times);
    auto run = luckyDrawOf(session).run(pool, times, purse->d_diamond, tickets);
    if (!run.result) {
        log(session.name() + ": lucky draw of " + std::to_string(times) + " in pool " + std::to_string(pool) +
            " refused: " + run.refused);
        return sendError(session, run.code, run.refused);
    }
    log(session.name() + ": lucky draw of " + std::to_string(times) + " lit " +
        std::to_string(run.result->b_list.size()) + " cells for " + std::to_string(run.tickets) + " tickets and " +
        std::to_string(run.diamonds) + " diamonds");
    if (run.diamonds > 0) {
        purse->d_diamond -= static_cast<uint32_t>(run.diamonds);
        send(session, frameOf(purse));
    }
    if (run.tickets > 0) {
        auto changed = std::make_shared<Socket::itemCmd::SCMD1200>();
        changed->item_list.clear();
        auto gone = std::make_shared<Socket::itemCmd::SCMD1202>();
        gone->item_list.clear();
        int32_t left = run.tickets;
        for (const auto& stack : stacks) {
            if (left <= 0) break;
            const int32_t held = valueOf(stack->f_stack_num), taken = std::min(held, left);
            left -= taken;
            if (taken == held) {
                gone->item_list.push_back(int32_t(stack->a_world_id));
                continue;
            }
            auto kept = std::make_shared<Socket::itemCmd::SCMDItemBase>(*stack);
            kept->f_stack_num = Int16(static_cast<int16_t>(held - taken));
            changed->item_list.push_back(kept);
        }
        if (!changed->item_list.empty()) send(session, frameOf(changed));
        if (!gone->item_list.empty()) send(session, frameOf(gone));
    }
    send(session, frameOf(run.result));
}

void GameServer::onLuckyTake(Session& session, int32_t pool) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto& draw = luckyDrawOf(session);
    const auto award = draw.take(pool);
    auto purse = purseOf(session);
    if (award.cells > 0 && purse) {
        auto add = [](uint32_t held, int64_t more) {
            return static_cast<uint32_t>(std::min<int64_t>(int64_t(held) + more, UINT32_MAX));
        };
        purse->d_diamond = add(purse->d_diamond, award.diamonds);
        purse->c_crystal = add(purse->c_crystal, award.crystals);
        purse->b_gold = add(purse->b_gold, award.gold);
        log(session.name() + ": lucky draw award of " + std::to_string(award.cells) + " cells taken: " +
            std::to_string(award.diamonds) + " diamonds, " + std::to_string(award.crystals) + " crystals, " +
            std::to_string(award.gold) + " gold");
        if (award.diamonds > 0 || award.crystals > 0 || award.gold > 0) send(session, frameOf(purse));
        if (!award.items.empty()) {
            auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
            bag->item_list.clear();
            for (const auto& [definition, count] : award.items) {
                const auto* known = mData.itemTable.find(definition);
                for (auto& item : bagOf(session).add(definition, count, known && known->stacks, mWorldIds))
                    bag->item_list.push_back(std::move(item));
            }
            send(session, frameOf(bag));
        }
    } else {
        log(session.name() + ": lucky draw award asked with none waiting");
    }
    if (auto state = draw.state(pool)) send(session, frameOf(state));
}

SignIn& GameServer::signInOf(const Session& session) {
    auto& signIn = mSignIns[session.account];
    if (!signIn) {
        const uint32_t now = mWallClock();
        auto start = recordAmong<Socket::dailyawardCmd::SCMD3900>(answerOf(session, SIGN_IN_STATE), now);
        signIn = std::make_unique<SignIn>(start.get(), serverDayOf(now));
    }
    return *signIn;
}

void GameServer::onSignInState(Session& session, int32_t) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(signInOf(session).info(serverDayOf(mWallClock()), mData.signInTable)));
}

void GameServer::onSignInClaim(Session& session, int32_t day) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto claim = signInOf(session).claim(day, serverDayOf(mWallClock()), mData.signInTable);
    auto answer = std::make_shared<Socket::dailyawardCmd::SCMD3901>();
    if (!claim.refused.empty()) {
        log(session.name() + ": sign-in of day " + std::to_string(day) + " refused: " + claim.refused);
        sendError(session, SignIn::CODE_REFUSED, claim.refused);
        // Nothing claimed: the client draws the days as they are.
        answer->a_day = Int8(0);
        return send(session, frameOf(answer));
    }
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bool currency = false;
    for (const auto& [item, count] : claim.goods) {
        currency |= item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
        for (auto& record : grant(session, item, count)) bag->item_list.push_back(std::move(record));
    }
    log(session.name() + ": sign-in of day " + std::to_string(day) + " paid " + std::to_string(claim.goods.size()) +
        " goods");
    if (auto purse = purseOf(session); purse && currency) send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    answer->a_day = Int8(static_cast<int8_t>(claim.day));
    send(session, frameOf(answer));
}

LoginCards& GameServer::loginCardsOf(const Session& session) {
    auto& cards = mLoginCards[session.account];
    if (!cards) {
        const uint32_t now = mWallClock();
        // A role made here starts afresh, not from the sample's cards.
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        auto start = madeHere ? nullptr
                              : recordAmong<Socket::continueLoginReward::SCMD3902>(answerOf(session, LOGIN_CARDS), now);
        cards = std::make_unique<LoginCards>(start.get(), serverDayOf(now));
    }
    return *cards;
}

void GameServer::onLoginCards(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    log(session.name() + ": login cards answered from the account's");
    send(session, frameOf(loginCardsOf(session).info(serverDayOf(mWallClock()), mData.loginCardTable)));
}

void GameServer::onLoginCardDraw(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int64_t today = serverDayOf(mWallClock());
    auto& cards = loginCardsOf(session);
    const auto draw = cards.draw(today, uint32_t(account->second.userId), mData.loginCardTable);
    if (draw.code != 0) {
        log(session.name() + ": login card draw refused: " + draw.refused);
        return sendError(session, draw.code, draw.refused);
    }
    // An item card pays its count (at least one); a hero card its heroes, up to the roster's cap.
    if (draw.card.item > 0)
        grantAndShow(session, draw.card.item, std::max(draw.card.count, 1));
    else if (draw.card.hero > 0) {
        auto heroes = std::make_shared<Socket::yinglingCmd::SCMD1501>();
        heroes->a_mercList.clear();
        auto roster = lineUpOf(session);
        for (int32_t n = 0; roster && n < std::clamp(draw.card.heroes, 1, Bag::MAX_STACK); ++n) {
            if (mData.heroTables.rosterCap > 0 && roster->a_mercList.size() >= size_t(mData.heroTables.rosterCap)) {
                log(session.name() + ": hero " + std::to_string(draw.card.hero) + " drawn, the roster is full");
                break;
            }
            heroes->a_mercList.push_back(newHero(session, draw.card.hero));
        }
        if (!heroes->a_mercList.empty()) {
            send(session, frameOf(heroes));
            send(session, frameOf(roster));
            for (const auto& frame : Codex::obtained({draw.card.hero})) send(session, frame);
        }
    }
    log(session.name() + ": login card " + std::to_string(draw.card.reward) + " drawn");
    auto won = std::make_shared<Socket::continueLoginReward::SCMD3903>();
    won->a_rewardId = Int8(static_cast<int8_t>(draw.card.reward));
    send(session, frameOf(won));
    send(session, frameOf(cards.info(today, mData.loginCardTable)));
}

WelfareRewards& GameServer::welfareRewardsOf(const Session& session) {
    auto& rewards = mWelfareRewards[session.account];
    if (!rewards) {
        const uint32_t now = mWallClock();
        auto goals = recordAmong<Socket::welfareCmd::SCMD4004>(answerOf(session, WELFARE_GOALS), now);
        auto list = recordAmong<Socket::welfareCmd::SCMD4000>(answerOf(session, WELFARE_REWARDS), now);
        rewards = std::make_unique<WelfareRewards>(goals.get(), list.get());
    }
    return *rewards;
}

namespace {

int32_t levelOf(const AccountData& account) { return account.role ? valueOf(account.role->c_level) : 0; }

}  // namespace

void GameServer::payWelfare(Session& session, const WelfareRewardTables::Goods& goods) {
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bool currency = false;
    for (const auto& [item, count] : goods.items) {
        currency |= item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
        for (auto& record : grant(session, item, count)) bag->item_list.push_back(std::move(record));
    }
    auto purse = purseOf(session);
    if (purse && goods.wood > 0) {
        purse->j_build_wood = uint32_t(std::min<int64_t>(int64_t(purse->j_build_wood) + goods.wood, UINT32_MAX));
        currency = true;
    }
    if (purse && currency) send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
}

void GameServer::onWelfareRewards(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(welfareRewardsOf(session).rewards(mData.welfareRewardTables, onlineSecondsOf(session))));
}

void GameServer::onWelfareRewardClaim(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto claim = welfareRewardsOf(session).claimReward(id, mData.welfareRewardTables, onlineSecondsOf(session));
    if (!claim.refused.empty()) {
        log(session.name() + ": welfare reward " + std::to_string(id) + " refused: " + claim.refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, claim.refused);
    }
    log(session.name() + ": welfare reward " + std::to_string(id) + " taken");
    payWelfare(session, claim.goods);
    send(session, frameOf(claim.reward));
}

void GameServer::onWelfareGoals(Session& session, int32_t) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(welfareRewardsOf(session).goals(levelOf(account->second), mData.welfareRewardTables)));
}

void GameServer::onWelfareGoalClaim(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto claim = welfareRewardsOf(session).claimGoal(id, levelOf(account->second), mData.welfareRewardTables);
    if (!claim.refused.empty()) {
        log(session.name() + ": welfare goal " + std::to_string(id) + " refused: " + claim.refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, claim.refused);
    }
    log(session.name() + ": welfare goal " + std::to_string(id) + " taken");
    payWelfare(session, claim.goods);
    auto taken = std::make_shared<Socket::welfareCmd::SCMD4005>();
    taken->id = Int16(static_cast<int16_t>(id));
    send(session, frameOf(taken));
}

void GameServer::onWelfareCode(Session& session, const Socket::welfareCmd::CCMD4011& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const std::string code = textOf(request.b_str);
    auto redeemed = welfareRewardsOf(session).redeem(valueOf(request.a_type), code, mData.welfareRewardTables);
    if (!redeemed.awards) {
        // The typed code stays out of the log: it may be someone's own.
        log(session.name() + ": welfare code refused: " + redeemed.refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, redeemed.refused);
    }
    WelfareRewardTables::Goods goods;
    for (const auto& award : redeemed.awards->b_awards) goods.items.emplace_back(valueOf(award->a_cfg), award->b_num);
    log(session.name() + ": welfare code taken, " + std::to_string(goods.items.size()) + " awards");
    payWelfare(session, goods);
    send(session, frameOf(redeemed.awards));
}

void GameServer::onWelfareMeal(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(welfareRewardsOf(session).meal(localSecondsOf(mWallClock()))));
}

void GameServer::onWelfareMealTake(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, WELFARE_MEAL_TAKE);
    const auto standing = vipStateOf(session);
    const int64_t local = localSecondsOf(mWallClock());
    auto& rewards = welfareRewardsOf(session);
    std::string refused;
    const int32_t stamina =
        rewards.takeMeal(local, standing ? valueOf(standing->a_vipLev) : 0, mData.welfareRewardTables, refused);
    if (stamina <= 0) {
        log(session.name() + ": stamina meal refused: " + refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, refused);
    }
    purse->a_power = Int16(static_cast<int16_t>(std::min<int32_t>(valueOf(purse->a_power) + stamina, INT16_MAX)));
    log(session.name() + ": stamina meal of " + std::to_string(stamina) + " taken");
    send(session, frameOf(purse));
    auto taken = std::make_shared<Socket::welfareCmd::SCMD4013>();
    taken->a_value = stamina;
    send(session, frameOf(taken));
    // The page follows the meal's state.
    send(session, frameOf(rewards.meal(local)));
}

void GameServer::onSchedule(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int64_t now = mWallClock();
    auto schedule = dataReplyAt<Socket::welfareCmd::SCMD4211>(answerOf(session, SCHEDULE), static_cast<uint32_t>(now));
    if (!schedule) schedule = std::make_shared<Socket::welfareCmd::SCMD4211>();
    // The meals' windows are the hours the meal is served in.
    WelfareRewards::scheduleMeals(now, localSecondsOf(now), *schedule);
    send(session, frameOf(schedule));
}

void GameServer::rankGuilds(Session& session) {
    auto entry = mData.accounts.find(session.account);
    if (entry == mData.accounts.end() || !entry->second.role) return;
    auto ranking = guildRanking(session);
    if (!ranking) return;
    Guild& own = guildOf(session);
    own.standings(*ranking);
    hallOf(own, false).standings(*ranking);
}

void GameServer::onGuildState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    answerGuild(session, guildOf(session).membership(), "");
}

void GameServer::onGuildInfo(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    rankGuilds(session);
    auto& guild = guildOf(session);
    // A member of a guild founded here sees the founder's record as it is now.
    if (Guild* host = hostOf(guild.guildId()); host && host != &guild && guild.member())
        return send(session, frameOf(std::make_shared<Socket::guildCmd::SCMD1110>(host->record())));
    answerGuild(session, guild.guildInfo(), guild.member() ? "" : "guild information asked without a guild");
}

void GameServer::onGuildSearch(Session& session, const Socket::guildCmd::CCMD1120& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    rankGuilds(session);
    auto& own = guildOf(session);
    std::vector<std::shared_ptr<Socket::guildCmd::SCMD1120Info>> others;
    for (const auto& [account, guild] : mGuilds)
        if (guild && guild.get() != &own)
            if (auto listed = guild->founded()) others.push_back(listed);
    answerGuild(session, own.search(request, others), "");
}

void GameServer::onGuildJoin(Session& session, const Socket::guildCmd::CCMD1121& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    rankGuilds(session);
    std::string note;
    const int32_t id = request.a_guildId.has_value() ? request.a_guildId->value : 0;
    auto& own = guildOf(session);
    Guild* host = hostOf(id);
    if (!host || host == &own || own.member()) return answerGuild(session, own.join(id, mWallClock(), note), note);
    // A guild founded here waits for its founder's answer; the application shows in the founder's chat.
    bool taken = false;
    auto frames = host->receiveApplication(speakerOf(session.account), roleName(session.account), mWallClock(),
                                           note, taken);
    if (!taken) return answerGuild(session, frames, note);
    const std::string founder = founderOf(*host);
    mAlsoChanged.insert(founder);
    for (const auto& frame : frames) sendToAccount(founder, frame);
    log(session.name() + ": " + note);
}

void GameServer::onGuildFound(Session& session, const Socket::guildCmd::CCMD1134& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    // One id source for the guilds every role founds.
    int32_t id = Guild::FIRST_FOUNDED_ID;
    for (const auto& [account, guild] : mGuilds)
        if (guild) id = std::max(id, guild->lastFoundedId() + 1);
    // The client checks no balance: kind 1 costs gold, kind 2 diamonds.
    auto purse = purseOf(session);
    const bool withGold = !(request.a_type.has_value() && request.a_type->value == 2);
    const uint32_t price = uint32_t(withGold ? mData.guildTables.foundingGold : mData.guildTables.foundingDiamonds);
    if (purse && (withGold ? purse->b_gold : purse->d_diamond) < price) {
        log(session.name() + ": founding a guild refused: " + std::to_string(withGold ? purse->b_gold : purse->d_diamond) +
            (withGold ? " gold" : " diamonds"));
        return withGold ? sendError(session, ERROR_NO_GOLD, "金币不足，无法创建公会。")
                        : sendError(session, ERROR_NO_DIAMONDS, "钻石不足，无法创建公会。");
    }
    Guild& guild = guildOf(session);
    const bool wasMember = guild.member();
    const Guild::Frames frames = guild.found(request, id, mWallClock(), note);
    if (purse && !wasMember && guild.member()) {
        (withGold ? purse->b_gold : purse->d_diamond) -= price;
        send(session, frameOf(purse));
    }
    answerGuild(session, frames, note);
}

void GameServer::onGuildLeave(Session& session, const Socket::guildCmd::CCMD1135& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto& own = guildOf(session);
    const int32_t guildId = own.guildId();
    bool done = false;
    answerGuild(session, own.leave(request, note, done), note);
    // Only what the post allowed follows: a refused removal changes no one.
    if (!done) return;
    if (request.a_exit == 0) {
        // Gone from the founder's list of a guild founded here.
        if (Guild* host = hostOf(guildId); host && host != &own) {
            host->dropMember(speakerOf(session.account).accountId);
            mAlsoChanged.insert(founderOf(*host));
        }
        return;
    }
    // A removed member who is a role of this server leaves the guild.
    const std::string removed = accountOfRole(request.a_exit);
    auto theirs = mGuilds.find(removed);
    if (removed.empty() || removed == session.account || theirs == mGuilds.end() || !theirs->second ||
        theirs->second->guildId() != guildId || own.guildId() != guildId)
        return;
    Socket::guildCmd::CCMD1135 self;
    self.a_exit = 0;
    std::string gone;
    bool left = false;
    theirs->second->leave(self, gone, left);
    mAlsoChanged.insert(removed);
    for (const auto& frame : theirs->second->membership()) sendToAccount(removed, frame);
}

void GameServer::onGuildDonate(Session& session, const Socket::guildCmd::CCMD1150& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    const int32_t kind = request.a_type.has_value() ? request.a_type->value : 0;
    auto& own = guildOf(session);
    auto purse = purseOf(session);
    Guild::Purse left{purse ? purse->b_gold : 0u, purse ? purse->d_diamond : 0u};
    const auto frames = own.donate(kind, mWallClock(), note, hallOf(own, true), left);
    if (purse && (left.gold != purse->b_gold || left.diamonds != purse->d_diamond)) {
        purse->b_gold = left.gold;
        purse->d_diamond = left.diamonds;
        send(session, frameOf(purse));
    }
    answerGuild(session, frames, note);
}

void GameServer::onGuildShop(Session& session, const Socket::guildCmd::CCMD1151&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    answerGuild(session, guildOf(session).shop(), "");
}

void GameServer::onGuildBuy(Session& session, const Socket::guildCmd::CCMD1152& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    bool bought = false;
    const auto frames = guildOf(session).buy(request, note, bought);
    // The goods are the item of their id, into the bag.
    if (bought) grantAndShow(session, valueOf(request.a_goodsId), 1);
    answerGuild(session, frames, note);
}

void GameServer::onGuildNotice(Session& session, const Socket::guildCmd::CCMD1154& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    answerGuild(session, guildOf(session).setNotice(request.a_contenStr.value_or(""), note), note);
}

void GameServer::onGuildNotices(Session& session, const Socket::guildCmd::CCMD1155& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t count = request.a_showNoticNum.has_value() ? request.a_showNoticNum->value : 0;
    auto& own = guildOf(session);
    answerGuild(session, hallOf(own, false).notices(count), "");
}

void GameServer::onGuildRename(Session& session, const Socket::guildCmd::CCMD1165& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto purse = purseOf(session);
    const uint32_t price = uint32_t(mData.guildTables.renameDiamonds);
    if (purse && purse->d_diamond < price) {
        log(session.name() + ": guild rename refused: " + std::to_string(purse->d_diamond) + " diamonds");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足，无法修改公会名字。");
    }
    Guild& guild = guildOf(session);
    const std::string before = guild.name();
    const Guild::Frames frames = guild.rename(request.a_newGuildName.value_or(""), note);
    if (purse && guild.name() != before) {
        purse->d_diamond -= price;
        send(session, frameOf(purse));
    }
    answerGuild(session, frames, note);
}

void GameServer::answerGems(Session& session, const Gems::Change& change, uint32_t heroId, const std::string& what) {
    if (!change.refused.empty()) {
        log(session.name() + ": " + what + " refused: " + change.refused);
        return sendError(session, Gems::CODE_REFUSED, change.refused);
    }
    log(session.name() + ": " + what);
    // The hero's stats first, then the bag.
    for (const auto& record : statsOf(session)->a_mercList)
        if (change.statsChanged && record && record->a_mercId == heroId) {
            auto changed = std::make_shared<Socket::yinglingCmd::SCMD1501>();
            changed->a_mercList = {std::make_shared<Socket::yinglingCmd::SCMD1501Info>(*record)};
            send(session, frameOf(changed));
            break;
        }
    for (const auto& frame : change.taken) send(session, frame);
    for (const auto& [item, count] : change.given) grantAndShow(session, item, count);
}

void GameServer::onGemInlay(Session& session, const Socket::yinglingCmd::CCMD1524& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const uint32_t heroId = static_cast<uint32_t>(request.a_id);
    const int32_t gem = valueOf(request.b_stone);
    const std::string what = "gem " + std::to_string(gem) + " inlaid into hero " + std::to_string(heroId);
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> stats;
    for (const auto& record : statsOf(session)->a_mercList)
        if (record && record->a_mercId == heroId) stats = record;
    int32_t level = 0;
    for (const auto& hero : lineUpOf(session)->a_mercList)
        if (hero && hero->a_mercId == heroId) level = valueOf(hero->c_lv);
    if (!stats) return answerGems(session, {.refused = "没有这个英灵。"}, heroId, what);
    answerGems(session, Gems::inlay(mData.gemTables, *stats, level, *bagOf(session).answer(), gem), heroId, what);
}

void GameServer::onGemRemove(Session& session, const Socket::yinglingCmd::CCMD1525& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const uint32_t heroId = static_cast<uint32_t>(request.a_id);
    const int32_t gem = valueOf(request.b_stone);
    const std::string what = "gem " + std::to_string(gem) + " taken off hero " + std::to_string(heroId);
    for (const auto& record : statsOf(session)->a_mercList)
        if (record && record->a_mercId == heroId)
            return answerGems(session, Gems::remove(mData.gemTables, *record, gem), heroId, what);
    answerGems(session, {.refused = "没有这个英灵。"}, heroId, what);
}

void GameServer::onCompose1215(Session& session, const Socket::itemCmd::CCMD1215& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t id = valueOf(request.a_id), times = valueOf(request.b_num);
    if (!mData.gemTables.gem(id)) {
        // Fragments and pieces of other kinds are answered as the data gives them.
        const auto* frames = answerOf(session, request.CMD);
        if (!frames) return sendNoAnswer(session, request.CMD);
        log(session.name() + ": request 1215 answered from the data folder");
        for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
        return;
    }
    const auto change = Gems::compose(mData.gemTables, *bagOf(session).answer(), id, times);
    answerGems(session, change, 0, "gem " + std::to_string(id) + " composed " + std::to_string(times) + " times");
    if (!change.refused.empty()) return;
    auto done = std::make_shared<Socket::itemCmd::SCMD1215>();
    done->is_success = Int8(1);
    send(session, frameOf(done));
}

void GameServer::onVillageBuildings(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    for (const auto& frame : villageOf(session).buildings(mWallClock())) send(session, frame);
}

void GameServer::onVillageMines(Session& session, int32_t mine) {
    answerVillage(session,
                  [&](Village& v, Village::Wallet&, std::string& note) { return v.mines(mine, mWallClock(), note); });
}

void GameServer::onVillageTools(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    for (const auto& frame : villageOf(session).toolEffects()) send(session, frame);
}

void GameServer::onVillageUseTool(Session& session, const Socket::villageCmd::CCMD5031& request) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.useTool(request, mWallClock(), w, note);
    });
}

void GameServer::onVillageStartBuild(Session& session, const Socket::villageCmd::CCMD5022& request) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.startBuild(request, mWallClock(), w, note);
    });
}

void GameServer::onVillageMove(Session& session, const Socket::villageCmd::CCMD5026& request) {
    answerVillage(session, [&](Village& v, Village::Wallet&, std::string& note) { return v.move(request, note); });
}

void GameServer::onVillageAddMiner(Session& session, const Socket::villageCmd::CCMD5001& request) {
    const auto owned = heroDefinitionsOf(session);
    answerVillage(session,
                  [&](Village& v, Village::Wallet&, std::string& note) { return v.addMiner(request, owned, note); });
}

void GameServer::onVillageSubMiner(Session& session, const Socket::villageCmd::CCMD5002& request) {
    answerVillage(session, [&](Village& v, Village::Wallet&, std::string& note) { return v.subMiner(request, note); });
}

void GameServer::answerVillage(Session& session, const VillageAct& act) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // The wallet is the purse and the tools of the bag; what the action changed is told before its answer.
    auto purse = purseOf(session);
    Village::Wallet wallet;
    if (purse) wallet.wood = purse->j_build_wood, wallet.gold = purse->b_gold, wallet.diamonds = purse->d_diamond;
    const auto bag = bagOf(session).answer();
    for (const auto& [tool, row] : mData.villageTables.tools) wallet.tools[tool] = heldOf(*bag, tool);
    const Village::Wallet before = wallet;
    std::string note;
    const auto frames = act(villageOf(session), wallet, note);
    if (purse && (wallet.wood != before.wood || wallet.gold != before.gold || wallet.diamonds != before.diamonds)) {
        auto held = [](int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX)); };
        purse->j_build_wood = held(wallet.wood);
        purse->b_gold = held(wallet.gold);
        purse->d_diamond = held(wallet.diamonds);
        send(session, frameOf(purse));
    }
    if (wallet.used > 0)
        for (const auto& frame : takeFromBag(*bag, wallet.used, 1)) send(session, frame);
    for (const auto& [item, count] : wallet.items) grantAndShow(session, item, count);
    for (const auto& frame : frames) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onVillageUpgrade(Session& session, int32_t building) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.upgrade(building, mWallClock(), w, note);
    });
}

void GameServer::onVillageDemolish(Session& session, int32_t building) {
    answerVillage(session,
                  [&](Village& v, Village::Wallet& w, std::string& note) { return v.demolish(building, w, note); });
}

void GameServer::onVillageFinishBuilding(Session& session, int32_t building) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.finishBuilding(building, mWallClock(), w, note);
    });
}

void GameServer::onVillageReadNew(Session& session, const Socket::villageCmd::CCMD5029& request) {
    answerVillage(session, [&](Village& v, Village::Wallet&, std::string& note) { return v.readNew(request, note); });
}

void GameServer::onVillageTakeAward(Session& session, int32_t mine) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.takeAward(mine, mWallClock(), w, note);
    });
}

void GameServer::onVillageFinishMine(Session& session, int32_t mine) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.finishMine(mine, mWallClock(), w, note);
    });
}

Fights& GameServer::fightsOf(Session& session) {
    if (!session.fights) {
        auto account = mData.accounts.find(session.account);
        const int32_t id = account == mData.accounts.end() ? 0 : account->second.userId;
        session.fights = std::make_unique<Fights>(id, roleName(session.account), mData.skillTurns);
    }
    return *session.fights;
}

std::vector<Fights::Hero> GameServer::attackersOf(const Session& session) {
    auto heroes = Fights::lineUp(*lineUpOf(session), *statsOf(session));
    if (!session.fighters.empty())
        std::erase_if(heroes, [&](const Fights::Hero& hero) { return !session.fighters.count(hero.id); });
    return heroes;
}

void GameServer::onBattleInfo(Session& session, const Socket::minorFightCmd::CCMD2100& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto data = BattleRecords::choose(mData.battles, request);
    const auto heroes = attackersOf(session);
    if (!data || heroes.empty()) {
        std::string note;
        for (const auto& frame : BattleRecords::answer(mData.battles, request, note)) send(session, frame);
        return log(session.name() + ": " + note);
    }
    auto record = fightsOf(session).battle(*data, request.b_id, heroes);
    log(session.name() + ": battle " + std::to_string(request.b_id) + " of kind " + std::to_string(valueOf(record->i_type)) +
        " with " + std::to_string(heroes.size()) + " heroes, " + std::to_string(record->c_actions.size()) + " actions" +
        (valueOf(record->i_type) == Socket::minorFightCmd::SCMD2100::TYPE_TURN ? "" : valueOf(record->e_isWin) ? ", won" : ", lost"));
    send(session, frameOf(record));
}

std::shared_ptr<Socket::yinglingCmd::SCMD1530> GameServer::skillOffersOf(const Session& session) {
    auto& offers = mSkillOffers[session.account];
    if (!offers) {
        const auto* data = firstReply<Socket::yinglingCmd::SCMD1530>(answerOf(session, SKILL_OFFERS));
        offers = data ? std::make_shared<Socket::yinglingCmd::SCMD1530>(*data)
                      : std::make_shared<Socket::yinglingCmd::SCMD1530>();
    }
    return offers;
}

void GameServer::onSkillOffers(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(skillOffersOf(session)));
}

void GameServer::onUltimateRefresh(Session& session, int32_t) { refreshSkill(session, SkillOffers::ULTIMATE); }
void GameServer::onLeaderRefresh(Session& session, int32_t) { refreshSkill(session, SkillOffers::LEADER); }
void GameServer::onUltimateLearn(Session& session, int32_t hero) { learnSkill(session, SkillOffers::ULTIMATE, hero); }
void GameServer::onLeaderLearn(Session& session, int32_t hero) { learnSkill(session, SkillOffers::LEADER, hero); }

void GameServer::refreshSkill(Session& session, SkillOffers::Kind kind) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    if (!purse)
        return sendNoAnswer(session, kind == SkillOffers::ULTIMATE ? SKILL_ULTIMATE_REFRESH : SKILL_LEADER_REFRESH);
    // The kind's skills as the data offers them: its state's, then its refreshes' in turn.
    using Offer = Socket::yinglingCmd::SCMD1530;
    std::vector<int32_t> pool;
    auto add = [&](const Offer* offer) {
        const int32_t id = offer ? valueOf(kind == SkillOffers::ULTIMATE ? offer->c_aoyi_id : offer->d_lead_id) : 0;
        if (id > 0 && std::find(pool.begin(), pool.end(), id) == pool.end()) pool.push_back(id);
    };
    add(firstReply<Offer>(answerOf(session, SKILL_OFFERS)));
    if (const auto* frames =
            answerOf(session, kind == SkillOffers::ULTIMATE ? SKILL_ULTIMATE_REFRESH : SKILL_LEADER_REFRESH))
        for (const auto& frame : *frames) add(dynamic_cast<const Offer*>(frame.message.get()));
    auto offers = skillOffersOf(session);
    const int32_t price = kind == SkillOffers::ULTIMATE ? mData.skillPrices.ultimate : mData.skillPrices.leader;
    const auto result = SkillOffers::refresh(*offers, kind, pool, price, *purse);
    if (!result.refused.empty()) {
        log(session.name() + ": skill refresh refused: " + result.refused);
        return sendError(session, result.diamondsShort ? ERROR_NO_DIAMONDS : ERROR_SKILL_REFUSED, result.refused);
    }
    log(session.name() + ": skill offer refreshed to " +
        std::to_string(valueOf(kind == SkillOffers::ULTIMATE ? offers->c_aoyi_id : offers->d_lead_id)) + " for " +
        std::to_string(result.paid) + " diamonds");
    if (result.paid > 0) send(session, frameOf(purse));
    send(session, frameOf(offers));
}

void GameServer::learnSkill(Session& session, SkillOffers::Kind kind, int32_t hero) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> record;
    if (ownsHero(session, uint32_t(hero)))
        for (const auto& mine : statsOf(session)->a_mercList)
            if (mine && mine->a_mercId == uint32_t(hero)) record = mine;
    auto offers = skillOffersOf(session);
    const int32_t offered = valueOf(kind == SkillOffers::ULTIMATE ? offers->c_aoyi_id : offers->d_lead_id);
    const auto result = SkillOffers::learn(*offers, kind, record.get());
    if (!result.refused.empty()) {
        log(session.name() + ": skill learning refused: " + result.refused);
        return sendError(session, ERROR_SKILL_REFUSED, result.refused);
    }
    log(session.name() + ": hero " + std::to_string(hero) + " learned skill " + std::to_string(offered));
    auto changed = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    changed->a_mercList = {record};
    send(session, frameOf(changed));
    send(session, frameOf(offers));
}

void GameServer::onPlayerHeroes(Session& session, int32_t roleId) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Viewed = Socket::yinglingCmd::SCMD1540;
    std::string owner;
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role && entry.userId == roleId) owner = account;
    const auto* frames = answerOf(session, PLAYER_HEROES);
    if (owner.empty()) {
        if (const WorldPlayer* player = mData.world.find(roleId)) {
            log(session.name() + ": heroes of player " + std::to_string(roleId) + " (" + player->name + ")");
            return send(session, frameOf(PlayerCards::lookUp(firstReply<Viewed>(frames), *player)));
        }
        // Not a role of this server: a player the data lists is seen with its own figures.
        const PlayerCard* card = mData.players.find(roleId);
        const auto* shape = firstReply<Viewed>(frames);
        if (card && shape) {
            log(session.name() + ": heroes of player " + std::to_string(roleId) + " (" + card->name + ") from the data");
            return send(session, frameOf(PlayerCards::lookUp(*shape, *card)));
        }
        log(session.name() + ": heroes of player " + std::to_string(roleId) + " from the data");
        if (!frames) return sendNoAnswer(session, PLAYER_HEROES);
        for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
        return;
    }
    // The viewed role's own records, read as a request of its own would read them.
    Session viewed(*this, nullptr, 0);
    viewed.closed = true;
    viewed.account = owner;
    auto reply = std::make_shared<Viewed>();
    if (const auto* data = firstReply<Viewed>(frames)) {
        reply->d_cost = data->d_cost;
        reply->e_tot_cost = data->e_tot_cost;
    }
    reply->a_mercList.clear();
    for (const auto& hero : lineUpOf(viewed)->a_mercList)
        if (hero) reply->a_mercList.push_back(std::make_shared<Socket::yinglingCmd::SCMD1500Info>(*hero));
    reply->b_exList.clear();
    for (const auto& record : statsOf(viewed)->a_mercList)
        if (record) reply->b_exList.push_back(std::make_shared<Socket::yinglingCmd::SCMD1501Info>(*record));
    reply->c_point = CombatPower::of(*lineUpOf(viewed), *statsOf(viewed));
    reply->f_name = roleName(owner);
    log(session.name() + ": heroes of player " + std::to_string(roleId) + " (" + owner + "): " +
        std::to_string(reply->a_mercList.size()));
    send(session, frameOf(reply));
}

void GameServer::onHandTurn(Session& session, const Socket::minorFightCmd::CCMD2101& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    if (auto record = fightsOf(session).turn(request, note)) {
        log(session.name() + ": " + note);
        return send(session, frameOf(record));
    }
    // No fight of this server runs: the data's turn, as before any was built.
    log(session.name() + ": " + note);
    const auto* frames = answerOf(session, request.CMD);
    if (!frames) return sendNoAnswer(session, request.CMD);
    for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
}

Friends* GameServer::friendsOf(Session& session) {
    if (session.account.empty()) {
        sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
        return nullptr;
    }
    auto& friends = mFriends[session.account];
    if (friends) return friends.get();
    const uint32_t now = mWallClock();
    Friends::Seed seed;
    seed.relations = recordAmong<Socket::friendCmd::SCMD1800>(answerOf(session, FRIEND_LIST), now);
    seed.cards = recordsAmong<Socket::friendCmd::SCMDFriendInfo>(answerOf(session, FRIEND_CARD), now);
    seed.players = recordAmong<Socket::friendCmd::SCMD1804>(answerOf(session, FRIEND_SEARCH), now);
    friends = std::make_unique<Friends>(seed);
    return friends.get();
}

RankedRole GameServer::rankedRole(Session& session) {
    const auto& entry = mData.accounts.at(session.account);
    const auto& role = *entry.role;
    const Guild& guild = guildOf(session);
    return {entry.userId, textOf(role.a_userName), valueOf(role.c_level), headIcon(session.account),
            guild.member() ? guild.name() : std::string()};
}

bool GameServer::hasRole(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account != mData.accounts.end() && account->second.role) return true;
    sendError(session, ERROR_NO_ROLE, "没有角色。");
    return false;
}

void GameServer::forEachRole(Session& session, const std::function<void(Session&)>& each) {
    // Every role of this server is ranked with the world's players, the asker last so that
    // the reply tells its place.
    for (const auto& [account, entry] : mData.accounts) {
        if (!entry.role || entry.banned || account == session.account) continue;
        Session viewed(*this, nullptr, 0);
        viewed.closed = true;
        viewed.account = account;
        each(viewed);
    }
    each(session);
}

std::shared_ptr<Socket::rankCmd::SCMD1302> GameServer::personRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1302>(answerOf(session, Socket::rankCmd::SCMD1302::CMD), mWallClock());
    if (!ranking) return nullptr;
    // A role's row in the data keeps its figures the world does not hold.
    const auto data = *ranking;
    Rankings::fillPersons(*ranking, mData.world);
    forEachRole(session, [&](Session& role) {
        const RankedRole ranked = rankedRole(role);
        for (const auto& row : data.d_rankList)
            if (row && row->b_accountId == ranked.userId) ranking->d_rankList.push_back(row);
        Rankings::placePerson(*ranking, ranked);
    });
    Rankings::keepTop(*ranking);
    return ranking;
}

std::shared_ptr<Socket::rankCmd::SCMD1303> GameServer::guildRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1303>(answerOf(session, Socket::rankCmd::SCMD1303::CMD), mWallClock());
    if (!ranking) return nullptr;
    // The guilds of this server's roles (the asker's first) and those founded here stand with their own
    // records' figures.
    std::vector<GuildStanding> local;
    auto stand = [&](const Socket::guildCmd::SCMD1110& record) {
        const int32_t id = valueOf(record.a_guildId);
        for (const auto& listed : local)
            if (listed.id == id) return;
        local.push_back({id, textOf(record.d1_guildName), valueOf(record.e_icon), int32_t(record.f_honour),
                         valueOf(record.i_member), valueOf(record.j_memberTotal)});
    };
    auto standOf = [&](Session& role) {
        Guild& guild = guildOf(role);
        if (guild.member()) stand(hallOf(guild, false).record());
    };
    standOf(session);
    forEachRole(session, standOf);
    for (const auto& [account, guild] : mGuilds)
        if (guild && guild->founded()) stand(guild->record());
    Rankings::fillGuilds(*ranking, mData.world, local);
    Rankings::placeGuild(*ranking, rankedRole(session).guild);
    return ranking;
}

std::shared_ptr<Socket::rankCmd::SCMD1304> GameServer::heroRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1304>(answerOf(session, Socket::rankCmd::SCMD1304::CMD), mWallClock());
    if (!ranking) return nullptr;
    Rankings::fillHeroes(*ranking, mData.world);
    forEachRole(session, [&](Session& role) {
        Rankings::placeHero(*ranking, rankedRole(role), *lineUpOf(role), *statsOf(role));
    });
    Rankings::keepTop(*ranking);
    return ranking;
}

std::shared_ptr<Socket::rankCmd::SCMD1305> GameServer::powerRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1305>(answerOf(session, Socket::rankCmd::SCMD1305::CMD), mWallClock());
    if (!ranking) return nullptr;
    Rankings::fillPower(*ranking, mData.world);
    forEachRole(session, [&](Session& role) {
        Rankings::placePower(*ranking, rankedRole(role), CombatPower::of(*lineUpOf(role), *statsOf(role)));
    });
    Rankings::keepTop(*ranking);
    return ranking;
}

void GameServer::onPersonRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = personRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1302::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": player ranking page " + std::to_string(page) + ", own place " +
        std::to_string(ranking->c_myRank));
}

void GameServer::onGuildRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = guildRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1303::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": guild ranking page " + std::to_string(page) + ", own guild's place " +
        std::to_string(ranking->c_myRank));
}

void GameServer::onHeroRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = heroRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1304::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": hero ranking page " + std::to_string(page) + ", own place " +
        std::to_string(ranking->c_myRank));
}

void GameServer::onPowerRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = powerRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1305::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": fight-point ranking page " + std::to_string(page) + ", own place " +
        std::to_string(ranking->c_myRank));
}

std::shared_ptr<Socket::title::SCMD4803> GameServer::titleHolders(Session& session) {
    auto holders = recordAmong<Socket::title::SCMD4803>(answerOf(session, Socket::title::SCMD4803::CMD), mWallClock());
    if (!holders) return nullptr;
    // A ranking the data does not serve holds no titles.
    auto listed = [](auto ranking) {
        if (!ranking) {
            ranking = std::make_shared<typename decltype(ranking)::element_type>();
            ranking->d_rankList.clear();
        }
        return ranking;
    };
    Rankings::fillTitles(*holders, *listed(powerRanking(session)), *listed(personRanking(session)),
                         *listed(heroRanking(session)), *listed(guildRanking(session)));
    return holders;
}

void GameServer::onTitleHolders(Session& session, const Socket::title::CCMD4803&) {
    if (!hasRole(session)) return;
    auto holders = titleHolders(session);
    if (!holders) return sendNoAnswer(session, Socket::title::SCMD4803::CMD);
    send(session, frameOf(holders));
    log(session.name() + ": title holders: " + std::to_string(holders->a_titleRankList.size()));
}

void GameServer::onOwnTitles(Session& session, const Socket::title::CCMD4800&) {
    if (!hasRole(session)) return;
    const auto* frames = answerOf(session, Socket::title::SCMD4800::CMD);
    auto holders = titleHolders(session);
    if (!frames || !holders) return sendNoAnswer(session, Socket::title::SCMD4800::CMD);
    // The role's titles are those it holds now; the data's other frames (the main page's notice) follow.
    auto own = std::make_shared<Socket::title::SCMD4800>();
    Rankings::ownTitles(*own, *holders, mData.accounts.at(session.account).userId);
    for (const auto& frame : *frames)
        send(session, frame.id == Socket::title::SCMD4800::CMD ? frameOf(own) : frame.at(mWallClock()));
    log(session.name() + ": own titles: " + std::to_string(own->a_myTitleLis.size()));
}

Mailbox* GameServer::mailboxOf(Session& session) {
    if (session.account.empty()) {
        sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
        return nullptr;
    }
    auto& mailbox = mMailboxes[session.account];
    if (!mailbox)
        mailbox = std::make_unique<Mailbox>(
            recordAmong<Socket::mailCmd::SCMD1400>(answerOf(session, Socket::mailCmd::SCMD1400::CMD), mWallClock()));
    return mailbox.get();
}

RankRace* GameServer::rankRaceOf(Session& session) {
    if (session.account.empty()) {
        sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
        return nullptr;
    }
    auto& race = mRankRaces[session.account];
    if (!race)
        race = std::make_unique<RankRace>(
            recordsAmong<Socket::chongbangCmd::SCMD4600>(answerOf(session, RACE_TAB), mWallClock()));
    return race.get();
}

void GameServer::onRaceTab(Session& session, const Socket::chongbangCmd::CCMD4600& request) {
    const int32_t tab = request.a_biaoQianId ? request.a_biaoQianId->value : 0;
    if (auto* race = rankRaceOf(session)) answerWith(session, race->tab(tab), "race tab " + std::to_string(tab));
}

void GameServer::onRaceCount(Session& session) {
    if (auto* race = rankRaceOf(session))
        answerWith(session, race->count(), "race rows to claim: " + std::to_string(race->claimable()));
}

void GameServer::onRaceClaim(Session& session, const Socket::chongbangCmd::CCMD4602& request) {
    const int32_t row = request.a_id ? request.a_id->value : 0;
    auto* race = rankRaceOf(session);
    if (!race) return;
    // The row pays the goods its prize line names; a line the item table cannot
    // pay is refused before the row is marked.
    std::vector<std::pair<int32_t, int32_t>> goods;
    std::string unpaid;
    if (race->isClaimable(row)) {
        const auto* table = firstReply<Socket::chongbangCmd::SCMD4603>(answerOf(session, RACE_TABLE));
        const Socket::chongbangCmd::SCMD4603Info* entry = nullptr;
        for (const auto& one : table ? table->a_chongbangArr : decltype(table->a_chongbangArr){})
            if (one && valueOf(one->a_id) == row) entry = one.get();
        for (const auto& [name, count] :
             entry ? RankRace::prizesOf(textOf(entry->e_prizeStr)) : std::vector<std::pair<std::string, int32_t>>{}) {
            const int32_t item = mData.itemTable.named(name);
            if (item == 0) unpaid = "race row " + std::to_string(row) + " names the unknown good " + name;
            goods.emplace_back(item, count);
        }
        if (goods.empty()) unpaid = "race row " + std::to_string(row) + " has no prize line to pay";
    }
    if (!unpaid.empty()) {
        log(session.name() + ": " + unpaid);
        return sendError(session, RankRace::REFUSED, "该奖励无法领取。");
    }
    std::string note;
    auto frames = race->claim(row, note);
    if (frames.empty()) {
        log(session.name() + ": " + note);
        return sendError(session, RankRace::REFUSED, "该奖励无法领取。");
    }
    for (const auto& [item, count] : goods) {
        grantAndShow(session, item, count);
        note += ", " + std::to_string(count) + " of item " + std::to_string(item);
    }
    answerWith(session, frames, note);
}

void GameServer::answerWith(Session& session, const std::vector<std::vector<uint8_t>>& frames,
                            const std::string& note) {
    for (const auto& frame : frames) send(session, frame);
    if (!note.empty()) log(session.name() + ": " + note);
}

void GameServer::onFriendList(Session& session, int32_t) {
    if (auto* friends = friendsOf(session)) answerWith(session, friends->list(), "friend list");
}

void GameServer::onFriendCard(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->card(roleId, note), note);
}

void GameServer::onFriendBlack(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->moveToBlack(roleId, note), note);
}

void GameServer::onFriendRemove(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->remove(roleId, note), note);
}

void GameServer::onFriendSearch(Session& session, const std::string& text) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->search(text, note), note);
}

void GameServer::onFriendGive(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->give(roleId, note), note);
}

void GameServer::onFriendTake(Session& session, int32_t roleId) {
    std::string note;
    auto* friends = friendsOf(session);
    if (!friends) return;
    int32_t stamina = 0;
    const auto frames = friends->take(roleId, note, stamina);
    if (auto purse = purseOf(session); purse && stamina > 0) {
        purse->a_power = Int16(static_cast<int16_t>(std::min(32767, valueOf(purse->a_power) + stamina)));
        send(session, frameOf(purse));
    }
    answerWith(session, frames, note);
}

void GameServer::onFriendGifts(Session& session) {
    if (auto* friends = friendsOf(session)) answerWith(session, friends->giftStates(), "friend gift states");
}

void GameServer::onMailList(Session& session, const Socket::mailCmd::CCMD1400& request) {
    const int32_t type = request.a_type ? request.a_type->value : 0;
    if (auto* mailbox = mailboxOf(session))
        answerWith(session, mailbox->list(request), "mail list of type " + std::to_string(type));
}

void GameServer::onMailRead(Session& session, int32_t mailId) {
    std::string note;
    if (auto* mailbox = mailboxOf(session)) answerWith(session, mailbox->read(mailId, note), note);
}

void GameServer::onMailDelete(Session& session, int32_t mailId) {
    std::string note;
    if (auto* mailbox = mailboxOf(session)) answerWith(session, mailbox->remove(mailId, note), note);
}

void GameServer::onMailUnread(Session& session) {
    if (auto* mailbox = mailboxOf(session))
        answerWith(session, mailbox->unread(), "unread mails: " + std::to_string(mailbox->unreadCount()));
}

void GameServer::onDeveloperCommand(Session& session, const Socket::gmCmd::CCMD2801& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const std::string command =
        std::to_string(request.a_type ? request.a_type->value : 0) + " " + std::to_string(request.b_value);
    if (!mDeveloperMode) {
        log(session.name() + ": developer command " + command + " refused outside the developer mode");
        return sendError(session, ERROR_NOT_ALLOWED, "Developer commands are not allowed.");
    }
    // Kept and logged only: the stand-in changes nothing for them.
    if (mDeveloperCommands.size() < MAX_BUG_REPORTS) mDeveloperCommands.push_back(command);
    log(session.name() + ": developer command " + command);
}

void GameServer::onRevenge(Session& session, int32_t reportId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto& robs = plunderRobsOf(session);
    // Without a rob left, the report keeps its revenge.
    if (!robs.canFight()) {
        log(session.name() + ": revenge of report " + std::to_string(reportId) + " refused: no rob left");
        return sendError(session, PlunderRobs::CODE_REFUSED, "今日复仇次数已用完。");
    }
    const auto held = robs.reports();
    std::vector<const Socket::pvpCmd::SCMD1904Node*> reports;
    for (const auto& report : held->a_reportList) reports.push_back(report.get());
    for (const auto& report : robs.unsent()) reports.push_back(report.get());
    const Plunder::Revenge answer = mPlunder.revenge(session.account, reportId, reports);
    if (answer != Plunder::Revenge::Granted) {
        log(session.name() + ": revenge of report " + std::to_string(reportId) + " refused");
        return sendError(session, Plunder::CODE_REFUSED, Plunder::refusal(answer));
    }
    log(session.name() + ": revenge of report " + std::to_string(reportId) + " granted");
    answerFight(session, PLUNDER_REVENGE, 0, reportId);
}

void GameServer::onRob(Session& session, int32_t accountId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    log(session.name() + ": rob of player " + std::to_string(accountId));
    answerFight(session, PLUNDER_ROB, accountId, 0);
}

PlunderRobs& GameServer::plunderRobsOf(const Session& session) {
    auto& robs = mPlunderRobs[session.account];
    if (!robs) {
        using namespace Socket::pvpCmd;
        const uint32_t now = mWallClock();
        auto info = dataReplyAt<SCMD1900>(answerOf(session, PLUNDER_INFO), now);
        auto reports = dataReplyAt<SCMD1904>(answerOf(session, PLUNDER_REPORTS), now);
        auto result = dataReplyAt<SCMD1903>(answerOf(session, PLUNDER_RESULT), now);
        auto week = dataReplyAt<SCMD1906>(answerOf(session, PLUNDER_WEEK), now);
        // The reports the data pushes with a result come once, with the first.
        std::vector<std::shared_ptr<SCMD1904Node>> pushed;
        if (const auto* frames = answerOf(session, PLUNDER_RESULT))
            for (const auto& frame : *frames)
                if (const auto* node = replyAs<SCMD1904Node>(frame))
                    pushed.push_back(std::make_shared<SCMD1904Node>(*node));
        robs = std::make_unique<PlunderRobs>(info.get(), reports.get(), std::move(pushed), result.get(), week.get());
        robs->align(mData.world);
        // A role made here has bought no robs and won none yet.
        auto account = mData.accounts.find(session.account);
        if (account != mData.accounts.end() && account->second.createdHere) robs->startFresh();
    }
    return *robs;
}

void GameServer::onRobInfo(Session& session, int32_t kind) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, PLUNDER_INFO)) return sendNoAnswer(session, PLUNDER_INFO);
    send(session, frameOf(plunderRobsOf(session).info(kind)));
}

void GameServer::onRobBuy(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, PLUNDER_BUY);
    const auto bought = plunderRobsOf(session).buy(purse->c_crystal, purse->d_diamond);
    if (bought.code != 0) {
        log(session.name() + ": a rob's purchase refused: " + bought.refusal);
        return sendError(session, bought.code, bought.refusal);
    }
    purse->c_crystal -= static_cast<uint32_t>(bought.crystals);
    purse->d_diamond -= static_cast<uint32_t>(bought.diamonds);
    log(session.name() + ": a rob bought for " + std::to_string(bought.crystals) + " crystals and " +
        std::to_string(bought.diamonds) + " diamonds");
    send(session, frameOf(purse));
    auto reply = std::make_shared<Socket::pvpCmd::SCMD1901>();
    reply->a_lelfTimes = Socket::Int8(std::clamp(bought.left, -128, 127));
    reply->b_totalTimes = Socket::Int8(std::clamp(bought.total, -128, 127));
    send(session, frameOf(reply));
}

void GameServer::onPlunderReports(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, PLUNDER_REPORTS)) return sendNoAnswer(session, PLUNDER_REPORTS);
    send(session, frameOf(plunderRobsOf(session).reports()));
}

void GameServer::onPlunderWeek(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, PLUNDER_WEEK)) return sendNoAnswer(session, PLUNDER_WEEK);
    send(session, frameOf(plunderRobsOf(session).week()));
}

void GameServer::onPlunderRead(Session& session, int32_t) {
    if (session.account.empty()) return;
    plunderRobsOf(session).markRead();
}

void GameServer::answerFight(Session& session, int32_t request, int32_t target, int32_t revengeOf) {
    const auto fight = dataReplyAt<Socket::pvpCmd::SCMD1902>(answerOf(session, request), mWallClock());
    if (!fight) return sendNoAnswer(session, request);
    const auto granted = plunderRobsOf(session).rob(target, revengeOf);
    if (granted.code != 0) {
        log(session.name() + ": plunder fight refused: " + granted.refusal);
        return sendError(session, granted.code, granted.refusal);
    }
    fight->b_reportId = granted.reportId;
    session.plunderScene = valueOf(fight->a_sceneId);
    session.plunderReport = granted.reportId;
    send(session, frameOf(fight));
    send(session, frameOf(plunderRobsOf(session).info(1)));
}

void GameServer::onPlunderResult(Session& session, int32_t reportId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto& robs = plunderRobsOf(session);
    auto settled = robs.settle(reportId);
    if (!settled.result) {
        log(session.name() + ": result of plunder report " + std::to_string(reportId) + " refused: no such fight");
        return sendError(session, Plunder::CODE_REFUSED, "没有这场战斗。");
    }
    session.plunderReport = 0;
    const auto& result = *settled.result;
    if (valueOf(result.a_result) == 1) {
        // Paid as a run's award: the purse, the bag and the role's experience.
        Socket::minorFightCmd::SCMD2003 run;
        run.e_gold = uint32_t(std::max(0, result.b_gold));
        run.h1_exp = uint32_t(std::max(0, result.c_exp));
        run.k_goods.clear();
        run.j_yl.clear();
        const int32_t kind = valueOf(result.f_awardType), amount = std::max(0, result.g_awardNum);
        if (kind == PLUNDER_GOLD_AWARD) run.e_gold = run.e_gold + uint32_t(amount);
        if (kind == PLUNDER_CRYSTAL_AWARD) run.g_crystal = uint32_t(amount);
        if (kind == PLUNDER_DIAMOND_AWARD) run.f_diamond = uint32_t(amount);
        if (kind == PLUNDER_EXP_AWARD) run.h1_exp = run.h1_exp + uint32_t(amount);
        if (kind == PLUNDER_ITEM_AWARD && amount > 0) {
            auto good = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
            good->a_cfgId = Int16(static_cast<int16_t>(std::clamp(amount, 0, 32767)));
            good->b_num = 1;
            run.k_goods.push_back(good);
        }
        followRole(session, awardRun(session, run, true));
        log(session.name() + ": plunder report " + std::to_string(reportId) + " won " + std::to_string(result.b_gold) +
            " gold, streak " + std::to_string(result.e_winNum));
    }
    for (const auto& report : settled.pushed) send(session, frameOf(PLUNDER_PUSHED_REPORT, report));
    send(session, frameOf(PLUNDER_PUSHED_REPORT, settled.report));
    send(session, frameOf(settled.result));
    send(session, frameOf(robs.info(1)));
}

Arena& GameServer::arenaOf(const Session& session) {
    auto& arena = mArenas[session.account];
    if (!arena) {
        const uint32_t now = mWallClock();
        auto account = mData.accounts.find(session.account);
        const int32_t self = account == mData.accounts.end() ? 0 : account->second.userId;
        auto standing = dataReplyAt<Socket::arena::SCMD5100>(answerOf(session, Socket::arena::SCMD5100::CMD), now);
        auto ranking = dataReplyAt<Socket::arena::SCMD5102>(answerOf(session, Socket::arena::SCMD5102::CMD), now);
        auto records = dataReplyAt<Socket::arena::SCMD5104>(answerOf(session, Socket::arena::SCMD5104::CMD), now);
        // A role without a place stands in nobody's ranking and has fought nobody yet.
        const bool placed = standing && valueOf(standing->a_rank) > 0;
        arena = std::make_unique<Arena>(standing.get(), ranking.get(), placed ? records.get() : nullptr, self);
        std::set<int32_t> roles;
        for (const auto& [name, entry] : mData.accounts)
            if (entry.role) roles.insert(entry.userId);
        arena->align(mData.world, roles);
    }
    return *arena;
}

Arena::Self GameServer::arenaRowOf(Session& role) {
    Arena::Self row;
    auto account = mData.accounts.find(role.account);
    if (account == mData.accounts.end() || !account->second.role) return row;
    row.level = valueOf(account->second.role->c_level);
    row.name = roleName(role.account);
    row.power = CombatPower::of(*lineUpOf(role), *statsOf(role));
    row.guild = guildOf(role).name();
    return row;
}

Arena& GameServer::arenaFor(Session& session) {
    auto& arena = arenaOf(session);
    forEachRole(session, [&](Session& role) {
        Arena::Self shown = arenaRowOf(role);
        if (&role != &session) return arena.showRole(mData.accounts.at(role.account).userId, shown);
        shown.server = session.serverId;
        arena.setSelf(shown);
    });
    return arena;
}

void GameServer::onArenaStanding(Session& session, const Socket::arena::CCMD5100&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const uint32_t now = mWallClock();
    auto data = dataReplyAt<Socket::arena::SCMD5100>(answerOf(session, Socket::arena::SCMD5100::CMD), now);
    if (!data) return sendNoAnswer(session, Socket::arena::SCMD5100::CMD);
    send(session, frameOf(arenaFor(session).standing(data.get(), serverDayOf(now), now, &mData.arenaTerms)));
}

void GameServer::onArenaRivals(Session& session, const Socket::arena::CCMD5101&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(arenaFor(session).rivals()));
}

void GameServer::onArenaRanking(Session& session, const Socket::arena::CCMD5102&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(arenaFor(session).ranking()));
}

void GameServer::onArenaServers(Session& session, const Socket::arena::CCMD5103&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const uint32_t now = mWallClock();
    auto data = dataReplyAt<Socket::arena::SCMD5100>(answerOf(session, Socket::arena::SCMD5100::CMD), now);
    const auto group = data ? Arena::groupOf(*data) : std::vector<int32_t>{};
    send(session, frameOf(arenaFor(session).serverRanking(group, mData.arenaTerms)));
}

void GameServer::onArenaRecords(Session& session, const Socket::arena::CCMD5104&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(arenaOf(session).records()));
}

void GameServer::onArenaCheer(Session& session, const Socket::arena::CCMD5106& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    const uint32_t now = mWallClock();
    auto award = dataReplyAt<Socket::arena::SCMD5106>(answerOf(session, Socket::arena::SCMD5106::CMD), now);
    const auto cheer = arenaOf(session).cheer(valueOf(request.a_playerID), valueOf(request.b_serverID),
                                              serverDayOf(now), mData.arenaTerms, award.get());
    if (cheer.code != 0) {
        log(session.name() + ": arena cheer of player " + std::to_string(valueOf(request.a_playerID)) +
            " refused: " + cheer.refusal);
        return sendError(session, cheer.code, cheer.refusal);
    }
    for (const auto& item : cheer.answer->e_infoList)
        if (item) grantAndShow(session, valueOf(item->a_itemID), valueOf(item->b_nums));
    log(session.name() + ": arena cheer of player " + std::to_string(valueOf(request.a_playerID)) + ", " +
        std::to_string(valueOf(cheer.answer->d_has_support_nums)) + " given today");
    send(session, frameOf(cheer.answer));
}

void GameServer::onArenaChallenge(Session& session, const Socket::arena::CCMD5105& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    auto scene = dataReplyAt<Socket::arena::SCMD5105>(answerOf(session, Socket::arena::SCMD5105::CMD), mWallClock());
    if (!scene) return sendNoAnswer(session, Socket::arena::SCMD5105::CMD);
    auto purse = purseOf(session);
    const auto grant =
        arenaOf(session).challenge(valueOf(request.a_rank), valueOf(request.b_isUseDiamond) == 1, mWallClock(),
                                   purse ? int64_t(purse->d_diamond) : 0, mData.arenaTerms);
    log(session.name() + ": arena " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    if (grant.price > 0 && purse) {
        purse->d_diamond -= static_cast<uint32_t>(grant.price);
        send(session, frameOf(purse));
    }
    session.arenaScene = valueOf(scene->a_sceneId);
    send(session, frameOf(scene));
}

void GameServer::onArenaClear(Session& session, const Socket::arena::CCMD5108&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& arena = arenaOf(session);
    const uint32_t now = mWallClock();
    const int64_t price = arena.clearPrice(now, mData.arenaTerms);
    auto purse = purseOf(session);
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": arena cool-down clearing costs " + std::to_string(price) + " diamonds: refused");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    if (price > 0) {
        purse->d_diamond -= static_cast<uint32_t>(price);
        send(session, frameOf(purse));
    }
    log(session.name() + ": arena cool-down cleared for " + std::to_string(price) + " diamonds");
    send(session, arena.clear(now));
}

void GameServer::fightArena(Session& session, int32_t copy) {
    auto& arena = arenaOf(session);
    auto rival = arena.rivalBattle();
    const auto heroes = attackersOf(session);
    pushWalk(session, copy, "arena fight's", true);
    const int32_t battle = fightsOf(session).firstBattle();
    if (!rival || heroes.empty() || battle == 0) return log(session.name() + ": arena fight without rival or heroes");
    auto record = fightsOf(session).battle(*rival, battle, heroes);
    const bool won = valueOf(record->e_isWin) == 1;
    const auto settled = arena.settle(won, mWallClock(), roleName(session.account));
    log(session.name() + ": " + settled.note);
    countDaily(session, DailyAction::ArenaFight);
    for (const auto& frame : settled.pushes) send(session, frame);
}

BossAttack& GameServer::bossAttackOf(const Session& session) {
    auto& bosses = mBossAttacks[session.account];
    if (!bosses) {
        namespace boss = Socket::bossAttackCmd;
        const uint32_t now = mWallClock();
        auto cooldown = dataReplyAt<boss::SCMD2202>(answerOf(session, boss::SCMD2202::CMD), now);
        auto list = dataReplyAt<boss::SCMD2207>(answerOf(session, boss::SCMD2207::CMD), now);
        bosses = std::make_unique<BossAttack>(cooldown.get(), list.get());
    }
    return *bosses;
}

void GameServer::onBossCooldown(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(bossAttackOf(session).cooldown()));
}

void GameServer::onBossList(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(bossAttackOf(session).bosses()));
}

void GameServer::onBossCount(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto count = std::make_shared<Socket::bossAttackCmd::SCMD2206>();
    count->a_bossNum = Int16(static_cast<int16_t>(std::min(bossAttackOf(session).openCount(mWallClock()), 32767)));
    send(session, frameOf(count));
}

void GameServer::onBossShown(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Shown = Socket::bossAttackCmd::SCMD2201;
    auto data = dataReplyAt<Shown>(answerOf(session, Shown::CMD), mWallClock());
    if (!data) return sendNoAnswer(session, Shown::CMD);
    if (data->a_bossId != boss) log(session.name() + ": attack boss " + std::to_string(boss) + " shown as the data's");
    send(session, frameOf(bossAttackOf(session).shown(*data)));
}

void GameServer::onBossFight(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Scene = Socket::bossAttackCmd::SCMD2204;
    auto scene = dataReplyAt<Scene>(answerOf(session, Scene::CMD), mWallClock());
    if (!scene) return sendNoAnswer(session, Scene::CMD);
    auto& bosses = bossAttackOf(session);
    const auto grant = bosses.fight(boss, mWallClock());
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, BossAttack::CODE_REFUSED, grant.refusal);
    session.bossScene = valueOf(scene->a_sceneId);
    send(session, frameOf(bosses.cooldown()));
    send(session, frameOf(scene));
}

void GameServer::onBossResult(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    const bool fought = bossAttackOf(session).result(boss, roleName(session.account), note);
    log(session.name() + ": " + note);
    if (!fought) return sendError(session, BossAttack::CODE_REFUSED, "没有这场战斗。");
    using Result = Socket::bossAttackCmd::SCMD2205;
    auto result = dataReplyAt<Result>(answerOf(session, Result::CMD), mWallClock());
    if (!result) return;
    if (auto purse = purseOf(session); purse && result->b_gold > 0) {
        purse->b_gold = static_cast<uint32_t>(std::min<int64_t>(int64_t(purse->b_gold) + result->b_gold, UINT32_MAX));
        send(session, frameOf(purse));
    }
    send(session, frameOf(result));
}

void GameServer::onBossClear(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& bosses = bossAttackOf(session);
    const int64_t price = bosses.clearPrice(mWallClock());
    auto purse = purseOf(session);
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": attack boss cool-down clearing costs " + std::to_string(price) + " diamonds: refused");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    if (price > 0) {
        purse->d_diamond -= static_cast<uint32_t>(price);
        send(session, frameOf(purse));
    }
    bosses.clear();
    log(session.name() + ": attack boss cool-down cleared for " + std::to_string(price) + " diamonds");
    send(session, frameOf(bosses.cooldown()));
}

Tower& GameServer::towerOf(const Session& session) {
    auto& tower = mTowers[session.account];
    if (!tower) {
        namespace hz = Socket::hzcopyCmd;
        const uint32_t now = mWallClock();
        auto gem = dataReplyAt<Socket::gemcopyCmd::SCMD2300>(answerOf(session, GEM_STATE), now);
        auto floor = dataReplyAt<hz::SCMD2800>(answerOf(session, FLOOR_STATE), now);
        auto points = dataReplyAt<hz::SCMD2801>(answerOf(session, FLOOR_STATE), now);
        tower = std::make_unique<Tower>(mData.towerTables, gem.get(), floor.get(), points.get());
    }
    return *tower;
}

void GameServer::payGrant(Session& session, int64_t crystals, int64_t diamonds) {
    auto purse = purseOf(session);
    if (!purse || (crystals <= 0 && diamonds <= 0)) return;
    purse->c_crystal -= static_cast<uint32_t>(std::clamp<int64_t>(crystals, 0, purse->c_crystal));
    purse->d_diamond -= static_cast<uint32_t>(std::clamp<int64_t>(diamonds, 0, purse->d_diamond));
    send(session, frameOf(purse));
}

void GameServer::onGemState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(towerOf(session).gemState()));
}

void GameServer::onGemChallenge(Session& session, const Socket::gemcopyCmd::CCMD2301& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::vector<int32_t> heroes;
    for (const auto& merc : request.a_mercs)
        if (merc) heroes.push_back(merc->a_mercId);
    std::set<int32_t> usable;
    session.fighters.clear();
    for (const auto& hero : attackersOf(session)) usable.insert(hero.id);
    const auto grant = towerOf(session).gemChallenge(heroes, usable);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    auto scene = std::make_shared<Socket::gemcopyCmd::SCMD2301>();
    scene->a_mapId = grant.scene;
    send(session, frameOf(scene));
}

void GameServer::onGemReset(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    const auto grant = towerOf(session).gemReset(purse ? purse->c_crystal : 0, purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    payGrant(session, grant.crystals, grant.diamonds);
}

void GameServer::onFloorState(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    for (const auto& frame : towerOf(session).floorState()) send(session, frame);
}

void GameServer::onFloorReset(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    auto& tower = towerOf(session);
    const auto grant = tower.floorReset(purse ? purse->c_crystal : 0, purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    payGrant(session, grant.crystals, grant.diamonds);
    for (const auto& frame : tower.floorState()) send(session, frame);
}

void GameServer::onPointsExchange(Session& session, const Socket::hzcopyCmd::CCMD2802& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& tower = towerOf(session);
    const auto grant = tower.exchange(valueOf(request.a_exchangeId), valueOf(request.b_exchangeNum));
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    // The goods reach the bag before the points, on which the page shows what came.
    grantAndShow(session, grant.goods, grant.count);
    send(session, tower.pointsState());
}

HeroHall& GameServer::heroHallOf(const Session& session) {
    auto& hall = mHeroHalls[session.account];
    if (!hall) {
        const uint32_t now = mWallClock();
        auto state = dataReplyAt<Socket::ylhouse::SCMD4900>(answerOf(session, Socket::ylhouse::SCMD4900::CMD), now);
        auto info = dataReplyAt<Socket::ylhouse::SCMD4901>(answerOf(session, Socket::ylhouse::SCMD4901::CMD), now);
        hall = std::make_unique<HeroHall>(mData.heroHallTables, state.get(), info.get());
    }
    return *hall;
}

void GameServer::onHallState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, heroHallOf(session).state());
}

void GameServer::onHallInfo(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, heroHallOf(session).info());
}

void GameServer::onHallRefresh(Session& session, const Socket::ylhouse::CCMD4902& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    const auto grant = heroHallOf(session).refresh(valueOf(request.a_type), purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, HeroHall::CODE_REFUSED, grant.refusal);
    payGrant(session, 0, grant.diamonds);
    send(session, grant.answer);
}

void GameServer::onAutoRun(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(towerOf(session).autoRun()));
}

void GameServer::onAutoStart(Session& session, int32_t start) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Cancelling (2) is sent by nothing; a run ends when its award is taken.
    if (start != 1) return log(session.name() + ": automatic run request " + std::to_string(start) + " ignored");
    auto purse = purseOf(session);
    auto& tower = towerOf(session);
    const auto grant = tower.autoStart(mWallClock(), purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    payGrant(session, 0, grant.diamonds);
    send(session, frameOf(tower.autoRun()));
}

void GameServer::onAutoTake(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto award = towerOf(session).autoTake(mWallClock());
    log(session.name() + ": " + award.note);
    if (award.gold > 0) payPurse(session, {award.gold, 0, 0, 0});
    for (const auto& frame : award.frames) send(session, frame);
}

void GameServer::followTower(Session& session, int32_t copy, bool walked, bool won) {
    auto& tower = towerOf(session);
    std::string note;
    Tower::Frames frames;
    if (copy != 0 && copy == tower.gemScene()) {
        session.fighters.clear();
        frames = tower.gemResult(walked && won, note);
    } else if (tower.floorScene(copy) && walked) {
        frames = tower.floorResult(won, note);
    } else {
        return;
    }
    log(session.name() + ": " + note);
    for (const auto& frame : frames) send(session, frame);
}

WorldBoss& GameServer::worldBossOf(const Session& session) {
    auto& boss = mWorldBosses[session.account];
    if (!boss) {
        namespace air = Socket::airbossCmd;
        const uint32_t now = mWallClock();
        auto account = mData.accounts.find(session.account);
        const bool listed = account != mData.accounts.end() && !account->second.createdHere;
        const int32_t self = account == mData.accounts.end() ? 0 : account->second.userId;
        auto data = dataReplyAt<air::SCMD2401>(answerOf(session, WORLD_BOSS), now);
        auto score = dataReplyAt<air::SCMD2404>(answerOf(session, WORLD_BOSS_SCORE), now);
        auto ranking = dataReplyAt<air::SCMD2405>(answerOf(session, WORLD_BOSS_RANKING), now);
        auto cooldown = dataReplyAt<air::SCMD2406>(answerOf(session, WORLD_BOSS_COOLDOWN), now);
        // A role made here has fought nothing yet.
        boss = std::make_unique<WorldBoss>(data.get(), listed ? score.get() : nullptr, ranking.get(),
                                           listed ? cooldown.get() : nullptr, self, &mData.world);
    }
    return *boss;
}

WorldBoss::Self GameServer::bossRowOf(const Session& role) const {
    auto account = mData.accounts.find(role.account);
    if (account == mData.accounts.end() || !account->second.role) return {};
    return {account->second.userId, roleName(role.account), headIcon(role.account),
            valueOf(account->second.role->c_level)};
}

void GameServer::onWorldBoss(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto data = dataReplyAt<Socket::airbossCmd::SCMD2401>(answerOf(session, WORLD_BOSS), mWallClock());
    if (!data) return sendNoAnswer(session, WORLD_BOSS);
    send(session, frameOf(worldBossOf(session).boss(*data)));
}

void GameServer::onWorldBossFight(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Scene = Socket::airbossCmd::SCMD2402;
    auto scene = dataReplyAt<Scene>(answerOf(session, WORLD_BOSS_FIGHT), mWallClock());
    if (!scene) return sendNoAnswer(session, WORLD_BOSS_FIGHT);
    const auto grant = worldBossOf(session).fight(boss, mWallClock());
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, WorldBoss::CODE_REFUSED, grant.refusal);
    session.worldBossScene = scene->a_copyId;
    send(session, frameOf(worldBossOf(session).cooldown()));
    send(session, frameOf(scene));
}

void GameServer::onWorldBossResult(Session& session, int32_t boss) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    // The heroes strike the boss for ten times their attack.
    int64_t damage = 0;
    for (const auto& hero : attackersOf(session)) damage += int64_t(std::max(0, hero.attack)) * 10;
    const auto result = worldBossOf(session).result(boss, damage, bossRowOf(session));
    log(session.name() + ": " + result.note);
    if (!result.fought) return sendError(session, WorldBoss::CODE_REFUSED, "没有这场战斗。");
    payPurse(session, {result.earned->b_gold, 0, 0, 0});
    send(session, frameOf(result.earned));
}

void GameServer::onWorldBossScore(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto data = dataReplyAt<Socket::airbossCmd::SCMD2404>(answerOf(session, WORLD_BOSS_SCORE), mWallClock());
    send(session, frameOf(worldBossOf(session).score(data.get(), mData.worldBossAwards)));
}

void GameServer::onWorldBossRanking(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& boss = worldBossOf(session);
    // Every role of this server shows as its state does.
    forEachRole(session, [&](Session& role) {
        if (const auto row = bossRowOf(role); row.account != 0) boss.showRole(row);
    });
    send(session, frameOf(boss.ranking()));
}

void GameServer::onWorldBossCooldown(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(worldBossOf(session).cooldown()));
}

void GameServer::onWorldBossClear(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& boss = worldBossOf(session);
    const uint32_t now = mWallClock();
    const int64_t price = boss.clearPrice(now, mData.worldBossClearPrice);
    auto purse = purseOf(session);
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": world boss cool-down clearing costs " + std::to_string(price) + " diamonds: refused");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    payGrant(session, 0, price);
    boss.clear();
    log(session.name() + ": world boss cool-down cleared for " + std::to_string(price) + " diamonds");
    send(session, frameOf(boss.cooldown()));
}

std::shared_ptr<Socket::activeReward::SCMD602> GameServer::chestsOf(const Session& session) {
    auto& chests = mChests[session.account];
    if (!chests) {
        const auto* data =
            firstReply<Socket::activeReward::SCMD602>(answerOf(session, Socket::activeReward::SCMD602::CMD));
        if (!data) return nullptr;
        chests = std::make_shared<Socket::activeReward::SCMD602>(*data);
        // The copy's chests are its own, so a claim changes no other role's.
        for (auto& chest : chests->bagList)
            if (chest) chest = std::make_shared<Socket::activeReward::SCMD602Info>(*chest);
    }
    return chests;
}

void GameServer::onActivityChests(Session& session, const Socket::activeReward::CCMD602&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto chests = chestsOf(session);
    if (!chests) return sendNoAnswer(session, Socket::activeReward::CCMD602::CMD);
    send(session, frameOf(chests));
}

void GameServer::onChestClaim(Session& session, const Socket::activeReward::CCMD603& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto chests = chestsOf(session);
    if (!chests) return sendNoAnswer(session, Socket::activeReward::CCMD603::CMD);
    const int32_t points = dailyOf(session).points();
    const int32_t need = valueOf(request.a_needPoints);
    std::string refused = "没有" + std::to_string(need) + "活跃度的宝箱。";
    std::shared_ptr<Socket::activeReward::SCMD602Info> claimed;
    for (const auto& chest : chests->bagList) {
        if (!chest || valueOf(chest->a_needPoints) != need) continue;
        if (valueOf(chest->c_bagStatus) != 0)
            refused = "该宝箱已经领取过了。";
        else if (points < need)
            refused = "活跃度不足" + std::to_string(need) + "，无法领取。";
        else {
            chest->c_bagStatus = Socket::Int8(1);
            claimed = chest;
            refused.clear();
        }
        break;
    }
    if (!refused.empty()) {
        log(session.name() + ": chest not claimed: " + refused);
        return sendError(session, ERROR_CHEST_REFUSED, refused);
    }
    // The chest's item, as many as it shows, joins the role's bag (or purse).
    const int32_t chestItem = valueOf(claimed->b_bagId), count = std::max(1, claimed->goodsNum());
    log(session.name() + ": chest of " + std::to_string(need) + " points claimed: " + std::to_string(count) +
        " of item " + std::to_string(chestItem));
    grantAndShow(session, chestItem, count);
    send(session, frameOf(chests));
}

int64_t GameServer::rechargeTotalOf(const Session& session) {
    const auto standing = vipStateOf(session);
    return standing ? int64_t(standing->b_hasCharge) : 0;
}

AwardBoxes& GameServer::awardBoxesOf(const Session& session) {
    auto& boxes = mAwardBoxes[session.account];
    if (!boxes) {
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        // A role made here has been given nothing to keep yet.
        boxes = std::make_unique<AwardBoxes>(
            madeHere ? nullptr : firstReply<Socket::welfareCmd::SCMD4100>(answerOf(session, AWARD_BOXES)));
    }
    return *boxes;
}

void GameServer::onAwardBoxes(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(awardBoxesOf(session).list()));
}

RechargeRewards& GameServer::rechargeOf(const Session& session) {
    auto& rewards = mRecharge[session.account];
    if (!rewards) rewards = std::make_unique<RechargeRewards>(answerOf(session, Socket::welfareCmd::SCMD4102::CMD));
    // The cumulative tiers follow the role's recharge total.
    if (const auto* tiers =
            firstReply<Socket::welfareCmd::SCMD4104>(answerOf(session, Socket::welfareCmd::SCMD4104::CMD))) {
        std::vector<int32_t> thresholds;
        for (const auto& row : tiers->b_charge_items)
            if (row) thresholds.push_back(row->a_tar);
        rewards->follow(thresholds, rechargeTotalOf(session));
    }
    return *rewards;
}

void GameServer::onFirstRecharge(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // The first-recharge gift is offered until the role has recharged.
    auto flag = std::make_shared<Socket::welfareCmd::SCMD4203>();
    flag->is_first = Int8(rechargeTotalOf(session) == 0 ? 1 : 0);
    send(session, frameOf(flag));
}

void GameServer::onRunningReward(Session& session, int32_t type) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto progress = rechargeOf(session).progress(type);
    if (!progress) return sendNoAnswer(session, Socket::welfareCmd::SCMD4102::CMD);
    send(session, frameOf(progress));
}

void GameServer::onRunningClaim(Session& session, const Socket::welfareCmd::CCMD4103& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t type = request.a_type ? request.a_type->value : 0, lev = request.b_lev ? request.b_lev->value : 0;
    auto& rewards = rechargeOf(session);
    const std::string refused = rewards.claim(type, lev);
    if (!refused.empty()) {
        log(session.name() + ": recharge tier not claimed: " + refused);
        return sendError(session, ERROR_RECHARGE_REFUSED, refused);
    }
    // The tier's reward: the row of that 1-based place in its type's list of the 4104 answer.
    int32_t item = 0, count = 0;
    if (const auto* tiers =
            firstReply<Socket::welfareCmd::SCMD4104>(answerOf(session, Socket::welfareCmd::SCMD4104::CMD))) {
        const auto& rows = type == 1 ? tiers->a_firsh_charge_items : type == 2 ? tiers->b_charge_items
                                                                               : tiers->c_consume_items;
        if ((type >= 1 && type <= 3) && lev >= 1 && size_t(lev) <= rows.size() && rows[size_t(lev) - 1]) {
            item = valueOf(rows[size_t(lev) - 1]->b_cfg);
            count = rows[size_t(lev) - 1]->g_num;
        }
    }
    log(session.name() + ": recharge tier " + std::to_string(lev) + " of type " + std::to_string(type) +
        " claimed: " + std::to_string(count) + " of item " + std::to_string(item));
    // A gift pack pays the contents its screen lists; anything else is given as it is.
    if (!payPackContents(session, item, type, count)) grantAndShow(session, item, count);
    send(session, frameOf(rewards.progress(type)));
}

Investments& GameServer::investmentsOf(const Session& session) {
    auto& investments = mInvestments[session.account];
    if (!investments) {
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        const auto* plans =
            firstReply<Socket::investPlan::SCMD4703>(answerOf(session, Socket::investPlan::SCMD4703::CMD));
        investments = std::make_unique<Investments>(
            plans ? std::make_shared<Socket::investPlan::SCMD4703>(*plans) : nullptr,
            madeHere ? nullptr
                     : firstReply<Socket::investPlan::SCMD4700>(answerOf(session, Socket::investPlan::SCMD4700::CMD)));
    }
    return *investments;
}

void GameServer::onInvestState(Session& session, const Socket::investPlan::CCMD4700&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(investmentsOf(session).state(valueOf(account->second.role->c_level))));
}

void GameServer::onInvestBuy(Session& session, const Socket::investPlan::CCMD4701& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    const int32_t plan = valueOf(request.a_investPlanId);
    auto& investments = investmentsOf(session);
    const auto bought = investments.buy(plan, purse->d_diamond);
    if (!bought.refused.empty()) {
        log(session.name() + ": investment plan " + std::to_string(plan) + " not bought: " + bought.refused);
        return sendError(session, ERROR_INVEST_REFUSED, bought.refused);
    }
    purse->d_diamond -= uint32_t(bought.diamonds);
    log(session.name() + ": investment plan " + std::to_string(plan) + " bought for " +
        std::to_string(bought.diamonds) + " diamonds");
    send(session, frameOf(purse));
    send(session, frameOf(investments.state(valueOf(account->second.role->c_level))));
}

void GameServer::onInvestClaim(Session& session, const Socket::investPlan::CCMD4702& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t reward = valueOf(request.a_investPlanRewardId), level = valueOf(account->second.role->c_level);
    auto& investments = investmentsOf(session);
    const auto paid = investments.claim(reward, level);
    if (!paid.refused.empty()) {
        log(session.name() + ": investment reward " + std::to_string(reward) + " not claimed: " + paid.refused);
        return sendError(session, ERROR_INVEST_REFUSED, paid.refused);
    }
    log(session.name() + ": investment reward " + std::to_string(reward) +
        " claimed: " + std::to_string(paid.diamonds) + " diamonds, " + std::to_string(paid.gold) + " gold, " +
        std::to_string(paid.count) + " of item " + std::to_string(paid.item));
    grant(session, DIAMOND_ITEM, int32_t(paid.diamonds));
    grantAndShow(session, GOLD_ITEM, int32_t(paid.gold));
    grantAndShow(session, paid.item, paid.count);
    send(session, frameOf(investments.state(level)));
}

Tasks& GameServer::tasksOf(const Session& session) {
    auto& tasks = mTasks[session.account];
    if (!tasks)
        tasks = std::make_unique<Tasks>(
            mData.tasks, firstReply<Socket::taskCmd::SCMD1703>(answerOf(session, Socket::taskCmd::SCMD1703::CMD)));
    return *tasks;
}

void GameServer::onTaskList(Session& session, const Socket::taskCmd::CCMD1703&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, tasksOf(session).list());
}

void GameServer::onTaskHandIn(Session& session, const Socket::taskCmd::CCMD1701& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t id = valueOf(request.a_taskId);
    auto handIn = tasksOf(session).handIn(id, valueOf(account->second.role->c_level));
    if (!handIn.refused.empty()) {
        log(session.name() + ": task not handed in: " + handIn.refused);
        return sendError(session, Tasks::CODE_REFUSED, handIn.refused);
    }
    log(session.name() + ": task " + std::to_string(id) + " handed in for " + std::to_string(handIn.gold) + " gold, " +
        std::to_string(handIn.crystals) + " crystals, " + std::to_string(handIn.diamonds) + " diamonds and " +
        std::to_string(handIn.stamina) + " stamina");
    payPurse(session, {handIn.gold, handIn.crystals, handIn.diamonds, handIn.stamina});
    for (const auto& frame : handIn.frames) send(session, frame);
}

void GameServer::countTask(Session& session, int32_t targetType, int32_t targetId) {
    for (const auto& frame : tasksOf(session).count(targetType, targetId)) send(session, frame);
}

void GameServer::payPurse(Session& session, const Pay& pay) {
    auto purse = purseOf(session);
    if (!purse || (pay.gold <= 0 && pay.crystals <= 0 && pay.diamonds <= 0 && pay.stamina <= 0)) return;
    auto add = [](uint32_t& held, int64_t more) {
        held = uint32_t(std::clamp<int64_t>(int64_t(held) + std::max<int64_t>(more, 0), 0, UINT32_MAX));
    };
    add(purse->b_gold, pay.gold);
    add(purse->c_crystal, pay.crystals);
    add(purse->d_diamond, pay.diamonds);
    purse->a_power = Int16(static_cast<int16_t>(
        std::clamp<int64_t>(valueOf(purse->a_power) + std::max<int64_t>(pay.stamina, 0), 0, 32767)));
    send(session, frameOf(purse));
}

void GameServer::payLevelRewards(Session& session, int32_t from, int32_t to) {
    const auto pay = mData.levelRewards.payFor(from, to);
    if (!pay.any()) return;
    log(session.name() + ": levels " + std::to_string(from) + " to " + std::to_string(to) + " rewarded with " +
        std::to_string(pay.diamonds) + " diamonds, " + std::to_string(pay.gold) + " gold and " +
        std::to_string(pay.crystals) + " crystals");
    payPurse(session, {pay.gold, pay.crystals, pay.diamonds, 0});
}

Achievements& GameServer::achievementsOf(const Session& session) {
    auto& achievements = mAchievements[session.account];
    if (!achievements) {
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        achievements = std::make_unique<Achievements>(
            mData.achievements,
            madeHere ? nullptr : firstReply<Socket::chengjiu::SCMD2900>(answerOf(session, ACHIEVEMENTS)));
    }
    return *achievements;
}

Achievements::Facts GameServer::factsOf(const Session& session) {
    Achievements::Facts facts;
    facts.heroes = int64_t(lineUpOf(session)->a_mercList.size());
    if (auto account = mData.accounts.find(session.account); account != mData.accounts.end() && account->second.role)
        facts.level = valueOf(account->second.role->c_level);
    auto& exploration = explorationOf(session);
    for (int32_t copy : exploration.opened())
        if (exploration.shareOf(copy) >= 100) ++facts.dungeons;
    return facts;
}

void GameServer::followAchievements(Session& session) {
    auto achievements = mAchievements.find(session.account);
    auto account = mData.accounts.find(session.account);
    if (session.closed || achievements == mAchievements.end() || !achievements->second ||
        account == mData.accounts.end() || !account->second.role)
        return;
    if (auto changed = achievements->second->changes(factsOf(session))) send(session, frameOf(changed));
}

void GameServer::onAchievements(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(achievementsOf(session).list(factsOf(session))));
}

void GameServer::onAchievementClaim(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    auto claim = achievementsOf(session).claim(id, factsOf(session));
    if (!claim.refused.empty()) {
        log(session.name() + ": achievement " + std::to_string(id) + " not claimed: " + claim.refused);
        return sendError(session, Achievements::CODE_REFUSED, claim.refused);
    }
    log(session.name() + ": achievement " + std::to_string(id) + " claimed for " + std::to_string(claim.diamonds) +
        " diamonds");
    payPurse(session, {0, 0, claim.diamonds, 0});
    send(session, frameOf(claim.record));
}

DailyMissions& GameServer::dailyOf(const Session& session) {
    auto& daily = mDaily[session.account];
    if (!daily) {
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        daily = std::make_unique<DailyMissions>(mData.dailyMissions,
                                                madeHere ? nullptr
                                                         : firstReply<Socket::activeReward::SCMD601>(
                                                               answerOf(session, Socket::activeReward::SCMD601::CMD)));
    }
    return *daily;
}

void GameServer::countDaily(Session& session, DailyAction action, int32_t times) {
    if (session.account.empty()) return;
    dailyOf(session).count(action, times);
}

void GameServer::onDailyMissions(Session& session, const Socket::activeReward::CCMD601&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(dailyOf(session).list()));
}

// ---- the account store -------------------------------------------------------

namespace {

using Parts = AccountStore::Parts;

template <class T>
AccountStore::Bytes bytesOf(const T& save) {
    StateWriter out;
    save(out);
    return out.bytes();
}

}  // namespace

std::map<std::string, int64_t> GameServer::counters() const {
    return {{"nextUserId", mNextUserId}, {"payOrders", int64_t(mPayOrders)}, {"nextWorldId", mWorldIds.upcoming()}};
}

AccountStore::Parts GameServer::partsOf(const std::string& account) {
    Parts parts;
    auto entry = mData.accounts.find(account);
    if (entry == mData.accounts.end()) return parts;
    const AccountData& data = entry->second;
    parts["account"] = bytesOf([&](StateWriter& out) {
        out.text(data.token);
        out.number(data.userId);
        out.number(data.banned ? 1 : 0);
        out.number(data.createdHere ? 1 : 0);
        out.number(data.startingHero);
        out.message(data.role);
    });
    auto message = [&](const char* name, const auto& map) {
        if (auto it = map.find(account); it != map.end() && it->second)
            parts[name] = bytesOf([&](StateWriter& out) { out.message(it->second); });
    };
    message("heroes", mLineUps);
    message("stats", mStats);
    message("skills", mSkillOffers);
    message("purse", mPurses);
    message("chests", mChests);
    auto module = [&](const char* name, const auto& map) {
        if (auto it = map.find(account); it != map.end() && it->second)
            parts[name] = bytesOf([&](StateWriter& out) { it->second->save(out); });
    };
    module("exploration", mExplorations);
    module("village", mVillages);
    module("emblems", mEmblems);
    module("fairyDraws", mFairyDraws);
    module("exchange", mExchanges);
    module("taskLine", mTasks);
    module("achievements", mAchievements);
    module("daily", mDaily);
    module("cave", mCaves);
    module("recharge", mRecharge);
    module("awardBoxes", mAwardBoxes);
    module("investments", mInvestments);
    module("guild", mGuilds);
    module("invitations", mInvitations);
    module("friends", mFriends);
    module("mailbox", mMailboxes);
    module("race", mRankRaces);
    module("luckyDraw", mLuckyDraws);
    module("signIn", mSignIns);
    module("loginCards", mLoginCards);
    module("welfareRewards", mWelfareRewards);
    module("bag", mBags);
    module("summons", mSummons);
    module("freeSummons", mFreeSummons);
    module("shop", mShops);
    module("bossTrial", mBossTrials);
    module("arena", mArenas);
    module("plunderRobs", mPlunderRobs);
    module("bossAttack", mBossAttacks);
    module("tower", mTowers);
    module("heroHall", mHeroHalls);
    module("worldBoss", mWorldBosses);
    module("vipPacks", mVipPacks);
    module("market", mMarkets);
    if (auto it = mCodex.find(account); it != mCodex.end())
        parts["codex"] = bytesOf([&](StateWriter& out) { it->second.save(out); });
    if (auto it = mStaminaBought.find(account); it != mStaminaBought.end())
        parts["stamina"] = bytesOf([&](StateWriter& out) { out.number(it->second); });
    if (auto it = mCounterDays.find(account); it != mCounterDays.end())
        parts["day"] = bytesOf([&](StateWriter& out) {
            out.number(it->second.day);
            out.number(it->second.renewed ? 1 : 0);
        });
    parts["callRanks"] = bytesOf([&](StateWriter& out) { mCallRanks.save(account, out); });
    parts["callDraws"] = bytesOf([&](StateWriter& out) { mCallRanks.saveDraws(account, out); });
    parts["plunder"] = bytesOf([&](StateWriter& out) { mPlunder.save(account, out); });
    parts["worldChat"] = bytesOf([&](StateWriter& out) { mWorldChat.save(account, out); });
    // What the store holds and memory has not taken up again stays as it is.
    if (auto stored = mStored.find(account); stored != mStored.end())
        for (const auto& [name, bytes] : stored->second) parts.emplace(name, bytes);
    return parts;
}

void GameServer::dropAccountState(const std::string& account) {
    mLineUps.erase(account);
    mStats.erase(account);
    mSkillOffers.erase(account);
    mPurses.erase(account);
    mChests.erase(account);
    mStaminaBought.erase(account);
    mCounterDays.erase(account);
    mCodex.erase(account);
    mExplorations.erase(account);
    mVillages.erase(account);
    mEmblems.erase(account);
    mFairyDraws.erase(account);
    mExchanges.erase(account);
    mTasks.erase(account);
    mAchievements.erase(account);
    mDaily.erase(account);
    mCaves.erase(account);
    mRecharge.erase(account);
    mAwardBoxes.erase(account);
    mInvestments.erase(account);
    mGuilds.erase(account);
    mInvitations.erase(account);
    mFriends.erase(account);
    mMailboxes.erase(account);
    mRankRaces.erase(account);
    mLuckyDraws.erase(account);
    mSignIns.erase(account);
    mLoginCards.erase(account);
    mWelfareRewards.erase(account);
    mBags.erase(account);
    mSummons.erase(account);
    mFreeSummons.erase(account);
    mShops.erase(account);
    mBossTrials.erase(account);
    mArenas.erase(account);
    mPlunderRobs.erase(account);
    mBossAttacks.erase(account);
    mTowers.erase(account);
    mHeroHalls.erase(account);
    mWorldBosses.erase(account);
    mVipPacks.erase(account);
    mMarkets.erase(account);
    mCallRanks.forget(account);
    mPlunder.forget(account);
    mWorldChat.forget(account);
}

void GameServer::restoreAccount(const std::string& account, const AccountStore::Parts& parts) {
    // A session without a connection, for the functions that make a part as a request would.
    Session session(*this, nullptr, 0);
    session.closed = true;  // nothing is sent
    session.account = account;
    auto read = [&](const char* name, const auto& load) {
        auto it = parts.find(name);
        if (it == parts.end()) return;
        try {
            StateReader in(it->second);
            load(in);
            in.end();
        } catch (const std::exception& e) {
            throw std::runtime_error("the account database " + mStore->path() + " holds a part \"" + name +
                                     "\" of account " + account + " that does not read back: " + e.what());
        }
    };
    read("account", [&](StateReader& in) {
        AccountData data;
        data.token = in.text();
        data.userId = int32_t(in.number(1, std::numeric_limits<int32_t>::max(), "account id"));
        data.banned = in.flag("ban");
        data.createdHere = in.flag("made-here mark");
        data.startingHero = in.int32();
        data.role = in.messageOrNull<Socket::loginCmd::SCMD101>();
        // A listed account keeps the token and standing the data folder gives it.
        if (auto listed = mListedAccounts.find(account); listed != mListedAccounts.end()) {
            data.token = listed->second.token;
            data.banned = listed->second.banned;
        }
        mData.accounts[account] = std::move(data);
    });
    if (!mData.accounts.count(account)) return;
    read("heroes", [&](StateReader& in) { mLineUps[account] = in.message<Socket::yinglingCmd::SCMD1500>(); });
    read("stats", [&](StateReader& in) { mStats[account] = in.message<Socket::yinglingCmd::SCMD1501>(); });
    read("skills", [&](StateReader& in) { mSkillOffers[account] = in.message<Socket::yinglingCmd::SCMD1530>(); });
    read("purse", [&](StateReader& in) { mPurses[account] = in.message<Socket::economyCmd::SCMD2500>(); });
    read("chests", [&](StateReader& in) { mChests[account] = in.message<Socket::activeReward::SCMD602>(); });
    // A day's purchases: far below what counting on could wrap.
    read("stamina",
         [&](StateReader& in) { mStaminaBought[account] = int32_t(in.number(0, 1 << 20, "stamina purchase count")); });
    read("day", [&](StateReader& in) {
        const int64_t day = in.number();
        mCounterDays[account] = {day, in.number() != 0};
    });
    read("codex", [&](StateReader& in) { mCodex[account].load(in); });
    read("exploration", [&](StateReader& in) { explorationOf(session).load(in); });
    read("village", [&](StateReader& in) { villageOf(session).load(in); });
    read("emblems", [&](StateReader& in) { emblemsOf(session).load(in); });
    read("fairyDraws", [&](StateReader& in) { fairyDrawsOf(session).load(in); });
    read("exchange", [&](StateReader& in) {
        auto& exchange = mExchanges[account];
        exchange = std::make_unique<PointExchange>(firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG)),
                                                   mData.pointOffers);
        exchange->load(in);
    });
    read("taskLine", [&](StateReader& in) { tasksOf(session).load(in); });
    read("achievements", [&](StateReader& in) { achievementsOf(session).load(in); });
    read("daily", [&](StateReader& in) { dailyOf(session).load(in); });
    read("cave", [&](StateReader& in) { caveOf(session).load(in); });
    read("recharge", [&](StateReader& in) { rechargeOf(session).load(in); });
    read("awardBoxes", [&](StateReader& in) { awardBoxesOf(session).load(in); });
    read("investments", [&](StateReader& in) { investmentsOf(session).load(in); });
    read("guild", [&](StateReader& in) { guildOf(session).load(in); });
    read("invitations", [&](StateReader& in) {
        if (auto* invitations = invitationsOf(session)) invitations->load(in);
    });
    read("friends", [&](StateReader& in) { friendsOf(session)->load(in); });
    read("mailbox", [&](StateReader& in) { mailboxOf(session)->load(in); });
    read("race", [&](StateReader& in) { rankRaceOf(session)->load(in); });
    read("luckyDraw", [&](StateReader& in) { luckyDrawOf(session).load(in); });
    read("signIn", [&](StateReader& in) { signInOf(session).load(in); });
    read("loginCards", [&](StateReader& in) { loginCardsOf(session).load(in); });
    read("welfareRewards", [&](StateReader& in) { welfareRewardsOf(session).load(in); });
    read("bag", [&](StateReader& in) { bagOf(session).load(in); });
    read("summons", [&](StateReader& in) { summonsOf(session).load(in); });
    read("freeSummons", [&](StateReader& in) { freeSummonsOf(session).load(in); });
    read("shop", [&](StateReader& in) { shopOf(session).load(in); });
    read("bossTrial", [&](StateReader& in) { bossTrialOf(session).load(in); });
    read("arena", [&](StateReader& in) { arenaOf(session).load(in); });
    read("plunderRobs", [&](StateReader& in) { plunderRobsOf(session).load(in); });
    read("bossAttack", [&](StateReader& in) { bossAttackOf(session).load(in); });
    read("tower", [&](StateReader& in) { towerOf(session).load(in); });
    read("heroHall", [&](StateReader& in) { heroHallOf(session).load(in); });
    read("worldBoss", [&](StateReader& in) { worldBossOf(session).load(in); });
    read("vipPacks", [&](StateReader& in) { vipPacksOf(session).load(in); });
    read("market", [&](StateReader& in) { marketOf(session).load(in); });
    read("callRanks", [&](StateReader& in) { mCallRanks.load(account, in); });
    read("callDraws", [&](StateReader& in) { mCallRanks.loadDraws(account, in); });
    read("plunder", [&](StateReader& in) { mPlunder.load(account, in); });
    read("worldChat", [&](StateReader& in) { mWorldChat.load(account, in); });
}

void GameServer::openStore(const std::string& path) {
    if (mListener) throw std::logic_error("the account database is opened before the game server starts");
    mStore = std::make_unique<AccountStore>(path);
    try {
        auto stored = mStore->accounts();
        auto counters = mStore->counters();
        const StoredCounters checked = checkedCounters(path, counters);
        for (const auto& [account, parts] : stored) restoreAccount(account, parts);
        checkNoOrphans(path, stored);
        std::vector<std::pair<std::string, int32_t>> ids;
        for (const auto& [account, parts] : stored) ids.emplace_back(account, mData.accounts.at(account).userId);
        checkDistinctIds(path, ids);
        if (checked.nextUserId) mNextUserId = std::max(mNextUserId, *checked.nextUserId);
        // Never an id a stored account holds (the last one never given either way).
        for (const auto& [account, id] : ids)
            if (id >= mNextUserId) mNextUserId = id == std::numeric_limits<int32_t>::max() ? id : id + 1;
        if (checked.nextWorldId) mWorldIds.takenUpTo(int64_t(*checked.nextWorldId) - 1);
        if (checked.payOrders) mPayOrders = uint64_t(*checked.payOrders);
        mStored = std::move(stored);
        mStoredCounters = std::move(counters);
    } catch (...) {
        mStore.reset();
        throw;
    }
    // Accounts made here are the stored ones the data folder does not list, oldest first.
    std::vector<std::pair<int32_t, std::string>> made;
    for (const auto& [account, parts] : mStored)
        if (!mListedAccounts.count(account) && mData.accounts.count(account))
            made.emplace_back(mData.accounts.at(account).userId, account);
    std::sort(made.begin(), made.end());
    for (const auto& [id, account] : made) mNewAccounts.push_back(account);
    mRoleNames.clear();
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role) mRoleNames.insert(textOf(entry.role->a_userName));
    log("account database " + path + ": " + std::to_string(mStored.size()) + " accounts taken up");
}

void GameServer::noteChanges(Session& session) {
    TurnRequest request{mRequest, session.number, {}};
    if (!session.account.empty()) request.accounts.push_back(session.account);
    for (const auto& other : mAlsoChanged)
        if (other != session.account) request.accounts.push_back(other);
    mAlsoChanged.clear();
    if (mStore && !request.accounts.empty()) mTurn.push_back(std::move(request));
}

void GameServer::undoAccount(const std::string& account, const std::string& why) {
    log("the change of account " + account + " is undone: " + why);
    dropAccountState(account);
    if (auto stored = mStored.find(account); stored != mStored.end() && stored->second.count("account")) {
        try {
            restoreAccount(account, stored->second);
        } catch (const std::exception& e) {
            log("account " + account + " could not be taken up again: " + e.what());
        }
    } else if (auto listed = mListedAccounts.find(account); listed != mListedAccounts.end()) {
        AccountData copy = listed->second;
        if (copy.role) copy.role = std::make_shared<Socket::loginCmd::SCMD101>(*copy.role);
        mData.accounts[account] = std::move(copy);
    } else {
        // Made in this turn and never stored: it goes, and its sessions are logged out.
        mData.accounts.erase(account);
        std::erase(mNewAccounts, account);
        for (auto& s : mSessions)
            if (s->account == account) s->account.clear();
    }
}

void GameServer::commitTurn() {
    const auto turn = std::move(mTurn);
    mTurn.clear();
    std::set<std::string> accounts;
    for (const auto& request : turn)
        for (const auto& account : request.accounts)
            if (mData.accounts.count(account)) accounts.insert(account);
    std::vector<AccountStore::Change> changes;
    for (const auto& gone : mForgotten) changes.push_back({gone, "", nullptr});
    std::map<std::string, Parts> written;
    std::map<std::string, std::string> refused;  // account -> why its change is not kept
    std::set<std::string> tooLarge;
    for (const auto& account : accounts) {
        Parts parts = partsOf(account);
        size_t total = 0;
        for (const auto& [name, bytes] : parts) total += name.size() + bytes.size();
        if (total > mStateLimit) {
            refused[account] = std::to_string(total) + " bytes of state, more than the " + std::to_string(mStateLimit) +
                               " an account may keep";
            tooLarge.insert(account);
            continue;
        }
        written[account] = std::move(parts);
    }
    for (const auto& [account, parts] : written) {
        const Parts& stored = mStored[account];
        for (const auto& [name, bytes] : parts)
            if (auto it = stored.find(name); it == stored.end() || it->second != bytes)
                changes.push_back({account, name, &bytes});
    }
    auto now = counters();
    if (!changes.empty() || now != mStoredCounters) {
        try {
            mStore->write(changes, now);
            mForgotten.clear();
            for (auto& [account, parts] : written) mStored[account] = std::move(parts);
            mStoredCounters = std::move(now);
        } catch (const std::exception& e) {
            log(std::string("a commit failed: ") + e.what());
            std::set<std::string> changed;
            for (const auto& change : changes)
                if (written.count(change.account)) changed.insert(change.account);
            for (const auto& account : changed) refused[account] = e.what();
        }
    }
    if (refused.empty()) return;
    // The requests of those accounts lose their answers and get the server fault's refusal.
    for (const auto& request : turn) {
        const bool lost = std::any_of(request.accounts.begin(), request.accounts.end(),
                                      [&](const std::string& a) { return refused.count(a) != 0; });
        if (!lost) continue;
        for (auto& s : mSessions)
            std::erase_if(s->held, [&](const Session::Held& h) { return h.request == request.request; });
        for (auto& s : mSessions) {
            if (s->number != request.session) continue;
            sendError(*s, ERROR_SERVER_FAULT, "服务器繁忙，本次操作未能保存，请稍后再试。");
            const bool big = std::any_of(request.accounts.begin(), request.accounts.end(),
                                         [&](const std::string& a) { return tooLarge.count(a) != 0; });
            if (big) close(*s, "its account's state was not kept");
        }
    }
    for (const auto& [account, why] : refused) undoAccount(account, why);
    mRoleNames.clear();
    for (const auto& [name, entry] : mData.accounts)
        if (entry.role) mRoleNames.insert(textOf(entry.role->a_userName));
}

}  // namespace server::game

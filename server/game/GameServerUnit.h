/*
 * Gives the server's answering code its per-connection state and the templates that tie handlers,
 * replies and saved account parts to concrete message classes. Bytes read by a Session go through
 * its FrameReader and come back to the same Session as whole frames, which it passes to the
 * server; a handler registered through handle then gets the request already typed. Answers are
 * looked up as ReplyFrames, picked apart by message class and sent on, as they are or remade.
 * Account state lives in maps keyed by account name, which storeModule and storeMessage connect to
 * the account store.
 */
#pragma once
// What an answer unit's file reads: the server, the messages it answers with, the
// session its handlers are given and the small helpers they share.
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


using common::BaseData::Int16;
using common::BaseData::Int32;
using common::BaseData::Int8;

// A null string and an empty one both come back as empty text, so a caller that must tell them
// apart has to ask isNull itself.
inline std::string textOf(const Socket::String& s) { return s.isNull() ? std::string() : *s; }

// Walks the text one sequence at a time: the lead byte tells how many continuation bytes must
// follow, and each of those must have the form 10xxxxxx. For E4 BD A0 the lead gives more = 2, two
// bytes remain, both pass, and i moves from 0 to 3, the end. Empty text is accepted, so usableName
// tests for it separately.
inline bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // Below 0x80 a byte stands alone; C2-DF, E0-EF and F0-F4 lead one, two and three more. All
        // others give -1: 80-BF can only continue a sequence, C0 and C1 could only start an
        // overlong form, and F5 upward lies beyond the last code point.
        int more = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : -1;
        // This must come before the inner loop, which reads s[i + k] without a check of its own.
        // As i is below the size, the subtraction cannot wrap. A text cut short as E4 BD has 2 - 0
        // - 1 = 1 byte left where 2 are needed, and is refused.
        if (more < 0 || s.size() - i - 1 < size_t(more)) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += size_t(more) + 1;
    }
    return true;
}

// The length limit counts bytes, not characters, so a name in three-byte characters reaches it
// with a third as many characters as an ASCII one. The cheap tests for empty and too long run
// before the text is walked.
inline bool usableName(const std::string& name) {
    if (name.empty() || name.size() > GameServer::MAX_NAME_BYTES || !validUtf8(name)) return false;
    // Refuses control characters such as tab and line feed. The cast matters: where char is
    // signed, bytes from 0x80 up are negative and would compare below 0x20, so every name with a
    // non-ASCII character would be turned down.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    // A name of spaces alone is refused, while spaces before, inside or after other characters are
    // kept as they are.
    return name.find_first_not_of(' ') != std::string::npos;
}



using HeroList = Socket::yinglingCmd::SCMD1500;
using Hero = Socket::yinglingCmd::SCMD1500Info;
using Stats = Socket::yinglingCmd::SCMD1501Info;

// Gives the list's own hero, not a copy, so changes made through the result show in the list. Null
// entries are skipped, the first match wins, and an unknown id gives null, which the caller must
// test for.
inline std::shared_ptr<Hero> heroOf(HeroList& list, uint32_t id) {
    for (const auto& hero : list.a_mercList)
        if (hero && hero->a_mercId == id) return hero;
    return nullptr;
}

// The stats record the data gives a hero definition, or null.
inline const Stats* startingStats(const Socket::yinglingCmd::SCMD1501* offered, int32_t definition) {
    // The result points into the offered message, which keeps ownership; it must not be used after
    // that message is gone. A null message is allowed and simply finds nothing.
    if (offered)
        for (const auto& record : offered->a_mercList)
            if (record && valueOf(record->b_mercCfgId) == definition) return record.get();
    return nullptr;
}

// Writes team and position together, so a hero never keeps the position of its former team. Both
// go into narrower types, Int8 and Int16, so the values passed must fit those.
inline void place(Hero& hero, int32_t team, int32_t pos) {
    hero.d_chuzhan = Socket::Int8(team);
    hero.e_pos = Socket::Int16(pos);
}



// A reply of the data as the message it carries, when it is of class M.
template <class M>
inline const M* replyAs(const ReplyFrame& frame) {
    // The id is compared first, so the cast is tried only on frames that claim to be of class M. A
    // frame with the right id but no message, or one of another class, gives null too. The message
    // stays owned by the frame.
    return frame.id == M::CMD ? dynamic_cast<const M*>(frame.message.get()) : nullptr;
}

// The first reply of class M among an answer's frames.
template <class M>
inline const M* firstReply(const ReplyFrames* frames) {
    // Null frames are allowed. A frame with M's id whose message is not an M is passed over and
    // the search goes on. The pointer is valid only while the frames are; where a changeable copy
    // is needed, recordAmong decodes one.
    if (frames)
        for (const auto& frame : *frames)
            if (const auto* m = replyAs<M>(frame)) return m;
    return nullptr;
}

// A plunder streak award's kinds: gold, crystals, diamonds, experience, an item (its definition the award's number).
inline constexpr int32_t PLUNDER_GOLD_AWARD = 1, PLUNDER_CRYSTAL_AWARD = 2, PLUNDER_DIAMOND_AWARD = 3, PLUNDER_EXP_AWARD = 4,
                  PLUNDER_ITEM_AWARD = 5;
// A report pushed to the client goes under this id.
inline constexpr int32_t PLUNDER_PUSHED_REPORT = 1907;

// The VIP privilege that counts stamina purchases.
inline constexpr int32_t VIP_STAMINA_PURCHASES = 1;



// The first record of class M among the frames answering a request, decoded; null without one.
template <class M>
inline std::shared_ptr<M> recordAmong(const ReplyFrames* frames, uint32_t now) {
    // Decodes from the frame's bytes for the time now instead of handing out the frame's message,
    // so the caller gets a new object it may change without touching the shared reply.
    if (!frames) return nullptr;
    for (const auto& frame : *frames) {
        if (frame.id != M::CMD) continue;
        const auto bytes = frame.at(now);
        auto record = std::make_shared<M>();
        // The first four bytes come before the message body and are skipped. The size test has to
        // stand first: with 3 bytes, 3 - 4 in unsigned arithmetic would wrap to a huge length.
        // Exactly 4 bytes pass as an empty body. A frame that is too short or malformed ends the
        // search with null, even if a later frame of class M would decode.
        if (bytes.size() < 4 || Socket::MessageCodec::decode(*record, bytes.data() + 4, bytes.size() - 4).malformed)
            return nullptr;
        return record;
    }
    return nullptr;
}

// Every reply of class M among the frames, in order.
template <class M>
inline std::vector<std::shared_ptr<M>> recordsAmong(const ReplyFrames* frames, uint32_t now) {
    // Null frames give an empty list, not an error, so callers can loop over the result without a
    // test.
    std::vector<std::shared_ptr<M>> records;
    if (!frames) return records;
    for (const auto& frame : *frames) {
        if (frame.id != M::CMD) continue;
        const auto bytes = frame.at(now);
        auto record = std::make_shared<M>();
        // Unlike in recordAmong, a frame that is too short or malformed is left out and the rest
        // are still read. The list can therefore be shorter than the number of frames with M's id,
        // and a place in it need not match a place among those frames.
        if (bytes.size() < 4 || Socket::MessageCodec::decode(*record, bytes.data() + 4, bytes.size() - 4).malformed)
            continue;
        records.push_back(record);
    }
    return records;
}



// The item types a hero wears one of in each place (emblems have their own rules): gear, fairies, treasures.
inline constexpr int32_t WORN_GEAR = 1, WORN_FAIRY = 6, WORN_TREASURE = 8;



// An account without a role counts as level 0, so level comparisons work before a role exists.
inline int32_t levelOf(const AccountData& account) { return account.role ? valueOf(account.role->c_level) : 0; }



using Parts = AccountStore::Parts;

template <class T>
inline AccountStore::Bytes bytesOf(const T& save) {
    // Runs save at once on a local writer and returns what was written. Because save is not kept,
    // the lambdas of storeModule and storeMessage may capture their iterator by reference.
    StateWriter out;
    save(out);
    return out.bytes();
}


// All the server remembers about one connection, and at the same time the sink of its own frame
// reader. The scene and report fields carry what one request granted over to the later request
// that uses it, with 0 as their starting value.
struct GameServer::Session : Socket::FrameReader::Sink {
    Session(GameServer& s, std::shared_ptr<runtime::Socket> sock, uint64_t n)
        : server(s), socket(std::move(sock)), number(n) {}

    // Feeding the reader calls onFrame once for each complete frame, so one read can run several
    // requests, and part of a frame waits in the reader for the next read. The time of hearing is
    // noted under the connection's number before the bytes are handled, so it counts even when
    // they complete no frame.
    void onData() {
        if (closed) return;
        server.sweep(this);
        server.mDoor.heard(number, runtime::clock().nowMs());
        socket->readAll(chunk);
        reader.feed(chunk.data(), chunk.size(), *this);
    }
    // The test keeps a connection the server has already closed from being closed a second time
    // with another reason.
    void onPeerClosed() {
        if (closed) return;
        server.close(*this, "the client closed the connection");
    }
    // Tests closed again although onData did so before reading: a chunk may hold several frames,
    // and handling an earlier one may close the session. The frames after it are then dropped.
    void onFrame(uint16_t id, uint16_t, const uint8_t* body, size_t size) override {
        if (!closed) server.onFrame(*this, id, body, size);
    }
    // With a length too small to cover the id, there is no telling where the next frame begins.
    // Skipping the frame would mean reading later bytes at the wrong place, so the whole
    // connection is ended.
    void onOutOfStep(uint16_t lengthField) override {
        server.close(*this, "frame length " + std::to_string(lengthField) + " cannot count its id: out of step");
    }
    // Used to begin log lines; number 7 gives "connection 7".
    std::string name() const { return "connection " + std::to_string(number); }

    // Held by reference, so the server must outlive each of its sessions.
    GameServer& server;
    std::shared_ptr<runtime::Socket> socket;
    uint64_t number;
    Socket::FrameReader reader;
    // Kept between reads so that its memory can be reused instead of allocated for every onData.
    std::vector<uint8_t> chunk;
    bool closed = false;
    // Answers wait for the commit of their turn (`endTurn`), each with the request it answers (0: none).
    struct Held {
        uint64_t request;
        std::vector<uint8_t> frame;
    };
    std::vector<Held> held;
    size_t heldBytes = 0;
    // Also the key of the maps that storeModule and storeMessage work on. It must be set before a
    // part is loaded, since storeMessage files the loaded message under it.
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
    bool caveFight = false;        // a cave fight is entered: the cave's team fights it
    // Owned by the session and destroyed with it; null until battles are set, so test it before
    // use.
    std::unique_ptr<Fights> fights;  // the battles of the walk under way
    bool onTrialPage = false;        // the trial's state was asked after the dungeon list: runs are the trial's
    bool freeUsesTold = false;       // the free summons' uses left were pushed with the first moments
    int32_t powerTold = -1;          // the combat power last sent (-1: not asked yet)
};

// Registers a member function as the handler for M's id and wraps it so that the table can hold
// handlers for all classes under one signature. The wrapper keeps this, so the server must stay at
// its address while the table is in use.
template <class M>
void GameServer::handle(void (GameServer::*handler)(Session&, const M&)) {
    // Stops the build when a handler is registered for a class the server itself sends.
    static_assert(!M::velmoraFromServer, "the server handles the client's requests (VELMORA_REQUEST)");
    // The id is claimed before the entry is written, because assigning through the index operator
    // would replace an existing handler without a word.
    claim(M::CMD);
    mHandlers[M::CMD] = [this, handler](Session& session, const Socket::Message* request, const uint8_t*, size_t) {
        // Every id of a request class decodes into that class before it gets here.
        auto* typed = dynamic_cast<const M*>(request);
        // Covers a null request as well as one of another class. The request is logged and
        // dropped: the handler does not run, and nothing is sent from here.
        if (!typed)
            return log(session.name() + ": request " + std::to_string(M::CMD) + " is no " + M::velmoraClassName);
        (this->*handler)(session, *typed);
    };
}

// Sends the answer found for an id, with every reply of class M remade by make and the other
// frames sent as they stand for the current time. The order is kept. make sees the reply as const,
// since it belongs to the stored answer, and must return a message of its own. If no answer is
// found, the client is told so; an answer with no frames sends nothing.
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

// Makes a map of per-account objects a stored part, with one function each to save, load and
// forget it. The map is captured by reference and the name as a bare pointer, so both must last as
// long as the part is registered; a string literal does for the name.
template <class Map, class Make>
void GameServer::storeModule(const char* name, Map& map, Make make) {
    std::function<void(Session&, StateReader&)> load;
    // make may be a server member function or any callable taking the session. The two are called
    // with different syntax, so the choice has to be made at compile time: the branch not taken
    // would not compile. Either way the saved state is loaded into the object make returns for the
    // session.
    if constexpr (std::is_member_function_pointer_v<Make>)
        load = [this, make](Session& session, StateReader& in) { (this->*make)(session).load(in); };
    else
        load = [make](Session& session, StateReader& in) { make(session).load(in); };
    // Saving looks the account up with find, which adds no entry. An account without an object, or
    // with a null one, leaves the part out of parts altogether instead of writing an empty one.
    storePart({name, false,
               [&map, name](const std::string& account, AccountStore::Parts& parts) {
                   if (auto it = map.find(account); it != map.end() && it->second)
                       parts[name] = bytesOf([&](StateWriter& out) { it->second->save(out); });
               },
               std::move(load), [&map](const std::string& account) { map.erase(account); }});
}

// The counterpart of storeModule for maps that hold messages. The message class is taken from the
// map's pointer type, so it needs no naming at the call.
template <class Map>
void GameServer::storeMessage(const char* name, Map& map) {
    using Message = typename Map::mapped_type::element_type;
    // Saving leaves out missing and null messages, as storeModule does. Loading differs: no object
    // is made first, and the message read replaces whatever the map held for the session's
    // account.
    storePart({name, true,
               [&map, name](const std::string& account, AccountStore::Parts& parts) {
                   if (auto it = map.find(account); it != map.end() && it->second)
                       parts[name] = bytesOf([&](StateWriter& out) { out.message(it->second); });
               },
               [&map](Session& session, StateReader& in) { map[session.account] = in.message<Message>(); },
               [&map](const std::string& account) { map.erase(account); }});
}

}  // namespace server::game

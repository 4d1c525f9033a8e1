// Whole server frames of the hero, walk and battle messages, written byte by
// byte from their field tables, decoded through the command map; the values
// derived from them; and bad bodies of these ids on a live connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/NetLog.h"
#include "net/Socket/copyCmd/SCMD203.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"

using namespace Socket;
using Bytes = std::vector<uint8_t>;

namespace {

// clang-format off
const Bytes kFrame1500 = {
    0x00, 0x28, 0x05, 0xDC,              // length 40, id 1500
    0x00, 0x02,                          // a_mercList: 2
    0x80, 0x00, 0x00, 0x01,              //   a_mercId 2147483649 (above the signed range)
    0x01, 0x31,                          //   b_mercCfgId 305
    0x00, 0x2A,                          //   c_lv 42
    0x01,                                //   d_chuzhan 1
    0x00, 0x01,                          //   e_pos 1 (captain)
    0x00, 0x00, 0x30, 0x39,              //   f_exp 12345
    0x02,                                //   g_tupo 2
    0x01,                                //   h_lock 1
    0x03,                                //   i_advan_lv 3
    0x00, 0x00, 0x00, 0x07,              //   a_mercId 7
    0x00, 0x65,                          //   b_mercCfgId 101
    0x00, 0x01,                          //   c_lv 1
    0x00,                                //   d_chuzhan 0
    0x00, 0x00,                          //   e_pos 0
    0xFF, 0xFF, 0xFF, 0xFF,              //   f_exp -1
    0x00, 0x00, 0x00,                    //   g_tupo, h_lock, i_advan_lv
};

const Bytes kFrame1501 = {
    0x00, 0x3D, 0x05, 0xDD,              // length 61, id 1501
    0x00, 0x01,                          // a_mercList: 1
    0x00, 0x00, 0x04, 0xD2,              //   a_mercId 1234
    0x01, 0x31,                          //   b_mercCfgId 305
    0x00, 0x00, 0x0B, 0xB8,              //   d_hp 3000
    0x00, 0x00, 0x0F, 0xA0,              //   e_maxHp 4000
    0x00, 0x00, 0x01, 0xF4,              //   h_att 500
    0x00, 0x00, 0x00, 0xC8,              //   i_def 200
    0x00, 0x0A, 0x00, 0x0B, 0x00, 0x0C,  //   j_str 10, k_int 11, l_aig 12
    0x00, 0x02, 0x00, 0x65, 0x00, 0x66,  //   o_skill: 101, 102
    0x00, 0x01, 0x00, 0xC9, 0x00, 0x03,  //   p_skills_level: 201 at level 3
    0x00, 0x00,                          //   q_stone: none
    0x01, 0x2D,                          //   r_lead_skill 301
    0x01, 0x91,                          //   s_aoyi_skill 401
    0x00, 0x05, 0x00, 0x14, 0x00, 0x02,  //   t_talent 5, u_total_talent 20, v_use_talent_item_num 2
    0x00, 0x03, 0x01, 0x02, 0x04,        //   w_advan_list: 1, 2, 4
};

// Two heroes of the player (account 1,000,123) against two of account 456.
const Bytes kFrame2100 = {
    0x01, 0x30, 0x08, 0x34,              // length 304, id 2100
    0x00, 0x00, 0x27, 0x11,              // a_battleId 10001
    0x00, 0x04,                          // b_inits: 4
    0x00, 0x01, 0x00, 0x00, 0x04, 0xD2, 0x01, 0x31,  // a_timestamp 1, b_battleId 1234, c_cfgId 305
    0x00, 0x00, 0x0B, 0xB8, 0x00, 0x0F, 0x42, 0xBB,  // d_hp 3000, e_accountId 1000123
    0x00, 0x2A, 0x00, 0x00, 0x0F, 0xA0, 0x01,        // f_lev 42, g_maxHp 4000, h_advanLv 1
    0x00, 0x02, 0x00, 0x65, 0x00, 0x66,              // i_skills: 101, 102
    0x00, 0x02, 0x00, 0x00, 0x04, 0xD3, 0x00, 0x66,  // 2, 1235, 102
    0x00, 0x00, 0x07, 0xD0, 0x00, 0x0F, 0x42, 0xBB,  // 2000, 1000123
    0x00, 0x28, 0x00, 0x00, 0x07, 0xD0, 0x00,        // 40, 2000, 0
    0x00, 0x01, 0x00, 0x67,                          // i_skills: 103
    0x00, 0x00, 0x00, 0x00, 0x23, 0x29, 0x13, 0x89,  // 0, 9001, 5001
    0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x01, 0xC8,  // 1000, 456
    0x00, 0x1E, 0x00, 0x00, 0x03, 0xE8, 0x00,        // 30, 1000, 0
    0x00, 0x00,                                      // i_skills: none
    0x00, 0x00, 0x00, 0x00, 0x23, 0x2A, 0x13, 0x8A,  // 0, 9002, 5002
    0x00, 0x00, 0x05, 0xDC, 0x00, 0x00, 0x01, 0xC8,  // 1500, 456
    0x00, 0x1F, 0x00, 0x00, 0x05, 0xDC, 0x00,        // 31, 1500, 0
    0x00, 0x01, 0x00, 0xC8,                          // i_skills: 200
    0x00, 0x02,                          // c_actions: 2, as sent (not by time stamp)
    0x00, 0x05, 0x00, 0x00, 0x04, 0xD2, 0x00, 0x65,  // a_timestamp 5, b_battleId 1234, c_skillId 101
    0x00, 0x00, 0x01, 0x2C,                          // d_damageHp 300
    0x00, 0x02,                                      // e_hits: 2
    0x00, 0x00, 0x23, 0x29, 0xFF, 0xFF, 0xFE, 0xD4,  //   9001 changes by -300
    0xE0, 0x00, 0x00, 0x01, 0x2C,                    //   critical, blocked, dodged; d_dmg 300
    0x00, 0x00, 0x23, 0x2A, 0xFF, 0xFF, 0xFF, 0x38,  //   9002 changes by -200
    0x80, 0x00, 0x00, 0x00, 0xC8,                    //   critical; d_dmg 200
    0x00, 0x01,                                      // f_buffs: 1
    0x00, 0x00, 0x23, 0x29, 0x00, 0x0B, 0x00, 0x07,  //   a_owner 9001, b_buffId 11, c1_buffUniqueId 7
    0x00, 0x03,                                      //   c_remainTime 3
    0x00, 0x03, 0x00, 0x00, 0x23, 0x2A, 0x00, 0xC8,  // a_timestamp 3, b_battleId 9002, c_skillId 200
    0x00, 0x00, 0x00, 0x00,                          // d_damageHp 0
    0x00, 0x01,                                      // e_hits: 1
    0x00, 0x00, 0x04, 0xD3, 0xFF, 0xFF, 0xFF, 0x9C,  //   1235 changes by -100
    0x00, 0x00, 0x00, 0x00, 0x64,                    //   no flags; d_dmg 100
    0x00, 0x01,                                      // f_buffs: 1
    0x00, 0x00, 0x04, 0xD3, 0x00, 0x0C, 0x00, 0x08,  //   on 1235, buff 12, instance 8
    0x00, 0x00,                                      //   c_remainTime 0: ends
    0x00, 0x01,                          // d_buffDamages: 1
    0x00, 0x04, 0x00, 0x00, 0x23, 0x29, 0x00, 0x0B,  // a_timestamp 4, b_battleId 9001, c_buffId 11
    0xFF, 0xFF, 0xFF, 0xCE, 0x00, 0x00, 0x00, 0x00,  // d_damageHp -50, e_maxHpChange 0
    0x01,                                // e_isWin 1
    0x00, 0x02,                          // f_names: 2
    0x00, 0x0F, 0x42, 0xBB, 0x00, 0x06, 0xE5, 0x8B, 0x87, 0xE8, 0x80, 0x85, 0x01,  // 1000123 "勇者" team 1
    0x00, 0x00, 0x01, 0xC8, 0x00, 0x03, 'f', 'o', 'e', 0x02,                       // 456 "foe" team 2
    0x00, 0x02,                          // g_otherNotice: 2
    0x00, 0x05, 0x02, 0x00, 0x01, 0xFF, 0xEC,        // at 5 anger: team 1 changes by -20
    0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00,        // at 2 an assisting hero
    0x00, 0x01,                          // h_auras: 1
    0x00, 0x0F, 0x42, 0xBB, 0x00, 0x00, 0x04, 0xD2, 0x00, 0x15,  // 1000123, unit 1234, buff 21
    0x01,                                // i_type 1
    0x00, 0x00,                          // j_turn 0
    0xFF, 0xFF,                          // k_next_turn -1
    0x00, 0x02,                          // l_skill_cd: 2
    0x00, 0x00, 0x04, 0xD2, 0x00, 0x02, 0xFF, 0x63,  // 1234: 0, 2, -1, 99
    0x00, 0x00, 0x04, 0xD3, 0x01, 0x00, 0x00, 0x00,  // 1235: 1, 0, 0, 0
};

// The walk class is registered for 2000 (not its name's 20000).
const Bytes kFrame20000 = {
    0x00, 0x51, 0x07, 0xD0,              // length 81, id 2000
    0x00, 0x01,                          // a_attenders: 1
    0x00, 0x00, 0x04, 0xD2, 0x01, 0x31,  //   a_Id 1234, b_cfgId 305
    0x00, 0x00, 0x0B, 0xB8, 0x00, 0x2A,  //   c_hp 3000, d_lev 42
    0x00, 0x00, 0x0F, 0xA0, 0x01,        //   e_maxHp 4000, f_advanLv 1
    0x00, 0x01, 0x00, 0x65,              //   g_skills: 101
    0x00, 0x02,                          // b_steps: 2
    0x00, 0x01,                          //   a_stepNum 1
    0x00, 0x01, 0x00, 0x07, 0x05, 0x06,  //   b_monMove: monster 7 to (5, 6)
    0x00, 0x01, 0x03, 0x04,              //   c_playerMove: to (3, 4)
    0x0A,                                //   d_explor 10
    0x00, 0x02,                          //   a_stepNum 2
    0x00, 0x00,                          //   b_monMove: none
    0x00, 0x01, 0x03, 0x05,              //   c_playerMove: to (3, 5)
    0x0B,                                //   d_explor 11
    0x00, 0x01,                          // c_events: 1
    0x00, 0x02, 0x01,                    //   a_stepNum 2, b_type 1 (battle)
    0x80, 0x00, 0x00, 0x05,              //   c_key 2147483653
    0x00, 0x01, 0x01, 0x00, 0x64,        //   d_gain: kind 1, 100
    0x00, 0x01, 0x02, 0x12, 0x03,        //   e_goods: item 530, 3
    0x01,                                //   f_useStep 1
    0x00, 0x01, 0x00, 0x00, 0x04, 0xD2,  //   g_bloods: 1234 at
    0x00, 0x00, 0x0A, 0x28,              //     2600
    0x00, 0x00,                          // d_exAttends: none
};
// clang-format on

// Reads a whole frame as the connection does: its id's class from the command
// map, filled from the body, which must be read to its last byte.
std::shared_ptr<Message> readFrame(const Bytes& frame) {
    EXPECT_EQ((frame[0] << 8 | frame[1]) + 2u, frame.size()) << "length field";
    auto message = CommandMap::getInstance().getCMDObject(frame[2] << 8 | frame[3]);
    EXPECT_NE(message, nullptr);
    if (!message) return nullptr;
    auto result = MessageCodec::decode(*message, frame.data() + 4, frame.size() - 4);
    EXPECT_FALSE(result.malformed) << result.problem;
    EXPECT_EQ(result.consumed, frame.size() - 4);
    EXPECT_EQ(result.shortRecords, 0u);
    return message;
}

template <class T>
std::shared_ptr<T> read(const Bytes& frame) {
    auto m = std::dynamic_pointer_cast<T>(readFrame(frame));
    EXPECT_NE(m, nullptr) << "another class";
    return m;
}

}  // namespace

TEST(GameplayGoldenFrames, HeroRosterAndStats) {
    auto roster = read<yinglingCmd::SCMD1500>(kFrame1500);
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(roster->a_mercList.size(), 2u);
    const auto& a = *roster->a_mercList[0];
    EXPECT_EQ(a.a_mercId, 2147483649u);
    EXPECT_EQ(a.b_mercCfgId->value, 305);
    EXPECT_EQ(a.c_lv->value, 42);
    EXPECT_EQ(a.d_chuzhan->value, 1);
    EXPECT_EQ(a.e_pos->value, 1);
    EXPECT_EQ(a.f_exp, 12345);
    EXPECT_EQ(a.g_tupo->value, 2);
    EXPECT_EQ(a.h_lock->value, 1);
    EXPECT_EQ(a.i_advan_lv->value, 3);
    EXPECT_EQ(roster->a_mercList[1]->a_mercId, 7u);
    EXPECT_EQ(roster->a_mercList[1]->f_exp, -1);

    auto stats = read<yinglingCmd::SCMD1501>(kFrame1501);
    ASSERT_NE(stats, nullptr);
    ASSERT_EQ(stats->a_mercList.size(), 1u);
    const auto& s = *stats->a_mercList[0];
    EXPECT_EQ(s.a_mercId, 1234u);
    EXPECT_EQ(s.d_hp, 3000);
    EXPECT_EQ(s.e_maxHp, 4000);
    EXPECT_EQ(s.h_att, 500);
    EXPECT_EQ(s.i_def, 200);
    EXPECT_EQ(s.j_str->value + s.k_int->value + s.l_aig->value, 33);
    ASSERT_EQ(s.o_skill.size(), 2u);
    EXPECT_EQ(s.o_skill[1]->a_skillId->value, 102);
    ASSERT_EQ(s.p_skills_level.size(), 1u);
    EXPECT_EQ(s.p_skills_level[0]->a_skillId->value, 201);
    EXPECT_EQ(s.p_skills_level[0]->b_level->value, 3);
    EXPECT_TRUE(s.q_stone.empty());  // the template went with the count 0
    EXPECT_EQ(s.r_lead_skill->value, 301);
    EXPECT_EQ(s.s_aoyi_skill->value, 401);
    EXPECT_EQ(s.t_talent->value, 5);
    ASSERT_EQ(s.w_advan_list.size(), 3u);
    EXPECT_EQ(s.w_advan_list[2]->a_value->value, 4);
}

TEST(GameplayGoldenFrames, BattleRecord) {
    auto record = read<minorFightCmd::SCMD2100>(kFrame2100);
    ASSERT_NE(record, nullptr);
    const auto& r = *record;
    EXPECT_EQ(r.a_battleId, 10001);
    ASSERT_EQ(r.b_inits.size(), 4u);
    EXPECT_EQ(r.b_inits[0]->e_accountId, 1000123);
    EXPECT_EQ(r.b_inits[0]->g_maxHp, 4000);
    ASSERT_EQ(r.b_inits[0]->i_skills.size(), 2u);
    EXPECT_EQ(r.b_inits[0]->i_skills[1]->a_id->value, 102);
    EXPECT_EQ(r.b_inits[1]->b_battleId, 1235);
    EXPECT_TRUE(r.b_inits[2]->i_skills.empty());
    EXPECT_EQ(r.b_inits[3]->c_cfgId->value, 5002);
    EXPECT_EQ(r.b_inits[3]->e_accountId, 456);

    ASSERT_EQ(r.c_actions.size(), 2u);
    const auto& first = *r.c_actions[0];
    EXPECT_EQ(first.a_timestamp->value, 5);
    EXPECT_EQ(first.d_damageHp, 300);
    ASSERT_EQ(first.e_hits.size(), 2u);
    const auto& hit = *first.e_hits[0];
    EXPECT_EQ(hit.b_damageHp, -300);
    EXPECT_EQ(hit.c_status->value, -32);  // 0xE0 as a signed byte reads the same bits
    for (int32_t flag : {minorFightCmd::SCMD2100Hit::CRITICAL, minorFightCmd::SCMD2100Hit::BLOCKED,
                         minorFightCmd::SCMD2100Hit::DODGED})
        EXPECT_TRUE(hit.hasStatus(flag)) << flag;
    EXPECT_FALSE(hit.hasStatus(minorFightCmd::SCMD2100Hit::SHARED));
    EXPECT_TRUE(first.e_hits[1]->hasStatus(minorFightCmd::SCMD2100Hit::CRITICAL));
    EXPECT_FALSE(first.e_hits[1]->hasStatus(minorFightCmd::SCMD2100Hit::BLOCKED));
    ASSERT_EQ(first.f_buffs.size(), 1u);
    EXPECT_EQ(first.f_buffs[0]->b_buffId->value, 11);
    EXPECT_EQ(first.f_buffs[0]->c1_buffUniqueId->value, 7);
    EXPECT_EQ(first.f_buffs[0]->c_remainTime->value, 3);
    const auto& second = *r.c_actions[1];
    EXPECT_EQ(second.a_timestamp->value, 3);
    EXPECT_EQ(second.e_hits[0]->b_damageHp, -100);
    EXPECT_EQ(second.f_buffs[0]->c_remainTime->value, 0);

    ASSERT_EQ(r.d_buffDamages.size(), 1u);
    EXPECT_EQ(r.d_buffDamages[0]->d_damageHp, -50);
    EXPECT_EQ(r.e_isWin->value, 1);
    ASSERT_EQ(r.f_names.size(), 2u);
    EXPECT_EQ(*r.f_names[0]->b_name, "勇者");
    EXPECT_EQ(r.f_names[1]->c_TeamId->value, 2);

    ASSERT_EQ(r.g_otherNotice.size(), 2u);
    const auto& anger = *r.g_otherNotice[0];
    EXPECT_EQ(anger.b_type->value, minorFightCmd::SCMD2100ON::TYPE_ANGER);
    EXPECT_EQ(anger.teamId(), 1);
    EXPECT_EQ(anger.angerChange(), -20);
    EXPECT_EQ(r.g_otherNotice[1]->b_type->value, minorFightCmd::SCMD2100ON::TYPE_ASSIST);
    ASSERT_EQ(r.h_auras.size(), 1u);
    EXPECT_EQ(r.h_auras[0]->c_bufferId->value, 21);
    EXPECT_EQ(r.i_type->value, minorFightCmd::SCMD2100::TYPE_BATTLE);
    EXPECT_EQ(r.k_next_turn->value, minorFightCmd::SCMD2100::FIGHT_OVER);

    ASSERT_EQ(r.l_skill_cd.size(), 2u);
    const auto& cd = *r.l_skill_cd[0];
    EXPECT_EQ(cd.a_id, 1234);
    const std::map<int32_t, int32_t> bySlot = {
        {0, minorFightCmd::SCMD2100SkillCD::NO_SLOT}, {1, 0}, {2, 2}, {3, -1}, {4, 99},
        {5, minorFightCmd::SCMD2100SkillCD::NO_SLOT}};
    for (auto [slot, value] : bySlot) EXPECT_EQ(cd.cd(slot), value) << slot;
    EXPECT_EQ(r.l_skill_cd[1]->cd(1), 1);
}

TEST(GameplayGoldenFrames, DungeonWalk) {
    auto walk = read<minorFightCmd::SCMD20000>(kFrame20000);
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->a_attenders.size(), 1u);
    const auto& hero = *walk->a_attenders[0];
    EXPECT_EQ(hero.a_Id, 1234);
    EXPECT_EQ(hero.c_hp, 3000);
    EXPECT_EQ(hero.e_maxHp, 4000);
    ASSERT_EQ(hero.g_skills.size(), 1u);
    EXPECT_EQ(hero.g_skills[0]->a_id->value, 101);

    ASSERT_EQ(walk->b_steps.size(), 2u);
    const auto& step = *walk->b_steps[0];
    ASSERT_EQ(step.b_monMove.size(), 1u);
    EXPECT_EQ(step.b_monMove[0]->a_id->value, 7);
    EXPECT_EQ(step.b_monMove[0]->c_y->value, 6);
    EXPECT_EQ(step.c_playerMove[0]->b_y->value, 4);
    EXPECT_EQ(step.d_explor->value, 10);
    EXPECT_TRUE(walk->b_steps[1]->b_monMove.empty());
    EXPECT_EQ(walk->b_steps[1]->c_playerMove[0]->b_y->value, 5);

    ASSERT_EQ(walk->c_events.size(), 1u);
    const auto& event = *walk->c_events[0];
    EXPECT_EQ(event.a_stepNum->value, 2);
    EXPECT_EQ(event.b_type->value, minorFightCmd::SCMD20000Event::TYPE_BATTLE);
    EXPECT_EQ(event.c_key, 2147483653u);
    EXPECT_EQ(event.d_gain[0]->b_value->value, 100);
    EXPECT_EQ(event.e_goods[0]->a_goodsCfgId->value, 530);
    EXPECT_EQ(event.e_goods[0]->b_num->value, 3);
    EXPECT_EQ(event.f_useStep->value, 1);
    EXPECT_EQ(event.g_bloods[0]->b_blood, 2600);
    EXPECT_TRUE(walk->d_exAttends.empty());
}

TEST(GameplayDerivedValues, SearchStateSpellsTheExplorationFlags) {
    struct Case {
        Bytes states;  // the array's bytes: count, then one byte per element
        const char* text;
    };
    const Case cases[] = {
        {{0x00, 0x02, 0xA0, 0x01}, "1010000000000001"},
        {{0x00, 0x01, 0xFF}, "11111111"},
        {{0x00, 0x00}, ""},
    };
    for (const Case& c : cases) {
        // SCMD2002 has the array second, after its Int16; SCMD203 first.
        Bytes body2002 = {0x00, 0x09};
        body2002.insert(body2002.end(), c.states.begin(), c.states.end());
        minorFightCmd::SCMD2002 current;
        EXPECT_FALSE(MessageCodec::decode(current, body2002.data(), body2002.size()).malformed);
        EXPECT_EQ(current.searchState(), c.text);
        copyCmd::SCMD203 early;
        EXPECT_FALSE(MessageCodec::decode(early, c.states.data(), c.states.size()).malformed);
        EXPECT_EQ(early.searchState(), c.text);
    }
    // A body that ends before the array leaves only its template, which holds no flags.
    EXPECT_EQ(minorFightCmd::SCMD2002().searchState(), "");
    // Not a field: nothing is read for it and nothing is sent.
    EXPECT_EQ(minorFightCmd::SCMD2002::describe().find("searchState"), nullptr);
}

TEST(GameplayDerivedValues, AnAwardGivesItsPlainRecord) {
    minorFightCmd::SCMD2003AwardGet award;
    award.a_cfgId = Int16(530);
    award.b_num = 1200;
    runtime::Value plain = award.getObject();
    EXPECT_EQ(plain.get("id").toInt(), 530);
    EXPECT_EQ(plain.get("num").toInt(), 1200);
}

TEST(GameplayBadBodies, AreDroppedWithALogLineAndTheConnectionGoesOn) {
    std::vector<std::string> logs;
    std::shared_ptr<Message> kept;  // a handler may keep what it gets
    NetSink previous = setNetSink([&](NetChannel, const std::string& line) { logs.push_back(line); });
    {
        testsupport::ServerSession session;
        ASSERT_TRUE(session.connect());
        std::map<int32_t, int> delivered;
        for (int32_t id : {1501, 2000, 2100})
            session.socket().addCmdListener(
                id, CustomSocket::CmdHandler([&delivered, &kept, id](const std::shared_ptr<Message>& m) {
                    if (m) ++delivered[id];
                    if (id == 2100) kept = m;
                }));
        for (const Bytes* golden : {&kFrame1501, &kFrame20000, &kFrame2100}) {
            // Cut after 5 bytes of body: inside a 4-byte field of each.
            Bytes cut(golden->begin(), golden->begin() + 9);
            cut[0] = 0x00;
            cut[1] = 0x07;
            session.peer().sendRaw(cut);
            // The first array claims more elements than the body holds.
            Bytes oversized = *golden;
            size_t countAt = golden == &kFrame2100 ? 8 : 4;
            oversized[countAt] = 0x7F;
            oversized[countAt + 1] = 0xFF;
            session.peer().sendRaw(oversized);
            session.peer().sendRaw(*golden);
        }
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return delivered.size() == 3; }));
        EXPECT_EQ(delivered, (std::map<int32_t, int>{{1501, 1}, {2000, 1}, {2100, 1}}));
    }
    setNetSink(previous);
    // The kept record outlives the connection whole.
    auto record = std::dynamic_pointer_cast<minorFightCmd::SCMD2100>(kept);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->c_actions.size(), 2u);
    EXPECT_EQ(record->c_actions[0]->e_hits.size(), 2u);
    for (const char* id : {"1501", "2000", "2100"}) {
        auto dropped = std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
            return l.find(std::string("frame ") + id + " dropped") != std::string::npos;
        });
        EXPECT_EQ(dropped, 2) << id;
    }
}

// The battle model over a battle record and the skill tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/SkillBuffInfo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/battle/support/BattleEnv.h"
#include "tests/support/ScopedTexts.h"

namespace battletest {
namespace {

using GameBase::MinorFight::model::BattleCondition;
using GameBase::MinorFight::model::BattleConditionMgr;
using GameBase::MinorFight::model::BuffDamage;
using GameBase::SkillMgr::Model::SkillMgr;
namespace mf = Socket::minorFightCmd;

// Battle records are put together by small helpers, fed to the BattleConditionMgr singleton and
// read back as sides, sorted actions, timed damages, notices and cooldowns. A hero known before
// the battle is added with walkHero, and setBattleProcess then builds the model from the record.
// Some reads hand their data out and remove it, so the order of the checks matters. The last tests
// cover the rule for whose hero an account is and the tables behind SkillMgr.
constexpr int32_t kOwn = 5001;
constexpr int32_t kAssist = 5003;
constexpr int32_t kMonster = 6001;
constexpr int32_t kRivalHero = 7001;
constexpr int32_t kRivalMate = 7002;
constexpr int32_t kRivalAccount = 55;

// Every unit gets level 9, a maximum of 1000 hp and the same two skills, so units differ only in
// time, id, config, hp and account.
std::shared_ptr<mf::SCMD2100Init> init(int ts, int id, int cfg, int hp, int account) {
    auto e = std::make_shared<mf::SCMD2100Init>();
    e->a_timestamp = Socket::Int16(ts);
    e->b_battleId = id;
    e->c_cfgId = Socket::Int16(cfg);
    e->d_hp = hp;
    e->e_accountId = account;
    // Level 9 differs from the 3 that walkHero gives, which lets a test see whether a known hero
    // was overwritten by the record.
    e->f_lev = Socket::Int16(9);
    e->g_maxHp = 1000;
    e->h_advanLv = Socket::Int8(1);
    e->i_skills.clear();
    for (int s : {kPlain, kAoyi}) {
        auto skill = std::make_shared<mf::SCMD2100InitSkill>();
        skill->a_id = Socket::Int16(s);
        e->i_skills.push_back(skill);
    }
    return e;
}

// Each hit is a pair of target battle id and status bits.
std::shared_ptr<mf::SCMD2100Action> action(int ts, int shot, int skill, std::vector<std::pair<int, int>> hits) {
    auto a = std::make_shared<mf::SCMD2100Action>();
    a->a_timestamp = Socket::Int16(ts);
    a->b_battleId = shot;
    a->c_skillId = Socket::Int16(skill);
    a->d_damageHp = -1;
    a->e_hits.clear();
    a->f_buffs.clear();
    for (auto [target, status] : hits) {
        auto h = std::make_shared<mf::SCMD2100Hit>();
        h->a_battleId = target;
        // The damage of -10 and the 12 set below differ on purpose in size, so a test can tell
        // which of the two fields fullDamageHp comes from.
        h->b_damageHp = -10;
        // The bits survive the narrowing to a signed byte: 0xFE is stored as -2 and still carries
        // its seven upper bits.
        h->c_status = Socket::Int8(static_cast<int8_t>(status));
        h->d_dmg = 12;
        a->e_hits.push_back(h);
    }
    return a;
}

std::shared_ptr<mf::SCMD2100Name> name(int account, const char* text, int team) {
    auto n = std::make_shared<mf::SCMD2100Name>();
    n->a_accountId = account;
    n->b_name = std::string(text);
    n->c_TeamId = Socket::Int8(team);
    return n;
}

// A valid record with nothing in it: not won, type 1, turn 1 and next turn -1. Tests fill in only
// what they need.
std::shared_ptr<mf::SCMD2100> emptyRecord() {
    auto r = std::make_shared<mf::SCMD2100>();
    r->b_inits.clear();
    r->c_actions.clear();
    r->d_buffDamages.clear();
    r->f_names.clear();
    r->g_otherNotice.clear();
    r->h_auras.clear();
    r->l_skill_cd.clear();
    r->e_isWin = Socket::Int8(0);
    r->i_type = Socket::Int8(1);
    r->j_turn = Socket::Int16(1);
    r->k_next_turn = Socket::Int16(-1);
    return r;
}

// Own hero 5001 known from the walk; assist 5003, monster 6001 and two rival
// heroes (the rival's main role 7001) arrive with the record.
std::shared_ptr<mf::SCMD2100> fullRecord() {
    auto r = emptyRecord();
    // The account decides the side: the own hero and the assist carry kAccount plus different
    // millions, the monster 0 and both rivals 55. The own hero's 900 hp must equal what walkHero
    // was given, or the build stops. The assist's time 4 is the key it is later found under.
    r->b_inits = {init(0, kOwn, kAyla, 900, 1000000 + kAccount), init(4, kAssist, kBrann, 500, 2000000 + kAccount),
                  init(0, kMonster, kOgre, 300, 0), init(0, kRivalHero, kHero, 800, kRivalAccount),
                  init(0, kRivalMate, kBrann, 700, kRivalAccount)};
    // Listed out of time order, 20, 10, 10, so the model has to sort. The second entry, the own
    // hero's, ends up first.
    r->c_actions = {action(20, kMonster, kPlain, {{kOwn, 0xFE}}), action(10, kOwn, kAoyi, {{kMonster, 0x01}}),
                    action(10, kAssist, kBullet, {{kMonster, 0xA0}})};
    r->c_actions[1]->f_buffs.clear();
    // Two buffs go to the monster with the same unique id 3, and the own hero's buff with id 2
    // sits between them, so both the count per owner and the order can be checked.
    for (int owner : {kMonster, kOwn, kMonster}) {
        auto b = std::make_shared<mf::SCMD2100Buff>();
        b->a_owner = owner;
        b->b_buffId = Socket::Int16(1);
        b->c1_buffUniqueId = Socket::Int16(owner == kOwn ? 2 : 3);
        b->c_remainTime = Socket::Int16(2);
        r->c_actions[1]->f_buffs.push_back(b);
    }
    // Times are shuffled, and each damage equals its own time, so the damage at 30 takes 30 hp.
    for (int ts : {30, 5, 15, 10, 20}) {
        auto d = std::make_shared<mf::SCMD2100BuffDamage>();
        d->a_timestamp = Socket::Int16(ts);
        d->b_battleId = kMonster;
        d->c_buffId = Socket::Int16(1);
        d->d_damageHp = -ts;
        d->e_maxHpChange = 0;
        r->d_buffDamages.push_back(d);
    }
    // Team 3 of the own account is what myTeamId should return. Account 56 has a name but no unit
    // in the record.
    r->f_names = {name(1000000 + kAccount, "Me", 3), name(kRivalAccount, "Rival", 1), name(56, "Other", 2)};
    // The argument repeats the time, so a test can tell which notice it was handed.
    for (int ts : {3, 8, 5}) {
        auto n = std::make_shared<mf::SCMD2100ON>();
        n->a_timestamp = Socket::Int16(ts);
        n->b_type = Socket::Int8(1);
        n->c_arg = ts;
        r->g_otherNotice.push_back(n);
    }
    auto aura = std::make_shared<mf::SCMD2100Aura>();
    aura->a_accountId = kAccount;
    aura->b_battleId = kOwn;
    aura->c_bufferId = Socket::Int16(2);
    r->h_auras = {aura};
    // Only the own hero gets cooldowns, 1, 0, 2 and 3 for slots 1 to 4. The assist has no entry,
    // which is a case of its own.
    auto cd = std::make_shared<mf::SCMD2100SkillCD>();
    cd->a_id = kOwn;
    cd->b_cd1 = Socket::Int8(1);
    cd->c_cd2 = Socket::Int8(0);
    cd->d_cd3 = Socket::Int8(2);
    cd->e_cd4 = Socket::Int8(3);
    r->l_skill_cd = {cd};
    r->e_isWin = Socket::Int8(1);
    return r;
}

// Adds short ways to reach the model, to enter a hero and to turn units or damages into plain
// lists that compare in one check.
class BattleModelTest : public BattleEnv {
protected:
    // Asks for the singleton on every call, so it stays valid after a test has reset the instance.
    BattleConditionMgr& model() { return BattleConditionMgr::getIntance(); }
    // Enters a hero the way one is known before the fight. It has to come before setBattleProcess,
    // which compares its hp with the record.
    void walkHero(int id, int cfg, int hp) {
        auto unit = std::make_shared<BattleCondition>();
        unit->battleId = id;
        unit->cfgId = cfg;
        unit->hp = hp;
        unit->lev = 3;
        model().addYlConditions(unit);
    }
    std::vector<int> ids(const BattleConditionMgr::Units& units) {
        std::vector<int> out;
        for (const auto& u : units) out.push_back(u->battleId);
        return out;
    }
    static std::vector<int> times(const std::vector<BuffDamage>& list) {
        std::vector<int> out;
        for (const auto& d : list) out.push_back(d.timestamp);
        return out;
    }
};

TEST_F(BattleModelTest, BuildsSidesActionsAndTimedData) {
    // Text 991 is replaced for this test. It is the prefix expected before the assist's name
    // below.
    testsupport::ScopedTexts texts({{991, "[aid]"}});
    walkHero(kOwn, kAyla, 900);
    auto record = fullRecord();
    model().ResetAndPreLoadBattle(*record);
    model().setBattleProcess(record);

    EXPECT_EQ(ids(model().getMyYLConditions()), std::vector<int>{kOwn});
    EXPECT_EQ(ids(model().getYZYLConditions()), std::vector<int>{kAssist});
    EXPECT_EQ(ids(model().getEMYLConditions()), (std::vector<int>{kRivalHero, kRivalMate}));
    EXPECT_EQ(ids(model().getLiveMonConditiions()), std::vector<int>{kMonster});
    EXPECT_EQ(model().getMyYLConditions()[0]->lev, 3);  // a known hero is not refreshed
    auto assist = model().getYLCondition(kAssist);
    // The assist's account is not taken over: the record carries 2000000 plus kAccount, the unit
    // reads 0.
    EXPECT_EQ(assist->accountId, 0);
    EXPECT_EQ(*assist->skills, (std::vector<int32_t>{kPlain, kAoyi}));
    EXPECT_EQ(model().yzMap().at(4), kAssist);
    EXPECT_EQ(model().myTeamId(), 3);
    EXPECT_TRUE(model().isWin());
    EXPECT_FALSE(model().isOverTime());

    struct NameCase {
        int id;
        int type;
        std::string name;
    };
    // Type 1 is an own hero, 2 an assist and 3 a rival, while a monster and an unknown id both
    // give 0. An unknown id is shown as its number, 404 as "404".
    for (const auto& c : std::vector<NameCase>{{kOwn, 1, "Ayla"},
                                               {kAssist, 2, "[aid]Brann"},
                                               {kMonster, 0, "Ogre"},
                                               {kRivalHero, 3, "Hero"},
                                               {kRivalMate, 3, "Brann"},
                                               {404, 0, "404"}}) {
        EXPECT_EQ(model().getYLType(c.id), c.type) << c.id;
        EXPECT_EQ(model().getName(c.id), c.name) << c.id;
    }
    // The rival's main role shows the rival's name; the name is announced once.
    EXPECT_EQ(model().getEmCodition(kRivalHero)->name, "Rival");
    EXPECT_EQ(model().getEmCodition(kRivalMate)->name, "Brann");
    // One event for two rival heroes. Reading the events also empties the list.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"SHOW_ENEMY_NAME Rival"});

    // Sorted by time; equal times keep the server's order.
    auto actions = model().getBattleVectorCopy();
    // An ASSERT, because the checks below index into the list.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->shotId, kOwn);
    EXPECT_EQ(actions[1]->shotId, kAssist);
    EXPECT_EQ(actions[2]->shotId, kMonster);
    // Only the monster's action, the last one, is expected to be reversed here.
    EXPECT_FALSE(actions[0]->isReversion);
    EXPECT_TRUE(actions[2]->isReversion);
    EXPECT_EQ(actions[0]->getOwnerBuffs(kMonster).size(), 2u);
    EXPECT_EQ(actions[0]->buffs[1].buffUID, 2);
    EXPECT_EQ(actions[0]->buffs[1].id, 1);

    struct FlagCase {
        int action;
        bool baoJi, geDang, shanBi, fenDan, fanTan, tiaoXin, wuDao;
    };
    // The flags sit in the upper seven bits. 0xFE sets all of them, 0x01 sets only the lowest bit
    // and so none, and 0xA0 has bits 7 and 5, which give isBaoJi and isShanBi.
    for (const auto& c : std::vector<FlagCase>{{2, true, true, true, true, true, true, true},          // 0xFE
                                               {0, false, false, false, false, false, false, false},   // 0x01
                                               {1, true, false, true, false, false, false, false}}) {  // 0xA0
        const auto& hit = actions[c.action]->hits[0];
        EXPECT_EQ((std::vector<bool>{hit.isBaoJi, hit.isGeDang, hit.isShanBi, hit.isFenDan, hit.isFanTan, hit.isTiaoXin,
                                     hit.isWuDao}),
                  (std::vector<bool>{c.baoJi, c.geDang, c.shanBi, c.fenDan, c.fanTan, c.tiaoXin, c.wuDao}))
            << c.action;
        EXPECT_EQ(hit.fullDamageHp, 12);
    }

    // Buff damages at 5, 10, 15, 20, 30 against actions at 10, 10, 20: a damage
    // on the next action's time goes with the earlier action.
    EXPECT_EQ(times(model().getLaterBuffDamage(*actions[0])), std::vector<int>{10});
    // The second action is also at 10 and the next one at 20, so it gets 15 from between them and
    // 20 from the next action's own time. The damage at 10 already belongs to the first action.
    EXPECT_EQ(times(model().getLaterBuffDamage(*actions[1])), (std::vector<int>{15, 20}));
    EXPECT_EQ(times(model().getLaterBuffDamage(*actions[2])), std::vector<int>{30});
    // After the three calls above only the damage at 5 is left, earlier than any action. Reading
    // it empties the list, so the second read finds nothing.
    EXPECT_EQ(times(model().getRemainBuffDamage()), std::vector<int>{5});
    EXPECT_TRUE(model().getRemainBuffDamage().empty());

    // The limit is inclusive: of the notices at 3, 8 and 5, those at 3 and 5 are due and the one
    // at 8 stays in the record.
    auto due = model().getBattleNotifies(5);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0]->c_arg, 3);
    EXPECT_EQ(due[1]->c_arg, 5);
    EXPECT_EQ(record->g_otherNotice.size(), 1u);  // handed-out notices leave the record
    EXPECT_EQ(model().auras().size(), 1u);

    struct CdCase {
        int id, slot, cd;
    };
    // Slots count from 1. A slot past the fourth gives 98, and a hero without a cooldown entry
    // gives 99.
    for (const auto& c : std::vector<CdCase>{{kOwn, 1, 1}, {kOwn, 2, 0}, {kOwn, 4, 3}, {kOwn, 5, 98}, {kAssist, 1, 99}})
        EXPECT_EQ(model().getSkillCD(c.id, c.slot), c.cd) << c.id << "/" << c.slot;

    // Each file once, in order of first use.
    EXPECT_EQ(preloads,
              (std::vector<std::string>{"Assets/ModelPic/Player/Fight/11.png", "Assets/ModelPic/Player/Fight/12.png",
                                        "Assets/ModelPic/Monster/Head/32.png", "Assets/Effects/Battle/Aoyi/all.atf",
                                        "Assets/Effects/Battle/Aoyi/all.xml", "Assets/Effects/Battle/Aoyi_Name/3.png",
                                        "Assets/Effects/Battle/fight/6.atf", "Assets/Effects/Battle/fight/6.xml",
                                        "Assets/Effects/Battle/fight/5.atf", "Assets/Effects/Battle/fight/5.xml",
                                        "Assets/Effects/Battle/bullet/7.atf", "Assets/Effects/Battle/bullet/7.xml"}));
    EXPECT_TRUE(model().rolePicQueue.ids.empty());  // drained
}

TEST_F(BattleModelTest, NextRecordWithoutInitsKeepsMonstersAndAuras) {
    walkHero(kOwn, kAyla, 900);
    auto first = fullRecord();
    model().setBattleProcess(first);
    // Drops the first record's name event, so the check further down sees only what the second
    // record raises.
    takeEvents();
    auto turn = emptyRecord();
    turn->c_actions = {action(3, kMonster, kPlain, {{kOwn, 0}})};
    turn->i_type = Socket::Int8(2);
    turn->k_next_turn = Socket::Int16(2);
    model().setBattleProcess(turn);

    // The second record brings no units, so the monster and the aura from the first one must still
    // be there. The actions, in contrast, are replaced.
    EXPECT_EQ(ids(model().getLiveMonConditiions()), std::vector<int>{kMonster});
    EXPECT_EQ(model().auras().size(), 1u);
    EXPECT_EQ(model().getBattleVectorCopy().size(), 1u);
    EXPECT_TRUE(first->g_otherNotice.empty());  // the previous record's notices are emptied
    // Cooldowns are not carried over: the own hero had 1 in slot 1 and now reads as a hero without
    // an entry.
    EXPECT_EQ(model().getSkillCD(kOwn, 1), 99);
    EXPECT_EQ(model()._battleType, 2);
    EXPECT_EQ(model()._nextTurn, 2);
    EXPECT_FALSE(model().isWin());
    EXPECT_TRUE(model().isOverTime());  // lost with the line-up standing
    EXPECT_TRUE(takeEvents().empty());  // no rival hero in this record

    // 900 hp less 900 leaves 0, so the hero is dead. The battle is still lost, but with no own
    // hero standing it no longer counts as overtime.
    model().damage(kOwn, -900);
    EXPECT_FALSE(model().isOverTime());
    EXPECT_TRUE(model().isDead(kOwn));
    // An id the model does not hold returns true instead of failing.
    EXPECT_TRUE(model().damage(404, -1));
    // Setting hp above 0 brings a dead hero back.
    model().resetHp(kOwn, 5);
    EXPECT_FALSE(model().isDead(kOwn));
}

// The record as it comes off the wire, whole and cut short: a short frame
// leaves fields unset, which read as 0 and never stop the build otherwise.
TEST_F(BattleModelTest, RecordsFromFrames) {
    std::vector<uint8_t> frame;
    Socket::MessageCodec::encodeMessage(*fullRecord(), frame);
    // The whole frame, half of it, seven bytes and nothing at all. The cut frames have only to get
    // through decoding and building, and their content is not checked.
    for (size_t cut : {frame.size(), frame.size() / 2, size_t{7}, size_t{0}}) {
        // Each pass needs a new instance, or units from the pass before would mix in. The hero
        // therefore has to be entered again afterwards.
        BattleConditionMgr::resetInstance();
        walkHero(kOwn, kAyla, 900);
        auto record = emptyRecord();
        Socket::MessageCodec::decode(*record, frame.data(), cut);
        model().ResetAndPreLoadBattle(*record);
        // Only runtime::Error is accepted here. Any other exception fails the test.
        try {
            model().setBattleProcess(record);
        } catch (const runtime::Error&) {
            // a cut inside the own hero's entry gives it another hp
        }
        if (cut == frame.size()) {
            auto actions = model().getBattleVectorCopy();
            ASSERT_EQ(actions.size(), 3u);
            EXPECT_EQ(actions[0]->shotId, kOwn);
            // The status was stored as -2, so this also shows that the sign bit and its neighbours
            // survive encoding and decoding.
            EXPECT_TRUE(actions[2]->hits[0].isWuDao);
            EXPECT_EQ(model().getSkillCD(kOwn, 4), 3);
        }
    }
}

TEST_F(BattleModelTest, HpMismatchStopsTheBuild) {
    testsupport::ScopedTexts texts({{989, "|mismatch|"}});
    // Enters the hero with 850 hp against the 900 in the record, which is the mismatch under test.
    walkHero(kOwn, kAyla, 850);
    auto record = fullRecord();
    try {
        model().setBattleProcess(record);
        FAIL() << "no error";
    } catch (const runtime::Error& e) {
        // The message is the hero's id, text 989, then the hp known before the battle and the hp
        // from the record.
        EXPECT_STREQ(e.message(), "5001|mismatch|副本初始血量：850战斗血量：900");
    }
    // The build stops before any action is taken over, and the hero keeps the hp it came with.
    EXPECT_TRUE(model().getBattleVectorCopy().empty());
    EXPECT_EQ(model().getMyYLConditions()[0]->hp, 850);
}

TEST_F(BattleModelTest, LevelUpsAreCountedOncePerHero) {
    walkHero(kOwn, kAyla, 900);
    // The model learns of new levels through the dispatcher and is not called directly.
    auto levUp = [](int id, int lev) {
        common::Events::GameDispatcher::sendNotify(
            Module::YingLingNew::Start::controller::YLCommonEvent::MERC_LV_CHANGE,
            runtime::Value::object({{"mercId", id}, {"lev", lev}}));
    };
    levUp(kOwn, 10);
    levUp(kOwn, 11);
    levUp(42, 2);
    EXPECT_TRUE(model().hasLevUp());
    // Hero 5001 rises twice but is listed once. Id 42 is listed too, although no such unit was
    // entered.
    EXPECT_EQ(model().levups(), (std::vector<int32_t>{kOwn, 42}));
    EXPECT_TRUE(model().inLevups(42));
    // The unit takes the latest level, 11, even though the second rise adds no new entry.
    EXPECT_EQ(model().getMyYLConditions()[0]->lev, 11);
    // Starting the next battle, even from an empty record, clears the list of risen heroes.
    model().setBattleProcess(emptyRecord());
    EXPECT_FALSE(model().hasLevUp());
    EXPECT_TRUE(model().levups().empty());
}

TEST_F(BattleModelTest, SideRuleUsesTheServerScheme) {
    struct Case {
        int64_t account;
        bool mine;
    };
    // Adding 3000000 to the own account leaves it the player's, while adding 1 does not. Account
    // 0, which monsters carry, is never the player's.
    for (const auto& c :
         std::vector<Case>{{kAccount, true}, {3000000 + kAccount, true}, {kAccount + 1, false}, {0, false}})
        EXPECT_EQ(BattleConditionMgr::isMyYL(c.account), c.mine) << c.account;
}

TEST_F(BattleModelTest, SkillTables) {
    auto skills = SkillMgr::GetInstance();
    auto plain = skills->getSkillMainVo(kPlain);
    auto aoyi = skills->getSkillMainVo(kAoyi);
    auto cells = skills->getSkillMainVo(kAoyi2);
    ASSERT_TRUE(plain && aoyi && cells);
    EXPECT_EQ(skills->getSkillMainVo(99), nullptr);
    EXPECT_EQ(plain->reversionCellKey(), 0);
    EXPECT_EQ(cells->reversionCellKey(), 9);
    // The argument picks the effect: 7 normally and 9 when reversed, the same 9 that
    // reversionCellKey returns.
    EXPECT_EQ(cells->getJudgeCellEffect(false), 7);
    EXPECT_EQ(cells->getJudgeCellEffect(true), 9);
    EXPECT_TRUE(aoyi->isShowYlName());
    EXPECT_FALSE(aoyi->isShowSkillName());
    EXPECT_FALSE(plain->isShowYlName() || plain->isShowSkillName());

    EXPECT_EQ(skills->GetSkillConfig(50), nullptr);  // the effect table is not loaded yet
    skills->InitConfig();
    EXPECT_TRUE(skills->IsConfigInited());
    // Both passes must give the same values. If the conversion ran again on an entry already
    // converted, the 100 ms would be treated as a frame count in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        auto effect = skills->GetSkillConfig(50);
        ASSERT_TRUE(effect);
        EXPECT_DOUBLE_EQ(effect->aniEffStTm, 100);  // 3.9 frames -> 3 -> 100 ms, once
        EXPECT_DOUBLE_EQ(effect->BulletStTime, 100);
        EXPECT_TRUE(effect->IsBulletDisappear.toBoolean());
    }

    EXPECT_EQ(skills->getLeaderSkillVo(7)->name, "New");
    EXPECT_EQ(skills->getLeaderSkillVo(8), nullptr);
    auto burn = skills->getBuffCfg(1);
    ASSERT_TRUE(burn);
    EXPECT_EQ(burn->buffName, "Burn");
    EXPECT_EQ(burn->describe_, "burns");
    EXPECT_EQ(burn->showFlag, 1);
    EXPECT_EQ(skills->getBuffCfg(2)->showFlag, 2);
    EXPECT_EQ(skills->getBuffCfg(3), nullptr);

    struct PointCase {
        std::string text;
        double x, y;
    };
    // Both coordinates are negated, so "(12, -5)" gives -12 and 5. Text without a comma gives 0
    // and 0, a third number is ignored, and a part that is no number counts as 0 while the other
    // is still read.
    for (const auto& c :
         std::vector<PointCase>{{"(12, -5)", -12, 5}, {"3", 0, 0}, {"", 0, 0}, {"(1,2,3)", -1, -2}, {"a,4", 0, -4}}) {
        auto p = SkillMgr::String2Point_Minus(c.text);
        // A negated zero passes as well, since -0.0 equals 0.0 in this comparison.
        EXPECT_EQ(p.x, c.x) << c.text;
        EXPECT_EQ(p.y, c.y) << c.text;
    }
}

}  // namespace
}  // namespace battletest

/*
 * Lets a test write a battle as short lists of actions, ticks and notices and play it against a
 * clock it controls. record and wireAction turn those lists into the message the model takes,
 * while tick and run move timers, file loads and the juggler forward together. nowMs keeps the
 * played time, and each completed step is noted with it in stepCompletes. The base fixture's texts
 * are swapped for ones that show their own number, so a report line reveals which texts it was
 * made from.
 */
#pragma once
// The overlay fixture with the playback centre listening, every text a report
// line uses as "<number>", and battle records built from short action lists.
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleAction.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Buff.h"
#include "net/Socket/minorFightCmd/SCMD2100BuffDamage.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"
#include "net/Socket/minorFightCmd/SCMD2100Name.h"
#include "net/Socket/minorFightCmd/SCMD2100ON.h"
#include "tests/battle/support/OverlayFixture.h"

namespace battletest {

class PlaybackFixture : public OverlayFixture {
protected:
    using Centre = GameBase::MinorFight::view::MinorViewEventCenter;
    using StepEvent = GameBase::MinorFight::event::StepEvent;
    using Action = GameBase::MinorFight::model::BattleAction;
    static constexpr const char* kSlash = "Slash";

    // `amount` is sent as the hit's b_damageHp and `full` as its d_dmg. Left out, `full` goes out
    // as 0 and not as a copy of `amount`.
    struct HitSpec {
        int target;
        int amount;
        int status = 0;  // bits of HitInfo
        int full = 0;
    };
    struct BuffSpec {
        int owner;
        int buffId;
        int remain;
    };
    // Time and shooter are enough: {100, 1} is unit 1 using kPlain at time 100, with no hits, no
    // buffs and no change to its own health.
    struct ActionScript {
        int time;
        int shooter;
        int skill = kPlain;
        int self = 0;
        std::vector<HitSpec> hits = {};
        std::vector<BuffSpec> buffs = {};
    };
    struct TickSpec {
        int time;
        int owner;
        int damage;
        int maxHp = 0;
    };
    struct NoticeSpec {
        int time;
        int type;
        int arg;
    };

    void SetUp() override {
        OverlayFixture::SetUp();
        // The old set is dropped first. Assigning over it would build the new set before the old
        // one's destructor ran, and that destructor would then run with the new texts already in
        // place.
        texts.reset();
        // The first six repeat the base fixture's texts, because its set is gone by now.
        std::initializer_list<std::pair<int32_t, std::string>> list = {
            {944, "Explored "}, {945, "Moves "}, {946, "Aid "}, {947, "Our hero"}, {948, " leads"},
            {1867, "Turns "},   {949, "<949>"},  {950, "<950>"}, {951, "<951>"},   {952, "<952>"},
            {953, "<953>"},     {954, "<954>"},  {955, "<955>"}, {956, "<956>"},   {957, "<957>"},
            {958, "<958>"},     {959, "<959>"},  {960, "<960>"}, {961, "<961>"},   {962, "<962>"},
            {963, "<963>"},     {964, "<964>"},  {965, "<965>"}, {966, "<966>"},   {967, "<967>"},
            {968, "<968>"},     {969, "<969>"},  {970, "<970>"}, {971, "<971>"},   {972, "<972>"},
            {973, "<973>"},     {974, "<974>"},  {976, "<976>"}, {977, "<977>"},   {978, "<978>"},
            {991, "Aid:"}};
        texts = std::make_unique<testsupport::ScopedTexts>(list);
        // Skill rows live for the process; the table has no names.
        for (int id : {kPlain, kBullet, kAoyi, kAoyi2})
            if (auto row = GameBase::SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(id))
                row->skillName = kSlash;
        centre = Centre::getInstance();
        auto dispatcher = GameBase::MinorFight::event::MinorDispatcher::getInstance();
        subs += dispatcher->addEventListener(StepEvent::STEP_COMPLETE,
                                             runtime::Listener([this] { stepCompletes.push_back(nowMs); }));
    }
    void TearDown() override {
        // The fixture's reference and then the static one are given up while the view still
        // exists; the base tears that down next.
        centre.reset();
        Centre::disposeStatic();
        OverlayFixture::TearDown();
    }

    // One 10 ms turn of the timers and the juggler, keeping the time.
    // Effect files are read on the worker: their answers arrive before the clock moves on.
    void tick() {
        // Moved first, so a step that completes during this turn is noted with the turn's end: 10
        // in the first turn, not 0.
        nowMs += 10;
        clock->advance(10);
        auto& loop = runtime::EventLoop::instance();
        loop.runPending();
        // The rounds are limited, so a load that never answers lets the turn go on and does not
        // hang the test.
        for (int i = 0; i < 100 && loop.backgroundPending() > 0; ++i) {
            loop.waitForPost(100);
            loop.runPending();
        }
        frame(0.01);
    }
    void run(double ms) {
        // Plays whole ticks until the end is reached, so run(25) from 0 stops at 30.
        // OverlayFixture::advance moves the clock but not nowMs, so after mixing the two the noted
        // times lag behind the clock.
        for (double end = nowMs + ms; nowMs < end;) tick();
    }

    static std::shared_ptr<Socket::minorFightCmd::SCMD2100Action> wireAction(const ActionScript& script) {
        namespace mf = Socket::minorFightCmd;
        auto action = std::make_shared<mf::SCMD2100Action>();
        // Time, skill and buff values travel in 16 bits, so a script has to keep them within
        // 32767.
        action->a_timestamp = Socket::Int16(script.time);
        action->b_battleId = script.shooter;
        action->c_skillId = Socket::Int16(script.skill);
        action->d_damageHp = script.self;
        action->e_hits.clear();
        action->f_buffs.clear();
        for (const auto& h : script.hits) {
            auto hit = std::make_shared<mf::SCMD2100Hit>();
            hit->a_battleId = h.target;
            hit->b_damageHp = h.amount;
            // The status is a set of bits, and the cast keeps the low eight: 128 goes out as -128,
            // which is the same bit pattern.
            hit->c_status = Socket::Int8(static_cast<int8_t>(h.status));
            hit->d_dmg = h.full;
            action->e_hits.push_back(hit);
        }
        for (const auto& b : script.buffs) {
            auto buff = std::make_shared<mf::SCMD2100Buff>();
            buff->a_owner = b.owner;
            buff->b_buffId = Socket::Int16(b.buffId);
            // The unique id repeats the buff id, so two entries with the same buffId cannot be
            // told apart by it.
            buff->c1_buffUniqueId = Socket::Int16(b.buffId);
            buff->c_remainTime = Socket::Int16(b.remain);
            action->f_buffs.push_back(buff);
        }
        return action;
    }

    // A record of monsters (account 0) with its actions, ticks and notices; the
    // own team is team 0.
    static std::shared_ptr<Socket::minorFightCmd::SCMD2100> record(
        int battleId, const std::vector<Unit>& monsters, const std::vector<ActionScript>& actions,
        const std::vector<TickSpec>& ticks = {}, const std::vector<NoticeSpec>& notices = {}, bool win = true,
        int type = 1, int nextTurn = -1) {
        namespace mf = Socket::minorFightCmd;
        // Unlike startBattle, this only builds the message and leaves the model alone. Own heroes
        // are not part of it, so a test must add them to the model itself.
        auto r = std::make_shared<mf::SCMD2100>();
        r->a_battleId = battleId;
        r->b_inits.clear();
        r->c_actions.clear();
        r->d_buffDamages.clear();
        r->f_names.clear();
        r->g_otherNotice.clear();
        r->h_auras.clear();
        r->l_skill_cd.clear();
        r->e_isWin = Socket::Int8(win ? 1 : 0);
        r->i_type = Socket::Int8(static_cast<int8_t>(type));
        r->j_turn = Socket::Int16(1);
        r->k_next_turn = Socket::Int16(static_cast<int16_t>(nextTurn));
        for (const auto& monster : monsters) {
            auto init = std::make_shared<mf::SCMD2100Init>();
            init->b_battleId = monster->battleId;
            init->c_cfgId = Socket::Int16(monster->cfgId);
            init->d_hp = monster->hp;
            init->e_accountId = 0;
            init->g_maxHp = monster->maxHp;
            init->f_lev = Socket::Int16(5);
            init->i_skills.clear();
            r->b_inits.push_back(init);
        }
        // Actions, ticks and notices go in as listed and are not sorted by time, so the caller
        // decides their order.
        for (const auto& a : actions) r->c_actions.push_back(wireAction(a));
        for (const auto& t : ticks) {
            auto tick = std::make_shared<mf::SCMD2100BuffDamage>();
            tick->a_timestamp = Socket::Int16(t.time);
            tick->b_battleId = t.owner;
            // Each tick names buff 1, which the fixture's buff table calls Burn.
            tick->c_buffId = Socket::Int16(1);
            tick->d_damageHp = t.damage;
            tick->e_maxHpChange = t.maxHp;
            r->d_buffDamages.push_back(tick);
        }
        for (const auto& n : notices) {
            auto notice = std::make_shared<mf::SCMD2100ON>();
            notice->a_timestamp = Socket::Int16(n.time);
            notice->b_type = Socket::Int8(static_cast<int8_t>(n.type));
            notice->c_arg = n.arg;
            r->g_otherNotice.push_back(notice);
        }
        return r;
    }

    static int anger(int team, int change) {
        // Packs the team into the upper 16 bits and the change into the lower 16. The mask keeps
        // the sign bits of a negative change out of the team: anger(1, -20) is 65536 + 65516 =
        // 131052, and without the mask the upper half would be all ones.
        return static_cast<int>((static_cast<uint32_t>(team) << 16) | (static_cast<uint32_t>(change) & 0xFFFFu));
    }

    std::shared_ptr<Centre> centre;
    std::vector<double> stepCompletes;
    double nowMs = 0;
};

}  // namespace battletest

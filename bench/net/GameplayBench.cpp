// Decoding the largest gameplay bodies on the main thread: a battle record that
// fills a frame (about 64 KB) and a walk of 200 steps, each into a fresh object
// as the connection does, with allocations per record.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "net/Socket/MessageCodec.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "support/AllocCounter.h"

using namespace Socket;
using namespace Socket::minorFightCmd;

namespace {

// Grows the record one action at a time and encodes all of it after each, until the body passes
// MAX_BODY, then takes the last action back. The record returned is therefore the longest of this
// pattern that still fits. The repeated encoding is slow but happens before any timing.
std::shared_ptr<SCMD2100> maximalBattle() {
    auto r = std::make_shared<SCMD2100>();
    r->a_battleId = 10001;
    // Each list is emptied before it is filled, so the record holds just what is put in here,
    // whatever a new object starts with.
    r->b_inits.clear();
    for (int u = 0; u < 10; ++u) {
        auto init = std::make_shared<SCMD2100Init>();
        init->a_timestamp = Int16(u);
        init->b_battleId = 1000 + u;
        init->c_cfgId = Int16(300 + u);
        init->d_hp = init->g_maxHp = 5000;
        // Units 0 to 4 belong to account 123 and units 5 to 9 to account 0, so the ten split into
        // two halves.
        init->e_accountId = u < 5 ? 123 : 0;
        init->f_lev = Int16(40);
        init->h_advanLv = Int8(1);
        init->i_skills.clear();
        for (int s = 0; s < 4; ++s) {
            auto skill = std::make_shared<SCMD2100InitSkill>();
            skill->a_id = Int16(100 + s);
            init->i_skills.push_back(skill);
        }
        r->b_inits.push_back(init);
    }
    r->c_actions.clear();
    r->d_buffDamages.clear();
    r->f_names.clear();
    r->g_otherNotice.clear();
    r->h_auras.clear();
    r->l_skill_cd.clear();
    r->e_isWin = Int8(1);
    r->i_type = Int8(1);
    r->j_turn = Int16(0);
    r->k_next_turn = Int16(-1);
    // Actions of five hits and one buff each (91 bytes) until the frame is full.
    std::vector<uint8_t> body;
    // The loop has no condition of its own and ends only at the break below. At 91 bytes an
    // action, about 700 fit in 64 KB, so the action number stays well within an Int16.
    for (int a = 0;; ++a) {
        auto action = std::make_shared<SCMD2100Action>();
        action->a_timestamp = Int16(a);
        action->b_battleId = 1000 + a % 10;
        action->c_skillId = Int16(100 + a % 4);
        action->d_damageHp = 250;
        action->e_hits.clear();
        for (int h = 0; h < 5; ++h) {
            auto hit = std::make_shared<SCMD2100Hit>();
            // The five hits fall on neighbouring units and wrap at ten: action 7 hits 1007, 1008,
            // 1009, 1000 and 1001. These are the ids given to the units above, so each hit names a
            // unit of the record.
            hit->a_battleId = 1000 + (a + h) % 10;
            hit->b_damageHp = -50;
            hit->c_status = Int8(h == 0 ? 0x80 : 0);
            hit->d_dmg = 50;
            action->e_hits.push_back(hit);
        }
        action->f_buffs.clear();
        auto buff = std::make_shared<SCMD2100Buff>();
        buff->a_owner = 1000 + a % 10;
        buff->b_buffId = Int16(11);
        buff->c1_buffUniqueId = Int16(a);
        buff->c_remainTime = Int16(3);
        action->f_buffs.push_back(buff);
        r->c_actions.push_back(action);
        // Emptied first, so that the size tested below is that of this encoding alone.
        body.clear();
        MessageCodec::encodeMessage(*r, body);
        if (body.size() > MessageCodec::MAX_BODY) {
            // The action that went over the limit comes off again; body still holds the oversized
            // encoding, but nothing reads it after this.
            r->c_actions.pop_back();
            break;
        }
    }
    return r;
}

// Builds many small nested objects rather than one long list: 200 steps with three monster moves
// and one player move each, and 20 events with five blood entries each.
std::shared_ptr<SCMD20000> longWalk() {
    auto w = std::make_shared<SCMD20000>();
    w->a_attenders.clear();
    for (int u = 0; u < 5; ++u) {
        auto hero = std::make_shared<SCMD20000Init>();
        hero->a_Id = 1000 + u;
        hero->b_cfgId = Int16(300 + u);
        hero->c_hp = hero->e_maxHp = 5000;
        hero->d_lev = Int16(40);
        hero->f_advanLv = Int8(1);
        hero->g_skills.clear();
        for (int s = 0; s < 4; ++s) {
            auto skill = std::make_shared<SCMD2100InitSkill>();
            skill->a_id = Int16(100 + s);
            hero->g_skills.push_back(skill);
        }
        w->a_attenders.push_back(hero);
    }
    w->b_steps.clear();
    w->c_events.clear();
    w->d_exAttends.clear();
    for (int s = 0; s < 200; ++s) {
        auto step = std::make_shared<SCMD20000Step>();
        step->a_stepNum = Int16(s);
        step->b_monMove.clear();
        for (int m = 0; m < 3; ++m) {
            auto move = std::make_shared<SCMD20000MonMove>();
            move->a_id = Int16(m);
            move->b_x = Int8(s % 50);
            move->c_y = Int8(m);
            step->b_monMove.push_back(move);
        }
        step->c_playerMove.clear();
        auto move = std::make_shared<SCMD20000Move>();
        // The walk runs along rows of 50: step 120 stands at x 20, y 2, and the last step, 199, at
        // x 49, y 3.
        move->a_x = Int8(s % 50);
        move->b_y = Int8(s / 50);
        step->c_playerMove.push_back(move);
        step->d_explor = Int8(s / 2);
        w->b_steps.push_back(step);
        // Steps 0, 10, 20 and so on up to 190 go on to add an event; the others end here with
        // their step already stored.
        if (s % 10 != 0) continue;
        auto event = std::make_shared<SCMD20000Event>();
        event->a_stepNum = Int16(s);
        event->b_type = Int8(SCMD20000Event::TYPE_BATTLE);
        event->c_key = 5000u + s;
        event->d_gain.clear();
        event->e_goods.clear();
        event->f_useStep = Int8(1);
        event->g_bloods.clear();
        for (int u = 0; u < 5; ++u) {
            auto blood = std::make_shared<SCMD20000EventBlood>();
            blood->a_mercId = 1000 + u;
            blood->b_blood = 4000;
            event->g_bloods.push_back(blood);
        }
        w->c_events.push_back(event);
    }
    return w;
}

// Encodes the sample once and then decodes those same bytes on each pass. It takes the sample as a
// Message, so the battle and the walk share it, and classInfo() tells decodeNew which type to
// create.
void decodeRepeatedly(benchmark::State& state, const Message& sample) {
    std::vector<uint8_t> body;
    MessageCodec::encodeMessage(sample, body);
    // Read after the encoding, so that building and encoding the sample do not count towards the
    // allocations per record.
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        MessageCodec::DecodeResult r;
        auto fresh = MessageCodec::decodeNew(sample.classInfo(), body.data(), body.size(), r);
        // A decoder that stopped early would look fast, so a pass counts as good only if the body
        // is well formed and read to its last byte.
        if (r.malformed || r.consumed != body.size()) state.SkipWithError("the sample does not read back");
        benchmark::DoNotOptimize(fresh.get());
    }
    state.counters["body bytes"] = double(body.size());
    // The divisor falls back to 1 when no pass has run, which avoids a division by zero.
    state.counters["allocs/record"] =
        double(benchsupport::allocationCount() - before) / double(state.iterations() ? state.iterations() : 1);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}

void BM_DecodeMaximalBattleRecord(benchmark::State& state) {
    auto record = maximalBattle();
    // Shows how many actions fitted, which changes if the encoding of an action or MAX_BODY does.
    state.counters["actions"] = double(record->c_actions.size());
    decodeRepeatedly(state, *record);
}
BENCHMARK(BM_DecodeMaximalBattleRecord)->Unit(benchmark::kMicrosecond);

// The temporary walk lives until the whole call has returned, so the reference stays valid through
// the timed loop.
void BM_DecodeWalkOf200Steps(benchmark::State& state) { decodeRepeatedly(state, *longWalk()); }
BENCHMARK(BM_DecodeWalkOf200Steps)->Unit(benchmark::kMicrosecond);

}  // namespace

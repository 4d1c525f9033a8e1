/*
 * Tracks which hero configs an account has collected and builds the frames that tell the client
 * about them. Calls to list, know and gained share one set, so a config that one of them has
 * recorded is not reported as new by a later gained.
 */
#include "server/game/Codex.h"

#include <memory>

#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/tujian/SCMD3010.h"
#include "net/Socket/tujian/SCMD3011.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1542.h"
#include "net/Socket/yinglingCmd/SCMD1542Info.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {

// Keeps the first occurrence of a config and its place in the list: heroes with configs 7, 3, 7
// give 7, 3. Heroes without a config are skipped.
std::vector<int32_t> configsOf(const Socket::yinglingCmd::SCMD1500& heroes) {
    std::vector<int32_t> out;
    std::set<int32_t> seen;
    for (const auto& hero : heroes.a_mercList) {
        if (!hero || !hero->b_mercCfgId.has_value()) continue;
        const int32_t cfg = hero->b_mercCfgId->value;
        if (seen.insert(cfg).second) out.push_back(cfg);
    }
    return out;
}

std::shared_ptr<Socket::tujian::SCMD3011> entry(int32_t cfg) {
    auto record = std::make_shared<Socket::tujian::SCMD3011>();
    record->a_cfg = Socket::Int16(static_cast<int16_t>(cfg));
    return record;
}

}  // namespace

Codex::Frame Codex::list(const Socket::yinglingCmd::SCMD1500& heroes) {
    auto reply = std::make_shared<Socket::tujian::SCMD3010>();
    reply->a_list.clear();
    mKnown = true;
    // The set is rebuilt, not added to, so it matches exactly what the reply shows.
    mCollected.clear();
    for (int32_t cfg : configsOf(heroes)) {
        mCollected.insert(cfg);
        reply->a_list.push_back(entry(cfg));
    }
    return frameOf(reply);
}

void Codex::know(const Socket::yinglingCmd::SCMD1500& heroes) {
    // Filling the set again would swallow configs that gained has yet to report.
    if (mKnown) return;
    mKnown = true;
    for (int32_t cfg : configsOf(heroes)) mCollected.insert(cfg);
}

// Does not look at mKnown: on an empty set it reports all configs held, so know has to run before
// the heroes change. With 3 known and heroes 3, 5, 5 it returns one frame, for 5.
std::vector<Codex::Frame> Codex::gained(const Socket::yinglingCmd::SCMD1500& heroes) {
    std::vector<Frame> out;
    for (int32_t cfg : configsOf(heroes))
        if (mCollected.insert(cfg).second) out.push_back(frameOf(entry(cfg)));
    mKnown = true;
    return out;
}

std::vector<Codex::Frame> Codex::obtained(const std::vector<int32_t>& cfgs) {
    std::vector<Frame> out;
    // Without this an empty share card would still be sent.
    if (cfgs.empty()) return out;
    auto shown = std::make_shared<Socket::yinglingCmd::SCMD1542>();
    shown->a_arr.clear();
    for (int32_t cfg : cfgs) {
        auto album = std::make_shared<Socket::tujian::SCMD3001>();
        album->a_id = Socket::Int16(static_cast<int16_t>(cfg));
        album->b_type = Socket::Int8(1);
        album->c_work = Socket::Int8(1);
        album->d_state = Socket::Int8(1);
        album->e_index = Socket::Int16(0);
        out.push_back(frameOf(album));
        auto one = std::make_shared<Socket::yinglingCmd::SCMD1542Info>();
        one->a_yinglingId = Socket::Int16(static_cast<int16_t>(cfg));
        shown->a_arr.push_back(one);
    }
    out.push_back(frameOf(shown));
    return out;
}

void Codex::save(StateWriter& out) const {
    out.number(mKnown ? 1 : 0);
    out.numbers(mCollected);
}

// Reads the fields in the order save writes them.
void Codex::load(StateReader& in) {
    mKnown = in.number() != 0;
    mCollected = in.numbers();
}

}  // namespace server::game

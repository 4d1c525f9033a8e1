#include "server/game/Village.h"

#include <algorithm>
#include <limits>

#include "net/Socket/sysCmd/SCMD9002.h"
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
#include "net/Socket/villageCmd/SCMD5030.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::villageCmd;
using Frames = std::vector<std::vector<uint8_t>>;

namespace {

std::vector<uint8_t> refusal(const std::string& text) {
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(Village::REFUSED);
    error->b_Content = text;
    return frameOf(error);
}

std::vector<uint8_t> buildingsFrame(const std::vector<std::shared_ptr<msg::SCMD5020Info>>& list) {
    auto reply = std::make_shared<msg::SCMD5020>();
    reply->a_list.clear();
    for (const auto& b : list) reply->a_list.push_back(std::make_shared<msg::SCMD5020Info>(*b));
    return frameOf(reply);
}

Frames unknownMine(int32_t dun, std::string& note) {
    note = "village crew change on unknown mine " + std::to_string(dun) + " refused";
    return {refusal("没有这座矿场。")};
}

}  // namespace

Village::Village(const msg::SCMD5020* buildings, const msg::SCMD5000* mines, const msg::SCMD5030* effects, Tools tools)
    : mEffects(effects ? std::make_shared<msg::SCMD5030>(*effects) : std::make_shared<msg::SCMD5030>()),
      mTools(std::move(tools)) {
    if (buildings)
        for (const auto& b : buildings->a_list)
            if (b) mBuildings[b->a_id] = std::make_shared<msg::SCMD5020Info>(*b);
    if (mines)
        for (const auto& m : mines->a_dun_list)
            if (m) mMines[valueOf(m->a_id)] = std::make_shared<msg::SCMD5000Info>(*m);
}

Frames Village::buildings() const {
    std::vector<std::shared_ptr<msg::SCMD5020Info>> all;
    for (const auto& [id, b] : mBuildings) all.push_back(b);
    return {buildingsFrame(all)};
}

std::vector<uint8_t> Village::mineFrame(const std::shared_ptr<msg::SCMD5000Info>& mine) const {
    auto reply = std::make_shared<msg::SCMD5000>();
    reply->a_dun_list.clear();
    if (mine) {
        reply->a_dun_list.push_back(std::make_shared<msg::SCMD5000Info>(*mine));
    } else {
        for (const auto& [id, m] : mMines) reply->a_dun_list.push_back(std::make_shared<msg::SCMD5000Info>(*m));
    }
    return frameOf(reply);
}

void Village::settle(msg::SCMD5000Info& mine, uint32_t now) const {
    if (mine.f_award_num == 0 && mine.c_end_time > 0 && static_cast<uint32_t>(mine.c_end_time) <= now)
        mine.f_award_num = 1;
}

Frames Village::mines(uint32_t now) {
    for (auto& [id, m] : mMines) settle(*m, now);
    return {mineFrame(nullptr)};
}

Frames Village::mines(int32_t dun, uint32_t now, std::string& note) {
    if (dun == 0) {
        note = "village mines asked";
        return mines(now);
    }
    auto it = mMines.find(dun);
    if (it == mMines.end()) {
        note = "village ask for unknown mine " + std::to_string(dun) + " refused";
        return {refusal("没有这座矿场。")};
    }
    settle(*it->second, now);
    note = "village mine " + std::to_string(dun) + " asked, award " + std::to_string(it->second->f_award_num);
    return {mineFrame(it->second)};
}

Frames Village::toolEffects() const { return {frameOf(std::make_shared<msg::SCMD5030>(*mEffects))}; }

Frames Village::useTool(const msg::CCMD5031& request, uint32_t now, std::string& note) {
    auto it = mTools.find(request.a_id);
    if (it == mTools.end()) {
        note = "village tool " + std::to_string(request.a_id) + " refused: not in the tool table";
        return {refusal("没有这种工具。")};
    }
    const Tool& tool = it->second;
    const int32_t end = static_cast<int32_t>(now) + std::clamp(tool.minutes, 0, MAX_TOOL_MINUTES) * 60;
    if (tool.type == BONUS_TOOL) {
        mEffects->a_add_time = end;
        mEffects->b_add_rate = Socket::Int16(tool.rate);
    } else {
        mEffects->c_auto_time = end;
    }
    note = "village tool " + std::to_string(request.a_id) + " used (auto-buy " +
           std::to_string(request.b_auto.has_value() ? request.b_auto->value : 0) + ")";
    return toolEffects();
}

Frames Village::startBuild(const msg::CCMD5022& request, uint32_t now, std::string& note) {
    const int32_t pos = valueOf(request.a_pos);
    const bool taken = std::any_of(mBuildings.begin(), mBuildings.end(),
                                   [&](const auto& entry) { return valueOf(entry.second->c_pos) == pos; });
    const bool idsLeft = mBuildings.empty() || mBuildings.rbegin()->first < std::numeric_limits<int32_t>::max();
    if (pos < 1 || pos > GRID_SIZE || taken || !idsLeft) {
        note = "village construction on position " + std::to_string(pos) + " refused";
        return {refusal("这个位置不能建造。")};
    }
    const int32_t id = mBuildings.empty() ? 1 : mBuildings.rbegin()->first + 1;
    auto built = std::make_shared<msg::SCMD5020Info>();
    built->a_id = id;
    built->b_cfg = request.b_id;
    built->c_pos = Socket::Int8(pos);
    built->d_state = Socket::Int8(0);
    built->e_new = Socket::Int8(1);
    built->f_start_time = static_cast<int32_t>(now);
    built->g_finish_time = static_cast<int32_t>(now) + BUILD_SECONDS;
    mBuildings[id] = built;
    note = "village building " + std::to_string(id) + " of configuration " + std::to_string(valueOf(request.b_id)) +
           " started on position " + std::to_string(pos);
    return {buildingsFrame({built})};
}

Frames Village::move(const msg::CCMD5026& request, std::string& note) {
    auto it = mBuildings.find(request.a_id);
    const int32_t pos = valueOf(request.b_pos);
    if (it == mBuildings.end() || pos < 1 || pos > GRID_SIZE) {
        note = "village move of building " + std::to_string(request.a_id) + " to " + std::to_string(pos) + " refused";
        return {refusal("建筑不能移到那里。")};
    }
    auto moved = it->second;
    std::vector<std::shared_ptr<msg::SCMD5020Info>> changed{moved};
    for (const auto& [id, other] : mBuildings)
        if (other != moved && valueOf(other->c_pos) == pos) {
            other->c_pos = moved->c_pos;
            changed.push_back(other);
            break;
        }
    moved->c_pos = Socket::Int8(pos);
    note = "village building " + std::to_string(request.a_id) + " moved to " + std::to_string(pos);
    return {buildingsFrame(changed)};
}

Frames Village::addMiner(const msg::CCMD5001& request, std::string& note) {
    auto it = mMines.find(valueOf(request.a_dun));
    if (it == mMines.end()) return unknownMine(valueOf(request.a_dun), note);
    auto role = std::make_shared<msg::SCMD5000Role>();
    role->a_id = request.b_id;
    it->second->e_roles.push_back(role);
    note = "village mine " + std::to_string(it->first) + " crew +" + std::to_string(valueOf(request.b_id));
    return {mineFrame(it->second)};
}

Frames Village::subMiner(const msg::CCMD5002& request, std::string& note) {
    auto it = mMines.find(valueOf(request.a_dun));
    if (it == mMines.end()) return unknownMine(valueOf(request.a_dun), note);
    auto& roles = it->second->e_roles;
    const int32_t hero = valueOf(request.b_id);
    roles.erase(std::remove_if(roles.begin(), roles.end(), [&](const auto& r) { return !r || valueOf(r->a_id) == hero; }),
                roles.end());
    note = "village mine " + std::to_string(it->first) + " crew -" + std::to_string(hero);
    return {mineFrame(it->second)};
}

Frames Village::upgrade(int32_t id, uint32_t now, std::string& note) {
    auto it = mBuildings.find(id);
    if (it == mBuildings.end() || valueOf(it->second->d_state) == 0 || it->second->g_finish_time > 0) {
        note = "village upgrade of building " + std::to_string(id) + " refused";
        return {refusal("这座建筑现在不能升级。")};
    }
    it->second->f_start_time = static_cast<int32_t>(now);
    it->second->g_finish_time = static_cast<int32_t>(now) + UPGRADE_SECONDS;
    note = "village building " + std::to_string(id) + " upgrading";
    return {buildingsFrame({it->second})};
}

Frames Village::demolish(int32_t id, std::string& note) {
    if (mBuildings.erase(id) == 0) {
        note = "village demolition of building " + std::to_string(id) + " refused";
        return {refusal("没有这座建筑。")};
    }
    auto gone = std::make_shared<msg::SCMD5021>();
    gone->a_list.clear();
    auto info = std::make_shared<msg::SCMD5021Info>();
    info->a_id = id;
    gone->a_list.push_back(info);
    note = "village building " + std::to_string(id) + " demolished";
    return {frameOf(gone)};
}

Frames Village::finishBuilding(int32_t id, uint32_t now, std::string& note) {
    auto it = mBuildings.find(id);
    if (it == mBuildings.end() || (valueOf(it->second->d_state) != 0 && it->second->g_finish_time <= 0)) {
        note = "village speed-up of building " + std::to_string(id) + " refused";
        return {refusal("这座建筑不在建造中。")};
    }
    auto& b = *it->second;
    // An upgrade done here does not know the next level's row: the building stays at its level.
    b.d_state = Socket::Int8(1);
    b.f_start_time = static_cast<int32_t>(now);
    b.g_finish_time = 0;
    note = "village building " + std::to_string(id) + " finished at once";
    return {buildingsFrame({it->second})};
}

Frames Village::readNew(const msg::CCMD5029& request, std::string& note) {
    std::vector<std::shared_ptr<msg::SCMD5020Info>> changed;
    for (const auto& entry : request.a_list) {
        if (!entry) continue;
        auto it = mBuildings.find(entry->a_id);
        if (it == mBuildings.end() || valueOf(it->second->e_new) == 0) continue;
        it->second->e_new = Socket::Int8(0);
        changed.push_back(it->second);
    }
    note = "village new marks read: " + std::to_string(changed.size());
    if (changed.empty()) return {};
    return {buildingsFrame(changed)};
}

Frames Village::takeAward(int32_t dun, uint32_t now, std::string& note) {
    auto awards = std::make_shared<msg::SCMD5006>();
    awards->a_list.clear();
    auto mines = std::make_shared<msg::SCMD5000>();
    mines->a_dun_list.clear();
    for (auto& [id, m] : mMines) {
        if (dun != 0 && id != dun) continue;
        settle(*m, now);
        if (m->f_award_num <= 0) continue;
        auto info = std::make_shared<msg::SCMD5006Info>();
        info->a_id = Socket::Int16(id);
        info->b_turns = Socket::Int16(m->f_award_num);
        info->c_awards.clear();
        for (const auto& [kind, cfg, perTurn] : AWARDS) {
            auto award = std::make_shared<msg::SCMD5006Award>();
            award->a_type = Socket::Int8(kind);
            award->b_cfg = Socket::Int16(cfg);
            award->c_num = perTurn * m->f_award_num;
            info->c_awards.push_back(award);
        }
        awards->a_list.push_back(info);
        m->f_award_num = 0;
        const bool crewed = !m->e_roles.empty();
        m->b_start_time = static_cast<int32_t>(now);
        m->c_end_time = crewed ? static_cast<int32_t>(now) + EXPEDITION_SECONDS : 0;
        mines->a_dun_list.push_back(std::make_shared<msg::SCMD5000Info>(*m));
    }
    if (awards->a_list.empty()) {
        note = "village award of mine " + std::to_string(dun) + " refused: none waits";
        return {refusal("没有可领取的奖励。")};
    }
    note = "village awards taken from " + std::to_string(awards->a_list.size()) + " mine(s)";
    return {frameOf(awards), frameOf(mines)};
}

Frames Village::finishMine(int32_t dun, uint32_t now, std::string& note) {
    auto it = mMines.find(dun);
    if (it == mMines.end() || it->second->f_award_num > 0 || it->second->c_end_time <= 0 ||
        static_cast<uint32_t>(it->second->c_end_time) <= now) {
        note = "village speed-up of mine " + std::to_string(dun) + " refused";
        return {refusal("这次探险没有在进行中。")};
    }
    it->second->c_end_time = static_cast<int32_t>(now);
    it->second->f_award_num = 1;
    note = "village mine " + std::to_string(dun) + " finished at once";
    return {mineFrame(it->second)};
}

void Village::save(StateWriter& out) const {
    out.messages(mBuildings);
    out.messages(mMines);
    out.message(mEffects);
}

void Village::load(StateReader& in) {
    mBuildings = in.messageMap<Socket::villageCmd::SCMD5020Info>();
    mMines = in.messageMap<Socket::villageCmd::SCMD5000Info>();
    mEffects = in.message<Socket::villageCmd::SCMD5030>();
}

}  // namespace server::game

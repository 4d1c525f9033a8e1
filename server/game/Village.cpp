#include "server/game/Village.h"

#include <algorithm>

#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5002.h"
#include "net/Socket/villageCmd/CCMD5026.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::villageCmd;
using Frames = std::vector<std::vector<uint8_t>>;

namespace {

template <class T>
int32_t val(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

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
    return {refusal("No such mine.")};
}

}  // namespace

Village::Village(const msg::SCMD5020* buildings, const msg::SCMD5000* mines) {
    if (buildings)
        for (const auto& b : buildings->a_list)
            if (b) mBuildings[b->a_id] = std::make_shared<msg::SCMD5020Info>(*b);
    if (mines)
        for (const auto& m : mines->a_dun_list)
            if (m) mMines[val(m->a_id)] = std::make_shared<msg::SCMD5000Info>(*m);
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

Frames Village::mines() const { return {mineFrame(nullptr)}; }

Frames Village::move(const msg::CCMD5026& request, std::string& note) {
    auto it = mBuildings.find(request.a_id);
    const int32_t pos = val(request.b_pos);
    if (it == mBuildings.end() || pos < 1 || pos > GRID_SIZE) {
        note = "village move of building " + std::to_string(request.a_id) + " to " + std::to_string(pos) + " refused";
        return {refusal("That building cannot go there.")};
    }
    auto moved = it->second;
    std::vector<std::shared_ptr<msg::SCMD5020Info>> changed{moved};
    for (const auto& [id, other] : mBuildings)
        if (other != moved && val(other->c_pos) == pos) {
            other->c_pos = moved->c_pos;
            changed.push_back(other);
            break;
        }
    moved->c_pos = Socket::Int8(pos);
    note = "village building " + std::to_string(request.a_id) + " moved to " + std::to_string(pos);
    return {buildingsFrame(changed)};
}

Frames Village::addMiner(const msg::CCMD5001& request, std::string& note) {
    auto it = mMines.find(val(request.a_dun));
    if (it == mMines.end()) return unknownMine(val(request.a_dun), note);
    auto role = std::make_shared<msg::SCMD5000Role>();
    role->a_id = request.b_id;
    it->second->e_roles.push_back(role);
    note = "village mine " + std::to_string(it->first) + " crew +" + std::to_string(val(request.b_id));
    return {mineFrame(it->second)};
}

Frames Village::subMiner(const msg::CCMD5002& request, std::string& note) {
    auto it = mMines.find(val(request.a_dun));
    if (it == mMines.end()) return unknownMine(val(request.a_dun), note);
    auto& roles = it->second->e_roles;
    const int32_t hero = val(request.b_id);
    roles.erase(std::remove_if(roles.begin(), roles.end(), [&](const auto& r) { return !r || val(r->a_id) == hero; }),
                roles.end());
    note = "village mine " + std::to_string(it->first) + " crew -" + std::to_string(hero);
    return {mineFrame(it->second)};
}

}  // namespace server::game

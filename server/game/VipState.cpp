/*
 * Builds an account's VIP standing from three sources: the data's message, the level table and the
 * stamina purchases counted by the server. VipTable::load reads the table and limitsOf cuts one
 * privilege out of it across the levels. VipState::of takes limits from the table and used counts
 * from the data, then adds the purchases last, so they count whether or not the table knows the
 * level.
 */
#include "server/game/VipState.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <pugixml.hpp>

#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMDNEXTVIPPrivilege.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {
namespace vipstanding {

// The table's attributes in the order of a level's privileges, and the type each limits.
constexpr std::pair<const char*, int32_t> PRIVILEGES[] = {
    {"type1", 1},   {"type2", 2},   {"type3", 10},      {"type4", 4},          {"type5", 5},      {"type6", 11},
    {"type7", 6},   {"type8", 8},   {"type9", 9},       {"type10", 12},        {"type11", 13},    {"type12", 14},
    {"type13", 15}, {"talentNum", 16}, {"villageNum", 17}, {"yingLingUpNum", 18}, {"yinglingExNum", 19}};

}  // namespace vipstanding
}  // namespace

// The level is the position of an item in the file and is not read from it, so the order of the
// items matters. A missing attribute gives the limit 0.
VipTable VipTable::load(const std::string& dataFolder) {
    VipTable table;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return table;
    for (const auto& item : doc.document_element().children("item")) {
        auto& level = table.levels.emplace_back();
        for (const auto& [attribute, type] : vipstanding::PRIVILEGES)
            level.emplace_back(type, item.attribute(attribute).as_int());
    }
    return table;
}

// The result is indexed by level: limits 0, 1 and 1 in the first three rows mean that level 2 has
// 1. A level without the type still adds a 0, or later levels would shift.
std::vector<int32_t> VipTable::limitsOf(int32_t type) const {
    std::vector<int32_t> limits;
    for (const auto& level : levels) {
        auto found = std::find_if(level.begin(), level.end(), [&](const auto& p) { return p.first == type; });
        limits.push_back(found == level.end() ? 0 : found->second);
    }
    return limits;
}

std::shared_ptr<Socket::vipCmd::SCMD500> VipState::of(const Socket::vipCmd::SCMD500& data, const VipTable& table,
                                                       int32_t staminaBought, bool dataCountsToday) {
    // This copies the message but shares the privilege records with the data, so records have to
    // be replaced and not written to.
    auto out = std::make_shared<Socket::vipCmd::SCMD500>(data);
    // The data's counts by type; -1: not counted.
    std::map<int32_t, int32_t> gone;
    // A count of 3 stays 3 while the data is of today and becomes 0 on a later day; a negative
    // count becomes -1 on either.
    for (const auto& privilege : data.d_curPrivilege)
        if (privilege) gone[valueOf(privilege->a_type)] = privilege->c_gone < 0 ? -1 : dataCountsToday ? privilege->c_gone : 0;
    const int32_t level = valueOf(data.a_vipLev);
    // The sign is tested first, since a negative level cast to size_t would be a huge number.
    // Levels outside the table take the else branch.
    if (level >= 0 && size_t(level) < table.levels.size()) {
        std::vector<std::shared_ptr<Socket::vipCmd::SCMDVIPPrivilege>> current;
        for (const auto& [type, limit] : table.levels[size_t(level)]) {
            auto record = std::make_shared<Socket::vipCmd::SCMDVIPPrivilege>();
            record->a_type = Socket::Int8(static_cast<int8_t>(type));
            record->b_limit = limit;
            // A type the data does not list is counted from 0, as the client's own table rows are.
            auto counted = gone.find(type);
            // With a table limit of 5 and a data count of 2 the record says 2 of 5 used.
            record->c_gone = counted == gone.end() ? 0 : counted->second;
            current.push_back(record);
        }
        // Types the table does not hold come from the data alone.
        for (const auto& privilege : data.d_curPrivilege) {
            if (!privilege) continue;
            const int32_t type = valueOf(privilege->a_type);
            const auto& row = table.levels[size_t(level)];
            if (std::none_of(row.begin(), row.end(), [&](const auto& p) { return p.first == type; }))
                current.push_back(std::make_shared<Socket::vipCmd::SCMDVIPPrivilege>(*privilege));
        }
        out->d_curPrivilege = std::move(current);
        // Cleared before the test for a next row, so the highest level of the table ends with an
        // empty list.
        out->e_nextPrivilege.clear();
        if (size_t(level) + 1 < table.levels.size())
            for (const auto& [type, limit] : table.levels[size_t(level) + 1]) {
                auto record = std::make_shared<Socket::vipCmd::SCMDNEXTVIPPrivilege>();
                record->a_type = Socket::Int8(static_cast<int8_t>(type));
                record->b_limit = limit;
                out->e_nextPrivilege.push_back(record);
            }
    } else {
        for (auto& privilege : out->d_curPrivilege) {
            if (!privilege) continue;
            // A copy of its own: the data's record stays as it was.
            privilege = std::make_shared<Socket::vipCmd::SCMDVIPPrivilege>(*privilege);
            // The entry exists for each record here, because gone was filled from the same list.
            privilege->c_gone = gone[valueOf(privilege->a_type)];
        }
    }
    for (auto& privilege : out->d_curPrivilege) {
        // A count of -1 must be skipped, or adding purchases would turn it into a real count.
        if (!privilege || valueOf(privilege->a_type) != STAMINA_PURCHASES || privilege->c_gone < 0) continue;
        // A data count of 2 and 3 purchases give 5. The sum is made in 64 bits so that it cannot
        // overflow before it is capped.
        privilege->c_gone = int32_t(std::clamp<int64_t>(int64_t(privilege->c_gone) + std::max(0, staminaBought), 0,
                                                        std::numeric_limits<int32_t>::max()));
    }
    return out;
}

}  // namespace server::game

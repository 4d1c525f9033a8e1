/*
 * Keeps one role's arena and changes it as challenges and cheers come in. The place, ranking and
 * records start from the data's messages or from a saved state, and align and setSelf then fit
 * them to the sample world and the role. A fight runs through challenge, which notes the waiting
 * place, then rivalBattle, and last settle, which clears it and may swap places. The role's place
 * is held both in mRank and in its own ranking row, so a change must write both. The ranking has
 * to stay sorted by place, because the rival list and the server ranking read it in order.
 */
#include "server/game/Arena.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeRankItem.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5106Node.h"
#include "net/Socket/arena/SCMD5107.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "net/Socket/minorFightCmd/SCMD2100InitSkill.h"
#include "net/Socket/minorFightCmd/SCMD2100Name.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/game/SampleWorld.h"
#include "server/game/ServerDay.h"

namespace server::game {

namespace arena = Socket::arena;
namespace fight = Socket::minorFightCmd;

// The max with 0 keeps a negative table value from turning into a negative price or cheer count.
ArenaTerms ArenaTerms::load(const std::string& dataFolder) {
    ArenaTerms terms;
    const auto values = readSystemValues(dataFolder);
    terms.clearPerMinute = std::max(0, systemValue(values, SYS_CLEAR_PER_MINUTE, terms.clearPerMinute));
    terms.challengePrice = std::max(0, systemValue(values, SYS_CHALLENGE_PRICE, terms.challengePrice));
    terms.cheersPerDay = std::max(0, systemValue(values, SYS_CHEERS, terms.cheersPerDay));
    pugi::xml_document sys;
    // A table that can't be read leaves payoutSecond as it was. A row whose text can't be parsed
    // sets -1, which payoutAfter takes as no payout time.
    if (readServedTable((std::filesystem::path(dataFolder) / SYSTEM_TABLE).string(), sys))
        for (const auto& row : sys.document_element().children())
            if (row.attribute("id").as_int() == SYS_CLOSED_START)
                terms.payoutSecond = timeOfDay(row.attribute("value").as_string());
    pugi::xml_document table;
    // Rows keep the table's order, and pointsOf relies on it when two ranges overlap.
    if (readServedTable((std::filesystem::path(dataFolder) / POINT_TABLE).string(), table))
        for (const auto& row : table.document_element().children("item"))
            terms.points.push_back({row.attribute("rank_min_limit").as_int(), row.attribute("rank_max_limit").as_int(),
                                    row.attribute("point").as_int()});
    return terms;
}

// Turns a text such as "[21,30,0]" into the second of the day: 21 * 3600 + 30 * 60 = 77400. Parts
// left out count as 0, so "[21]" gives 75600. Text with no digit, or with a character other than
// digits, commas, brackets, braces and spaces, gives -1.
int32_t ArenaTerms::timeOfDay(const std::string& text) {
    int64_t parts[3] = {0, 0, 0};
    size_t part = 0;
    bool any = false;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == '{' || c == '}' || c == ' ') continue;
        if (c == ',') {
            // A third comma ends the reading, which keeps the index inside the three parts;
            // whatever follows is ignored.
            if (++part >= 3) break;
        } else if (c >= '0' && c <= '9') {
            // The cap keeps a long run of digits from overflowing this product or the sum below.
            parts[part] = std::min<int64_t>(parts[part] * 10 + (c - '0'), 1000000);
            any = true;
        } else {
            return -1;
        }
    }
    if (!any) return -1;
    const int64_t second = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return second < DAY_SECONDS ? int32_t(second) : -1;
}

// Finds the first payout strictly after `now` by trying today and the two days after it.
// `otherwise` comes back when there is no payout time or no day could be converted.
int64_t ArenaTerms::payoutAfter(int64_t now, int64_t otherwise) const {
    if (payoutSecond < 0) return otherwise;
    // The client reads the time of day on the device's local clock: the payout is set on the same.
    for (int day = 0; day < 3; ++day) {
        const time_t at = time_t(now);
        std::tm local{};
        if (!localtime_r(&at, &local)) return otherwise;
        // The day may run past the end of the month: mktime normalises it, so the 31st plus one
        // becomes the 1st.
        local.tm_mday += day;
        local.tm_hour = payoutSecond / 3600;
        local.tm_min = payoutSecond / 60 % 60;
        local.tm_sec = payoutSecond % 60;
        // With -1, mktime works out itself whether summer time holds on the payout's day. Keeping
        // today's flag could move the payout by an hour across a clock change.
        local.tm_isdst = -1;
        const time_t payout = std::mktime(&local);
        // At the very second of the payout the comparison fails, so the next day's is returned.
        if (payout != time_t(-1) && int64_t(payout) > now) return int64_t(payout);
    }
    return otherwise;
}

// Both limits belong to the range and the first matching row wins; a place no row covers earns 0.
int32_t ArenaTerms::pointsOf(int32_t place) const {
    for (const auto& row : points)
        if (place >= row.first && place <= row.last) return row.points;
    return 0;
}

namespace {

// The kind in a 5107, telling whether its value is the role's place or the time its cool-down
// ends.
constexpr int8_t PLACE_CHANGED = 1, COOLDOWN_CHANGED = 4;
constexpr int32_t RIVAL_BATTLE_ID = 9001;  // the rival's hero in the battle record

// Writes just what is known: a power or level of 0 and an empty name leave the row's own value
// standing. The level is capped to fit its 16-bit field.
void show(arena::SCMD5102Node& row, const Arena::Self& role) {
    if (role.power > 0) row.e_battlePoint = Socket::Int32(role.power);
    if (role.level > 0) row.f_level = Socket::Int16(static_cast<int16_t>(std::min(role.level, 32767)));
    if (!role.name.empty()) row.c_playerName = role.name;
}

std::vector<uint8_t> update(int8_t kind, int32_t value) {
    auto out = std::make_shared<arena::SCMD5107>();
    out->a_type = Socket::Int8(kind);
    out->b_value = Socket::Int32(value);
    return frameOf(out);
}

}  // namespace

// Copies each row and record, so later swaps and renames don't reach into the data's messages. A
// null message leaves its part at the defaults, and rows without a positive place are dropped.
Arena::Arena(const arena::SCMD5100* standing, const arena::SCMD5102* ranking, const arena::SCMD5104* records,
             int32_t self)
    : mSelf(self) {
    if (standing) {
        mRank = std::max(0, valueOf(standing->a_rank));
        mCheers = std::max(0, valueOf(standing->e_has_support_nums));
    }
    if (ranking)
        for (const auto& row : ranking->a_infoList)
            if (row && valueOf(row->a_rank) > 0) mRanking.push_back(std::make_shared<arena::SCMD5102Node>(*row));
    // The data's order isn't relied on; rows that share a place keep the order they came in.
    std::stable_sort(mRanking.begin(), mRanking.end(),
                     [](const auto& a, const auto& b) { return valueOf(a->a_rank) < valueOf(b->a_rank); });
    if (records)
        for (const auto& record : records->b_infoList)
            if (record) mRecords.push_back(std::make_shared<arena::SCMD5104Node>(*record));
    // The cool-down is the one the role's own last challenge started, not the standing's figure.
    for (const auto& record : mRecords)
        if (valueOf(record->a_challengerID) == mSelf)
            mCooldown = std::max(mCooldown, int32_t(std::clamp<int64_t>(
                                                int64_t(valueOf(record->h_challengeTime)) + COOLDOWN_SECONDS, 0, INT32_MAX)));
}

// Searches by value because places can have gaps, so a place is no index into the list. The
// ranking still owns the row: the pointer must not be kept past a change that replaces it, as
// align does.
arena::SCMD5102Node* Arena::rowAt(int32_t rank) const {
    for (const auto& row : mRanking)
        if (valueOf(row->a_rank) == rank) return row.get();
    return nullptr;
}

// Null when the role isn't ranked, which callers have to check.
arena::SCMD5102Node* Arena::selfRow() const {
    for (const auto& row : mRanking)
        if (valueOf(row->b_playerID) == mSelf) return row.get();
    return nullptr;
}

// Brings the role's row up to date and moves its guild mates to its server, in the ranking and in
// the records. The server is remembered before the row is looked up, so that server() can answer
// for an unranked role. Guilds are known from align alone; until it has run, no mate is found.
void Arena::setSelf(const Self& self) {
    if (self.server > 0) mServer = self.server;
    arena::SCMD5102Node* row = selfRow();
    if (!row) return;
    if (self.server > 0) row->g_serverID = Socket::Int16(static_cast<int16_t>(std::min(self.server, 32767)));
    show(*row, self);
    if (self.server <= 0 || self.guild.empty()) return;
    const auto server = Socket::Int16(static_cast<int16_t>(std::min(self.server, 32767)));
    const auto mate = [&](int32_t id) {
        const auto guild = mGuilds.find(id);
        return guild != mGuilds.end() && guild->second == self.guild;
    };
    for (auto& each : mRanking)
        if (mate(valueOf(each->b_playerID))) each->g_serverID = server;
    for (auto& record : mRecords) {
        if (mate(valueOf(record->a_challengerID))) record->c_challengerServerID = server;
        if (mate(valueOf(record->d_challengeID))) record->f_challengeServerID = server;
    }
}

// The role's own row is left to setSelf, which also handles its server and guild.
void Arena::showRole(int32_t playerId, const Self& role) {
    if (playerId == mSelf) return;
    for (auto& row : mRanking)
        if (valueOf(row->b_playerID) == playerId) show(*row, role);
}

// Rebuilds the ranking by walking the places from 1: a kept role stays on its place, and each
// other place takes the next strongest player. With a role kept at 3 and three players, the two
// strongest get 1 and 2 and the last gets 4. The records are renamed afterwards, since they pick
// from the finished ranking. An empty world changes nothing.
void Arena::align(const SampleWorld& world, const std::set<int32_t>& roles) {
    if (world.players().empty()) return;
    std::vector<const WorldPlayer*> players;
    for (const auto& player : world.players()) {
        players.push_back(&player);
        mGuilds[player.id] = player.guild;
    }
    // Sorts pointers, so the world's own order is untouched; players of equal power stay in that
    // order.
    std::stable_sort(players.begin(), players.end(), [](auto* a, auto* b) { return a->power > b->power; });
    std::map<int32_t, std::shared_ptr<arena::SCMD5102Node>> byPlace, kept;
    for (const auto& row : mRanking) {
        // The old row of a place is remembered even when its player goes, because the place's
        // server and cheers pass to the newcomer.
        byPlace[valueOf(row->a_rank)] = row;
        if (roles.count(valueOf(row->b_playerID)) || valueOf(row->b_playerID) == mSelf) kept[valueOf(row->a_rank)] = row;
    }
    std::vector<std::shared_ptr<arena::SCMD5102Node>> ranking;
    auto next = players.begin();
    int32_t place = 1;
    // The place moves on in every round, but `next` moves only when a player is seated, so no
    // player is skipped by a kept role.
    for (; next != players.end(); ++place) {
        if (auto role = kept.find(place); role != kept.end()) {
            ranking.push_back(role->second);
            continue;
        }
        const WorldPlayer& player = **next++;
        auto row = std::make_shared<arena::SCMD5102Node>();
        const auto slot = byPlace.find(place);
        row->a_rank = Socket::Int32(place);
        row->b_playerID = Socket::Int32(player.id);
        row->c_playerName = player.name;
        row->d_ylCfgID = Socket::Int16(static_cast<int16_t>(std::clamp(player.best().hero, 0, 32767)));
        row->e_battlePoint = Socket::Int32(player.power);
        row->f_level = Socket::Int16(static_cast<int16_t>(std::clamp(player.level, 0, 32767)));
        // A place the old ranking lacked gets a server from 1 to 4 in turn: place 4 gives 4, place
        // 5 gives 1 again.
        row->g_serverID = slot != byPlace.end() ? slot->second->g_serverID : Socket::Int16(int16_t((place - 1) % 4 + 1));
        row->h_been_supported_nums = slot != byPlace.end() ? slot->second->h_been_supported_nums : Socket::Int32(0);
        ranking.push_back(std::move(row));
    }
    // Roles placed beyond the last player keep their places in order; a place of the
    // data's may be far off, so they are not walked to one by one.
    for (auto role = kept.lower_bound(place); role != kept.end(); ++role) ranking.push_back(role->second);
    mRanking = std::move(ranking);

    // Each rival of the records becomes the next player ranked nearest the role on the side its outcome
    // left it: one who beat the role (or held against it) above it, one the role beat below.
    std::vector<const arena::SCMD5102Node*> above, below;
    // Walks outward from the role: at place 5 it looks at 4 and 6, then at 3 and 7. Places without
    // a row are passed over, and a role without a place collects nobody, which leaves its records
    // as they are.
    for (int32_t step = 1; mRank > 0 && step < int32_t(mRanking.size()); ++step)
        for (auto [side, place] : {std::pair{&above, mRank - step}, std::pair{&below, mRank + step}}) {
            const auto* row = rowAt(place);
            if (row && !roles.count(valueOf(row->b_playerID)) && valueOf(row->b_playerID) != mSelf) side->push_back(row);
        }
    size_t nextAbove = 0, nextBelow = 0;
    std::map<int32_t, const arena::SCMD5102Node*> rivalOf;
    for (auto& record : mRecords) {
        const bool attacked = valueOf(record->a_challengerID) == mSelf;
        const int32_t rival = attacked ? valueOf(record->d_challengeID) : valueOf(record->a_challengerID);
        // Records are matched by the rival's old id, so a rival met several times becomes the same
        // player in each of them; the first record that finds a player decides the side.
        if (!rivalOf.count(rival)) {
            // g_isSucc tells whether the challenger won. The rival is ahead if the role attacked
            // and lost, or was attacked and the attacker won.
            const bool rivalAhead = attacked != (valueOf(record->g_isSucc) == 1);
            auto& side = rivalAhead ? above : below;
            auto& next = rivalAhead ? nextAbove : nextBelow;
            // When that side has no players left, the record keeps the rival it had.
            if (next >= side.size()) continue;
            rivalOf[rival] = side[next++];
        }
        const auto* row = rivalOf[rival];
        if (attacked) {
            record->d_challengeID = row->b_playerID;
            record->e_challengeName = row->c_playerName;
            record->f_challengeServerID = row->g_serverID;
        } else {
            record->a_challengerID = row->b_playerID;
            record->b_challengerName = row->c_playerName;
            record->c_challengerServerID = row->g_serverID;
        }
    }
}

// The row's server goes before the one remembered from setSelf, which serves an unranked role.
int32_t Arena::server() const {
    if (const auto* row = selfRow()) return valueOf(row->g_serverID);
    return mServer;
}

// Starts from a copy of the data's standing and writes the role's own values over it. A negative
// `day` leaves the cheers as they are, and without terms the payout time and the server place stay
// untouched too.
std::shared_ptr<arena::SCMD5100> Arena::standing(const arena::SCMD5100* data, int64_t day, uint32_t now,
                                                 const ArenaTerms* terms) const {
    auto out = data ? std::make_shared<arena::SCMD5100>(*data) : std::make_shared<arena::SCMD5100>();
    if (day >= 0) out->e_has_support_nums = Socket::Int16(std::clamp(cheersOn(day), 0, 32767));
    out->a_rank = Socket::Int32(mRank);
    out->d_cd = Socket::Int32(mCooldown);
    if (!terms) return out;
    // The time already in the answer is handed on as the fallback, so it stands when no payout can
    // be worked out.
    out->c_rewardTime =
        Socket::Int32(int32_t(std::clamp<int64_t>(terms->payoutAfter(now, valueOf(out->c_rewardTime)), 0, INT32_MAX)));
    // The server place is looked up in the same ranking that 5103 sends, so the two agree when
    // they are built from the same group and terms.
    const auto servers = serverRanking(groupOf(*out), *terms);
    const int32_t own = server();
    for (const auto& row : servers->a_infoList)
        for (const auto& item : row->b_serverList)
            if (valueOf(item->a_serverID) == own) out->b_rankServer = Socket::Int16(static_cast<int16_t>(valueOf(row->a_rank)));
    return out;
}

std::vector<int32_t> Arena::groupOf(const arena::SCMD5100& standing) {
    std::vector<int32_t> group;
    for (const auto& item : standing.h_serverList)
        if (item) group.push_back(valueOf(item->a_serverID));
    return group;
}

// Adds up the points per server in a map, then sorts pointers to its entries. The map must not
// change after those pointers are taken.
std::shared_ptr<arena::SCMD5103> Arena::serverRanking(const std::vector<int32_t>& group,
                                                      const ArenaTerms& terms) const {
    struct Standing {
        int64_t points = 0;
        std::vector<int32_t> places;  // best first
    };
    std::map<int32_t, Standing> servers;
    // Naming the key is enough to create an entry without points, so a server of the group with no
    // ranked player is still listed.
    for (int32_t server : group)
        if (server > 0) servers[server];
    if (server() > 0) servers[server()];
    for (const auto& row : mRanking) {  // by place
        auto& standing = servers[valueOf(row->g_serverID)];
        standing.points += terms.pointsOf(valueOf(row->a_rank));
        standing.places.push_back(valueOf(row->a_rank));
    }
    // Rows without a server gathered under 0, which is not a server to rank.
    servers.erase(0);
    std::vector<std::pair<int32_t, const Standing*>> order;
    for (const auto& [server, standing] : servers) order.emplace_back(server, &standing);
    // More points come first, then the better best place: of two servers with equal points, one
    // whose best is 2 stands before one whose best is 3. A server holding no place counts as last
    // in a tie, and full ties stay in the map's order, by server id.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.second->points != b.second->points) return a.second->points > b.second->points;
        const int32_t bestA = a.second->places.empty() ? INT32_MAX : a.second->places.front();
        const int32_t bestB = b.second->places.empty() ? INT32_MAX : b.second->places.front();
        return bestA < bestB;
    });
    auto out = std::make_shared<arena::SCMD5103>();
    out->a_infoList.clear();
    for (const auto& [server, standing] : order) {
        auto row = std::make_shared<arena::SCMD5103Node>();
        // The row isn't in the list yet, so its size plus one is the place: 1 for the first
        // server.
        row->a_rank = Socket::Int32(int32_t(out->a_infoList.size()) + 1);
        row->b_serverList.clear();
        auto item = std::make_shared<arena::SCMD5103NodeServerItem>();
        item->a_serverID = Socket::Int16(static_cast<int16_t>(std::min(server, 32767)));
        row->b_serverList.push_back(std::move(item));
        row->c_rankList.clear();
        for (size_t n = 0; n < standing->places.size() && n < PLACES_SHOWN; ++n) {
            auto place = std::make_shared<arena::SCMD5103NodeRankItem>();
            place->a_rank = Socket::Int32(standing->places[n]);
            row->c_rankList.push_back(std::move(place));
        }
        out->a_infoList.push_back(std::move(row));
    }
    return out;
}

// At place 3 the walk up finds 2 and 1, the walk down adds 4 and 5, and the list goes out as 1, 2,
// 4, 5. A role without a place gets an empty list. challenge uses this same list to decide which
// free challenges are allowed.
std::shared_ptr<arena::SCMD5101> Arena::rivals() const {
    auto out = std::make_shared<arena::SCMD5101>();
    out->a_infoList.clear();
    if (mRank <= 0) return out;
    // The nearest above first, then the nearest below while fewer than four stand above.
    std::vector<const arena::SCMD5102Node*> chosen;
    // Read from the back, the sorted ranking gives the nearest place above the role first.
    for (auto it = mRanking.rbegin(); it != mRanking.rend() && chosen.size() < RIVALS; ++it)
        if (valueOf((*it)->a_rank) < mRank && valueOf((*it)->b_playerID) != mSelf) chosen.push_back(it->get());
    for (const auto& row : mRanking) {
        if (chosen.size() >= RIVALS) break;
        if (valueOf(row->a_rank) > mRank && valueOf(row->b_playerID) != mSelf) chosen.push_back(row.get());
    }
    // The rivals were gathered nearest first; the answer lists them by place.
    std::sort(chosen.begin(), chosen.end(), [](auto* a, auto* b) { return valueOf(a->a_rank) < valueOf(b->a_rank); });
    for (const auto* row : chosen) {
        auto rival = std::make_shared<arena::SCMD5101Node>();
        rival->a_rank = row->a_rank;
        rival->b_playerID = row->b_playerID;
        rival->c_playerName = row->c_playerName;
        rival->d_ylCfgID = row->d_ylCfgID;
        rival->e_battle_point = row->e_battlePoint;
        rival->f_level = row->f_level;
        rival->g_serverID = row->g_serverID;
        out->a_infoList.push_back(std::move(rival));
    }
    return out;
}

// Copies the rows, so an answer already handed out doesn't change when a later settle swaps
// places.
std::shared_ptr<arena::SCMD5102> Arena::ranking() const {
    auto out = std::make_shared<arena::SCMD5102>();
    out->a_infoList.clear();
    for (const auto& row : mRanking) out->a_infoList.push_back(std::make_shared<arena::SCMD5102Node>(*row));
    return out;
}

std::shared_ptr<arena::SCMD5104> Arena::records() const {
    auto out = std::make_shared<arena::SCMD5104>();
    // 0 marks the whole list; the single new record that settle pushes carries 1.
    out->a_type = Socket::Int8(0);
    out->b_infoList.clear();
    for (const auto& record : mRecords) out->b_infoList.push_back(std::make_shared<arena::SCMD5104Node>(*record));
    return out;
}

// Checks the role's place, then the rival, the cool-down and the diamonds, and writes no state
// before all have passed, so a refusal leaves the arena as it was. The price is only reported in
// the Grant: nothing is deducted here.
Arena::Grant Arena::challenge(int32_t rank, bool paid, uint32_t now, int64_t diamondsHeld, const ArenaTerms& terms) {
    Grant out;
    out.code = CODE_REFUSED;
    const std::string asked = "challenge of place " + std::to_string(rank) + (paid ? " for diamonds" : "");
    if (mRank <= 0) {
        out.refusal = "你还没有竞技场名次。";
        out.note = asked + " refused: the role has no place";
        return out;
    }
    const arena::SCMD5102Node* rival = rowAt(rank);
    bool offered = false;
    const auto listed = rivals();
    for (const auto& row : listed->a_infoList) offered = offered || valueOf(row->a_rank) == rank;
    // A free challenge must be of a rival on the offered list; a paid one may go to any ranked
    // place but the role's own.
    if (!rival || valueOf(rival->b_playerID) == mSelf || (!paid && !offered)) {
        out.refusal = "没有这名对手。";
        out.note = asked + " refused: no rival there";
        return out;
    }
    // Paid challenges pass over the cool-down. In the second it ends, a free one is granted again.
    if (!paid && int64_t(mCooldown) > int64_t(now)) {
        out.refusal = COOLING;
        out.note = asked + " refused: cooling down for " + std::to_string(int64_t(mCooldown) - now) + " s";
        return out;
    }
    if (paid) {
        const int32_t gap = mRank - rank;
        out.price = terms.challengePrice;
        // Each ten places begun above the role cost the price once more: from 57 to 32 the gap is
        // 25, and (25 + 9) / 10 = 3 times the price, up to MAX_PRICE. A rival below the role costs
        // the plain price.
        if (gap > 0) out.price = std::min<int64_t>(MAX_PRICE, int64_t(terms.challengePrice) * ((gap + 9) / 10));
        if (diamondsHeld < out.price) {
            out.code = 107;  // the client's recharge offer
            out.refusal = "钻石不足。";
            out.note = asked + " refused: costs " + std::to_string(out.price) + " diamonds, " +
                       std::to_string(diamondsHeld) + " held";
            // Cleared only after the note has quoted it, so a refused challenge reports no cost.
            out.price = 0;
            return out;
        }
    }
    out.granted = true;
    out.code = 0;
    // The cool-down runs from the grant, not from the end of the fight, and a paid challenge
    // starts it anew as well.
    mCooldown = int32_t(now) + COOLDOWN_SECONDS;
    // The place is kept, not the player: whoever stands there when the battle is built or settled
    // is the rival. A further grant replaces a challenge not yet fought.
    mWaiting = rank;
    out.note = asked + " granted" + (out.price > 0 ? " for " + std::to_string(out.price) + " diamonds" : "");
    return out;
}

// Leaves the challenge waiting, so it can be asked again until settle runs.
std::shared_ptr<fight::SCMD2100> Arena::rivalBattle() const {
    const arena::SCMD5102Node* rival = mWaiting ? rowAt(*mWaiting) : nullptr;
    if (!rival) return nullptr;
    auto data = std::make_shared<fight::SCMD2100>();
    data->i_type = Socket::Int8(fight::SCMD2100::TYPE_BATTLE);
    data->b_inits.clear();
    data->f_names.clear();
    const int32_t level = std::clamp(valueOf(rival->f_level), 1, 32767);
    // The rival's might as one hero: its battle power stands for its hit points.
    const int32_t hp = std::max(100, valueOf(rival->e_battlePoint) / 20);
    auto unit = std::make_shared<fight::SCMD2100Init>();
    unit->a_timestamp = Socket::Int16(0);
    unit->b_battleId = RIVAL_BATTLE_ID;
    unit->c_cfgId = Socket::Int16(static_cast<int16_t>(valueOf(rival->d_ylCfgID)));
    unit->d_hp = hp;
    unit->e_accountId = std::max(1, valueOf(rival->b_playerID));
    unit->f_lev = Socket::Int16(static_cast<int16_t>(level));
    unit->g_maxHp = hp;
    unit->h_advanLv = Socket::Int8(0);
    unit->i_skills.clear();
    auto skill = std::make_shared<fight::SCMD2100InitSkill>();
    skill->a_id = Socket::Int16(1);
    unit->i_skills.push_back(std::move(skill));
    data->b_inits.push_back(std::move(unit));
    auto name = std::make_shared<fight::SCMD2100Name>();
    // Worked out just as the unit's account id above, so that the name and the hero carry the same
    // account.
    name->a_accountId = std::max(1, valueOf(rival->b_playerID));
    name->b_name = rival->c_playerName.value_or("");
    name->c_TeamId = Socket::Int8(2);
    data->f_names.push_back(std::move(name));
    return data;
}

// Ask for it before settle, which clears the waiting challenge; after that the name is empty.
std::string Arena::rivalName() const {
    const arena::SCMD5102Node* rival = mWaiting ? rowAt(*mWaiting) : nullptr;
    return rival ? rival->c_playerName.value_or("") : "";
}

// Clears the waiting challenge at once, so one grant is counted a single time and a second call
// just returns a note. The record, the cool-down and the day's count follow on a loss as well as
// on a win.
Arena::Settled Arena::settle(bool won, uint32_t now, const std::string& selfName) {
    Settled out;
    arena::SCMD5102Node* rival = mWaiting ? rowAt(*mWaiting) : nullptr;
    const int32_t place = mWaiting.value_or(0);
    mWaiting.reset();
    if (!rival) {
        out.note = "no arena challenge waits";
        return out;
    }
    arena::SCMD5102Node* self = selfRow();
    // A role without a row is recorded on server 1.
    const int32_t serverId = self ? valueOf(self->g_serverID) : 1;
    auto record = std::make_shared<arena::SCMD5104Node>();
    record->a_challengerID = Socket::Int32(mSelf);
    record->b_challengerName = selfName;
    record->c_challengerServerID = Socket::Int16(static_cast<int16_t>(serverId));
    record->d_challengeID = rival->b_playerID;
    record->e_challengeName = rival->c_playerName;
    record->f_challengeServerID = rival->g_serverID;
    record->g_isSucc = Socket::Int8(won ? 1 : 0);
    record->h_challengeTime = Socket::Int32(int32_t(now));
    mRecords.push_back(record);
    // Records are added at the end, so the oldest are cut from the front.
    if (mRecords.size() > MAX_RECORDS) mRecords.erase(mRecords.begin(), mRecords.end() - MAX_RECORDS);

    const int64_t day = serverDayOf(now);
    // The count belongs to mDay alone: on a new day it goes back to 0 before this fight is added.
    if (day != mDay) mFought = 0;
    mDay = day;
    ++mFought;

    out.note = "arena challenge of place " + std::to_string(place) + " (" + rival->c_playerName.value_or("") + ") " +
               (won ? "won" : "lost");
    auto pushed = std::make_shared<arena::SCMD5104>();
    pushed->a_type = Socket::Int8(1);
    pushed->b_infoList.clear();
    pushed->b_infoList.push_back(std::make_shared<arena::SCMD5104Node>(*record));
    out.pushes.push_back(frameOf(pushed));
    out.pushes.push_back(update(COOLDOWN_CHANGED, mCooldown));
    // Places change only when the win was over a better one: from 8 against 5, the rival's row
    // gets 8 and the role's gets 5. A paid win over a lower place moves nobody. mRank is
    // overwritten last, because the rival's row and the note still need the old place, and the
    // ranking is sorted again for the methods that read it in order.
    if (won && place < mRank) {
        rival->a_rank = Socket::Int32(mRank);
        if (self) self->a_rank = Socket::Int32(place);
        std::stable_sort(mRanking.begin(), mRanking.end(),
                         [](const auto& a, const auto& b) { return valueOf(a->a_rank) < valueOf(b->a_rank); });
        out.note += ": place " + std::to_string(mRank) + " -> " + std::to_string(place);
        mRank = place;
        out.pushes.push_back(update(PLACE_CHANGED, mRank));
    }
    return out;
}

// Rounds up to whole diamonds: at 2 per minute with 61 seconds left, (122 + 59) / 60 gives 3.
int64_t Arena::clearPrice(uint32_t now, const ArenaTerms& terms) const {
    const int64_t left = int64_t(mCooldown) - int64_t(now);
    if (left <= 0) return 0;
    return (int64_t(terms.clearPerMinute) * left + 59) / 60;
}

// Ends the cool-down at `now`, which challenge accepts in the same second. No diamonds are taken
// here, and clearPrice gives 0 afterwards, so the price has to be read first.
std::vector<uint8_t> Arena::clear(uint32_t now) {
    mCooldown = int32_t(now);
    return update(COOLDOWN_CHANGED, mCooldown);
}

// With no cheer day set, the count holds for whichever day is asked; after a first cheer it holds
// for that day only, and other days read 0.
int32_t Arena::cheersOn(int64_t day) const { return mCheerDay < 0 || mCheerDay == day ? mCheers : 0; }

// The player has to match by id and server both, and the role can't cheer itself. A refusal
// changes no count. The award supplies the answer's remaining fields, while the ids and counts are
// written over it.
Arena::Cheer Arena::cheer(int32_t playerId, int32_t serverId, int64_t day, const ArenaTerms& terms,
                          const arena::SCMD5106* award) {
    Cheer out;
    arena::SCMD5102Node* row = nullptr;
    for (const auto& each : mRanking)
        if (valueOf(each->b_playerID) == playerId && valueOf(each->g_serverID) == serverId) row = each.get();
    if (!row || playerId == mSelf) {
        out.code = CODE_REFUSED;
        out.refusal = "没有这名玩家。";
        return out;
    }
    // Read before mCheerDay moves to `day`; the other way round, the earlier day's count would
    // carry over. After 3 cheers yesterday this gives 0, and mCheers becomes 1.
    const int32_t given = cheersOn(day);
    if (given >= terms.cheersPerDay) {
        out.code = CODE_REFUSED;
        out.refusal = NO_CHEERS;
        return out;
    }
    mCheerDay = day;
    mCheers = given + 1;
    // Adds in 64 bits, so a count already at the top of the field stays there instead of wrapping.
    row->h_been_supported_nums =
        Socket::Int32(int32_t(std::min<int64_t>(int64_t(valueOf(row->h_been_supported_nums)) + 1, INT32_MAX)));
    out.answer = award ? std::make_shared<arena::SCMD5106>(*award) : std::make_shared<arena::SCMD5106>();
    out.answer->a_playerID = row->b_playerID;
    out.answer->b_serverID = row->g_serverID;
    out.answer->c_been_support_nums = row->h_been_supported_nums;
    out.answer->d_has_support_nums = Socket::Int16(std::min(mCheers, 32767));
    return out;
}

// The order written here is the stored format, and load must read it in the same order. A waiting
// place of 0 means none, as places start at 1. The remembered server and the guilds are not
// stored; setSelf and align supply them again.
void Arena::save(StateWriter& out) const {
    out.number(mRank);
    out.number(mCooldown);
    out.number(mDay);
    out.number(mFought);
    out.number(mWaiting.value_or(0));
    out.messages(mRanking);
    out.messages(mRecords);
    out.number(mCheers);
    out.number(mCheerDay);
}

// Replaces the place, the ranking and the records outright. The rows aren't sorted again, since
// they were saved in order.
void Arena::load(StateReader& in) {
    mRank = in.int32();
    mCooldown = in.int32();
    mDay = in.number();
    mFought = in.int32();
    const int32_t waiting = in.int32();
    mWaiting = waiting > 0 ? std::optional<int32_t>(waiting) : std::nullopt;
    mRanking.clear();
    // Null entries are dropped here because the other methods read each row without a check.
    for (auto& row : in.messageList<arena::SCMD5102Node>())
        if (row) mRanking.push_back(std::move(row));
    mRecords.clear();
    for (auto& record : in.messageList<arena::SCMD5104Node>())
        if (record) mRecords.push_back(std::move(record));
    // Stored before cheers were kept: the data's count stays.
    if (in.atEnd()) return;
    mCheers = in.int32();
    mCheerDay = in.number();
}

}  // namespace server::game

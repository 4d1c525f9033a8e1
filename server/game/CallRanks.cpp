/*
 * Ranks a role by its hero draws against a fixed set of rivals and hands out each ranking's reward
 * once. Roles made here are placed by what drew() has counted for them, while other roles get a
 * fixed place for each kind. ranking() and claim() choose the place in the same way, so the reward
 * follows the rank that the player sees. Draws and claims are kept by account and are saved and
 * loaded separately.
 */
#include "server/game/CallRanks.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>

#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/game/SampleWorld.h"

namespace server::game {

namespace {

// These figures are used when the world has no player with the same userId; otherwise the world's
// name, guild, level and head are shown.
struct Rival {
    int32_t userId;
    const char* name;
    const char* guild;
    int32_t level;
    int32_t head;
};

// The players of the sample rankings (as a world without them shows them); the player's own place is put among them.
const Rival kRivals[] = {
    {200101, "玛拉", "铁橡林", 34, 2},   {200102, "托宾", "铁橡林", 31, 5},       {200103, "塞法", "灰烬之路", 29, 3},
    {200104, "奎尔", "灰烬之路", 27, 6}, {200105, "布兰诺克", "灰烬之路", 26, 1}, {200106, "伊尔莎", "铁橡林", 22, 7},
    {200107, "多夫", "铁橡林", 20, 8}};

int32_t rivalsOf(int32_t kind) { return kind == 9 ? 4 : 7; }

// What the top list's players drew: 42 for the first, 3 fewer for each after.
int32_t rivalValue(int32_t index) { return std::max(42 - 3 * index, 1); }

}  // namespace

// The fixed places of roles not made here. Place 12 lies beyond the seven rivals, so such a role
// appears just at the end of the list, and 0 means unranked.
int32_t CallRanks::rankOf(int32_t kind) {
    switch (kind) {
        case 6: return 12;  // below the top list
        case 7: return 3;
        case 8: return 0;  // not ranked: no record
        default: return 2;
    }
}

int32_t CallRanks::valueOf(const std::string& account, int32_t kind) const {
    auto drawn = mDrawn.find(account);
    if (drawn == mDrawn.end()) return 0;
    // Kinds other than the two counted ones give 0, which leaves a role made here unranked in
    // them.
    const int64_t value = kind == KIND_SUMMONS ? drawn->second.summons : kind == KIND_STARS ? drawn->second.stars : 0;
    return int32_t(std::min<int64_t>(value, INT32_MAX));
}

// Counts the rivals who drew at least as much. With 36 drawn, the rivals at 42, 39 and 36 stand
// above and the place is 4; with 1 drawn, all seven do and it is 8. A role that drew nothing gets
// 0, not the last place.
int32_t CallRanks::placeOf(const std::string& account, int32_t kind) const {
    const int32_t mine = valueOf(account, kind);
    if (mine <= 0) return 0;
    int32_t above = 0;
    // A tie goes to the player who drew it first: the top list's.
    for (int32_t i = 0; i < rivalsOf(kind); ++i)
        if (rivalValue(i) >= mine) ++above;
    return above + 1;
}

void CallRanks::drew(const std::string& account, int32_t stars) {
    auto& drawn = mDrawn[account];
    ++drawn.summons;
    // A negative star count adds nothing, so the total never falls, but the summon is counted all
    // the same.
    drawn.stars += std::max(stars, 0);
}

std::vector<uint8_t> CallRanks::ranking(const std::string& account, const Player& player, int32_t kind,
                                        const SampleWorld& world) const {
    auto reply = std::make_shared<Socket::rankCmd::SCMD1306>();
    reply->a_type = Socket::Int16(kind);
    auto claimed = mClaimed.find(account);
    reply->b_hasGetReward = Socket::Int8(claimed != mClaimed.end() && claimed->second.count(kind) ? 1 : 0);
    reply->c_rankList.clear();
    const int32_t mine = player.madeHere ? placeOf(account, kind) : rankOf(kind);
    auto node = [&](int32_t rank, int32_t id, const std::string& who, const std::string& guild, int32_t lv,
                    int32_t picture, int32_t value) {
        auto entry = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        entry->a_rank = Socket::Int16(rank);
        entry->b_userId = Socket::Int32(id);
        entry->c_userName = who;
        entry->d_guildName = guild;
        entry->e_userLv = Socket::Int16(lv);
        entry->f_headPicID = Socket::Int16(picture);
        entry->g_specialVal = Socket::Int32(value);
        return entry;
    };
    // The sample's values fall with the rank: 42 for the first, 3 fewer for each place after.
    auto sampleValue = [](int32_t rank) { return std::max(45 - 3 * rank, 1); };
    // Roles made here show their real count; others show the value that fits their fixed place,
    // such as 9 for place 12.
    const int32_t own = player.madeHere ? valueOf(account, kind) : sampleValue(mine);
    auto self = [&] { return node(mine, player.userId, player.name, player.guild, player.level, player.head, own); };
    int32_t rank = 1;
    for (int32_t i = 0; i < rivalsOf(kind); ++i, ++rank) {
        // The player takes this rank and the rival moves down one. At place 3, the first two
        // rivals keep ranks 1 and 2 and the third gets rank 4.
        if (rank == mine) reply->c_rankList.push_back(self()), ++rank;
        const Rival& r = kRivals[i];
        // For a role made here, a rival keeps the value that placeOf compared with, even after
        // moving down a rank. Taking the value from the new rank would show a number that does not
        // match the placing.
        const int32_t value = player.madeHere ? rivalValue(i) : sampleValue(rank);
        if (const WorldPlayer* p = world.find(r.userId))
            reply->c_rankList.push_back(node(rank, p->id, p->name, p->guild, p->level, p->head, value));
        else
            reply->c_rankList.push_back(node(rank, r.userId, r.name, r.guild, r.level, r.head, value));
    }
    // A ranked player's own record closes the list, also when it already stands among the rivals.
    // For places after the last rival this is its one entry.
    if (mine > 0) reply->c_rankList.push_back(self());
    return frameOf(reply);
}

std::vector<CallRanks::Band> CallRanks::loadBands(const std::string& dataFolder) {
    std::vector<Band> bands;
    pugi::xml_document doc;
    // Without the table there are no bands, so every claim is answered as not reached.
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return bands;
    for (const auto& item : doc.document_element().children("item"))
        bands.push_back({item.attribute("type").as_int(), item.attribute("lower_limit").as_int(),
                         item.attribute("upper_limit").as_int(), item.attribute("gift_id").as_int()});
    return bands;
}

CallRanks::Claim CallRanks::claim(const std::string& account, bool madeHere, int32_t kind,
                                  const std::vector<Band>& bands) {
    Claim out;
    const int32_t place = madeHere ? placeOf(account, kind) : rankOf(kind);
    const Band* band = nullptr;
    // The first band that fits wins, and both limits belong to it: a band from 1 to 3 covers place
    // 3. Place 0 fits none, whatever its limits.
    for (const auto& each : bands)
        if (!band && each.kind == kind && place > 0 && place >= each.lower && place <= each.upper) band = &each;
    // Kinds without a reward are not kept: a client cannot grow the record with them.
    if (!band) return {CODE_NOT_REACHED, NOT_REACHED, 0};
    // insert both tests and records the claim, so a second claim of the same kind is refused here.
    if (!mClaimed[account].insert(kind).second) return {CODE_TAKEN_BEFORE, TAKEN_BEFORE, 0};
    out.gift = band->gift;
    return out;
}

void CallRanks::save(const std::string& account, StateWriter& out) const {
    auto it = mClaimed.find(account);
    // An account without claims is saved as an empty set, so load finds a set in either case.
    out.numbers(it == mClaimed.end() ? std::set<int32_t>() : it->second);
}

void CallRanks::load(const std::string& account, StateReader& in) { mClaimed[account] = in.numbers(); }

void CallRanks::saveDraws(const std::string& account, StateWriter& out) const {
    auto it = mDrawn.find(account);
    out.number(it == mDrawn.end() ? 0 : it->second.summons);
    out.number(it == mDrawn.end() ? 0 : it->second.stars);
}

void CallRanks::loadDraws(const std::string& account, StateReader& in) {
    Drawn drawn;
    // Negative stored counts are raised to 0. The summons come before the stars, as saveDraws
    // writes them.
    drawn.summons = std::max<int64_t>(in.number(), 0);
    drawn.stars = std::max<int64_t>(in.number(), 0);
    mDrawn[account] = drawn;
}

}  // namespace server::game

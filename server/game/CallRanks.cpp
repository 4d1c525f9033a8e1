#include "server/game/CallRanks.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>

#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {

struct Rival {
    int32_t userId;
    const char* name;
    const char* guild;
    int32_t level;
    int32_t head;
};

// The players of the sample rankings; the player's own place is put among them.
const Rival kRivals[] = {
    {200101, "玛拉", "铁橡林", 34, 2},   {200102, "托宾", "铁橡林", 31, 5},       {200103, "塞法", "灰烬之路", 29, 3},
    {200104, "奎尔", "灰烬之路", 27, 6}, {200105, "布兰诺克", "灰烬之路", 26, 1}, {200106, "伊尔莎", "铁橡林", 22, 7},
    {200107, "多夫", "铁橡林", 20, 8}};

// The sample player's own guild, the one the guild answers put the player in.
constexpr const char* kOwnGuild = "银橡林";

int32_t rivalsOf(int32_t kind) { return kind == 9 ? 4 : 7; }

}  // namespace

int32_t CallRanks::rankOf(int32_t kind, bool madeHere) {
    if (madeHere) return 0;
    switch (kind) {
        case 6: return 12;  // below the top list
        case 7: return 3;
        case 8: return 0;  // not ranked: no record
        default: return 2;
    }
}

std::vector<uint8_t> CallRanks::ranking(const std::string& account, int32_t userId, const std::string& name,
                                        int32_t level, int32_t head, int32_t kind, bool madeHere) const {
    auto reply = std::make_shared<Socket::rankCmd::SCMD1306>();
    reply->a_type = Socket::Int16(kind);
    auto claimed = mClaimed.find(account);
    reply->b_hasGetReward = Socket::Int8(claimed != mClaimed.end() && claimed->second.count(kind) ? 1 : 0);
    reply->c_rankList.clear();
    const int32_t mine = rankOf(kind, madeHere);
    auto node = [&](int32_t rank, int32_t id, const std::string& who, const std::string& guild, int32_t lv,
                    int32_t picture) {
        auto entry = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        entry->a_rank = Socket::Int16(rank);
        entry->b_userId = Socket::Int32(id);
        entry->c_userName = who;
        entry->d_guildName = guild;
        entry->e_userLv = Socket::Int16(lv);
        entry->f_headPicID = Socket::Int16(picture);
        // Values fall with the rank: 42 for the first, 3 fewer for each place after.
        entry->g_specialVal = Socket::Int32(std::max(45 - 3 * rank, 1));
        return entry;
    };
    int32_t rank = 1;
    for (int32_t i = 0; i < rivalsOf(kind); ++i, ++rank) {
        if (rank == mine) reply->c_rankList.push_back(node(rank++, userId, name, kOwnGuild, level, head));
        const Rival& r = kRivals[i];
        reply->c_rankList.push_back(node(rank, r.userId, r.name, r.guild, r.level, r.head));
    }
    if (mine > 0) reply->c_rankList.push_back(node(mine, userId, name, kOwnGuild, level, head));
    return frameOf(reply);
}

std::vector<CallRanks::Band> CallRanks::loadBands(const std::string& dataFolder) {
    std::vector<Band> bands;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return bands;
    for (const auto& item : doc.document_element().children("item"))
        bands.push_back({item.attribute("type").as_int(), item.attribute("lower_limit").as_int(),
                         item.attribute("upper_limit").as_int(), item.attribute("gift_id").as_int()});
    return bands;
}

CallRanks::Claim CallRanks::claim(const std::string& account, int32_t kind, const std::vector<Band>& bands,
                                  bool madeHere) {
    Claim out;
    const int32_t place = rankOf(kind, madeHere);
    const Band* band = nullptr;
    for (const auto& each : bands)
        if (!band && each.kind == kind && place > 0 && place >= each.lower && place <= each.upper) band = &each;
    // Kinds without a reward are not kept: a client cannot grow the record with them.
    if (!band) return {CODE_NOT_REACHED, NOT_REACHED, 0};
    if (!mClaimed[account].insert(kind).second) return {CODE_TAKEN_BEFORE, TAKEN_BEFORE, 0};
    out.gift = band->gift;
    return out;
}

void CallRanks::save(const std::string& account, StateWriter& out) const {
    auto it = mClaimed.find(account);
    out.numbers(it == mClaimed.end() ? std::set<int32_t>() : it->second);
}

void CallRanks::load(const std::string& account, StateReader& in) { mClaimed[account] = in.numbers(); }

}  // namespace server::game

/*
 * Keeps one role's view of the guilds as a set of message records, and answers requests by editing
 * those records and framing them. The constructor copies a seed; from then on a guild id of 0 in
 * the membership record means that the role has no guild. When the guild was founded by another
 * role, donations and chat lines go to that role's Guild object, passed as `hall`. A refused
 * request leaves the records as they were. Changes to the member list or to the role's own devote
 * are followed by tally, which brings the copies of those numbers in other records into line.
 */
#include "server/game/Guild.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1152.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1133.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "net/Socket/guildCmd/SCMD1152.h"
#include "net/Socket/guildCmd/SCMD1154.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"
#include "net/Socket/guildCmd/SCMD1165.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace fs = std::filesystem;
namespace msg = Socket::guildCmd;

namespace {
namespace guildhall {

// An unset field reads as 0, so a membership record without a guild id is the same as having no
// guild, and a missing post ranks lowest.
template <class T>
int32_t num(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}
std::string text(const runtime::Nullable<std::string>& field) { return field.value_or(""); }

// Rows of a guild table: `key` -> `value` of each item; no rows without the file.
void readTable(const fs::path& file, const char* key, const char* value, std::map<int32_t, int32_t>& into) {
    pugi::xml_document doc;
    if (!readServedTable(file.string(), doc)) return;
    for (const auto& item : doc.document_element().children("item"))
        into[item.attribute(key).as_int()] = item.attribute(value).as_int();
}

// A null record becomes a new one, so the members built from it can be used without null checks.
// The copy is shallow: entries of a list are still shared with the source.
template <class M>
std::shared_ptr<M> copyOf(const std::shared_ptr<M>& record) {
    return record ? std::make_shared<M>(*record) : std::make_shared<M>();
}

}  // namespace guildhall
}  // namespace

GuildTables GuildTables::load(const std::string& dataFolder) {
    GuildTables tables;
    // The donation table is read three times, once per column, giving three maps with the same
    // key. A row lacking one of the attributes yields 0 there.
    guildhall::readTable(fs::path(dataFolder) / BUILD_TABLE, "id", "devote", tables.donations);
    guildhall::readTable(fs::path(dataFolder) / BUILD_TABLE, "id", "gold", tables.donationGold);
    guildhall::readTable(fs::path(dataFolder) / BUILD_TABLE, "id", "diamond", tables.donationDiamonds);
    guildhall::readTable(fs::path(dataFolder) / NORMAL_SHOP_TABLE, "id", "costDevote", tables.prices);
    // Both shops fill the same price map, so a goods id found in both keeps the price of this
    // later table.
    guildhall::readTable(fs::path(dataFolder) / SPECIAL_SHOP_TABLE, "id", "costDevote", tables.prices);
    std::map<int32_t, int32_t> values;
    guildhall::readTable(fs::path(dataFolder) / SYSTEM_VALUES, "id", "value", values);
    // A missing or negative system value becomes 0, which keeps the conversion to the cost fields
    // from wrapping into a huge price.
    auto value = [&values](int32_t id) { return std::max(0, values.count(id) ? values.at(id) : 0); };
    tables.foundingGold = value(FOUNDING_GOLD_VALUE);
    tables.foundingDiamonds = value(FOUNDING_DIAMONDS_VALUE);
    tables.renameDiamonds = value(RENAME_DIAMONDS_VALUE);
    return tables;
}

// copyOf shares list entries, so the goods, listed guilds and member rows, which are later edited
// in place, are cloned one by one in the body.
Guild::Guild(const Seed& seed, const GuildTables& tables, std::string roleName, const Speaker& self)
    : mMembership(guildhall::copyOf(seed.membership)),
      mGuild(guildhall::copyOf(seed.guild)),
      mGuilds(guildhall::copyOf(seed.guilds)),
      mShop(guildhall::copyOf(seed.shop)),
      mNotices(guildhall::copyOf(seed.notices)),
      mChat(guildhall::copyOf(seed.chat)),
      mMembers(guildhall::copyOf(seed.members)),
      mTables(tables),
      mRoleName(std::move(roleName)),
      mSelf(self) {
    // Records are copied deep enough that one role's run never changes another's.
    for (auto& info : mShop->a_goodsList)
        if (info) info = std::make_shared<msg::SCMD1151Info>(*info);
    for (auto& info : mGuilds->a_list)
        if (info) info = std::make_shared<msg::SCMD1120Info>(*info);
    if (!member() || !seed.chat) mChat->a_chatList.clear();
    for (auto& row : mMembers->d_rankList)
        if (row) row = std::make_shared<Socket::rankCmd::SCMD1301Node>(*row);
    // The served guild's members, whom a role joining it later finds there.
    if (seed.members && seed.guild) {
        // This has to happen before the list is cleared below, because a role that starts without
        // a guild would otherwise have no served members left to find when it joins.
        mServedGuildId = guildhall::num(seed.guild->a_guildId);
        mServedMembers = std::make_shared<Socket::rankCmd::SCMD1301>(*mMembers);
    }
    if (!member() || !seed.members) mMembers->d_rankList.clear();
    // The role's own row decides its starting devote and replaces what the membership record said.
    // From here on the direction is reversed: tally writes the membership's devote into the row.
    for (const auto& row : mMembers->d_rankList)
        if (row && row->b_accountId == mSelf.accountId) mMembership->i_myDevote = Socket::Int32(row->k_devote);
    tally();
}

// Does nothing for an account without a row, so it can be called on a hall whose list may lack the
// role.
void Guild::recordDevote(int32_t accountId, int32_t devote) {
    for (const auto& row : mMembers->d_rankList)
        if (row && row->b_accountId == accountId) row->k_devote = devote;
}

// Copies the own devote into the own member row, then the number of rows into both the guild
// record and its entry in the guild list. Three rows give a count of 3 in both places. The count
// is held in an Int8, hence the cap of 127.
void Guild::tally() {
    const auto& rows = mMembers->d_rankList;
    // A member of a guild founded by another role here: the founder keeps the list and the count.
    if (!member() || rows.empty()) return;
    recordDevote(mSelf.accountId, guildhall::num(mMembership->i_myDevote));
    mGuild->i_member = Socket::Int8(static_cast<int8_t>(std::min<size_t>(rows.size(), 127)));
    for (const auto& info : mGuilds->a_list)
        if (info && guildhall::num(info->a_guildId) == guildId()) info->h_member = mGuild->i_member;
}

void Guild::standings(const Socket::rankCmd::SCMD1303& ranking) {
    for (const auto& row : ranking.d_rankList) {
        if (!row) continue;
        const int32_t id = guildhall::num(row->b_guildId);
        for (const auto& info : mGuilds->a_list) {
            if (!info || guildhall::num(info->a_guildId) != id) continue;
            // The listed honour is unsigned, so a negative total is raised to 0 before the cast
            // instead of wrapping to a very large number.
            info->f_guildHonor = static_cast<uint32_t>(std::max(0, row->f_totalHonour));
            info->g1_rank = row->a_rank;
            // The own guild's count is left alone because tally derives it from the member rows;
            // for other guilds the ranking is the source.
            if (id != guildId()) info->h_member = row->d_guildMemberNum;
        }
        // Testing member() first matters: a ranking row without a guild id reads as 0, which would
        // equal the id of a role without a guild.
        if (member() && id == guildId()) mGuild->h_rank = row->a_rank;
    }
}

bool Guild::member() const { return guildhall::num(mMembership->a_guildId) != 0; }

// donate sets this flag to 1 and refuses while it is set, so clearing it is what opens the next
// day's donation.
void Guild::newDay() { mMembership->j_hasBuildGuild = Socket::Int8(0); }

// Builds the answer and the note without touching the records, so a handler must return it before
// its first change.
Guild::Frames Guild::refused(const std::string& why, std::string& note) const {
    note = "guild request refused: " + why;
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(REFUSED);
    error->b_Content = why;
    return {frameOf(error)};
}

// Same form as refused, but with its own error code, which keeps "no guild" distinct from other
// refusals.
Guild::Frames Guild::notMember(std::string& note) const {
    note = "guild request refused: the role has no guild";
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(NOT_A_MEMBER);
    error->b_Content = "你还没有加入公会。";
    return {frameOf(error)};
}

Guild::Frames Guild::membership() const { return {frameOf(mMembership)}; }

// leave keeps the old guild record in place, so without this test a role would still be sent the
// guild it left.
Guild::Frames Guild::guildInfo() const {
    if (!member()) return {};
    return {frameOf(mGuild)};
}

// Matches any part of the name, byte for byte, and an empty search matches every guild. The own
// list is taken before `others`, so when both hold the same guild id the own entry is the one
// returned.
Guild::Frames Guild::search(const msg::CCMD1120& request,
                            const std::vector<std::shared_ptr<msg::SCMD1120Info>>& others) const {
    const std::string wanted = guildhall::text(request.a_search);
    auto reply = std::make_shared<msg::SCMD1120>();
    reply->a_list.clear();
    auto take = [&](const std::shared_ptr<msg::SCMD1120Info>& info) {
        if (!info || guildhall::text(info->d0_guildName).find(wanted) == std::string::npos) return;
        for (const auto& listed : reply->a_list)
            if (guildhall::num(listed->a_guildId) == guildhall::num(info->a_guildId)) return;
        reply->a_list.push_back(info);
    };
    for (const auto& info : mGuilds->a_list) take(info);
    for (const auto& info : others) take(info);
    return {frameOf(reply)};
}

// Gated by membership for the same reason as guildInfo: the record outlives the role's stay in the
// guild.
std::string Guild::name() const { return member() ? guildhall::text(mGuild->d1_guildName) : std::string(); }

int32_t Guild::guildId() const { return guildhall::num(mMembership->a_guildId); }

// Highest id at or above FIRST_FOUNDED_ID in this role's list, or 0 when it has none. leave does
// not remove the entry, so a guild the role founded and then left still counts.
int32_t Guild::lastFoundedId() const {
    int32_t last = 0;
    for (const auto& info : mGuilds->a_list)
        if (info && guildhall::num(info->a_guildId) >= FIRST_FOUNDED_ID) last = std::max(last, guildhall::num(info->a_guildId));
    return last;
}

// Only the leader of a guild in the founded id range gets an entry; everyone else gets null. The
// result is a copy with the count and name of the guild record, so the receiver cannot alter this
// role's list through it.
std::shared_ptr<msg::SCMD1120Info> Guild::founded() const {
    if (guildId() < FIRST_FOUNDED_ID || guildhall::num(mMembership->c_position) != LEADER) return nullptr;
    for (const auto& info : mGuilds->a_list)
        if (info && guildhall::num(info->a_guildId) == guildId()) {
            auto out = std::make_shared<msg::SCMD1120Info>(*info);
            out->h_member = mGuild->i_member;
            out->d0_guildName = mGuild->d1_guildName;
            return out;
        }
    return nullptr;
}

// Adding an account that is already listed changes nothing, so callers need not check first. The
// count is not updated here; tally must follow.
void Guild::addMember(int32_t accountId, const std::string& name, int32_t level, int32_t post, uint32_t seen) {
    auto& rows = mMembers->d_rankList;
    for (const auto& row : rows)
        if (row && row->b_accountId == accountId) return;
    auto row = std::make_shared<Socket::rankCmd::SCMD1301Node>();
    // Ranks are positions counted from 1: a list of 4 rows gives the new one rank 5.
    row->a_rank = Socket::Int16(static_cast<int16_t>(rows.size() + 1));
    row->b_accountId = accountId;
    // The level field is an Int8, so a level of 150 is stored as 127 instead of turning negative.
    row->c_lev = Socket::Int8(static_cast<int8_t>(std::clamp(level, 0, 127)));
    row->d_post = Socket::Int8(static_cast<int8_t>(post));
    row->e_name = name;
    row->f_bHelpNum = Socket::Int16(0);
    row->g_helpNuM = Socket::Int16(0);
    row->h_honour = 0;
    row->i_explorationRate = 0;
    row->j_last_login = static_cast<int32_t>(seen);
    row->k_devote = 0;
    rows.push_back(row);
}

// Replaces the list with the leader, if there is a different one, followed by the role itself. A
// leader id of 0 means only the role is listed. Its post is read from the membership record, so
// that must be set before the call.
void Guild::startMembers(int32_t leaderId, const std::string& leaderName, uint32_t now) {
    mMembers = std::make_shared<Socket::rankCmd::SCMD1301>();
    mMembers->d_rankList.clear();
    if (leaderId != 0 && leaderId != mSelf.accountId) addMember(leaderId, leaderName, 0, LEADER, now);
    addMember(mSelf.accountId, mRoleName, mSelf.level, guildhall::num(mMembership->c_position), now);
}

void Guild::dropMember(int32_t accountId) {
    auto& rows = mMembers->d_rankList;
    const size_t before = rows.size();
    // Null rows are dropped along with the member, which is what lets the loop below dereference
    // each remaining row unchecked. Renumbering then closes the gap: after removing rank 2 of 3,
    // the old rank 3 becomes 2.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const auto& row) { return !row || row->b_accountId == accountId; }),
               rows.end());
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->a_rank = Socket::Int16(static_cast<int16_t>(i + 1));
    if (rows.size() < before) tally();
}

Guild::Frames Guild::members(int32_t askerId) const {
    // Page and rank depend on who asks, so they are written to a copy. An asker without a row gets
    // rank 0.
    auto reply = std::make_shared<Socket::rankCmd::SCMD1301>(*mMembers);
    reply->a_currentPage = Socket::Int16(0);
    reply->b_totalPage = Socket::Int16(1);
    reply->c_myRank = 0;
    for (const auto& row : reply->d_rankList)
        if (row && row->b_accountId == askerId) reply->c_myRank = guildhall::num(row->a_rank);
    return {frameOf(reply)};
}

Guild::Frames Guild::join(int32_t guildId, uint32_t now, std::string& note) {
    if (member()) return refused("你已经加入了公会。", note);
    auto found = std::find_if(mGuilds->a_list.begin(), mGuilds->a_list.end(),
                              [&](const auto& info) { return info && guildhall::num(info->a_guildId) == guildId; });
    if (found == mGuilds->a_list.end()) return refused("公会" + std::to_string(guildId) + "不存在。", note);
    auto& guild = **found;
    // Full means equal as well as above: 30 members of 30 refuse the next one.
    if (guildhall::num(guild.h_member) >= guildhall::num(guild.i_memberTotal)) return refused("公会人数已满。", note);
    guild.h_member = Socket::Int8(guildhall::num(guild.h_member) + 1);
    // The guild id must be set before tally runs below, since tally returns at once for a role
    // without a guild and uses this id to find the listed entry. The post likewise has to precede
    // startMembers, which copies it into the role's row.
    mMembership->a_guildId = Socket::Int16(guildId);
    mMembership->b_guildName = guild.d0_guildName;
    mChat->a_chatList.clear();  // a guild's lines from before the role joined are not its to see
    mMembership->c_position = Socket::Int8(MEMBER);
    mGuild = std::make_shared<msg::SCMD1110>();
    mGuild->a_guildId = guild.a_guildId;
    mGuild->b_bangzhuId = guild.b_bangzhuId;
    mGuild->c_bangzhuName = guild.c_bangzhuName;
    // The two records number their fields differently: the listing has the name in d0 and the
    // content in d1, while here d1 is the name. The listed content also serves as the first notice
    // further down.
    mGuild->d1_guildName = guild.d0_guildName;
    mGuild->d_guildContent = guild.d1_guildContent;
    mGuild->e_icon = guild.e_guildIcon;
    mGuild->f_honour = guild.f_guildHonor;
    mGuild->h_rank = guild.g1_rank;
    mGuild->i_member = guild.h_member;
    mGuild->j_memberTotal = guild.i_memberTotal;
    mGuild->k_guildDevote = Socket::Int32(0);
    mGuild->l_guildLv = Socket::Int32(1);
    mGuild->m_guildNotic = guild.d1_guildContent;
    if (mServedMembers && guildId == mServedGuildId) {
        // The served list stays as a template for a later join, so its rows are cloned before
        // devote and ranks are written into them. If the role is already among them, addMember
        // leaves that row as it is.
        mMembers = std::make_shared<Socket::rankCmd::SCMD1301>(*mServedMembers);
        for (auto& row : mMembers->d_rankList)
            if (row) row = std::make_shared<Socket::rankCmd::SCMD1301Node>(*row);
        addMember(mSelf.accountId, mRoleName, mSelf.level, MEMBER, now);
    } else {
        // For other guilds the listing names just the leader, so the list starts with that leader
        // and the role.
        startMembers(static_cast<int32_t>(guild.b_bangzhuId), guildhall::text(guild.c_bangzhuName), now);
    }
    tally();
    note = "application to guild " + std::to_string(guildId) + " accepted";
    return membership();
}

// Places the role in a guild whose record comes ready made, unlike join, which builds one from the
// listing. The record is copied, so later edits here do not reach the source.
void Guild::enter(const msg::SCMD1110& record, int32_t post) {
    mGuild = std::make_shared<msg::SCMD1110>(record);
    mMembership->a_guildId = record.a_guildId;
    mMembership->b_guildName = record.d1_guildName;
    mMembership->c_position = Socket::Int8(static_cast<int8_t>(post));
    mChat->a_chatList.clear();
    // The founder keeps the list its members see.
    mMembers = std::make_shared<Socket::rankCmd::SCMD1301>();
    // The empty list also has an effect on tally: it stops there and so leaves the member count
    // that came with the record.
    mMembers->d_rankList.clear();
}

Guild::Frames Guild::receiveApplication(const Speaker& applicant, const std::string& name, uint32_t now,
                                        std::string& note, bool& taken) {
    taken = false;
    // Only a waiting application blocks another one, so an applicant who was rejected may apply
    // again. An application pushed off the end of the chat list no longer blocks either.
    for (const auto& line : mChat->a_chatList)
        if (line && line->a_accountId == applicant.accountId && guildhall::num(line->c_type) == LINE_APPLICATION &&
            guildhall::num(line->e_param1) == APPLICATION_WAITING)
            return refused("你已经申请过这个公会了。", note);
    auto line = addLine(applicant, name, 0, LINE_APPLICATION, "", now);
    note = "application of " + std::to_string(applicant.accountId) + " to guild " + std::to_string(guildId());
    taken = true;
    return {frameOf(line)};
}

// Founding is done by listing a new guild and then joining it like any other, after which the role
// is raised to leader. Nothing is charged here.
Guild::Frames Guild::found(const msg::CCMD1134& request, int32_t id, uint32_t now, std::string& note) {
    if (member()) return refused("你已经加入了公会。", note);
    const std::string name = guildhall::text(request.b_name);
    if (name.empty()) return refused("请输入公会名字。", note);
    for (const auto& info : mGuilds->a_list)
        if (info && guildhall::text(info->d0_guildName) == name) return refused("该名字已被使用。", note);
    // Any type other than 2, including a missing one, counts as 1. The kind sets the capacity: 50
    // places for 2, otherwise 30.
    const int32_t kind = guildhall::num(request.a_type) == 2 ? 2 : 1;
    auto listed = std::make_shared<msg::SCMD1120Info>();
    listed->a_guildId = Socket::Int16(id);
    listed->c_bangzhuName = mRoleName;
    listed->d0_guildName = name;
    // Icons are limited to 1 to 5, so a missing icon becomes 1 and a 9 becomes 5.
    listed->e_guildIcon = Socket::Int8(std::clamp(guildhall::num(request.d_icon), 1, 5));
    listed->h_member = Socket::Int8(0);
    listed->i_memberTotal = Socket::Int8(kind == 2 ? 50 : 30);
    // Without honour yet, a new guild ranks after every other.
    int32_t lastRank = 0;
    // Runs before the new entry is added, so the maximum covers other guilds only. Ranks up to 7
    // give the new guild 8, and an empty list gives 1.
    for (const auto& info : mGuilds->a_list)
        if (info) lastRank = std::max(lastRank, guildhall::num(info->g1_rank));
    listed->g1_rank = Socket::Int16(lastRank + 1);
    // join looks the guild up in this list, so the entry must be in it first. The leader id is
    // filled in before the call as well, because join copies it to the guild record.
    mGuilds->a_list.push_back(listed);
    listed->b_bangzhuId = static_cast<uint32_t>(mSelf.accountId);
    std::string joined;
    join(id, now, joined);
    // join has just made the role an ordinary member, in the membership record and in its row. The
    // post is raised first and the list then rebuilt, so that the row shows LEADER too.
    mMembership->c_position = Socket::Int8(LEADER);
    startMembers(0, "", now);
    tally();
    mChat->a_chatList.clear();
    auto result = std::make_shared<msg::SCMD1134>();
    result->a_result = Socket::Int8(0);
    note = "guild " + std::to_string(id) + " founded";
    return {frameOf(result), frameOf(mMembership)};
}

// An exit value of 0 means the role itself leaves; any other value is the account to remove.
// `done` turns true only when one of the two has happened.
Guild::Frames Guild::leave(const msg::CCMD1135& request, std::string& note, bool& done) {
    done = false;
    if (!member()) return notMember(note);
    if (request.a_exit != 0) {
        // Removing a member: a post above the acting one acts on lower posts only, never on itself.
        const int32_t post = guildhall::num(mMembership->c_position);
        if (post <= ACTING_POST) return refused("你的职位不能移除成员。", note);
        if (request.a_exit == mSelf.accountId) return refused("不能移除自己。", note);
        const auto& rows = mMembers->d_rankList;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const auto& r) { return r && r->b_accountId == request.a_exit; });
        if (row == rows.end()) return refused("该玩家不是公会成员。", note);
        // The target's post must be strictly lower, so two members of equal post cannot remove
        // each other.
        if (guildhall::num((*row)->d_post) >= post) return refused("不能移除职位不低于你的成员。", note);
        dropMember(request.a_exit);
        auto removed = std::make_shared<msg::SCMD1135>();
        removed->a_result = Socket::Int8(1);
        note = "removed member " + std::to_string(request.a_exit);
        done = true;
        return {frameOf(removed)};
    }
    // Only the membership fields and the chat are reset. Devote and the donation flag stay, so
    // leaving and joining again does not allow a second donation on the same day.
    mMembership->a_guildId = Socket::Int16(0);
    mMembership->b_guildName = "";
    mMembership->c_position = Socket::Int8(0);
    mChat->a_chatList.clear();
    auto result = std::make_shared<msg::SCMD1135>();
    result->a_result = Socket::Int8(1);
    note = "left the guild";
    done = true;
    return {frameOf(result), frameOf(mMembership)};
}

// The role's own devote, daily flag and purse change on this object, while the guild's devote and
// notices change on `hall`, which may be this same object.
Guild::Frames Guild::donate(int32_t kind, uint32_t now, std::string& note, Guild& hall, Purse& purse) {
    if (!member()) return notMember(note);
    if (guildhall::num(mMembership->j_hasBuildGuild) == 1) return refused("每天只能捐献一次。", note);
    auto gain = mTables.donations.find(kind);
    if (gain == mTables.donations.end()) return refused("没有第" + std::to_string(kind) + "种捐献。", note);
    // A kind without a price row costs nothing, and a negative price counts as 0 since the result
    // is unsigned.
    auto priceOf = [kind](const std::map<int32_t, int32_t>& prices) {
        auto price = prices.find(kind);
        return price == prices.end() ? 0u : static_cast<uint32_t>(std::max(0, price->second));
    };
    const uint32_t gold = priceOf(mTables.donationGold), diamonds = priceOf(mTables.donationDiamonds);
    if (purse.gold < gold) return refused("金币不足，无法捐献。", note);
    if (purse.diamonds < diamonds) return refused("钻石不足，无法捐献。", note);
    // Both balances have been checked by now, so a role with enough gold but too few diamonds
    // loses neither.
    purse.gold -= gold;
    purse.diamonds -= diamonds;
    mMembership->j_hasBuildGuild = Socket::Int8(1);
    mMembership->i_myDevote = Socket::Int32(guildhall::num(mMembership->i_myDevote) + gain->second);
    tally();
    // tally has updated this object's own list; a separate hall has its own row for the role,
    // which needs the same devote.
    if (&hall != this) hall.recordDevote(mSelf.accountId, guildhall::num(mMembership->i_myDevote));
    auto& record = *hall.mGuild;
    // The gain counts twice, once for the role and once for the guild: with a gain of 10, a devote
    // of 40 becomes 50 and the guild's 200 becomes 210.
    record.k_guildDevote = Socket::Int32(guildhall::num(record.k_guildDevote) + gain->second);
    auto notice = std::make_shared<msg::SCMD1155Info>();
    notice->a_accountName = mRoleName;
    notice->b_devoteTime = Socket::Int32(static_cast<int32_t>(now));
    notice->c_devote = Socket::Int32(gain->second);
    auto& notices = hall.mNotices->a_guildNoticList;
    notices.insert(notices.begin(), notice);
    // The newest notice is in front, so cutting the tail drops the oldest.
    if (notices.size() > MAX_NOTICES) notices.resize(MAX_NOTICES);
    note = "donation of kind " + std::to_string(kind) + ": " + std::to_string(gain->second) + " devote";
    return {frameOf(mMembership), frameOf(hall.mGuild), frameOf(hall.mNotices)};
}

Guild::Frames Guild::shop() const { return {frameOf(mShop)}; }

Guild::Frames Guild::buy(const msg::CCMD1152& request, std::string& note, bool& bought) {
    bought = false;
    if (!member()) return notMember(note);
    const int32_t goods = guildhall::num(request.a_goodsId);
    const int32_t type = guildhall::num(request.b_type);
    auto offer = std::find_if(mShop->a_goodsList.begin(), mShop->a_goodsList.end(), [&](const auto& info) {
        return info && guildhall::num(info->b_goodsId) == goods && guildhall::num(info->a_type) == type;
    });
    // An offer is matched by goods id and type, but the price by id alone. Goods need both to be
    // sold.
    auto price = mTables.prices.find(goods);
    if (offer == mShop->a_goodsList.end() || price == mTables.prices.end())
        return refused("商品" + std::to_string(goods) + "不在出售中。", note);
    const int32_t devote = guildhall::num(mMembership->i_myDevote);
    // Devote equal to the price is enough: 100 devote buys goods costing 100 and leaves 0.
    if (devote < price->second) return refused("贡献不足。", note);
    (*offer)->c_hasBuyNum = Socket::Int32(guildhall::num((*offer)->c_hasBuyNum) + 1);
    mMembership->i_myDevote = Socket::Int32(devote - price->second);
    tally();
    bought = true;
    auto answer = std::make_shared<msg::SCMD1152>();
    answer->a_goodsId = Socket::Int32(goods);
    note = "goods " + std::to_string(goods) + " bought for " + std::to_string(price->second) + " devote";
    return {frameOf(answer), frameOf(mShop), frameOf(mMembership)};
}

Guild::Frames Guild::notices(int32_t count) const {
    auto reply = std::make_shared<msg::SCMD1155>();
    reply->a_guildNoticList.clear();
    if (!member()) return {frameOf(reply)};
    // Notices are stored newest first, so stopping after `count` returns the latest ones; a count
    // of 0 or less returns an empty list.
    for (const auto& notice : mNotices->a_guildNoticList) {
        if (static_cast<int32_t>(reply->a_guildNoticList.size()) >= count) break;
        reply->a_guildNoticList.push_back(notice);
    }
    return {frameOf(reply)};
}

Guild::Frames Guild::setNotice(const std::string& text, std::string& note) {
    if (!member()) return notMember(note);
    // The acting post itself is refused too; only posts above it may edit the notice.
    if (guildhall::num(mMembership->c_position) <= ACTING_POST) return refused("你的职位不能修改公告。", note);
    mGuild->m_guildNotic = text;
    auto result = std::make_shared<msg::SCMD1154>();
    result->a_type = Socket::Int8(1);
    note = "notice changed";
    return {frameOf(result), frameOf(mGuild)};
}

Guild::Frames Guild::rename(const std::string& name, std::string& note) {
    if (!member()) return notMember(note);
    if (guildhall::num(mMembership->c_position) <= ACTING_POST) return refused("你的职位不能修改公会名字。", note);
    auto result = std::make_shared<msg::SCMD1165>();
    // An empty name is answered in the rename reply with type 0, not with an error frame; 1 stands
    // for success.
    if (name.empty()) {
        result->a_type = Socket::Int8(0);
        note = "rename to an empty name refused";
        return {frameOf(result)};
    }
    // The name is held in three records that must change together: name() reads the guild record,
    // the membership frame carries its own copy, and search and the duplicate check in found read
    // the listing.
    mGuild->d1_guildName = name;
    mMembership->b_guildName = name;
    for (const auto& info : mGuilds->a_list)
        if (info && guildhall::num(info->a_guildId) == guildhall::num(mMembership->a_guildId))
            info->d0_guildName = name;
    result->a_type = Socket::Int8(1);
    note = "guild renamed";
    return {frameOf(result), frameOf(mGuild)};
}

Guild::Frames Guild::say(const std::string& text, const Speaker& speaker, uint32_t now, std::string& note,
                         Guild& hall, bool& said) {
    said = false;
    if (!member()) return notMember(note);
    // The limit is in bytes, not characters: a Chinese character in UTF-8 usually takes three.
    if (text.size() > MAX_LINE_BYTES) return refused("发言内容过长。", note);
    // The line goes into the hall's chat but carries the speaker's name and post from this object.
    // Just the new line is returned, not the whole chat.
    auto line = hall.addLine(speaker, mRoleName, guildhall::num(mMembership->c_position), LINE_SAID, text, now);
    note = "said in the guild chat";
    said = true;
    return {frameOf(line)};
}

// Puts the line at the front and returns the very object stored there, so a later change to the
// list entry is seen through both pointers.
std::shared_ptr<msg::SCMD1131> Guild::addLine(const Speaker& speaker, const std::string& name, int32_t post,
                                              int32_t type, const std::string& text, uint32_t now) {
    auto line = std::make_shared<msg::SCMD1131>();
    line->a_accountId = speaker.accountId;
    line->b0_name = name;
    line->b1_post = Socket::Int8(static_cast<int8_t>(post));
    line->c_type = Socket::Int8(static_cast<int8_t>(type));
    line->d_content = text;
    // Set on every line, whatever its type; the application checks test the line type as well, so
    // a spoken line is never taken for a waiting application.
    line->e_param1 = Socket::Int8(APPLICATION_WAITING);
    line->f_param2 = Socket::Int8(0);
    line->g_time = now;
    line->h_iconId = Socket::Int16(static_cast<int16_t>(speaker.head));
    line->i_lev = Socket::Int16(static_cast<int16_t>(speaker.level));
    line->j_playerType = Socket::Int8(0);
    line->k_faminlyId = Socket::Int16(0);
    auto& lines = mChat->a_chatList;
    lines.insert(lines.begin(), line);
    // The new line is in front and survives the cut; the oldest go, even if one is an application
    // still waiting.
    if (lines.size() > MAX_CHAT_LINES) lines.resize(MAX_CHAT_LINES);
    return line;
}

Guild::Frames Guild::chat() const {
    if (member()) return {frameOf(mChat)};
    auto none = std::make_shared<msg::SCMD1130>();
    none->a_chatList.clear();
    return {frameOf(none)};
}

// Each account with a waiting application gets its own answer frame, and `joined` collects those
// who became members. Only accounts appended there need to be entered into the guild on their own
// side.
Guild::Frames Guild::answerApplications(const std::vector<int32_t>& accounts, bool accept, uint32_t now,
                                        std::string& note, std::vector<int32_t>& joined) {
    if (!member()) return notMember(note);
    if (guildhall::num(mMembership->c_position) <= ACTING_POST) return refused("你的职位不能处理申请。", note);
    Frames out;
    int32_t closed = 0;
    for (const int32_t account : accounts) {
        auto line = std::find_if(mChat->a_chatList.begin(), mChat->a_chatList.end(), [&](const auto& l) {
            return l && l->a_accountId == account && guildhall::num(l->c_type) == LINE_APPLICATION &&
                   guildhall::num(l->e_param1) == APPLICATION_WAITING;
        });
        // Skips accounts without a waiting application. It also covers an account given twice,
        // since the first pass has already changed its line's state.
        if (line == mChat->a_chatList.end()) continue;
        int32_t outcome = accept ? APPLICATION_ACCEPTED : APPLICATION_REJECTED;
        const bool listed = std::any_of(mMembers->d_rankList.begin(), mMembers->d_rankList.end(),
                                        [account](const auto& row) { return row && row->b_accountId == account; });
        if (accept && listed) {
            // A member already: the guild does not count him twice.
            outcome = APPLICATION_CLOSED;
        } else if (accept && guildhall::num(mGuild->i_member) >= guildhall::num(mGuild->j_memberTotal)) {
            // Capacity is tested anew for each account: at 29 of 30 with two accepted, the first
            // joins and the second is closed. `closed` counts only these cases, for the note.
            outcome = APPLICATION_CLOSED;
            ++closed;
        } else if (accept) {
            addMember(account, guildhall::text((*line)->b0_name), guildhall::num((*line)->i_lev), MEMBER, now);
            // Must run inside the loop, because the capacity test for the next account reads the
            // count that it updates.
            tally();
            joined.push_back(account);
        }
        (*line)->e_param1 = Socket::Int8(outcome);
        if (outcome == APPLICATION_ACCEPTED) {
            // The join line tells when the applicant joined: now, the newest line.
            (*line)->g_time = now;
            // Moves this line to the front and keeps the others in order: A, B, C with C accepted
            // becomes C, A, B. The iterator `line` then refers to another entry, so it must not be
            // used for this application afterwards.
            std::rotate(mChat->a_chatList.begin(), line, line + 1);
        }
        auto answered = std::make_shared<msg::SCMD1133>();
        answered->a_accountId = account;
        answered->b_param1 = Socket::Int8(outcome);
        out.push_back(frameOf(answered));
    }
    if (out.empty()) return refused("没有等待处理的申请。", note);
    // The guild frame is sent only when the member count has changed. It is not an answer, so the
    // note subtracts it: 4 frames with someone joined mean 3 applications.
    if (!joined.empty()) out.push_back(frameOf(mGuild));
    note = std::to_string(out.size() - (joined.empty() ? 0 : 1)) + " applications " + (accept ? "accepted" : "rejected");
    if (!joined.empty()) note += ", " + std::to_string(joined.size()) + " joined";
    if (closed) note += ", " + std::to_string(closed) + " closed: the guild is full";
    return out;
}

// The order of these messages is the storage format, and load must read them in the same order. A
// new record can only go at the end, where load can detect that it is absent.
void Guild::save(StateWriter& out) const {
    out.message(mMembership);
    out.message(mGuild);
    out.message(mGuilds);
    out.message(mShop);
    out.message(mNotices);
    out.message(mChat);
    out.message(mMembers);
}

// Replaces the records of an already constructed Guild. The tables, the role and the served member
// list are not stored, so they remain as the constructor set them.
void Guild::load(StateReader& in) {
    mMembership = in.message<Socket::guildCmd::SCMD1100>();
    mGuild = in.message<Socket::guildCmd::SCMD1110>();
    mGuilds = in.message<Socket::guildCmd::SCMD1120>();
    mShop = in.message<Socket::guildCmd::SCMD1151>();
    mNotices = in.message<Socket::guildCmd::SCMD1155>();
    // Kept since the chat lines were; an older database has none.
    if (!in.atEnd()) {
        mChat = in.message<Socket::guildCmd::SCMD1130>();
    } else {
        // Without stored chat the list is emptied, so seeded lines do not show up in a state that
        // was saved before chat was kept.
        mChat = std::make_shared<msg::SCMD1130>();
        mChat->a_chatList.clear();
    }
    // Kept since the member list was; an older database keeps the seeded one.
    if (!in.atEnd()) mMembers = in.message<Socket::rankCmd::SCMD1301>();
}

}  // namespace server::game

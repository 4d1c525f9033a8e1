/*
 * Holds the last VIP state and answers queries from two sources. Server messages replace the held
 * state or pack list and only then send a bus event, so listeners that query back see the new
 * data. Privilege queries copy matching records into one long-lived object per type, while limits
 * and counts by level come from the table, which is parsed on first use and mostly addressed by
 * position. dispose empties the account's data but leaves table and subscriptions, so the same
 * object serves the next state.
 */
#include "mainscreen/GameBase/vip/model/VipManager.h"

#include <algorithm>
#include <unordered_map>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMD504.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace GameBase::vip::model {

namespace msg = Socket::vipCmd;
using common::Events::GameDispatcher;
using common::Events::MGEvents;
using GameBase::Log::controller::SLOG;

namespace {

// A bit-width field's value; 0 for one the frame did not carry.
template <class T>
int32_t wireBits(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

int32_t attributeInt(const pugi::xml_node& row, const char* name) {
    return runtime::toInt32(runtime::stringToNumber(row.attribute(name).value()));
}

void take(VIPPrivilege& privilege, const msg::SCMDVIPPrivilege& record) {
    privilege.canUse = true;
    privilege.limit = record.b_limit;
    privilege.gone = record.c_gone;
}

// Next-level records set no used count here, so gone keeps the value it had.
void take(VIPPrivilege& privilege, const msg::SCMDNEXTVIPPrivilege& record) {
    privilege.canUse = false;
    privilege.limit = record.b_limit;
}

// The map slot is filled at once, so no null object stays behind. The returned reference holds
// while other types are added, because std::map does not move its elements.
VipManager::Privilege& objectOf(std::map<int32_t, VipManager::Privilege>& dic, int32_t type) {
    VipManager::Privilege& privilege = dic[type];
    if (!privilege) privilege = std::make_shared<VIPPrivilege>();
    return privilege;
}

// Fills the object of each type in the records from the type's last record and
// lists the objects not listed yet, in order of first appearance: one pass, as
// a state may carry tens of thousands of records.
template <class Records>
void fillEvery(const Records& records, std::map<int32_t, VipManager::Privilege>& dic,
               std::vector<VipManager::Privilege>& listed) {
    // last keeps one entry per type in order of first appearance, and at gives a type's index in
    // it. Records of types 5, 2, 5 leave two entries: 5 with the third record, then 2 with the
    // second.
    std::vector<std::pair<int32_t, const typename Records::value_type*>> last;
    std::unordered_map<int32_t, size_t> at;
    for (const auto& record : records) {
        if (!record) continue;
        // A record that carries no type is filed under type 0.
        const int32_t type = wireBits(record->a_type);
        // For a new type last.size() is the index it is about to get; for a known one try_emplace
        // changes nothing and returns the old index.
        auto [it, fresh] = at.try_emplace(type, last.size());
        if (fresh)
            last.emplace_back(type, &record);
        else
            last[it->second].second = &record;
    }
    for (const auto& [type, record] : last) {
        VipManager::Privilege& privilege = objectOf(dic, type);
        take(*privilege, **record);
        privilege->type = type;
        // The check is against the list and not the map, because a query by type may have created
        // the object without listing it. The linear search runs once per distinct type, not per
        // record.
        if (std::find(listed.begin(), listed.end(), privilege) == listed.end()) listed.push_back(privilege);
    }
}

}  // namespace

// The number in an attribute name is not the privilege type: "type3" holds type 10 and "type6"
// holds type 11. Types 3 and 7 have no attribute, so a table limit asked for them comes out as 0.
const std::array<VipManager::PrivilegeAttribute, 17> VipManager::PRIVILEGE_ATTRIBUTES = {{
    {"type1", VIPTypeDefine::BUY_POWER_TYPE},
    {"type2", VIPTypeDefine::GOLD_PRAY_TYPE},
    {"type3", VIPTypeDefine::FREE_POWER_TYPE},
    {"type4", VIPTypeDefine::RECEIVE_POWER_TYPE},
    {"type5", VIPTypeDefine::POWER_LIMIT_TYPE},
    {"type6", VIPTypeDefine::POWER_LIMIT_2_TYPE},
    {"type7", VIPTypeDefine::CLEAR_BA_CD_TYPE},
    {"type8", VIPTypeDefine::BUY_BOSS_DUN_TIMES},
    {"type9", VIPTypeDefine::BUY_ROBBERY_TIMES_TYPE},
    {"type10", VIPTypeDefine::VIP_PRIVILEGE_EXTRA_COST},
    {"type11", VIPTypeDefine::VIP_PRIVILEGE_COPY_GEM_RESET_TIMES},
    {"type12", VIPTypeDefine::VIP_PRIVILEGE_COPY_EMBLEM_RESET_TIMES},
    {"type13", VIPTypeDefine::VIP_PRIVILEGE_FREE_ALCHEMY},
    {"talentNum", VIPTypeDefine::VIP_PRIVILEGE_SKILL_TALENT},
    {"villageNum", VIPTypeDefine::VIP_PRIVILEGE_VILLAGE},
    {"yingLingUpNum", VIPTypeDefine::VIP_PRIVILEGE_YINGLING_UP},
    {"yinglingExNum", VIPTypeDefine::VIP_PRIVILEGE_YINGLING_EXHANGE},
}};

std::shared_ptr<VipManager> VipManager::existing() { return ::common::Singleton<VipManager>::slot(); }

VipManager::VipManager() {
    // These two handlers show their message by their parameter; showVipMemberView takes none, so
    // its message type is spelled out.
    mSubs += on(this, &VipManager::vipInfoChange);
    mSubs += on(this, &VipManager::nextVipAwardChange);
    // With a body or without: the member form is asked for either way.
    mSubs += on<msg::SCMD504>(this, &VipManager::showVipMemberView);
}

// ---- VIP state ----

int32_t VipManager::vipLev() const { return _vipInfo ? wireBits(_vipInfo->a_vipLev) : 0; }

int32_t VipManager::hasCharge() const { return _vipInfo ? _vipInfo->b_hasCharge : 0; }

int32_t VipManager::nextLevCharge() const { return _vipInfo ? _vipInfo->c_nextLevCharge : 0; }

// Needs a held state, which both callers check. The loop has no early exit so that the last record
// of a type wins, the same rule as in fillEvery; otherwise a query could change what the lists
// show.
VipManager::Privilege VipManager::fillPrivilege(int32_t type, bool current) {
    // The object is made even when the state has no such record. A type never seen before then
    // comes back with type 0 and limit 0, not as null.
    Privilege& privilege = objectOf(current ? _curPrivilegeDic : _nextPrivilegeDic, type);
    auto fill = [&](const auto& records) {
        for (const auto& record : records) {
            if (!record || wireBits(record->a_type) != type) continue;
            take(*privilege, *record);
            privilege->type = type;
        }
    };
    if (current)
        fill(_vipInfo->d_curPrivilege);
    else
        fill(_vipInfo->e_nextPrivilege);
    return privilege;
}

VipManager::Privilege VipManager::getCurPrivilegeByType(int32_t type) {
    if (!_vipInfo) return nullptr;
    return fillPrivilege(type, true);
}

VipManager::Privilege VipManager::getNextPrivilegeByType(int32_t type) {
    if (!_vipInfo) return nullptr;
    return fillPrivilege(type, false);
}

std::vector<VipManager::Privilege> VipManager::curPrivileges() const {
    std::vector<Privilege> out;
    // Objects with limit 0 are skipped here but stay listed, so they regain their old place once a
    // state gives them a limit. After dispose all listed limits are 0 and the result is empty.
    for (const auto& p : _curPrivileges)
        if (p->limit != 0) out.push_back(p);
    return out;
}

std::vector<VipManager::Privilege> VipManager::nextPrivileges() const {
    std::vector<Privilege> out;
    for (const auto& p : _nextPrivileges)
        if (p->limit != 0) out.push_back(p);
    return out;
}

int32_t VipManager::getHasGoneByYpe(int32_t type) const {
    if (!_vipInfo) return 0;
    // Reads the message itself and leaves the privilege objects alone. If a type occurs twice with
    // used counts 1 and 3, this gives 1, while getCurPrivilegeByType takes the last record and
    // gives 3.
    for (const auto& record : _vipInfo->d_curPrivilege)
        if (record && wireBits(record->a_type) == type) return record->c_gone;
    return 0;
}

// ---- the level table ----

void VipManager::parseVipLevelsXml() {
    SLOG::RE();
    // Rows collect in a local list, so a failure halfway leaves the held table and mLevelsRead as
    // they were and the next query tries again.
    std::vector<Level> table;
    try {
        std::shared_ptr<pugi::xml_document> doc = SoundMgr::XMLParser::loadTable(TABLE);
        for (pugi::xml_node item : doc->document_element().children("item")) {
            auto vo = std::make_shared<VipLevelVo>();
            SoundMgr::XMLParser::XMLList2Object(vo.get(), item);
            vo->privilegesArr.reserve(PRIVILEGE_ATTRIBUTES.size());
            // Every attribute yields a record, even with limit 0, so all rows have the same 17
            // entries in the same order. The table knows no usage, hence the used count of 0.
            for (const auto& [attribute, type] : PRIVILEGE_ATTRIBUTES) {
                auto privilege = std::make_shared<msg::SCMDVIPPrivilege>();
                privilege->a_type = Socket::Int8(type);
                privilege->b_limit = attributeInt(item, attribute);
                privilege->c_gone = 0;
                vo->privilegesArr.push_back(std::move(privilege));
            }
            table.push_back(std::move(vo));
        }
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("vip_level.xml: ") + e.what());
        return;
    }
    _vipLevels = std::move(table);
    mLevelsRead = true;
    SLOG::PE(TABLE);
}

const std::vector<VipManager::Level>& VipManager::levels() {
    // The flag decides, not the size, so a table that was read but has no rows is not read again.
    if (!mLevelsRead) parseVipLevelsXml();
    return _vipLevels;
}

// The position is an index, not an id. Callers pass a level, so the table must list its rows in
// level order from level 0 without gaps.
VipManager::Level VipManager::row(int32_t position) {
    const auto& table = levels();
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    if (position < 0 || static_cast<size_t>(position) >= table.size()) return nullptr;
    return table[position];
}

// No cap at MAX_LEVEL here: a level past the last row gives null, unlike the talent and exchange
// queries.
VipManager::Level VipManager::getVipLevelById(int32_t level) { return row(level); }

std::string VipManager::getVipTitleStr(int32_t level) {
    // Matches on id, so this lookup does not depend on the row order.
    for (const auto& vo : levels())
        if (vo->id == level) return vo->vipTitle;
    return "";
}

int32_t VipManager::getTalentNumById(int32_t level) {
    // Levels above 12 read row 12, so 15 gives the talent count of 12. A negative level finds no
    // row and gives 0.
    Level vo = row(std::min(level, MAX_LEVEL));
    return vo ? vo->talentNum : 0;
}

int32_t VipManager::getYLExchangeNumById(int32_t level) {
    Level vo = row(std::min(level, MAX_LEVEL));
    return vo ? vo->yinglingExNum : 0;
}

VipManager::Level VipManager::getNextVipVo(int32_t level) {
    const int32_t from = std::min(level, MAX_LEVEL);
    Level base = row(from);
    if (!base) return nullptr;
    const auto& table = levels();
    // Skips rows that bring no gain: if rows 4, 5 and 6 have talentNum 2, 2 and 3, level 4 returns
    // row 6. The comparison stays with the starting row throughout.
    for (size_t i = static_cast<size_t>(from) + 1; i < table.size(); ++i)
        if (table[i]->talentNum > base->talentNum) return table[i];
    return nullptr;
}

int32_t VipManager::heldLevelLimit(int32_t type) {
    // Without a state vipLev is 0, so the limits of the first row apply until the server has
    // answered.
    Level vo = row(vipLev());
    if (!vo) return 0;
    for (const auto& record : vo->privilegesArr)
        if (wireBits(record->a_type) == type) return record->b_limit;
    return 0;
}

int32_t VipManager::getPowerLimit() { return heldLevelLimit(VIPTypeDefine::POWER_LIMIT_TYPE); }

int32_t VipManager::getDailyAwardPower() { return heldLevelLimit(VIPTypeDefine::FREE_POWER_TYPE); }

int32_t VipManager::getMaxPowerLimit() { return heldLevelLimit(VIPTypeDefine::POWER_LIMIT_2_TYPE); }

std::vector<VipManager::Level> VipManager::getVipLevelsArr() {
    std::vector<Level> out;
    const auto& table = levels();
    // Starts at index 1 to leave out level 0. Packs are matched by the row's id, and a row whose
    // pack the server did not list is left out as well.
    for (size_t i = 1; i < table.size(); ++i) {
        Award award = getVipAwardsById(table[i]->id);
        if (award && wireBits(award->e_hasBuy) == AWARD_NOT_BOUGHT) out.push_back(table[i]);
    }
    return out;
}

// ---- gift packs ----

std::vector<VipManager::Award> VipManager::unBuyVipAwards() const {
    std::vector<Award> out;
    // A pack that carries no e_hasBuy reads as 0 and therefore does not count as still to buy.
    for (const auto& award : _nextVipAwards)
        if (award && wireBits(award->e_hasBuy) == AWARD_NOT_BOUGHT) out.push_back(award);
    return out;
}

VipManager::Award VipManager::getVipAwardsById(int32_t level) const {
    for (const auto& award : _nextVipAwards)
        if (award && wireBits(award->d_lev) == level) return award;
    return nullptr;
}

// At level 3 this looks for the pack of level 4; with no state held it looks for that of level 1.
VipManager::Award VipManager::nextVipAward() const { return getVipAwardsById(vipLev() + 1); }

// ---- requests ----

void VipManager::requstVipInfo() {
    send(CMD_VIP_INFO);
    // The packs are asked for again only while the list is empty, which is the case at the start,
    // after dispose and after a reply without packs.
    if (_nextVipAwards.empty()) send(CMD_VIP_AWARDS);
}

void VipManager::reqSaveHighVIPInfo(const std::string& qq, const std::string& tel) {
    auto request = std::make_shared<msg::CCMD503>();
    request->a_qq = qq;
    request->b_tel = tel;
    send(request);
}

// ---- server messages ----

void VipManager::vipInfoChange(const std::shared_ptr<msg::SCMD500>& message) {
    // The first state after a login (or a reset) is the level the player had, not
    // a rise: only a state replacing a held one can raise the level-rise prompt.
    const bool held = _vipInfo != nullptr;
    // Taken before the replacement, because vipLev reads _vipInfo. Going from 5 to 6 sends both
    // events, from 6 to 5 only EVENT_VIP_CHANGE.
    const int32_t before = vipLev();
    _vipInfo = message;
    // The privilege objects are refilled before any event goes out, so a listener reading them
    // never meets the previous state's values for a type the new one carries.
    parsePrivileges();
    GameDispatcher::sendNotify(MGEvents::EVENT_VIP_CHANGE);
    if (held && vipLev() > before) GameDispatcher::sendNotify(MGEvents::EVENT_VIP_LEV_CHANGE);
}

void VipManager::parsePrivileges() {
    if (!_vipInfo) return;
    fillEvery(_vipInfo->d_curPrivilege, _curPrivilegeDic, _curPrivileges);
    fillEvery(_vipInfo->e_nextPrivilege, _nextPrivilegeDic, _nextPrivileges);
}

void VipManager::nextVipAwardChange(const std::shared_ptr<msg::SCMD501>& message) {
    // The new list replaces the old one whole, so a pack missing from the message is gone. Null
    // entries are dropped on the way in.
    _nextVipAwards.clear();
    for (const auto& award : message->a_awards)
        if (award) _nextVipAwards.push_back(award);
    GameDispatcher::sendNotify(MGEvents::EVENT_VIP_NEXT_AWARD_CHANGE);
}

void VipManager::showVipMemberView() {
    const int32_t channel = GameBase::platform::PlatformSDK::PLATFORM_NAME;
    // On the listed channels the message ends here without an event, so the controller never opens
    // the form.
    for (int32_t skipped : CHANNELS_WITHOUT_MEMBER_FORM)
        if (channel == skipped) return;
    GameDispatcher::sendNotify(MGEvents::EVENT_VIP_MEMBER_RECORD);
}

void VipManager::dispose() {
    // The objects are blanked in place, so anyone holding one sees limit 0 at once; no event
    // announces it.
    for (const auto& p : _curPrivileges) p->dispose();
    for (const auto& p : _nextPrivileges) p->dispose();
    _nextVipAwards.clear();
    // With no state held, the next one counts as the first and cannot raise the level-rise prompt,
    // even if another account has a higher level.
    _vipInfo.reset();
}

void VipManager::disposeStatic() { ::common::Singleton<VipManager>::endIfCurrent(this); }

}  // namespace GameBase::vip::model

/*
 * Keeps the server's codex entries by hero id, counts newly collected heroes for the main tab's
 * badge, and matches heroes against the table of hero groups. Controller messages come in through
 * addList() and updateItem(), and changes go out as bus notifications after the map has been
 * altered. The group table is read once, on the first group query, and its rows are then shared by
 * later queries.
 */
#include "features/codex/Module/tujian/model/TuJianProxy.h"

#include <algorithm>

#include "core/GameBase/SoundMgr/TableRows.h"
#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::tujian::model {

using ::common::Events::GameDispatcher;
using GameBase::Main::event::MainStatusEvent;
using message::TuJianMessage;

namespace {

// A message without an id counts as id 0, and one without a state as not collected.
int32_t idOf(const Socket::tujian::SCMD3001& msg) { return msg.a_id.has_value() ? msg.a_id->value : 0; }
int32_t stateOf(const Socket::tujian::SCMD3001& msg) { return msg.d_state.has_value() ? msg.d_state->value : 0; }

}  // namespace

TuJianProxy::TuJianProxy() = default;
TuJianProxy::~TuJianProxy() = default;

void TuJianProxy::addItem(const Entry& msg) {
    if (!msg) return;
    const int32_t id = idOf(*msg);
    // The first entry for an id wins; a duplicate is dropped without a notification.
    if (list.count(id)) return;
    list[id] = msg;
    GameDispatcher::sendNotify(TuJianMessage::tuJianAddItem, runtime::Value(id));
}

void TuJianProxy::updateItem(const Entry& msg) {
    if (!msg) return;
    const int32_t id = idOf(*msg);
    if (auto it = list.find(id); it != list.end()) {
        // The old entry is held before it is overwritten, because listeners are sent both.
        auto old = it->second;
        it->second = msg;
        GameDispatcher::sendNotify(
            TuJianMessage::tuJianItemUpdate,
            runtime::Value::object({{"oldValue", runtime::Value::box(old)}, {"newValue", runtime::Value::box(msg)}}));
    } else {
        addItem(msg);
    }
    if (stateOf(*msg) > 0) {
        // Every collecting message counts, also for a hero collected before.
        ++m_newCount;
        // msgNum is the running total, not the increase: a third collecting message sends 3.
        GameDispatcher::sendNotify(
            MainStatusEvent::MAIN_TAB_MSG_CHANGE,
            runtime::Value::object({{"type", runtime::Value(BADGE_TYPE)},
                                    {"key", runtime::Value(BADGE_KEY)},
                                    {"msgNum", runtime::Value(static_cast<double>(m_newCount))}}));
        _needCalcTuJianZuHeNum = true;
    }
}

void TuJianProxy::addList(const std::vector<Entry>& arr) {
    // Goes from the back, so if an id occurs twice in arr, the later one is added first and kept.
    for (auto it = arr.rbegin(); it != arr.rend(); ++it) addItem(*it);
    GameDispatcher::sendNotify(TuJianMessage::tuJianUpdateList, runtime::Value::null());
}

void TuJianProxy::updateList(const std::vector<Entry>& arr) {
    // Also from the back, but updates overwrite, so here the earlier of two entries with one id is
    // the one that stays.
    for (auto it = arr.rbegin(); it != arr.rend(); ++it) updateItem(*it);
    GameDispatcher::sendNotify(TuJianMessage::tuJianUpdateList, runtime::Value::null());
}

void TuJianProxy::delItem(int32_t id) {
    auto it = list.find(id);
    if (it == list.end()) return;
    // Keeps the entry alive past the erase so the notification can carry it.
    auto removed = it->second;
    list.erase(it);
    GameDispatcher::sendNotify(
        TuJianMessage::tuJianDelItem,
        runtime::Value::object({{"id", runtime::Value(id)}, {"data", runtime::Value::box(removed)}}));
}

TuJianProxy::Entry TuJianProxy::getItem(int32_t id) const {
    auto it = list.find(id);
    return it == list.end() ? nullptr : it->second;
}

std::vector<TuJianProxy::Entry> TuJianProxy::getList() const {
    std::vector<Entry> out;
    out.reserve(list.size());
    for (const auto& [id, entry] : list) out.push_back(entry);
    return out;
}

void TuJianProxy::initDicTuJianZuHeCfg() {
    // A flag rather than an empty map marks the table as read, so a table without rows is not read
    // again on every query.
    _groupsRead = true;
    GameBase::SoundMgr::readRowsById<TuJianZuHeVo>(_dicTuJianZuHeCfg, GROUP_FILE, "codex");
}

int32_t TuJianProxy::vo2type(const TuJianZuHeVo& vo) {
    if (vo.attributeType == "att") return 1;
    if (vo.attributeType == "def") return 2;
    if (vo.attributeType == "hp") return 3;
    // Whatever is not attack, defence or health falls into kind 4, "other".
    return 4;
}

// Type 0 returns every group, 1 to 4 only that bonus kind: type 2 keeps the "def" rows. The
// heroes' states are written into the cached rows themselves, so groups returned by an earlier
// call change too.
std::vector<TuJianProxy::Group> TuJianProxy::getTuJianZuHeVo(uint32_t type) {
    if (!_groupsRead) initDicTuJianZuHeCfg();
    std::vector<Group> out;
    _needCalcTuJianZuHeNum = true;
    for (const auto& [id, group] : _dicTuJianZuHeCfg) {
        if (type != 0 && vo2type(*group) != static_cast<int32_t>(type)) continue;
        const std::pair<uint32_t, int32_t*> heroes[] = {{group->yingLing1Id, &group->yingLing1State},
                                                        {group->yingLing2Id, &group->yingLing2State},
                                                        {group->yingLing3Id, &group->yingLing3State}};
        // A hero with no entry leaves its state field as it was.
        for (const auto& [hero, state] : heroes)
            if (auto entry = getItem(static_cast<int32_t>(hero))) *state = stateOf(*entry);
        out.push_back(group);
    }
    return out;
}

// Finds the first group that shows this hero and whose three shown heroes are all owned. With a
// group of 5, 6 and 7, asking for 6 gives it only if 5 and 7 are owned too. Ownership comes from
// the newer codex's _hasArr, not from this model's list.
TuJianProxy::Group TuJianProxy::getTuJianaZuHeVoByYingLingId(int32_t id) {
    if (!_groupsRead) initDicTuJianZuHeCfg();
    const auto& has = tujian2::manager::Tujian2Mgr::getInstance()->_hasArr;
    const auto have = [&has](uint32_t display) {
        return std::find(has.begin(), has.end(), static_cast<int32_t>(display)) != has.end();
    };
    for (const auto& [groupId, group] : _dicTuJianZuHeCfg) {
        const uint32_t shown[] = {group->xianShiId1, group->xianShiId2, group->xianShiId3};
        if (std::find(std::begin(shown), std::end(shown), static_cast<uint32_t>(id)) == std::end(shown)) continue;
        if (have(shown[0]) && have(shown[1]) && have(shown[2])) return group;
    }
    return nullptr;
}

// Having an entry is not enough: one with state 0 is known but not collected.
bool TuJianProxy::collected(uint32_t heroId) const {
    auto entry = getItem(static_cast<int32_t>(heroId));
    return entry && stateOf(*entry) > 0;
}

void TuJianProxy::calcTuJianZuHeNum() {
    // Counts over the table as read so far: none read, both counts 0.
    _tuJianZuHeTotalNum = static_cast<uint32_t>(_dicTuJianZuHeCfg.size());
    // Restarts from zero on each call. A group with two of its three heroes collected adds
    // nothing.
    _curtuJianZuHeNum = 0;
    for (const auto& [id, group] : _dicTuJianZuHeCfg)
        if (collected(group->yingLing1Id) && collected(group->yingLing2Id) && collected(group->yingLing3Id))
            ++_curtuJianZuHeNum;
}

// Sends no notification, and leaves the badge count and the group table as they are.
void TuJianProxy::dispose() {
    list.clear();
    totalCount = 0;
}

void TuJianProxy::disposeWhenLogout() {
    clearNewYingLingNum();
    _needCalcTuJianZuHeNum = true;
}

}  // namespace Module::tujian::model

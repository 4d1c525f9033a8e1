/*
 * Turns the server's cave messages into the state the screens read. setCaveInfo replaces the run
 * as a whole, while setBlockInfo merges blocks into a map that lives on between calls. Carried
 * items are looked up through getEventCfg, so their lists hold shared table rows, not message
 * data. Whether a block is open or has a monster near is worked out from the stored blocks at each
 * question.
 */
#include "features/cave/Module/cave/manager/CaveMgr.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/TableRows.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/cave/Module/cave/vo/CaveEventCfg.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace Module::cave::manager {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;
using vo::CaveEventCfg;
using vo::CaveInstance;

namespace {

// An absent field reads as 0, so a block without a state counts as closed and one without an id
// fails validBlockId.
template <class T>
int32_t val(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

}  // namespace

CaveMgr::CaveMgr() = default;
CaveMgr::~CaveMgr() = default;

void CaveMgr::dispose() {
    _blockDic.clear();
    _condictionArr.clear();
    _weaponArr.clear();
    _toolArr.clear();
    _buffArr.clear();
    _showMonster = _showBox = _showKey = false;
    _anger = _level = _max_level = _mon = _max_mon = _reset_times = _lives = 0;
    _curBlock = _curEvent = 0;
    _tips.clear();
}

void CaveMgr::readTable() const {
    if (_tableRead) return;
    // The flag goes up before the read, so a read that fails is not tried again at each look-up.
    _tableRead = true;
    GameBase::SoundMgr::readRowsById<CaveEventCfg>(_cfgEventDic, EVENT_FILE, "cave");
}

CaveMgr::EventPtr CaveMgr::getEventCfg(int32_t id) const {
    readTable();
    auto it = _cfgEventDic.find(id);
    if (it != _cfgEventDic.end()) return it->second;
    if (std::find(_missingLogged.begin(), _missingLogged.end(), id) == _missingLogged.end()) {
        _missingLogged.push_back(id);
        SLOG::WARN("cave event " + std::to_string(id) + " is not in " + EVENT_FILE);
    }
    return nullptr;
}

void CaveMgr::setCaveInfo(const Socket::caveCmd::SCMD5200& msg) {
    _condictionArr.clear();
    _weaponArr.clear();
    _toolArr.clear();
    _buffArr.clear();
    // check_tool can only raise these flags, so without this line a hint would outlast the tool
    // that gave it.
    _showMonster = _showBox = _showKey = false;
    _anger = val(msg.d_anger);
    _level = val(msg.a_lv);
    _max_level = msg.maxLevel();
    _mon = val(msg.e_mon_num);
    _max_mon = val(msg.g_max_mon_num);
    _reset_times = val(msg.h_refresh_times);
    _lives = val(msg.i_lives);
    for (const auto& role : msg.b_role)
        if (role) _condictionArr.push_back(GameBase::MinorFight::model::StepManager::parseInit(*role));
    for (const auto& held : msg.c_buffs) {
        if (!held) continue;
        auto row = getEventCfg(val(held->a_id));
        if (!row) continue;
        switch (row->type) {
            case CaveInstance::TYPE_BUFF: _buffArr.push_back(row); break;
            case CaveInstance::TYPE_TOOL:
                _toolArr.push_back(row);
                check_tool(*row);
                break;
            case CaveInstance::TYPE_WEAPON: _weaponArr.push_back(row); break;
            default: break;
        }
    }
}

void CaveMgr::check_tool(const CaveEventCfg& cfg) {
    if (cfg.id == TOOL_SHOW_BOX) _showBox = true;
    if (cfg.id == TOOL_SHOW_MONSTER) _showMonster = true;
    if (cfg.id == TOOL_SHOW_KEY) _showKey = true;
}

// Blocks not in the list keep their record: a list with block 7 alone swaps that one. If an id
// comes twice, the later entry wins. The map shares the message's block objects.
void CaveMgr::setBlockInfo(const std::vector<BlockPtr>& list) {
    for (const auto& block : list) {
        if (!block) continue;
        const int32_t id = val(block->a_id);
        if (!validBlockId(id)) {
            SLOG::WARN("cave block " + std::to_string(id) + " lies outside the grid; left out");
            continue;
        }
        _blockDic[id] = block;
    }
}

std::vector<CaveMgr::BlockPtr> CaveMgr::getAllBlock() const {
    std::vector<BlockPtr> out;
    out.reserve(_blockDic.size());
    for (const auto& [id, block] : _blockDic) out.push_back(block);
    return out;
}

CaveMgr::BlockPtr CaveMgr::getBlock(int32_t id) const {
    auto it = _blockDic.find(id);
    return it == _blockDic.end() ? nullptr : it->second;
}

namespace {

// Ids run from 1, row by row, so id % 6 is 1 in the first column and 0 in the last. Block 7 gives
// 8, block 12 gives 11, block 8 gives 9 and 7. Without the edge cases 6 and 7, which lie in
// different rows, would be neighbours.
void horizontal(int32_t id, std::vector<int32_t>& out) {
    const int32_t column = id % CaveMgr::COLUMNS;
    if (column == 1) {
        out.push_back(id + 1);
    } else if (column == 0) {
        out.push_back(id - 1);
    } else {
        out.push_back(id + 1);
        out.push_back(id - 1);
    }
}

void vertical(int32_t id, std::vector<int32_t>& out) {
    // 30 - 6 = 24 is the last id with a row below it: 24 gives 18 and 30, 25 gives just 19.
    const int32_t last = CaveMgr::BLOCKS - CaveMgr::COLUMNS;
    if (id <= CaveMgr::COLUMNS) {
        out.push_back(id + CaveMgr::COLUMNS);
    } else if (id <= last) {
        out.push_back(id - CaveMgr::COLUMNS);
        out.push_back(id + CaveMgr::COLUMNS);
    } else {
        out.push_back(id - CaveMgr::COLUMNS);
    }
}

}  // namespace

std::vector<int32_t> CaveMgr::find_y_nears(int32_t id) {
    std::vector<int32_t> out;
    if (validBlockId(id)) vertical(id, out);
    return out;
}

std::vector<int32_t> CaveMgr::get_near_ids(int32_t id) {
    std::vector<int32_t> out;
    if (!validBlockId(id)) return out;
    horizontal(id, out);
    vertical(id, out);
    return out;
}

std::vector<int32_t> CaveMgr::get_near_ids9(int32_t id) {
    std::vector<int32_t> out;
    if (!validBlockId(id)) return out;
    horizontal(id, out);
    // Counted before the upper and lower neighbours join, so the loop walks the left and right
    // ones alone and adds the diagonals. Block 8 gives 9 and 7, then 2 and 14, then 3, 15, 1 and
    // 13. Walking on to 2 would bring in block 8 itself.
    const size_t sides = out.size();
    vertical(id, out);
    for (size_t i = 0; i < sides; ++i) vertical(out[i], out);
    return out;
}

bool CaveMgr::isOpen(int32_t id) const {
    auto block = getBlock(id);
    return block && val(block->b_state) > 0;
}

bool CaveMgr::isOpenMonster(int32_t id) const {
    auto block = getBlock(id);
    return block && val(block->b_state) > 0 && event_has_type(block->c_events, CaveInstance::TYPE_MONSTER);
}

bool CaveMgr::is_near_open(int32_t id) const {
    for (int32_t near : get_near_ids(id))
        if (isOpen(near)) return true;
    return false;
}

// Diagonal blocks count here, whereas is_near_open looks at the four sides.
bool CaveMgr::is_mon_around(int32_t id) const {
    for (int32_t near : get_near_ids9(id))
        if (isOpenMonster(near)) return true;
    return false;
}

// The first event alone decides: a monster further down the list does not make this true.
bool CaveMgr::event_has_type(const Events& events, int32_t type) const {
    if (events.empty() || !events.front()) return false;
    auto row = getEventCfg(val(events.front()->a_id));
    return row && row->type == type;
}

}  // namespace Module::cave::manager

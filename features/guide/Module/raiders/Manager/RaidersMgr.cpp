/*
 * Loads the help tables on demand and answers the pages' queries from them. Each query calls
 * pashXml() first, which returns at once when all tables have been read, then copies the matching
 * row pointers out of an id-ordered map. The lists are new on each call, but their rows are shared
 * with the maps, so a change to a row shows up everywhere. getInfoCfgs() also depends on _type,
 * which has to be set before the call.
 */
#include "features/guide/Module/raiders/Manager/RaidersMgr.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/TableRows.h"
#include "features/guide/Module/raiders/vo/RaidersBattleCfg.h"
#include "features/guide/Module/raiders/vo/RaidersBuffCfg.h"
#include "features/guide/Module/raiders/vo/RaidersInfo.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"
#include "features/guide/Module/raiders/vo/RaidersMer.h"
#include "features/guide/Module/raiders/vo/RaidersShenqi.h"
#include "platform/runtime/lang/Error.h"

namespace Module::raiders::Manager {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::readRowsById;

namespace {

// The tables' owner in the log line of one not read.
constexpr const char* kTablesOwner = "help";

// Walks the map, so the result is in ascending id order. The row is dereferenced for the test, so
// the map must hold no null rows.
template <class T, class Keep>
RaidersMgr::List<T> listOf(const RaidersMgr::Dic<T>& dic, Keep keep) {
    RaidersMgr::List<T> out;
    for (const auto& [id, row] : dic)
        if (keep(*row)) out.push_back(row);
    return out;
}

template <class T>
RaidersMgr::List<T> listOf(const RaidersMgr::Dic<T>& dic) {
    return listOf(dic, [](const T&) { return true; });
}

}  // namespace

RaidersMgr::RaidersMgr() = default;
RaidersMgr::~RaidersMgr() = default;

// The && chain stops at the first table that fails. If BUFF_FILE fails, BATTLE_FILE is not tried,
// _hasInit stays false, and the next query starts again from MAIN_FILE. Queries don't check the
// outcome: they answer from whatever their map holds, which may be nothing.
void RaidersMgr::pashXml() {
    if (_hasInit) return;
    // A table not read leaves the load to be done again on the next ask.
    _hasInit = readRowsById<vo::RaidersMainCfg>(_mainDic, MAIN_FILE, kTablesOwner) &&
               readRowsById<vo::RaidersInfo>(_infoDic, INFO_FILE, kTablesOwner) &&
               readRowsById<vo::RaidersMer>(_merDic, MER_FILE, kTablesOwner) &&
               readRowsById<vo::RaidersShenqi>(_shenqiDic, SHENQI_FILE, kTablesOwner) &&
               readRowsById<vo::RaidersBuffCfg>(_buffDic, BUFF_FILE, kTablesOwner) &&
               readRowsById<vo::RaidersBattleCfg>(_battleDic, BATTLE_FILE, kTablesOwner);
}

// With the limit at 100, a row of type 99 is listed here and one of type 100 in getMianCfgs2(), so
// each row lands on exactly one page.
RaidersMgr::List<vo::RaidersMainCfg> RaidersMgr::getMianCfgs() {
    pashXml();
    return listOf(_mainDic, [](const vo::RaidersMainCfg& row) { return row.type < SECOND_PAGE_TYPE; });
}

RaidersMgr::List<vo::RaidersMainCfg> RaidersMgr::getMianCfgs2() {
    pashXml();
    return listOf(_mainDic, [](const vo::RaidersMainCfg& row) { return row.type >= SECOND_PAGE_TYPE; });
}

// The unlock table is fetched before filtering, so a failure is logged once per call and not once
// per line.
RaidersMgr::List<vo::RaidersInfo> RaidersMgr::getInfoCfgs() {
    pashXml();
    std::shared_ptr<GameBase::GameMain::Model::EntryMgr> entries;
    try {
        entries = GameBase::GameMain::Model::EntryMgr::getInstance();
    } catch (const runtime::Error& e) {
        // Without the unlock table no line can be checked; they all count as open.
        SLOG::ERROR(std::string("help lines shown unchecked: ") + e.message());
    }
    const int32_t topic = _type;
    // The topic is compared first, so the unlock lookup is skipped for lines of other topics.
    return listOf(_infoDic, [&](const vo::RaidersInfo& row) {
        if (row.type != topic) return false;
        return !entries || entries->checkOpen(GameBase::GameMain::Model::EntryMgr::getSysIdByKey(row.sys_id));
    });
}

RaidersMgr::List<vo::RaidersMer> RaidersMgr::getMerCfgs() {
    pashXml();
    return listOf(_merDic);
}

// The map is keyed by row id, not by cfg, hence the linear search. If two rows share a cfg, the
// one with the lower id wins; null means no row has it.
std::shared_ptr<vo::RaidersShenqi> RaidersMgr::getShenqiCfg(int32_t cfg) {
    pashXml();
    for (const auto& [id, row] : _shenqiDic)
        if (row->cfg == cfg) return row;
    return nullptr;
}

// One value per row in row id order; a repeated cfg is kept.
std::vector<int32_t> RaidersMgr::getAllShenqiCfg() {
    pashXml();
    std::vector<int32_t> out;
    out.reserve(_shenqiDic.size());
    for (const auto& [id, row] : _shenqiDic) out.push_back(row->cfg);
    return out;
}

RaidersMgr::List<vo::RaidersBuffCfg> RaidersMgr::getBuffCfg() {
    pashXml();
    return listOf(_buffDic);
}

RaidersMgr::List<vo::RaidersBattleCfg> RaidersMgr::getBattleCfg() {
    pashXml();
    return listOf(_battleDic);
}

}  // namespace Module::raiders::Manager

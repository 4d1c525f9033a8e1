/*
 * Reads the chapter table on first use, groups its rows by chapter id and answers the window's
 * queries by filtering those groups on an attribute kind. The queries go through getCfgDic, which
 * loads the table if needed and hands out fresh lists of shared row objects. Counts are written
 * into those shared rows, so a row holds the result of the latest counting query that touched it.
 */
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"

#include <algorithm>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"

namespace Module::tujian2::manager {

using GameBase::SoundMgr::XMLParser;

Tujian2Mgr::Tujian2Mgr() = default;
Tujian2Mgr::~Tujian2Mgr() = default;

void Tujian2Mgr::pashxml() {
    // Set before parsing, so a table that fails to load is not parsed again by each later query;
    // only a direct call reads it anew.
    _read = true;
    _cfgDic.clear();
    try {
        XMLParser::parseItem2DicArr(XMLParser::recordOf<vo::TujianVo>(), "id", CFG_FILE)
            ->forEach([this](const runtime::Value&, const runtime::Value& value) {
                auto rows = value.getArray();
                if (!rows) return;
                for (const auto& item : *rows)
                    if (auto row = item.as<vo::TujianVo>()) _cfgDic[row->id].push_back(row);
            });
    } catch (const runtime::Error& e) {
        // Rows gathered before the error are dropped, so a failed read never leaves half a table
        // behind.
        _cfgDic.clear();
        GameBase::Log::controller::SLOG::ERROR(std::string("codex table ") + CFG_FILE + " not read: " + e.message());
    }
}

bool Tujian2Mgr::checkType(const vo::TujianVo& row, int32_t kind) {
    if (row.is_show == 0) return false;
    switch (kind) {
        case KIND_ALL: return true;
        case KIND_ATT: return row.attri == "att";
        case KIND_DEF: return row.attri == "def";
        case KIND_HP: return row.attri == "hp";
        case KIND_OTHER: return row.attri != "hp" && row.attri != "def" && row.attri != "att";
        // An unknown kind matches no row, which leaves every chapter empty.
        default: return false;
    }
}

std::vector<Tujian2Mgr::Rows> Tujian2Mgr::getCfgDic(int32_t kind) {
    if (!_read) pashxml();
    std::vector<Rows> out;
    out.reserve(_cfgDic.size());
    for (const auto& [id, rows] : _cfgDic) {
        // A chapter without a matching row still gets an empty list, so callers test for empty
        // before taking front().
        auto& kept = out.emplace_back();
        for (const auto& row : rows)
            if (checkType(*row, kind)) kept.push_back(row);
    }
    return out;
}

std::vector<int32_t> Tujian2Mgr::collectedSorted() const {
    std::vector<int32_t> sorted = _hasArr;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

Tujian2Mgr::Row Tujian2Mgr::counted(const Rows& rows, const std::vector<int32_t>& collected) {
    // Needs a non-empty `rows` and a sorted `collected`. Rows with configs 11, 12 and 13 against
    // collected 12 and 40 give own 1 and tot 3; a config collected twice still counts once.
    const auto& first = rows.front();
    int32_t own = 0;
    for (const auto& row : rows)
        if (std::binary_search(collected.begin(), collected.end(), row->cfg)) ++own;
    first->own = own;
    first->tot = static_cast<int32_t>(rows.size());
    return first;
}

Tujian2Mgr::Rows Tujian2Mgr::getAllChap(int32_t kind) {
    Rows out;
    const auto collected = collectedSorted();
    for (const auto& rows : getCfgDic(kind))
        if (!rows.empty()) out.push_back(counted(rows, collected));
    return out;
}

Tujian2Mgr::Row Tujian2Mgr::getChap(int32_t chapId, int32_t kind) {
    for (const auto& rows : getCfgDic(kind))
        if (!rows.empty() && rows.front()->id == chapId) return counted(rows, collectedSorted());
    return nullptr;
}

Tujian2Mgr::Rows Tujian2Mgr::getChapInfo(int32_t chapId, int32_t kind) {
    // The lists were copied for this call, so moving one out leaves the table intact.
    for (auto& rows : getCfgDic(kind))
        if (!rows.empty() && rows.front()->id == chapId) return std::move(rows);
    return {};
}

Tujian2Mgr::Row Tujian2Mgr::getFirst(int32_t kind) {
    for (const auto& rows : getCfgDic(kind))
        if (!rows.empty()) return rows.front();
    return nullptr;
}

}  // namespace Module::tujian2::manager

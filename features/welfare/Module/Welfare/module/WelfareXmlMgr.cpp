/*
 * Loads the award, notice and recharge tables into maps keyed by row id and answers lookups from
 * them. The constructor runs parseXml, which empties and refills each map from rowsOf, so parsing
 * again replaces the row objects while holders of earlier pointers keep the old ones. Lookups hand
 * out the shared rows themselves, not copies, so what resetRunTime clears is also cleared for
 * whoever holds those rows.
 */
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/lang/Error.h"

namespace Module::Welfare::module {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;

namespace {

// Every row of a table in file order; none when it cannot be read (logged).
template <class T>
std::vector<std::shared_ptr<T>> rowsOf(const char* file) {
    // Lives outside the try, so after a caught error the rows added up to then are still returned;
    // a failed load leaves it empty.
    std::vector<std::shared_ptr<T>> rows;
    try {
        auto doc = XMLParser::loadTable(file);
        for (const auto& node : doc->document_element().children()) {
            if (node.type() != pugi::node_element) continue;
            auto row = std::make_shared<T>();
            XMLParser::XMLList2Object(row.get(), node);
            // Compiled only for a row type with a describe_ member; a missing attribute gives an
            // empty string.
            if constexpr (requires { row->describe_; }) row->describe_ = node.attribute("describe").value();
            rows.push_back(std::move(row));
        }
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("welfare table ") + file + " not read: " + e.message());
    }
    return rows;
}

}  // namespace

WelfareXmlMgr::WelfareXmlMgr() { parseXml(); }

void WelfareXmlMgr::parseXml() {
    _awardDic.clear();
    // Awards may repeat an id, so each id keeps a list in file order; a repeated notice id keeps
    // its last row.
    for (auto& row : rowsOf<WelfareAwardVo>(AWARD_FILE)) _awardDic[row->id].push_back(std::move(row));
    _noticeDic.clear();
    for (auto& row : rowsOf<WelfareNoticeVo>(NOTICE_FILE)) _noticeDic[row->id] = std::move(row);
    _chargeDic.clear();
    const bool channelOneOnly = GameBase::platform::PlatformSDK::PLATFORM_NAME == CHANNEL_ONE_ONLY;
    // Under that channel the last row of an id decides: channel 1 followed by channel 2 for the
    // same id is stored and then erased, while the reverse order keeps the channel 1 row.
    for (auto& row : rowsOf<WelfareChargeVo>(CHARGE_FILE))
        if (!channelOneOnly || row->channel == 1)
            _chargeDic[row->id] = std::move(row);
        else
            _chargeDic.erase(row->id);
}

std::shared_ptr<WelfareAwardVo> WelfareXmlMgr::getAwardVo(int32_t id, int32_t progress) const {
    auto it = _awardDic.find(id);
    if (it == _awardDic.end()) return nullptr;
    for (const auto& row : it->second)
        if (row->progress == progress) return row;
    return nullptr;
}

std::shared_ptr<WelfareNoticeVo> WelfareXmlMgr::getNoticeVo(int32_t id) const {
    auto it = _noticeDic.find(id);
    return it == _noticeDic.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<WelfareNoticeVo>> WelfareXmlMgr::getNotices() const {
    std::vector<std::shared_ptr<WelfareNoticeVo>> all;
    all.reserve(_noticeDic.size());
    for (const auto& [id, row] : _noticeDic) all.push_back(row);
    return all;
}

void WelfareXmlMgr::resetRunTime() {
    for (const auto& [id, row] : _noticeDic) row->resetWindow();
    for (const auto& [id, rows] : _awardDic)
        for (const auto& row : rows) row->getStatus = 0;
}

}  // namespace Module::Welfare::module

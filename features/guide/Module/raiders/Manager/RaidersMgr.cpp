#include "features/guide/Module/raiders/Manager/RaidersMgr.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/guide/Module/raiders/vo/RaidersBattleCfg.h"
#include "features/guide/Module/raiders/vo/RaidersBuffCfg.h"
#include "features/guide/Module/raiders/vo/RaidersInfo.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"
#include "features/guide/Module/raiders/vo/RaidersMer.h"
#include "features/guide/Module/raiders/vo/RaidersShenqi.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"

namespace Module::raiders::Manager {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;

namespace {

template <class T>
RaidersMgr::Dic<T> readTable(const char* file) {
    RaidersMgr::Dic<T> dic;
    XMLParser::parseItemToDic(XMLParser::recordOf<T>(), "id", file)
        ->forEach([&dic](const runtime::Value&, const runtime::Value& value) {
            if (auto row = value.as<T>()) dic[row->id] = row;
        });
    return dic;
}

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

void RaidersMgr::pashXml() {
    if (_hasInit) return;
    try {
        _mainDic = readTable<vo::RaidersMainCfg>(MAIN_FILE);
        _infoDic = readTable<vo::RaidersInfo>(INFO_FILE);
        _merDic = readTable<vo::RaidersMer>(MER_FILE);
        _shenqiDic = readTable<vo::RaidersShenqi>(SHENQI_FILE);
        _buffDic = readTable<vo::RaidersBuffCfg>(BUFF_FILE);
        _battleDic = readTable<vo::RaidersBattleCfg>(BATTLE_FILE);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("help tables not read: ") + e.message());
        return;
    }
    _hasInit = true;
}

RaidersMgr::List<vo::RaidersMainCfg> RaidersMgr::getMianCfgs() {
    pashXml();
    return listOf(_mainDic, [](const vo::RaidersMainCfg& row) { return row.type < SECOND_PAGE_TYPE; });
}

RaidersMgr::List<vo::RaidersMainCfg> RaidersMgr::getMianCfgs2() {
    pashXml();
    return listOf(_mainDic, [](const vo::RaidersMainCfg& row) { return row.type >= SECOND_PAGE_TYPE; });
}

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
    return listOf(_infoDic, [&](const vo::RaidersInfo& row) {
        if (row.type != topic) return false;
        return !entries || entries->checkOpen(GameBase::GameMain::Model::EntryMgr::getSysIdByKey(row.sys_id));
    });
}

RaidersMgr::List<vo::RaidersMer> RaidersMgr::getMerCfgs() {
    pashXml();
    return listOf(_merDic);
}

std::shared_ptr<vo::RaidersShenqi> RaidersMgr::getShenqiCfg(int32_t cfg) {
    pashXml();
    for (const auto& [id, row] : _shenqiDic)
        if (row->cfg == cfg) return row;
    return nullptr;
}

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

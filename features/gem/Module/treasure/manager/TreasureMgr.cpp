#include "features/gem/Module/treasure/manager/TreasureMgr.h"

#include <pugixml.hpp>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/gem/Module/treasure/vo/TreasureAttriCfg.h"
#include "features/gem/Module/treasure/vo/TreasureLockCfg.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::treasure::manager {

using GameBase::Log::controller::SLOG;

namespace {

int32_t toInt(const std::string& text) { return runtime::toInt32(runtime::stringToNumber(text)); }
int32_t intOf(const pugi::xml_node& row, const char* name) { return toInt(row.attribute(name).value()); }

// Each row of a table, or none with a log line when it cannot be read.
template <class Fn>
void eachRow(const char* file, Fn&& fn) {
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(file);
        for (const auto& row : doc->document_element().children()) fn(row);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("treasure table ") + file + " not read: " + e.message());
    }
}
}  // namespace

TreasureMgr::TreasureMgr() { pashXml(); }

void TreasureMgr::pashXml() {
    eachRow(ATTRI_FILE, [this](const pugi::xml_node& row) {
        auto cfg = std::make_shared<vo::TreasureAttriCfg>();
        cfg->id = intOf(row, "id");
        cfg->quality = intOf(row, "quality");
        cfg->type = row.attribute("type").value();
        cfg->value = intOf(row, "value");
        _attriDic[cfg->id].push_back(std::move(cfg));
    });
    eachRow(LOCK_FILE, [this](const pugi::xml_node& row) {
        auto cfg = std::make_shared<vo::TreasureLockCfg>();
        cfg->id = intOf(row, "id");
        cfg->level = intOf(row, "level");
        cfg->type1 = row.attribute("type1").value();
        cfg->value1 = intOf(row, "value1");
        cfg->type2 = row.attribute("type2").value();
        cfg->value2 = intOf(row, "value2");
        _lockDic[cfg->id].push_back(std::move(cfg));
    });
    initExpCard();
}

void TreasureMgr::initExpCard() {
    expCards = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysIdList(SYS_EXP_CARDS);
}

TreasureMgr::AttriCfg TreasureMgr::getLvAttriCfg(int32_t kind, int32_t quality) const {
    auto it = _attriDic.find(kind);
    if (it == _attriDic.end()) return nullptr;
    for (const auto& row : it->second)
        if (row->quality == quality) return row;
    return nullptr;
}

std::vector<TreasureMgr::LockCfg> TreasureMgr::getLockCfgArr(int32_t cfgId) const {
    auto it = _lockDic.find(cfgId);
    return it == _lockDic.end() ? std::vector<LockCfg>{} : it->second;
}

}  // namespace Module::treasure::manager

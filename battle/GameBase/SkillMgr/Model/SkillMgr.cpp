/*
 * Loads four skill tables and finds their rows by id. The main, leader and buff tables load
 * themselves on first lookup, while the skill effect table must be loaded through InitConfig or
 * InitSkillCfg before GetSkillConfig finds anything. A table that cannot be read is logged and
 * lookups return null instead of throwing.
 */
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"

#include <pugixml.hpp>

#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/SkillBuffInfo.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Dictionary.h"

namespace GameBase::SkillMgr::Model {

using GameBase::Log::controller::SLOG;

namespace {
// Truncation of a table number that may be missing or out of range.
double wholeFrames(double v) {
    // NaN, the starting value of the time fields, and infinities count as 0 frames, so they do not
    // spread into the millisecond values.
    if (!std::isfinite(v)) return 0;
    return std::trunc(v);
}
}  // namespace

void SkillMgr::InitConfig() {
    InitSkillCfg();
    initSkillMain();
}

// Unlike initSkillMain this has no loaded check, so each call reads the table again. On failure
// the earlier table and flag stay as they were.
void SkillMgr::InitSkillCfg() {
    try {
        _SkillConfigBin = Config::ConfigProcessor::InitConfig<vo::BaseSkillVo>(
            Config::ConfigManager::CONFIG_BIN_PATH + SKILL_FILE, false);
        _IsConfigInited = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("skill table ") + SKILL_FILE + " not read: " + e.message());
    }
}

void SkillMgr::initSkillMain() {
    // The flag is set only after a successful read, so after a failure the next getSkillMainVo
    // tries again, and logs again if it still fails.
    if (_has_initMain) return;
    try {
        _skillMainCfgBin = Config::ConfigProcessor::InitConfig<vo::BaseSkillMainVo>(
            Config::ConfigManager::CONFIG_BIN_PATH + SKILL_MAIN_FILE, false);
        _has_initMain = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("skill table ") + SKILL_MAIN_FILE + " not read: " + e.message());
    }
}

void SkillMgr::initLeaderSkill() {
    SLOG::RE();
    if (_has_initLead) return;
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(LEADER_SKILL_FILE);
        for (const auto& row : doc->document_element().children()) {
            // Child nodes can also be comments or text; only elements are rows.
            if (row.type() != pugi::node_element) continue;
            auto skill = std::make_shared<vo::LeaderSkillVo>();
            skill->id = runtime::Value(std::string(row.attribute("id").value())).toInt();
            skill->name = row.attribute("name").value();
            skill->des = row.attribute("des").value();
            skill->quality = runtime::Value(std::string(row.attribute("quality").value())).toInt();
            // Rows with the same id replace each other, so the last one in the file wins.
            _skillLeadCfg[skill->id] = skill;
        }
        SLOG::PE("leader_skill");
        _has_initLead = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("skill table ") + LEADER_SKILL_FILE + " not read: " + e.message());
    }
}

void SkillMgr::initSkillBuffInfo() {
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(BUFF_FILE);
        // Filled as a local and published only when all rows are read. A failure halfway leaves
        // _skillBuffCfg null on first use, and getBuffCfg then loads again at its next call.
        auto table = std::make_shared<runtime::Dictionary>();
        for (const auto& row : doc->document_element().children()) {
            if (row.type() != pugi::node_element) continue;
            auto buff = std::make_shared<vo::SkillBuffInfo>();
            GameBase::SoundMgr::XMLParser::XMLList2Object(buff.get(), row);
            buff->describe_ = row.attribute(vo::SkillBuffInfo::DESCRIBE).value();
            table->set(buff->id, runtime::Value(buff));
        }
        _skillBuffCfg = table;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("skill table ") + BUFF_FILE + " not read: " + e.message());
    }
}

std::shared_ptr<vo::BaseSkillMainVo> SkillMgr::getSkillMainVo(int32_t id) {
    if (!_has_initMain) initSkillMain();
    return _skillMainCfgBin ? _skillMainCfgBin->GetItemAs<vo::BaseSkillMainVo>(id) : nullptr;
}

std::shared_ptr<vo::LeaderSkillVo> SkillMgr::getLeaderSkillVo(int32_t id) {
    if (!_has_initLead) initLeaderSkill();
    auto found = _skillLeadCfg.find(id);
    return found == _skillLeadCfg.end() ? nullptr : found->second;
}

std::shared_ptr<vo::SkillBuffInfo> SkillMgr::getBuffCfg(int32_t id) {
    if (!_skillBuffCfg) initSkillBuffInfo();
    return _skillBuffCfg ? _skillBuffCfg->get(id).as<vo::SkillBuffInfo>() : nullptr;
}

// Converts the row in place on its first lookup: 6.9 frames become 6, then 200 milliseconds.
// isDataConverted keeps a second lookup from scaling 200 again.
std::shared_ptr<vo::BaseSkillVo> SkillMgr::GetSkillConfig(int32_t id) {
    if (!_SkillConfigBin) return nullptr;
    auto row = _SkillConfigBin->GetItemAs<vo::BaseSkillVo>(id);
    if (!row || row->isDataConverted) return row;
    row->aniEffStTm = wholeFrames(row->aniEffStTm) * FRAME_MS;
    row->BulletStTime = wholeFrames(row->BulletStTime) * FRAME_MS;
    // The table's number becomes a truth value here: 1 gives true, and 2 or another number gives
    // false. Code reading the field must therefore get the row through GetSkillConfig.
    row->IsBulletDisappear = row->IsBulletDisappear.toInt() == vo::BaseSkillVo::BULLET_DISAPPEAR;
    row->isDataConverted = true;
    return row;
}

// Reads "x,y" with or without brackets and spaces and negates both parts. The parts are read as
// whole numbers, and a third one is ignored: "(3, 4, 9)" gives (-3, -4).
runtime::Point SkillMgr::String2Point_Minus(const std::string& text) {
    runtime::Point point;
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '(' && c != ')' && c != ' ') clean += c;
    const size_t comma = clean.find(',');
    if (comma == std::string::npos) return point;
    const size_t second = clean.find(',', comma + 1);
    const std::string x = clean.substr(0, comma);
    // substr takes a length, not an end: for "3,4,9" the commas are at 1 and 3, so the length is 3
    // - 1 - 1 = 1 and y is "4".
    const std::string y = clean.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1);
    point.x = -runtime::Value(x).toInt();
    point.y = -runtime::Value(y).toInt();
    return point;
}

}  // namespace GameBase::SkillMgr::Model

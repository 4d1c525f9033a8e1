/*
 * Turns rows of the talent skill table into level maps, one per skill, and builds from them the
 * record for one skill at one level. The XML document is loaded on the first lookup and kept in
 * skillXML, and a skill's rows are parsed once into _skill_talent_dic. getExtraSkillVo joins those
 * rows with the base skill from SkillMgr. It also writes a missing cooldown back into the shared
 * rows, so later callers see the filled value too.
 */
#include "features/skill/Module/skill/manager/TSkillMgr.h"

#include <pugixml.hpp>

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/skill/Module/skill/manager/TableText.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/vo/ExtraSkillVo.h"
#include "features/skill/Module/skill/vo/TalentSkillVo.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::skill::manager {

TSkillMgr::TSkillMgr() = default;
TSkillMgr::~TSkillMgr() = default;

std::shared_ptr<vo::TalentSkillVo> TSkillMgr::parseSkillXML(const pugi::xml_node& item) {
    auto row = std::make_shared<vo::TalentSkillVo>(intOf(item, "skillId"), intOf(item, "level"));
    row->cost = intOf(item, "talentPoint");
    row->cd = numberOf(item, "skillCD");
    row->effect1 = numberOf(item, "effectParam");
    row->effect1time = numberOf(item, "holdTime");
    row->buffid = intOf(item, "buffId");
    row->bufftime = numberOf(item, "buffHoldTime");
    row->des = std::string(item.attribute("desc").value());
    return row;
}

const TSkillMgr::LevelMap& TSkillMgr::getSkillsBySkillId(int32_t skillId) {
    if (!skillXML) {
        try {
            skillXML = GameBase::SoundMgr::XMLParser::loadTable(Talentmanager::SKILL_FILE);
        } catch (const runtime::Error& e) {
            GameBase::Log::controller::SLOG::ERROR(std::string("table ") + Talentmanager::SKILL_FILE +
                                                   " not read: " + e.message());
            // An empty document takes the place of the unread file, so the load is not tried again
            // and lookups give empty maps.
            skillXML = std::make_shared<pugi::xml_document>();
        }
    }
    auto [it, fresh] = _skill_talent_dic.try_emplace(skillId);
    if (fresh) {
        const std::string key = std::to_string(skillId);
        // The match is on text, so the column must be written as to_string prints the id: "07" is
        // not found for skill 7.
        for (const auto& item : skillXML->document_element().children("item"))
            if (key == item.attribute("skillId").value()) {
                auto row = parseSkillXML(item);
                // A repeated level keeps the later row.
                it->second[row->level] = row;
            }
    }
    return it->second;
}

std::shared_ptr<vo::ExtraSkillVo> TSkillMgr::getExtraSkillVo(int32_t skillId, int32_t level) {
    auto v = std::make_shared<vo::ExtraSkillVo>();
    v->oriSkill = GameBase::SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId);
    v->id = skillId;
    if (skillId < 0) return v;  // no source fields: level 0, no text, no levels

    vo::ExtraSkillVo base;
    base.oriSkill = v->oriSkill;
    base.id = skillId;
    // A level 0 entry goes first; with rows for levels 1, 2 and 3 the list holds 0, 1, 2, 3, so
    // index and level agree.
    v->talentSkills.push_back(std::make_shared<view::talent::SkillInfo>(skillId, 0));
    const LevelMap& levels = getSkillsBySkillId(skillId);
    for (const auto& [lv, row] : levels) {
        // This must run before the level is looked up below, which copies cd: a row with 0 over a
        // base skill with 12 gives 12.
        if (row->cd == 0 && v->oriSkill) row->cd = v->oriSkill->cd;
        v->talentSkills.push_back(row);
    }
    if (level > 0) {
        auto found = levels.find(level);
        if (found == levels.end()) return nullptr;
        v->_cd = found->second->cd;
        v->_des = found->second->des;
        v->level = found->second->level;
    } else {
        v->_cd = base.cd();
        v->_des = base.des();
        v->level = 0;
    }
    return v;
}

}  // namespace Module::skill::manager

#pragma once
// The ultimate and leader skill offers the server keeps (message 1530) and, from
// the talent skill table, the talent levels of a skill.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi
namespace Socket::yinglingCmd {
class SCMD1530;
}

namespace Module::skill::vo {
class ExtraSkillVo;
class TalentSkillVo;
}  // namespace Module::skill::vo

namespace Module::skill::manager {

class TSkillMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(TSkillMgr, Shared, getInstance, Process)
public:
    using LevelMap = std::map<int32_t, std::shared_ptr<vo::TalentSkillVo>>;

    TSkillMgr();
    ~TSkillMgr() override;

    std::string className() const override { return "TSkillMgr"; }

    // The skill's talent levels by level (empty without rows); the same map on every call.
    const LevelMap& getSkillsBySkillId(int32_t skillId);
    static std::shared_ptr<vo::TalentSkillVo> parseSkillXML(const pugi::xml_node& item);
    // None for a level the table lacks.
    std::shared_ptr<vo::ExtraSkillVo> getExtraSkillVo(int32_t skillId, int32_t level);

    std::shared_ptr<Socket::yinglingCmd::SCMD1530> cmd;

private:
    std::shared_ptr<pugi::xml_document> skillXML;
    std::map<int32_t, LevelMap> _skill_talent_dic;
};

}  // namespace Module::skill::manager

#pragma once
// The skill, leader-skill and buff tables, read-only, loaded once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/geom/Point.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Config {
class ConfigDictionary;
}
namespace runtime {
class Dictionary;
}

namespace GameBase::SkillMgr::Model {

namespace vo {
class BaseSkillMainVo;
class BaseSkillVo;
class LeaderSkillVo;
class SkillBuffInfo;
}  // namespace vo

class SkillMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(SkillMgr, Shared, GetInstance, Process)
public:
    static constexpr const char* SKILL_FILE = "Skill.cfg";
    static constexpr const char* SKILL_MAIN_FILE = "skillMain.cfg";
    static constexpr const char* LEADER_SKILL_FILE = "leader_skill.xml";
    static constexpr const char* BUFF_FILE = "skill_buff.xml";
    // Frames of a 30 frames-per-second animation to milliseconds.
    static constexpr double FRAME_MS = 1000.0 / 30;

    void InitConfig();
    void InitSkillCfg();
    void initSkillMain();
    void initLeaderSkill();
    void initSkillBuffInfo();

    std::shared_ptr<vo::BaseSkillMainVo> getSkillMainVo(int32_t id);
    std::shared_ptr<vo::LeaderSkillVo> getLeaderSkillVo(int32_t id);
    std::shared_ptr<vo::SkillBuffInfo> getBuffCfg(int32_t id);
    // Null for an id without a row or before the table was loaded.
    std::shared_ptr<vo::BaseSkillVo> GetSkillConfig(int32_t id);
    bool IsConfigInited() const { return _IsConfigInited; }

    // "(12, -5)" gives (-12, 5); fewer than two parts give (0, 0).
    static runtime::Point String2Point_Minus(const std::string& text);

    std::string className() const override { return "SkillMgr"; }

private:
    bool _IsConfigInited = false;
    bool _has_initMain = false;
    bool _has_initLead = false;
    std::shared_ptr<Config::ConfigDictionary> _SkillConfigBin;
    std::shared_ptr<Config::ConfigDictionary> _skillMainCfgBin;
    std::map<int32_t, std::shared_ptr<vo::LeaderSkillVo>> _skillLeadCfg;
    std::shared_ptr<runtime::Dictionary> _skillBuffCfg;
};

}  // namespace GameBase::SkillMgr::Model

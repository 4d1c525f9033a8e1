#pragma once
// The talent tables (read on first use, kept for the process) and the selection
// state the talent pages share: the selected hero, the touched attribute or
// skill, and which side the tree and the preview show.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Socket::yinglingCmd {
class SCMD1544AttrInfo;
class SCMD1544Info;
}  // namespace Socket::yinglingCmd

namespace Module::skill::vo {
class TalentAttr;
class TalentAttrGroup;
class TalentSkill;
class TalentXiuLian;
class TalentYingLing;
}  // namespace Module::skill::vo

namespace Module::skill::manager {

class Talentmanager : public MVCBase::MGManager {
    VELMORA_SINGLETON(Talentmanager, Shared, getInstance, Account)
public:
    static constexpr const char* SKILL_FILE = "talent_skill1.xml";
    static constexpr const char* YINGLING_FILE = "talent_yingling.xml";
    static constexpr const char* ATTR_FILE = "talent_attr.xml";
    static constexpr const char* ATTR_GROUP_FILE = "talent_atrr_group.xml";
    static constexpr const char* XIULIAN_FILE = "talent_xiulian.xml";
    // The level from which attributes and skills count as trained out.
    static constexpr int32_t TOP_LEVEL = 9;

    Talentmanager();

    std::string className() const override { return "Talentmanager"; }
    // Forgets the selection and the talent records; the tables stay.
    void dispose() override;

    // The first row of the skill table (file order) with that skill and level.
    std::shared_ptr<vo::TalentSkill> getTalentSkillVobySkillIdAndLv(int32_t skillId, int32_t level);
    std::shared_ptr<vo::TalentXiuLian> getXiulianVoByLevel(int32_t level);
    int32_t getCDByLevel(int32_t level);
    std::string getCDStrByLevel(int32_t level);
    int32_t getAttrGroupIdBymainId(int32_t mainId);
    std::shared_ptr<vo::TalentAttrGroup> getAttrVoByGroupId(int32_t groupId);
    std::shared_ptr<vo::TalentAttr> getAttrVoById(int32_t id);
    std::shared_ptr<vo::TalentAttrGroup> getGroupVOByMainId(int32_t mainId);

    // Attribute side (true) or skill side (false) for the selected hero; updates someOneHasFinished.
    bool isAttrShow();
    // The same rule on a record (no hero selected or no attributes: the attribute side).
    bool isAttrShowFor(const Socket::yinglingCmd::SCMD1544Info* record);

    // How many files the tables have read (each table once per process).
    int32_t filesRead() const { return _filesRead; }

    bool isShowAttr = true;
    std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo> currentSelectmerVo;
    std::shared_ptr<Socket::yinglingCmd::SCMD1544AttrInfo> _scmd1544AttrInfo;
    runtime::Value skillObj;
    bool isSkillItemSelect = false;
    bool someOneHasFinished = false;

private:
    template <class T>
    using Table = std::optional<std::map<int32_t, std::shared_ptr<T>>>;

    void loadSkills();
    template <class T, class Fix>
    void load(Table<T>& table, const char* file, Fix&& fix);

    Table<vo::TalentSkill> _talentSkillDic;
    // The skill rows in file order (a repeated id keeps its first place, the later row).
    std::vector<std::shared_ptr<vo::TalentSkill>> _talentSkillOrder;
    Table<vo::TalentYingLing> _talentYingLingDic;
    Table<vo::TalentAttr> _talentAtrrDic;
    Table<vo::TalentAttrGroup> _talentAtrrGroupDic;
    Table<vo::TalentXiuLian> _talentXiuLianDic;
    int32_t _filesRead = 0;
};

}  // namespace Module::skill::manager

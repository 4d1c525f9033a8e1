#pragma once
// Vocation awakening: the table of awakening skill levels and every hero's
// awakening state as the server last told it (1561, then 1559 and 1560).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::vocationAwake {
class SCMD1560;
class SCMD1560Info;
class SCMD1561;
}  // namespace Socket::vocationAwake

namespace Module::vocationAwake::model {

namespace vo {
class VocationAwakeVo;
}

class VocationAwakeMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(VocationAwakeMgr, Shared, getInstance, Account)
public:
    // Ending only drops it: table and state go with it.
    void endSingleton() {}
    static constexpr const char* FILE = "vocation_awake.xml";
    // Raised on the bus after an activation or a levelling changed the state.
    static constexpr const char* UPDATE_CURRENT_SELECT = "UPDATE_CURRENT_SELECT";

    using Row = std::shared_ptr<vo::VocationAwakeVo>;
    using Record = std::shared_ptr<Socket::vocationAwake::SCMD1560>;
    using Skill = std::shared_ptr<Socket::vocationAwake::SCMD1560Info>;

    VocationAwakeMgr();
    ~VocationAwakeMgr() override;

    std::string className() const override { return "VocationAwakeMgr"; }

    const std::shared_ptr<Socket::vocationAwake::SCMD1561>& vocationsInfo() const { return _vocationsInfo; }
    // Replaces the whole state.
    void setVocationsInfo(std::shared_ptr<Socket::vocationAwake::SCMD1561> info) { _vocationsInfo = std::move(info); }
    const Row& selectVo() const { return _selectVo; }
    void setSelectVo(Row row) { _selectVo = std::move(row); }

    // Reads the table once; a table that cannot be read leaves no rows.
    void initVocationDic();
    Record getCurrentVocationByMerId(int32_t merId) const;
    int32_t getMaxLevelByMerId(int32_t merId) const;
    int32_t getSkillCurrentLvById(int32_t merId, int32_t skillId) const;
    // The number of levels of skill `id`.
    int32_t getMaxLvById(int32_t id);
    std::vector<Row> getArrById(int32_t id);
    Row getArrByIdAndLevel(int32_t id, int32_t level);
    // The hero's skills of one branch; a hero the server has not listed sees
    // every skill of its career's branch at level 0.
    std::vector<Skill> getArrByMerIdAndAwakeId(int32_t merId, int32_t awakeId, int32_t career);
    // A record for a hero without one, every first-level skill of the career at 0; not stored.
    Record createScmd1560(int32_t merId, int32_t career);
    // Activation (1559): only a hero that has a record changes.
    void updateCurrentAwake(int32_t merId, int32_t awakeId);
    // Levelling (1560): replaces the hero's branch and skills, or appends the record.
    void addOrUpdateVocation(const Record& record);

    const std::vector<Row>& rows();

private:
    std::optional<std::vector<Row>> _vocationAwakeArr;
    Row _selectVo;
    std::shared_ptr<Socket::vocationAwake::SCMD1561> _vocationsInfo;
};

}  // namespace Module::vocationAwake::model

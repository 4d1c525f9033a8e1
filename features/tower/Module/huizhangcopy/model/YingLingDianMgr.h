#pragma once
// The hero hall's model: entries left, cool-down and level from the server,
// the hall information by difficulty (4901, updated in place by 4902), the
// chosen difficulty and enemy type, and three tables read on first need and
// keyed by composite texts (a later row with the same key replaces the earlier).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::ylhouse {
class SCMD4901;
class SCMD4901GoodsInfo;
class SCMD4901Info;
class SCMD4902;
}  // namespace Socket::ylhouse

namespace Module::Copy::Monster {
class MonsterVo;
}

namespace Module::huizhangcopy::vo {
class YLDMonsterGroupVo;
class YLDRandomMonsterVo;
class YLDYingLingTypeVo;
}  // namespace Module::huizhangcopy::vo

namespace Module::huizhangcopy::model {

class YingLingDianMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YingLingDianMgr, Shared, getInstance, Account)
public:
    using Monster = std::shared_ptr<vo::YLDRandomMonsterVo>;
    static constexpr const char* MONSTERS_FILE = "yl_dian_monsters.xml";
    static constexpr const char* TYPES_FILE = "yl_dian_yLType.xml";
    static constexpr const char* RANDOM_MONSTERS_FILE = "yl_dian_randomMonsters.xml";

    YingLingDianMgr();
    ~YingLingDianMgr() override;
    std::string className() const override { return "YingLingDianMgr"; }
    // Forgets what the server sent and the choices (the tables stay).
    void dispose() override;

    int32_t leftTime = 0;
    int32_t zeroLevel = 0;
    int32_t cdTime = 0;
    int32_t difficuleType = 0;
    int32_t selectType = 0;
    std::shared_ptr<Socket::ylhouse::SCMD4901> scmd4901;

    // The rewards of a difficulty; a new empty list without one.
    std::vector<std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo>> getGoodsArrByType(int32_t type) const;
    // The first enemy of a difficulty.
    Monster getMonsterVoByType(int32_t type);
    Monster getMonsterVoByTypeAndZhuanzhi(int32_t type, int32_t zhuanzhi);
    void updateScmd4901Info(const Socket::ylhouse::SCMD4902* msg);
    int32_t getMonsterTypeByDifficutType(int32_t type) const;
    // The first monster group row of that level.
    std::shared_ptr<vo::YLDMonsterGroupVo> getMonsterGroupByLevel(int32_t level);
    // The monster whose level and job the enemy screen shows.
    std::shared_ptr<Module::Copy::Monster::MonsterVo> getOneShowMonsterByLevel();
    Monster getYLDRandomMonsterByIdAndModelId(int32_t id, int32_t modelId);
    // The bonus row of a hero family against an enemy type.
    Monster getYLDRandomMonsterByMainId(int32_t mainId, int32_t typeId);

private:
    std::shared_ptr<Socket::ylhouse::SCMD4901Info> infoOf(int32_t type) const;
    void initYLDianMonsterGroup();
    void initYLDianYingLingType();
    void initYLDRandomMonster();

    std::optional<std::map<std::string, std::shared_ptr<vo::YLDMonsterGroupVo>>> _yldMonsterGroups;
    std::optional<std::map<std::string, std::shared_ptr<vo::YLDYingLingTypeVo>>> _yldYingLingTypes;
    std::optional<std::map<std::string, Monster>> _yldRandomMonsters;
};

}  // namespace Module::huizhangcopy::model

/*
 * Declares one shared object that serves both long-lived catalogue queries and the short-lived
 * state of the current run. Server messages enter through initCopy, updateHideList, setYSCopyInfo,
 * setBuyInfo and initExplorationStatus, which store the data and then send an event. Lookups hand
 * out shared pointers to the live records, so changing a returned record changes the catalogue.
 * Run queries about cells depend on mapData, which is set from outside.
 */
#pragma once
// The dungeon catalogue with the player's progress, and the state of the run
// in progress. Tables are read when the object is made (monsters on the first
// monster lookup); progress comes from the server's dungeon messages.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Config {
// Incomplete types are enough here because the records are held through shared_ptr. Code that
// reads their fields must include the full definitions.
class ConfigDictionary;
}
namespace Module::Copy {
namespace Entry::model {
class AreaVo;
class CopyVo;
}  // namespace Entry::model
namespace Monster {
class Collection;
class MonsterGroupVo;
class MonsterVo;
class SpecialMG;
}  // namespace Monster
namespace Hide::model {
class HideVo;
}
}  // namespace Module::Copy
namespace Socket::minorFightCmd {
class SCMD2001;
class SCMD2002;
class SCMD2002BoxNode;
class SCMD2008;
class SCMD2011;
class SCMD2012;
class SCMD2012YCInfo;
class SCMD2013;
}  // namespace Socket::minorFightCmd
namespace GameBase::Map::model {
class MapData;
}

namespace GameBase::MinorFight::model {

class MSSceneManger : public MVCBase::MGManager {
    VELMORA_SINGLETON(MSSceneManger, Shared, getInstance, Account)
public:
    // Ending only drops it.
    void endSingleton() {}
    using AreaVo = Module::Copy::Entry::model::AreaVo;
    using CopyVo = Module::Copy::Entry::model::CopyVo;
    using MonsterVo = Module::Copy::Monster::MonsterVo;
    using MonsterGroupVo = Module::Copy::Monster::MonsterGroupVo;
    using SpecialMG = Module::Copy::Monster::SpecialMG;
    using Collection = Module::Copy::Monster::Collection;
    using HideVo = Module::Copy::Hide::model::HideVo;
    using Areas = std::vector<std::shared_ptr<AreaVo>>;
    using Copies = std::vector<std::shared_ptr<CopyVo>>;

    static constexpr const char* AREA_FILE = "area.xml";
    static constexpr const char* DROP_FILE = "minorFight_dropYL.xml";
    static constexpr const char* COPY_FILE = "minorFight_scene.cfg";
    static constexpr const char* MONSTER_GROUP_FILE = "copy_monsterGroup.cfg";
    static constexpr const char* SPECIAL_MG_FILE = "minorFight_specialMG.cfg";
    static constexpr const char* COLLECTION_FILE = "minorFight_collection.cfg";
    static constexpr const char* MONSTER_FILE = "copy_monster.cfg";
    // Upper end of the percentage scale for search and hidden exploration; a rate below it counts
    // as unfinished.
    static constexpr int32_t FULL_RATE = 100;

    // One drop row, with ids still as text after the split at commas.
    struct DropVo {
        std::vector<std::string> goods;
        std::vector<std::string> mercs;
        int32_t lev = 0;
    };
    struct DropItem {
        int32_t id = 0;
        int32_t num = 0;
    };

    MSSceneManger();
    ~MSSceneManger() override;
    std::string className() const override { return "MSSceneManger"; }

    // ---- catalogue ----
    std::shared_ptr<CopyVo> getCopyVo(int32_t id) const;
    bool isSpecialType(int32_t type, int32_t copyId) const;
    Areas getAreaList() const;
    // Returns a new list, at most one entry of which is the YAOSHI pick; use copiesOfArea for the
    // unfiltered set.
    Copies getCopyListByAreaId(int32_t areaId) const;
    Copies getYSOpenCopyList(int32_t areaId) const;
    // Includes closed dungeons. The reference points into the catalogue, so copy the list if it
    // has to be altered.
    const Copies& copiesOfArea(int32_t areaId) const;
    std::vector<int32_t> getAllOpenId() const;
    bool isAllCopyComplete(int32_t areaId) const;
    Copies getNewCopyListByAreaId(int32_t areaId) const;
    Copies getNewCopyList() const;
    bool isNewCopyExist() const;
    Areas getNewAreaList() const;
    bool isNewAreaExit() const;
    // Null until a message opens an area that was closed before.
    const std::shared_ptr<AreaVo>& freshAreaVo() const { return _freshAreaVo; }
    bool isFreshAreaCopy(const CopyVo* copy) const;
    bool isHideCopyExist(int32_t areaId) const;
    std::vector<std::shared_ptr<HideVo>> getHideList(int32_t state) const;
    bool isShowGotoYaoshiCopyText() const;
    std::shared_ptr<Socket::minorFightCmd::SCMD2012YCInfo> getYSCopyInfo(int32_t areaId) const;
    // Before the first 2013: 0.
    int32_t getResTimes(int32_t copyId) const;
    const std::shared_ptr<Socket::minorFightCmd::SCMD2011>& copyLevLimit() const { return _copyLevLimit; }
    void copyLevLimit(std::shared_ptr<Socket::minorFightCmd::SCMD2011> value);

    // Not const, since the first lookup may load the monster table. The boss searches call it and
    // are non-const for the same reason.
    std::shared_ptr<MonsterVo> getMonster(int32_t id);
    std::shared_ptr<MonsterGroupVo> getMonsterGroup(int32_t id) const;
    static bool isJingying(const MonsterVo* m);
    static bool isBoss(const MonsterVo* m);
    std::shared_ptr<MonsterVo> testBossGroup(const MonsterGroupVo* g);
    bool isBossGroup(const MonsterGroupVo* g) { return testBossGroup(g) != nullptr; }
    std::shared_ptr<MonsterGroupVo> getBossGroup(int32_t copyId);
    std::shared_ptr<MonsterVo> getBoss(int32_t copyId);
    std::vector<std::shared_ptr<SpecialMG>> getMonsterGroupsByCopyId(int32_t copyId) const;
    // Null entries are skipped: a dungeon without placements gives an empty list.
    std::vector<std::shared_ptr<Collection>> getCollectionsByCopyId(int32_t copyId) const;
    int32_t getRecommendLev(int32_t copyId) const;
    std::vector<DropItem> getDropGoods(int32_t copyId) const;
    std::vector<DropItem> getDropYL(int32_t copyId) const;

    // ---- progress (server messages) ----
    void initCopy(const Socket::minorFightCmd::SCMD2001& msg);
    void updateHideList(const Socket::minorFightCmd::SCMD2008& msg);
    void setYSCopyInfo(const Socket::minorFightCmd::SCMD2012& msg);
    void setBuyInfo(std::shared_ptr<Socket::minorFightCmd::SCMD2013> msg);
    void dispose() override;

    // Null until the first message. Assigning it directly sends no event; setBuyInfo does.
    std::shared_ptr<Socket::minorFightCmd::SCMD2013> scmd2013;

    // ---- run state ----
    void initExplorationStatus(const Socket::minorFightCmd::SCMD2002& msg);
    // Changes the text silently, unlike the explorationStatus setter, which notifies listeners.
    void setPosExplorated(const runtime::Point& p);
    bool getExplorateStatus(const runtime::Point& p) const;
    int32_t explorationRate() const;
    bool isBoxOpen(int32_t boxId) const;
    void clear();

    int32_t sceneId = 0;
    int32_t awardSceneId = 0;
    // Supplies the column count for cell numbers and the cell list for explorationRate, so it must
    // belong to the same map as the exploration text. While null, the rate is 0.
    std::shared_ptr<GameBase::Map::model::MapData> mapData;
    std::shared_ptr<CopyVo> copyVo;
    int32_t actionPower = 0;
    int32_t saodanTime = 0;

    const std::shared_ptr<AreaVo>& areaVo() const { return _areaVo; }
    void areaVo(std::shared_ptr<AreaVo> value);
    const std::string& explorationStatus() const { return _explorationStatus; }
    void explorationStatus(std::string value);

    // Largest exploration text a marked cell may grow to.
    static constexpr size_t MAX_EXPLORATION_CELLS = 1u << 16;

private:
    void initCfg();
    void initAreaCfg();
    void initCopyCfg();
    void initMonsterGroupCfg();
    void initSpecialMGCfg();
    void initCollectionCfg();
    void initDropYLCfg();
    void initMonsterCfg();
    // Returns -1 for a position with no usable cell, so test the sign before indexing with it.
    int32_t cellIndex(const runtime::Point& p) const;
    std::vector<DropItem> dropItems(const std::vector<std::string>& ids, int32_t num) const;
    runtime::Value placements(Config::ConfigDictionary* table, int32_t copyId) const;

    // Ordered by id: getAreaList walks it backwards to put the highest area first.
    std::map<int32_t, std::shared_ptr<AreaVo>> _areaDic;
    // The dungeon table in id order: the order of every walk.
    std::map<int32_t, std::shared_ptr<CopyVo>> _copyDic;
    // The same records by area, each list in id order.
    std::map<int32_t, Copies> _areaCopies;
    // This and the three tables below are null when their file could not be read; lookups then
    // give null or an empty list. _monsterCfg is also null before the first monster lookup.
    std::shared_ptr<Config::ConfigDictionary> _monsterGroupCfg;
    std::shared_ptr<Config::ConfigDictionary> _specialMGCfg;
    std::shared_ptr<Config::ConfigDictionary> _collectionCfg;
    std::shared_ptr<Config::ConfigDictionary> _monsterCfg;
    // Keyed by dungeon id.
    std::map<int32_t, DropVo> _dropDic;

    // Shares its record with _areaDic, and is replaced when another area goes from closed to open.
    std::shared_ptr<AreaVo> _freshAreaVo;
    std::vector<std::shared_ptr<HideVo>> _hideList;
    // Area id to the dungeon the server chose there. Null means no such message has arrived, which
    // getYSCopyInfo treats like an area without an entry.
    std::unique_ptr<std::map<int32_t, std::shared_ptr<Socket::minorFightCmd::SCMD2012YCInfo>>> _ysCopyDic;
    // Null means no limit is stored; opening a single dungeon and dispose both reset it.
    std::shared_ptr<Socket::minorFightCmd::SCMD2011> _copyLevLimit;

    std::shared_ptr<AreaVo> _areaVo;
    // One character per map cell, row after row, with '1' for explored. It may be shorter than the
    // map, and missing cells read as unexplored.
    std::string _explorationStatus;
    // May contain null entries, which isBoxOpen skips.
    std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2002BoxNode>> _openBoxList;
};

}  // namespace GameBase::MinorFight::model

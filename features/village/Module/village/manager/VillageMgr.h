#pragma once
// The village's one store: the eight village tables (read once, at the first
// look-up), the player's buildings and mine expeditions as the server sent them,
// the combos those buildings form, speed-up prices, and the fields the village
// controller and screens share.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/village/Module/village/vo/VillageBuildCdCfg.h"
#include "features/village/Module/village/vo/VillageBuildComboInfo.h"
#include "features/village/Module/village/vo/VillageBuildComboVo.h"
#include "features/village/Module/village/vo/VillageDunCfg.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::villageCmd {
class SCMD5000;
class SCMD5000Info;
class SCMD5020;
class SCMD5020Info;
class SCMD5021;
}  // namespace Socket::villageCmd

namespace Module::village::vo {
class VillageBuildCfg;
class VillageDunMonCfg;
class VillageDunRoleCfg;
class VillageToolCfg;
}  // namespace Module::village::vo

namespace Module::village::manager {

class VillageMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(VillageMgr, Shared, getInstance, Account)
public:
    using BuildCfgPtr = std::shared_ptr<vo::VillageBuildCfg>;
    using ComboPtr = std::shared_ptr<vo::VillageBuildComboVo>;
    using ComboFamily = std::vector<ComboPtr>;
    using ComboInfoPtr = std::shared_ptr<vo::VillageBuildComboInfo>;
    using BuildPtr = std::shared_ptr<Socket::villageCmd::SCMD5020Info>;
    using DunPtr = std::shared_ptr<Socket::villageCmd::SCMD5000Info>;
    using MonPtr = std::shared_ptr<vo::VillageDunMonCfg>;
    using RolePtr = std::shared_ptr<vo::VillageDunRoleCfg>;
    using ToolPtr = std::shared_ptr<vo::VillageToolCfg>;

    static constexpr const char* DUN_FILE = "village_dun.xml";
    static constexpr const char* CD_FILE = "village_cd.xml";
    static constexpr const char* DUN_CD_FILE = "village_dun_cd.xml";
    static constexpr const char* COMBO_FILE = "village_combo.xml";
    static constexpr const char* DUN_MON_FILE = "village_dun_mon.xml";
    static constexpr const char* ROLE_FILE = "village_role.xml";
    static constexpr const char* BUILD_FILE = "village_build.xml";
    static constexpr const char* TOOL_FILE = "village_tool.xml";
    // System value: building positions open with no building.
    static constexpr int32_t SYS_FREE_LAND = 167;
    static constexpr int32_t MAIN_TYPE = 1;
    static constexpr int32_t GRID_SIZE = 12;
    // Not-yet-open mine records, reused by every getNextOpenDunArr.
    static constexpr int32_t NEXT_OPEN_RECORDS = 5;

    VillageMgr();
    ~VillageMgr() override;
    std::string className() const override { return "VillageMgr"; }

    // Shared with the controller and the screens.
    int32_t _curCanBuild = 0;
    int32_t _nextLv = 0;
    int32_t _nextCanBuild = 0;
    int32_t _miner_num = 0;
    int32_t _build_wood_des_rate = 0;
    int32_t _mine_time_des_rate = 0;
    int32_t _mine_wood_add_rate = 0;
    int32_t _tool_add_time = 0;
    int32_t _tool_add_rate = 0;
    int32_t _tool_auto_time = 0;
    bool _hasReqMine = false;
    int32_t _curDun = 0;
    int32_t _curPos = 0;
    int32_t _curBuilding = 0;
    int32_t _cur_tool_id = 0;
    int32_t _showComboIndex = 0;
    std::vector<int32_t> _useRoles;
    std::vector<ComboInfoPtr> _curCombos;

    // Tables.
    BuildCfgPtr getBuildCfg(int32_t id);
    // Rows of each building type, ascending level, by type.
    const std::map<int32_t, std::vector<BuildCfgPtr>>& getBuildCfgTypeArr();
    std::vector<ToolPtr> getToolArr();
    // The same rows into `out`, whose storage the refreshes of every second keep.
    void getToolArr(std::vector<ToolPtr>& out);
    ToolPtr getToolById(int32_t id);
    std::shared_ptr<vo::VillageDunCfg> getDunCfg(int32_t id);
    // The rows of the mine in table order; empty when it has none.
    const std::vector<MonPtr>& getMonArr(int32_t id);
    RolePtr getDunRoleCfg(int32_t star);

    // Buildings.
    void setBuildInfo(const Socket::villageCmd::SCMD5020& scmd);
    void deleteBuildInfo(const Socket::villageCmd::SCMD5021& scmd);
    std::vector<BuildCfgPtr> getFirstBuilds();
    int32_t getBuildNumByType(int32_t type);
    std::vector<BuildPtr> getNewBuildings() const;
    BuildPtr getBuilding(int32_t id) const;
    std::vector<BuildPtr> getBuildings() const;
    BuildPtr getBuildingByPos(int32_t pos) const;
    // Standing buildings by type, in store order.
    std::map<int32_t, std::vector<BuildPtr>> getBuildingTypeArray();
    int32_t getInBuildMun() const;
    int32_t getPros();
    int32_t getLand();
    int32_t getMainLv();
    BuildCfgPtr getMainBuildCfg();

    // Combos.
    std::vector<ComboFamily> getComboArrArr();
    const ComboFamily* getComboArrByID(int32_t id);
    std::vector<ComboPtr> getComboCanUse(int32_t cfg, int32_t lv);
    std::vector<ComboPtr> getCurComboArr() const;
    ComboPtr getCurComboInfoByID(int32_t id) const;
    std::vector<ComboInfoPtr> getCurComboInfo();
    std::string getComboDes(const vo::VillageBuildComboVo& combo);
    static bool is_near(const Socket::villageCmd::SCMD5020Info& build, const Socket::villageCmd::SCMD5020Info& build2);

    // Diamonds to finish a construction / an expedition ending at `end_time` now.
    int32_t calSpeedCost(int32_t end_time);
    int32_t calDunSpeedCost(int32_t end_time);

    // Expeditions.
    void setDunInfo(const Socket::villageCmd::SCMD5000& scmd);
    int32_t getDunAwardNum() const;
    std::vector<DunPtr> getDunInfo() const;
    // The same records into `out`, whose storage the refreshes of every second keep.
    void getDunInfo(std::vector<DunPtr>& out) const;
    int32_t getCurMinerNum() const;
    DunPtr getDunInfoById(int32_t id) const;
    std::vector<int32_t> getCurDunRoles() const;
    // Rebuilds `_useRoles` from the crews as they stand, local changes included.
    void updateUseRoles();
    std::vector<DunPtr> getNextOpenDunArr();
    // The same records appended to `out`.
    void appendNextOpenDunArr(std::vector<DunPtr>& out);

    // What an expedition slot shows of its record at `nowMs` (server milliseconds)
    // and how far along the track its heroes stand (1 at the end).
    enum class DunState { Locked, Award, Paused, Running, Settling };
    struct DunShow {
        DunState state = DunState::Locked;
        double progress = 0;
    };
    static DunShow dunShow(const Socket::villageCmd::SCMD5000Info& info, double nowMs);
    // Exploration speed of a hero of `star` stars: `jy` from rank 1 up, else `not_jy`; none without a row.
    std::optional<int32_t> getDunSpeed(int32_t star, int32_t rank);

    // How an expedition reward of a currency or score type (3 to 14) is shown: its icon,
    // its name (a text number, or the fixed name when the number is 0) and the name's colour.
    struct DunAwardKind {
        int32_t type;
        const char* icon;
        int32_t textId;
        const char* name;
        uint32_t colour;
    };
    static const DunAwardKind* dunAwardKind(int32_t type);

    // Wood tools.
    // A duration in minutes as hours followed by "h": whole when it is, else one decimal, rounded.
    static std::string toolHours(int32_t minutes);
    // A production tool of a higher rate than the bonus still running asks before it replaces it.
    bool toolAsksFirst(const vo::VillageToolCfg& tool, double nowSec) const;
    // The purchase tip comes only for a tool none is owned of, with the tick on a buyable tool.
    static bool toolNeedsSale(const vo::VillageToolCfg& tool, int32_t owned, bool tick);
    // The auto-buy flag of the use request: the tick counts only on a buyable tool's panel.
    static int32_t toolAutoFlag(const vo::VillageToolCfg& tool, bool tick);

    // Forgets the account's buildings and expeditions; the tables stay.
    void dispose() override;

    int32_t levelOf(const Socket::villageCmd::SCMD5020Info& build);
    BuildCfgPtr cfgOf(const Socket::villageCmd::SCMD5020Info& build);

private:
    using Pair = std::pair<BuildPtr, BuildPtr>;
    void pashXml();
    static std::vector<vo::VillageComboBuild> make_builds(const std::vector<int32_t>& arr);
    std::vector<Pair> getTarCombo(const ComboFamily& comboArr, const std::map<int32_t, std::vector<BuildPtr>>& byType);
    static std::vector<Pair> find_near2(const std::vector<BuildPtr>& arr1, const std::vector<BuildPtr>& arr2);
    static std::vector<Pair> do_find_near2(const BuildPtr& build, const std::vector<BuildPtr>& arr1);
    ComboPtr getComboByTypeLv(const ComboFamily& comboArr, int32_t type, int32_t lv);
    BuildCfgPtr getNextOpenMainCfg();
    BuildCfgPtr findNextMainLv(int32_t buildid, int32_t lastLand);
    static int32_t speedCost(const std::vector<vo::VillageBuildCdCfg>& table, int32_t end_time);

    bool _hasInit = false;
    std::map<int32_t, BuildCfgPtr> _buildCfgDic;
    std::map<int32_t, std::vector<BuildCfgPtr>> _buildCfgTypeArr;
    std::map<int32_t, ComboFamily> _comboDic;
    std::map<int32_t, std::shared_ptr<vo::VillageDunCfg>> _cfgDic;
    std::map<int32_t, std::vector<MonPtr>> _dunMonDic;
    std::map<int32_t, RolePtr> _dunRoleDic;
    std::map<int32_t, ToolPtr> _toolCfgDic;
    std::vector<vo::VillageBuildCdCfg> _cdArr;
    std::vector<vo::VillageBuildCdCfg> _dunCdArr;
    std::map<int32_t, BuildPtr> _buildDic;
    std::map<int32_t, DunPtr> _dunDic;
    std::vector<DunPtr> _scmd5000InfoTempArr;  // indices 1 to 5
    // The first and last mine of the refresh that said there were more than can be listed.
    std::optional<std::pair<int64_t, int64_t>> _unlistedMinesSaid;
};

}  // namespace Module::village::manager

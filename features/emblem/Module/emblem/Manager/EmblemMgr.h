#pragma once
// The emblem model: the five emblem tables (read on first use) and the rules
// every emblem screen asks: an emblem's attribute, the gold of one
// strengthening step, the set-bonus tier of line-up 1's emblems and a tier's
// icon. It also keeps, per screen, the item chosen there (select_dic), which
// the item cells mark. It sends nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "features/item/Module/Item/Main/SetBonusCount.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Item::Record {
class ItemBase;
}
namespace Module::emblem::vo {
class EmblemActiveVo;
class EmblemAtt;
class EmblemCfg;
class EmblemCostCfg;
class EmblemRankCfg;
class EmblemUpstarCfg;
}  // namespace Module::emblem::vo

namespace Module::emblem::Manager {

class EmblemMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(EmblemMgr, Shared, getInstance, Account)
public:
    using Cfg = std::shared_ptr<vo::EmblemCfg>;
    using RankCfg = std::shared_ptr<vo::EmblemRankCfg>;
    using UpstarCfg = std::shared_ptr<vo::EmblemUpstarCfg>;
    using CostCfg = std::shared_ptr<vo::EmblemCostCfg>;
    using ActiveVo = std::shared_ptr<vo::EmblemActiveVo>;

    static constexpr const char* INFO_FILE = "emblem_info.xml";
    static constexpr const char* RANK_FILE = "emblem_jinjie_info.xml";
    static constexpr const char* UPSTAR_FILE = "emblem_upstar.xml";
    static constexpr const char* COST_FILE = "emblem_strong_cost.xml";
    static constexpr const char* ACTIVE_FILE = "emblem_active.xml";
    // The line-up whose emblems reach the set-bonus tiers.
    static constexpr int32_t LINEUP = 1;

    // The line-up summary: the tier reached (-1 for none), how many emblems
    // count for it, and per level how many worn emblems have at least that level.
    // `all` runs from level 1 up to the highest level seen or the highest level
    // a tier names, whichever is lower: no tier and no screen reads above that.
    using LineupInfo = Item::Main::SetBonusCount;

    EmblemMgr();
    ~EmblemMgr() override;
    std::string className() const override { return "EmblemMgr"; }

    // The world ids chosen on the strengthening, advance, rising-star, fairy
    // level-up and treasure-wash screens; 0 for none.
    int32_t STRONG_ITEM = 0;
    int32_t ADVANCE_ITEM = 0;
    int32_t UPSTAR_ITEM = 0;
    int32_t UPLV_ITEM = 0;
    int32_t T_Wash_Item = 0;
    // Screen number (EmblemInstance) to the world id its cells mark.
    std::map<int32_t, int32_t> select_dic;

    void pashXml();
    Cfg get_cfg(int32_t id);
    RankCfg get_rank_cfg(int32_t grade);
    UpstarCfg get_upstar_cfg(int32_t id);
    vo::EmblemAtt get_emblem_attri(const Item::Record::ItemBase& item);
    // Reads the cost table as it stands: 0 before the tables are read.
    int32_t get_strong_cost(int32_t kind, int32_t level) const;

    void initEmblemActiveCfg();
    ActiveVo getEmblemActiveVoByActiveLv(int32_t tier);
    int32_t checkemblemActivate(int32_t emblemLv, int32_t count);
    LineupInfo getYLEmblemInfo();
    static std::string getEmblemIconNameByLevel(int32_t tier);

    const std::map<int32_t, ActiveVo>& activeTiers() {
        initEmblemActiveCfg();
        return _emblemActiveDic;
    }

private:
    bool _hasPash = false;
    std::map<int32_t, Cfg> _cfgDic;
    std::map<int32_t, RankCfg> _rankDic;
    std::map<int32_t, UpstarCfg> _upstarDic;
    std::map<int32_t, CostCfg> _costDic;
    bool _hasActive = false;
    std::map<int32_t, ActiveVo> _emblemActiveDic;
    // The highest strengthening level any tier names (0 with no tiers).
    int32_t mTopTierLevel = 0;
};

}  // namespace Module::emblem::Manager

#pragma once
// The gem model: the three gem tables (read on first use) and the rules the
// gem screens ask: the level a hole opens at, a career's gem kinds, the
// set-bonus tier a number of gems reaches, a tier's icon and the tier of
// line-up 1's gems. It also keeps the gem chosen on the inlay and the
// composition pages. It sends nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "features/item/Module/Item/Main/SetBonusCount.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::gem::vo {
class GemActivateVo;
class GemLvCfg;
class GemTypeCfg;
}  // namespace Module::gem::vo

namespace Module::gem::manager {

class GemMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(GemMgr, Shared, getInstance, Account)
public:
    using LvCfg = std::shared_ptr<vo::GemLvCfg>;
    using TypeCfg = std::shared_ptr<vo::GemTypeCfg>;
    using ActivateVo = std::shared_ptr<vo::GemActivateVo>;

    static constexpr const char* HOLE_FILE = "gem_hole.xml";
    static constexpr const char* WEAR_FILE = "gem_wear.xml";
    static constexpr const char* ACTIVATE_FILE = "gem_activate.xml";
    // The line-up whose gems reach the set-bonus tiers.
    static constexpr int32_t LINEUP = 1;
    static constexpr int32_t HOLES = 6;

    // The line-up summary: the tier reached (-1 for none), how many gems count
    // for it, and per level how many line-up gems have at least that level.
    // `all` runs from level 1 up to the highest gem level seen or the highest
    // level a tier names, whichever is lower: no tier and no page reads above that.
    using LineupInfo = Item::Main::SetBonusCount;

    // The inlay page's set-bonus panel: the tier reached (0 for none) and the
    // next tier to show (-1 for none: no such row, so that side stays empty).
    struct BoostPanel {
        int32_t current = 0;
        int32_t next = -1;
    };
    // What a tier button asks the set-bonus tip ("evt_show_ui_120"): the tier
    // and how many line-up gems count for it.
    struct TipAsk {
        int32_t level = 0;
        int32_t num = 0;
    };

    GemMgr();
    ~GemMgr() override;
    std::string className() const override { return "GemMgr"; }

    // Definition ids of the gem chosen on the composition and the inlay page; 0 for none.
    int32_t CP_CFG = 0;
    int32_t WEAR_CFG = 0;

    void pashxml();
    void parseGemActivateXml();

    // 0 for a hole without a row: it is open at once.
    int32_t getOpenLv(int32_t hole);
    TypeCfg getTypeCfg(int32_t career);
    ActivateVo getGemActivateCfg(int32_t id);
    // Only the first tier (ascending id) naming `level` decides.
    int32_t checkGemActivate(int32_t level, int32_t count);
    static std::string getGemIconNameByLevel(int32_t n);
    LineupInfo getYLGemsInfo();
    BoostPanel boostPanel(const LineupInfo& info);
    // Nothing for the current tier without one, nor for a next tier the table lacks.
    static std::optional<TipAsk> currentTip(const LineupInfo& info);
    std::optional<TipAsk> nextTip(const LineupInfo& info);

    const std::map<int32_t, ActivateVo>& activateTiers() {
        pashxml();
        return _gemActivateDic;
    }

private:
    bool _hasPash = false;
    std::map<int32_t, LvCfg> _lvDic;
    std::map<int32_t, TypeCfg> _typeDic;
    std::map<int32_t, ActivateVo> _gemActivateDic;
    // The highest gem level any tier names (0 with no tiers).
    int32_t mTopTierLevel = 0;
};

}  // namespace Module::gem::manager

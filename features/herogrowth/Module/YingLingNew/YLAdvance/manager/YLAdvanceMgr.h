#pragma once
// The advancement store: the three advancement tables (levels, slot types and
// career corrections, read once), the free rolls and prices, the outcome of the
// last roll and the last run's result, the slot type the hero on screen is
// collecting, and the preview of what completing a level adds.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1501Info;
class SCMD1557;
}  // namespace Socket::yinglingCmd

namespace Module::YingLingNew::YLAdvance::manager {

namespace vo {
class YLAdvanceCfg;
class YLAdvanceFixCfg;
class YLAdvanceTypeCfg;
}  // namespace vo

class YLAdvanceMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLAdvanceMgr, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    static constexpr const char* CFG_FILE = "yingling_advance.xml";
    static constexpr const char* TYPE_FILE = "yingling_advance_type.xml";
    static constexpr const char* FIX_FILE = "yingling_advance_fix.xml";
    static constexpr int32_t ATTRIBUTES = 3;
    static constexpr int32_t CAREERS = 5;

    YLAdvanceMgr();

    std::string className() const override { return "YLAdvanceMgr"; }
    // Forgets the account's values (logout, account switch); the tables stay.
    void dispose() override;

    // Reads the three tables the first time.
    void pashXml();
    std::shared_ptr<vo::YLAdvanceCfg> getCfg(int32_t lv) const;
    std::shared_ptr<vo::YLAdvanceTypeCfg> getTypeCfg(int32_t id) const;
    std::shared_ptr<vo::YLAdvanceFixCfg> getFixCfg(int32_t lv) const;
    // E<pos><career> of the row; 0 for an attribute or career out of range or no row.
    static int32_t getfix(int32_t pos, const vo::YLAdvanceFixCfg* fixCfg, int32_t career);
    // Strength, intelligence and agility once level `cfg` is completed, `nowNum`
    // of its slots already collected; the attributes `add_type` does not raise
    // are those of `scmd`. A missing correction row counts as no corrections.
    static std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> calMax(const Socket::yinglingCmd::SCMD1501Info& scmd,
                                                                     int32_t nowNum, const vo::YLAdvanceCfg& cfg,
                                                                     const vo::YLAdvanceFixCfg* fixCfg,
                                                                     int32_t career);

    bool _hasInit = false;
    int32_t _curNeedType = 0;
    int32_t _freeTimes = 0;
    int32_t _cost = 0;
    int32_t _cost10 = 0;
    std::shared_ptr<Socket::yinglingCmd::SCMD1557> _scmd1557;
    std::vector<int32_t> _runArr;

private:
    std::map<int32_t, std::shared_ptr<vo::YLAdvanceCfg>> _cfgDic;
    std::map<int32_t, std::shared_ptr<vo::YLAdvanceTypeCfg>> _typeDic;
    std::map<int32_t, std::shared_ptr<vo::YLAdvanceFixCfg>> _fixDic;
};

}  // namespace Module::YingLingNew::YLAdvance::manager

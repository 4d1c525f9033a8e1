#pragma once
// The help pages' model: the six local help tables, read once on the first
// query and kept by ascending id, and the topic whose detail lines the info
// page lists. No server traffic.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::raiders::vo {
class RaidersBattleCfg;
class RaidersBuffCfg;
class RaidersInfo;
class RaidersMainCfg;
class RaidersMer;
class RaidersShenqi;
}  // namespace Module::raiders::vo

namespace Module::raiders::Manager {

class RaidersMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(RaidersMgr, Shared, getInstance, Process)
public:
    static constexpr const char* MAIN_FILE = "raiders_main.xml";
    static constexpr const char* INFO_FILE = "raiders_info.xml";
    static constexpr const char* MER_FILE = "raiders_mer.xml";
    static constexpr const char* SHENQI_FILE = "raiders_shenqi.xml";
    static constexpr const char* BUFF_FILE = "raiders_buff_info.xml";
    static constexpr const char* BATTLE_FILE = "raiders_battle_info.xml";
    // Main entries of this type and above go on the second main page.
    static constexpr int32_t SECOND_PAGE_TYPE = 100;

    template <class T>
    using Dic = std::map<int32_t, std::shared_ptr<T>>;
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    RaidersMgr();
    ~RaidersMgr() override;
    std::string className() const override { return "RaidersMgr"; }

    // Reads the six tables unless they were all read; a table that cannot be
    // read stops the load, which the next query starts again.
    void pashXml();
    bool hasInit() const { return _hasInit; }

    List<vo::RaidersMainCfg> getMianCfgs();
    List<vo::RaidersMainCfg> getMianCfgs2();
    // The selected topic's lines whose feature is unlocked.
    List<vo::RaidersInfo> getInfoCfgs();
    List<vo::RaidersMer> getMerCfgs();
    std::shared_ptr<vo::RaidersShenqi> getShenqiCfg(int32_t cfg);
    std::vector<int32_t> getAllShenqiCfg();
    List<vo::RaidersBuffCfg> getBuffCfg();
    List<vo::RaidersBattleCfg> getBattleCfg();

    // The selected topic, an id of the main table.
    int32_t _type = 0;

private:
    bool _hasInit = false;
    Dic<vo::RaidersMainCfg> _mainDic;
    Dic<vo::RaidersInfo> _infoDic;
    Dic<vo::RaidersMer> _merDic;
    Dic<vo::RaidersShenqi> _shenqiDic;
    Dic<vo::RaidersBuffCfg> _buffDic;
    Dic<vo::RaidersBattleCfg> _battleDic;
};

}  // namespace Module::raiders::Manager

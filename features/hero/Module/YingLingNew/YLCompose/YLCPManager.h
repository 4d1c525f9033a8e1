#pragma once
// The star-up compose tables: per hero config the recipe that turns it into
// another (the level it needs and its material group), the materials of each
// group, whether an owned hero can be composed now, and its stats afterwards.
// Both tables are read on the first recipe lookup.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercCpVo;
class MerCpStuffVo;
}  // namespace Module::YingLingNew::Start::model::vo
namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace Module::YingLingNew::YLCompose {

class YLCPManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLCPManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    static constexpr const char* CFG_FILE = "yl_compose.xml";
    static constexpr const char* STUFF_FILE = "merc_upstar_stuff.xml";
    static constexpr const char* ROW = "item";
    // A material of this type is a bag item; any other, owned heroes.
    static constexpr int32_t STUFF_ITEM = 1;

    using Recipe = std::shared_ptr<Start::model::vo::MercCpVo>;
    using Stuff = std::shared_ptr<Start::model::vo::MerCpStuffVo>;

    YLCPManager();

    std::string className() const override { return "YLCPManager"; }

    // The last star-up result.
    int32_t CP_RESULT = 0;

    void init_compose_cfg();
    // The recipe whose source (`mer1`) is the config, or null. Of several rows
    // with one source the first in the file counts.
    Recipe get_compose_cfg(int32_t cfgId);
    // The materials of a group, in file order; a fresh empty list for a group without rows.
    std::vector<Stuff> get_compose_stuff(int32_t id) const;
    // A recipe exists for the hero's config.
    bool checkCp(const Start::model::vo::MercBaseInfo& merc);
    // A recipe exists, the hero has its level and the player owns every material.
    bool checkCanCp(const Start::model::vo::MercBaseInfo& merc);
    // The stats after compose: `cmd` moved by the static stats of `mer2` at `lv2`
    // less those of `mer1` at `lv1`, with the skills of `cmd`.
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> getAfterAttri(const Socket::yinglingCmd::SCMD1501Info& cmd,
                                                                     int32_t lv1, int32_t lv2, int32_t mer1,
                                                                     int32_t mer2);

    // Recipes by their source config (filled from the table, or by a test).
    std::map<int32_t, Recipe> cpCfgDic;

private:
    std::map<int32_t, std::vector<Stuff>> _stuffDic;
    bool _hasInitCfg = false;
};

}  // namespace Module::YingLingNew::YLCompose

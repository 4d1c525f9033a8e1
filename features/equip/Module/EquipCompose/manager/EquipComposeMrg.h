#pragma once
// The recipe table and the two item ids that screens hand to the comparison
// and material-source pop-ups.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::EquipCompose::vo {
class EquipComposeCfg;
}

namespace Module::EquipCompose::manager {

class EquipComposeMrg : public MVCBase::MGManager {
    VELMORA_SINGLETON(EquipComposeMrg, Shared, getInstance, Account)
public:
    using Cfg = std::shared_ptr<vo::EquipComposeCfg>;

    static constexpr const char* TABLE_FILE = "equip_compose.xml";
    static constexpr const char* TABLE_NAME = "equip_compose";
    // Game parameter: materials that drop in every dungeon whose id is a multiple of 5.
    static constexpr int32_t SYS_5N_DUN = 56;

    EquipComposeMrg();
    std::string className() const override { return "EquipComposeMrg"; }

    // Reads the table once; a table that cannot be read gives no recipes and
    // is tried again at the next call.
    void init_item_cfg();
    // Every recipe in ascending id order, in a new array; the records are shared.
    std::vector<Cfg> get_cfg();
    std::vector<int32_t> get_5n_dun() const;
    bool hasInit() const { return _hasInit; }

    // Written by the screens that open the pop-ups.
    int32_t _show_id = 0;
    int32_t _cp_target = 0;

private:
    bool _hasInit = false;
    std::map<int32_t, Cfg> _cfgDic;
};

}  // namespace Module::EquipCompose::manager

/*
 * Ties a reward row to its gift's item definition: setting the id looks the definition up once and
 * keeps the pointer, and the name and icon path are read from that kept pointer.
 */
#include "features/summon/Module/YingLingNew/CallActivity/model/vo/YLCallActivityCfgVo.h"

#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

namespace Module::YingLingNew::CallActivity::model::vo {

void YLCallActivityCfgVo::set_gift_id(int32_t id) {
    _gift_id = id;
    gift_cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(id);
}

std::string YLCallActivityCfgVo::gift_name() const { return gift_cfg ? gift_cfg->name : std::string(); }

std::string YLCallActivityCfgVo::gift_icon_path() const { return gift_cfg ? gift_cfg->IconPath() : std::string(); }

}  // namespace Module::YingLingNew::CallActivity::model::vo

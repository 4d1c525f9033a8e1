#include "features/shop/Module/smshop/vo/SmShopVO.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

namespace Module::smshop::vo {

std::shared_ptr<Module::Item::Record::ItemCfg> SmShopVO::itemCfg() {
    if (_itemCfg) return _itemCfg;
    _itemCfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(goodsId);
    if (!_itemCfg) {
        _itemCfg = std::make_shared<Module::Item::Record::ItemCfg>();
        _itemCfg->id = goodsId;
        GameBase::Log::controller::SLOG::WARN("[SmShopVO] item " + std::to_string(goodsId) + " has no definition");
    }
    return _itemCfg;
}

}  // namespace Module::smshop::vo

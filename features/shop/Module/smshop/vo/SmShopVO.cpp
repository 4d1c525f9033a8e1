/*
 * Resolves a good's item definition on first use and copies goods field by field. Both work on the
 * cached _itemCfg, so a clone made after the lookup needs none of its own.
 */
#include "features/shop/Module/smshop/vo/SmShopVO.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

namespace Module::smshop::vo {

std::shared_ptr<Module::Item::Record::ItemCfg> SmShopVO::itemCfg() {
    if (_itemCfg) return _itemCfg;
    _itemCfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(goodsId);
    if (!_itemCfg) {
        // The placeholder is cached like a found definition, so later calls neither search nor log
        // again, even if goodsId changes.
        _itemCfg = std::make_shared<Module::Item::Record::ItemCfg>();
        _itemCfg->id = goodsId;
        GameBase::Log::controller::SLOG::DEBUG(std::to_string(goodsId) + "物品未配置");
    }
    return _itemCfg;
}

std::shared_ptr<SmShopVO> SmShopVO::clone() const {
    auto copy = std::make_shared<SmShopVO>();
    copy->id = id;
    copy->goodsId = goodsId;
    copy->price = price;
    copy->name = name;
    copy->desc = desc;
    copy->priority = priority;
    copy->old_price = old_price;
    copy->num = num;
    // Both records share one definition object; a change made through either is seen by both.
    copy->_itemCfg = _itemCfg;
    return copy;
}

}  // namespace Module::smshop::vo

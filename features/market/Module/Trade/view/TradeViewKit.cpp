#include "features/market/Module/Trade/view/TradeViewKit.h"

#include <algorithm>

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Trade::view {

using Module::Item::Main::ItemManager;

namespace {

int64_t keyOf(const Record::TradeInfo& listing, int32_t sort) {
    switch (sort) {
        case 1:
        case 2:
        case 3:
        case 4: {
            auto cfg = ItemManager::getInstance()->get_cfg(listing.cfg_id);
            if (!cfg) return 0;
            return sort <= 2 ? cfg->quality : cfg->level;
        }
        case 5:
        case 6: return listing.end_time;
        case 7:
        case 8: return listing.price;
        default: return 0;
    }
}
}  // namespace

void sortListings(std::vector<Listing>& listings, int32_t sort) {
    struct Keyed {
        int64_t key;
        Listing listing;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(listings.size());
    for (auto& l : listings)
        if (l) keyed.push_back({keyOf(*l, sort), std::move(l)});
    const bool ascending = sort % 2 != 0;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return ascending ? a.key < b.key : a.key > b.key;
        return ascending ? a.listing->cfg_id > b.listing->cfg_id : a.listing->cfg_id < b.listing->cfg_id;
    });
    listings.clear();
    for (auto& k : keyed) listings.push_back(std::move(k.listing));
}

int32_t toggledSort(int32_t current, int32_t column) {
    const int32_t even = column * 2;
    return current == even ? even - 1 : even;
}

void sortEquip(std::vector<BagItem>& items) {
    auto mgr = ItemManager::getInstance();
    struct Keyed {
        int32_t quality, type2, world;
        BagItem item;
    };
    std::vector<Keyed> keyed;
    for (auto& item : items) {
        if (!item) continue;
        auto cfg = mgr->get_cfg(item->cfg_id);
        keyed.push_back({cfg ? cfg->quality : 0, cfg ? cfg->type_2 : 0, item->world_id, std::move(item)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.quality != b.quality) return a.quality > b.quality;
        if (a.type2 != b.type2) return a.type2 < b.type2;
        return a.world > b.world;
    });
    items.clear();
    for (auto& k : keyed) items.push_back(std::move(k.item));
}

std::pair<std::string, const char*> mainStat(const Item::Record::ItemCfg& cfg) {
    switch (cfg.type_2) {
        case 1: return {std::to_string(cfg.att), "_N_atk"};
        case 2: return {std::to_string(cfg.def), "_N_def"};
        case 3:
        case 4: return {std::to_string(cfg.hp), "_N_hp"};
        default: return {"", nullptr};
    }
}

std::string nameLine(const Item::Record::ItemCfg& cfg) { return cfg.name + "(Lv" + std::to_string(cfg.level) + ")"; }

void warnTip(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

void dimUnder(GameBase::WindowMgr::view::BaseView& view, uint32_t color) {
    const auto& skin = view.skin();
    if (!skin) return;
    auto* engine = engine::core::Engine::current();
    const auto* stage = engine ? engine->stage().get() : nullptr;
    auto image = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : 640,
                                                                    stage ? stage->stageHeight() : 960, color);
    if (image) skin->addChildAt(image, 0);
}

}  // namespace Module::Trade::view

/*
 * Holds the ordering, text and display helpers of the trading-house views. Listings travel from
 * the manager's dictionary through sortListings into boxed rows and a new data provider. Both
 * sorts drop null entries and compare keys gathered beforehand, so definitions are looked up once
 * per entry and not once per comparison. The other helpers build a text field, register pop-ups,
 * show a warning or dim the stage.
 */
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
#include "features/market/Module/Trade/view/TradeList.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Trade::view {

using Module::Item::Main::ItemManager;

namespace {
constexpr double FIELD_FONT_SIZE = 30;
constexpr uint32_t FIELD_COLOR = 0x999999;
constexpr int32_t FIELD_MAX_CHARS = 10;
// The pop-ups stay above the main view.
constexpr int32_t MAIN_VIEW = 1111;

// An unknown sort value or a missing definition gives key 0. For an unknown value all keys are
// thus equal and the definition id alone decides.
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

// Reorders in place and may shorten the vector, since null listings are dropped. Prices 80 and 50
// become 50, 80 for sort 7 and 80, 50 for sort 8.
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
        // The tie-break turns round with the direction: at equal price, definitions 10 and 12 come
        // out as 12, 10 for sort 7 and as 10, 12 for sort 8.
        if (a.key != b.key) return ascending ? a.key < b.key : a.key > b.key;
        return ascending ? a.listing->cfg_id > b.listing->cfg_id : a.listing->cfg_id < b.listing->cfg_id;
    });
    listings.clear();
    for (auto& k : keyed) listings.push_back(std::move(k.listing));
}

// Column 3 owns the values 5 and 6. From 6 a touch gives 5, the next gives 6 again; coming from
// another column, say 8, it gives 6.
int32_t toggledSort(int32_t current, int32_t column) {
    const int32_t even = column * 2;
    return current == even ? even - 1 : even;
}

// Qualities 4, 5, 4 with sub-types 3, 2, 1 come out as quality 5, then quality 4 of sub-type 1,
// then quality 4 of sub-type 3. Null items are dropped.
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
        // Braced values are evaluated from left to right, so world_id is read before the item is
        // moved away. An item without a definition sorts as quality 0 and sub-type 0.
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

// The icon is null for other sub-types, so callers must test it before use, as showMainStat does.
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

// The field is returned without a parent. Its position is copied from the frame, so it fits only
// where it is added in the frame's own coordinate space.
std::shared_ptr<textinput::controls::TextInput> fieldOver(const engine::display::DisplayObject& frame,
                                                          const std::string& text) {
    auto field = std::make_shared<textinput::controls::TextInput>();
    auto& editor = field->textEditorProperties();
    editor.setProperty("fontSize", FIELD_FONT_SIZE);
    editor.setProperty("color", FIELD_COLOR);
    editor.setProperty("textAlign", std::string("center"));
    field->setMaxChars(FIELD_MAX_CHARS);
    field->setWidth(frame.width());
    field->setHeight(frame.height());
    field->setX(frame.x());
    field->setY(frame.y());
    field->setText(text);
    return field;
}

// The pointers are copied out, so sorting leaves the shared dictionary untouched. The map is
// walked by rising id, which is therefore the final order among listings equal in key and
// definition. The result counts the rows after nulls are dropped.
int32_t showListings(TradeList& list, const std::shared_ptr<const std::map<int32_t, Listing>>& dic, int32_t sort) {
    std::vector<Listing> listings;
    if (dic)
        for (const auto& [id, info] : *dic) listings.push_back(info);
    sortListings(listings, sort);
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& l : listings) rows->push_back(TradeList::box(l));
    list.setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
    return static_cast<int32_t>(listings.size());
}

void registerPop(int32_t key) { GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(MAIN_VIEW, key); }

void warnTip(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

void dimUnder(GameBase::WindowMgr::view::BaseView& view, uint32_t color) {
    const auto& skin = view.skin();
    if (!skin) return;
    auto* engine = engine::core::Engine::current();
    const auto* stage = engine ? engine->stage().get() : nullptr;
    // Without a current engine or stage the image falls back to 640 by 960.
    auto image = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : 640,
                                                                    stage ? stage->stageHeight() : 960, color);
    if (!image) return;
    // The stage's corner, wherever the skin is placed.
    image->setX(-skin->x());
    // The offset cancels the skin's own position: a skin at y 40 gets the image at -40.
    image->setY(-skin->y());
    skin->addChildAt(image, 0);
}

}  // namespace Module::Trade::view

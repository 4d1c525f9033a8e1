// The gem action stops. "gempick" taps the inlay page's first bag gem and
// "gemhole" the picked hero's first hole with a gem: the floating button then
// inlays or takes off. "gemwear" taps that button: it has come once the
// server's record of the hero holds the holes the action called for (the gem
// in the next hole, or the hole's gem gone and the later ones moved up) and the
// bag holds one fewer or one more of the gem, or the warning of a hero without
// a free hole or with two of the kind shows. The state before is read when the
// button is found, as the tap itself changes the page's records at once.
// "gemcppick" and "gemcpshort" choose, on the composition page, a gem held in
// enough number and one held too few (whose buttons grey); "gemcpone" composes
// once: the bag loses the pieces and gains the product.
#include <string>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "features/gem/Module/gem/composeView/GemCpList.h"
#include "features/gem/Module/gem/composeView/GemCpView.h"
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemInlay.h"
#include "features/gem/Module/gem/view/GemItem.h"
#include "features/gem/Module/gem/view/GemList.h"
#include "features/gem/Module/gem/view/GemView.h"
#include "features/gem/visits/GemStops.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Stone.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::gem::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using manager::GemMgr;
using view::GemInlay;

std::vector<int32_t> stonesOf(const Socket::yinglingCmd::SCMD1501Info& stats) {
    std::vector<int32_t> out;
    for (const auto& stone : stats.q_stone)
        if (stone && stone->a_stoneId) out.push_back(stone->a_stoneId->value);
    return out;
}

int32_t held(int32_t gem) { return Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(gem); }

std::shared_ptr<view::GemView> inlayPage() {
    auto page = controller::GemCtrl::getInstance()->view();
    return page && page->skin() && tour::pageShown(PopKey::UI_GEM) && tour::settled() ? page : nullptr;
}

// The state a tap of the floating button starts from, and what it calls for.
struct Wear {
    int32_t hero = 0, gem = 0, held = 0;
    GemInlay::Mode mode = GemInlay::Mode::None;
    int32_t hasHole = 0;
    bool kindFull = false;
    std::vector<int32_t> stones;
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> record;
};
Wear seen, wearing;
std::string refusal;
std::vector<int32_t> stonesAfter;
int32_t heldAfter = 0;

struct Compose {
    int32_t gem = 0, product = 0, held = 0, made = 0;
};
Compose composing;

DisplayObject* gemCell(const std::function<bool(const Item::Record::ItemBase&, const Item::Record::ItemCfg&)>& fits) {
    auto page = controller::GemCtrl::getInstance()->cpView();
    auto* grid = page && page->skin() && tour::pageShown(PopKey::UI_GEM_CP) && tour::settled() ? page->list() : nullptr;
    if (!grid) return nullptr;
    for (const auto& cell : grid->getCells()) {
        auto* item = dynamic_cast<view::GemItem*>(cell.get());
        auto cfg = item && item->vo() ? Item::Main::ItemManager::getInstance()->get_cfg(item->vo()->cfg_id) : nullptr;
        if (cfg && fits(*item->vo(), *cfg)) return item;
    }
    return nullptr;
}

}  // namespace

void addActionStops() {
    // The gem area's row of the feature table.
    constexpr int32_t FEATURE = 22;
    using tour::VisitStops;
    tour::VisitStops::add(tour::lockedStop("gemlocked", 4, 22));
    // The sample's gems, in the bag and in its heroes' holes, are what these
    // stops pick, inlay, take off and compose: a new role has none yet.
    VisitStops::add({.name = "gempick",
                     .via = "gem",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = inlayPage();
                         auto* grid = page ? page->list() : nullptr;
                         if (!grid) return nullptr;
                         for (const auto& row : grid->onStageItems()) {
                             auto* item = dynamic_cast<view::GemItem*>(row.DisplayItem.get());
                             if (item && item->vo() && item->vo()->world_id >= 1) return item;
                         }
                         return nullptr;
                     },
                     .reached =
                         [] {
                             auto page = inlayPage();
                             return page && page->mode() == GemInlay::Mode::Inlay && page->wearButton()->visible();
                         },
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "gemhole",
                     .via = "gem",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = inlayPage();
                         auto stats =
                             page ? Module::YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(
                                        GemInlay::pickedHero())
                                  : nullptr;
                         if (!stats || stats->q_stone.empty()) return nullptr;
                         return page->hole(1);
                     },
                     .reached =
                         [] {
                             auto page = inlayPage();
                             return page && page->mode() == GemInlay::Mode::TakeOff && page->wearButton()->visible();
                         },
                     .walk = tour::Walk::Stays});
    VisitStops::add(
        {.name = "gemwear",
         .button = [](DisplayObject&) -> DisplayObject* {
             auto page = inlayPage();
             if (!page || !page->wearButton()->visible()) return nullptr;
             // What the page holds before the tap.
             seen = {};
             seen.hero = GemInlay::pickedHero();
             seen.gem = GemMgr::getInstance()->WEAR_CFG;
             seen.held = held(seen.gem);
             seen.mode = page->mode();
             seen.hasHole = page->hasHole();
             auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(seen.gem);
             for (int32_t kind : page->gemTypes())
                 if (cfg && kind == cfg->type_2) seen.kindFull = true;
             seen.record =
                 Module::YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(seen.hero);
             if (seen.record) seen.stones = stonesOf(*seen.record);
             return page->wearButton();
         },
         .reached =
             [] {
                 if (!refusal.empty()) return tour::textShown(refusal);
                 auto record =
                     Module::YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(wearing.hero);
                 // The server's record, not the one the tap changed in place.
                 return record && record != wearing.record && stonesOf(*record) == stonesAfter &&
                        held(wearing.gem) == heldAfter && tour::settled();
             },
         .tapped =
             [] {
                 wearing = seen;
                 refusal.clear();
                 stonesAfter = wearing.stones;
                 heldAfter = wearing.held;
                 if (wearing.mode == GemInlay::Mode::Inlay) {
                     if (wearing.hasHole == 0)
                         refusal = Config::LanguageConfig::Get(GemInlay::TEXT_NO_HOLE);
                     else if (wearing.kindFull)
                         refusal = Config::LanguageConfig::Get(GemInlay::TEXT_KIND_FULL);
                     stonesAfter.push_back(wearing.gem);
                     heldAfter -= 1;
                     return;
                 }
                 auto first = std::find(stonesAfter.begin(), stonesAfter.end(), wearing.gem);
                 if (first != stonesAfter.end()) stonesAfter.erase(first);
                 heldAfter += 1;
             },
         .feature = FEATURE});
    VisitStops::add({.name = "gemcppick",
                     .via = "gemcompose",
                     .button =
                         [](DisplayObject&) {
                             return gemCell([](const Item::Record::ItemBase& item, const Item::Record::ItemCfg& cfg) {
                                 return cfg.combine > 0 && cfg.is_stack > 0 && held(item.cfg_id) >= cfg.is_stack;
                             });
                         },
                     .reached =
                         [] {
                             auto page = controller::GemCtrl::getInstance()->cpView();
                             return page && GemMgr::getInstance()->CP_CFG > 0 && page->onceButton()->touchable() &&
                                    tour::settled();
                         },
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "gemcpshort",
                     .via = "gemcompose",
                     .button =
                         [](DisplayObject&) {
                             return gemCell([](const Item::Record::ItemBase& item, const Item::Record::ItemCfg& cfg) {
                                 return cfg.combine > 0 && cfg.is_stack > 0 && held(item.cfg_id) < cfg.is_stack;
                             });
                         },
                     // Too few to compose: the buttons grey and take no tap.
                     .reached =
                         [] {
                             auto page = controller::GemCtrl::getInstance()->cpView();
                             return page && GemMgr::getInstance()->CP_CFG > 0 && !page->onceButton()->touchable() &&
                                    !page->allButton()->touchable() && tour::settled();
                         },
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "gemcpone",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = controller::GemCtrl::getInstance()->cpView();
                         if (!page || !tour::pageShown(PopKey::UI_GEM_CP) || !tour::settled()) return nullptr;
                         return page->onceButton();
                     },
                     .reached =
                         [] {
                             return held(composing.gem) == composing.held &&
                                    held(composing.product) == composing.made && tour::settled();
                         },
                     .tapped =
                         [] {
                             composing = {};
                             auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(GemMgr::getInstance()->CP_CFG);
                             if (!cfg) return;
                             composing.gem = cfg->id;
                             composing.product = cfg->combine;
                             composing.held = held(cfg->id) - cfg->is_stack;
                             composing.made = held(cfg->combine) + 1;
                         },
                     .feature = FEATURE});
}

}  // namespace Module::gem::visits

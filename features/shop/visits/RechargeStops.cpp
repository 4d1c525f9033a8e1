// The recharge rewards' stops. "rechargesum": the home page's recharge-activities
// button opens the recharge-reward page on its cumulative recharge tab (99); come
// once its tiers, bar and the first tier's pack contents stand. "firstcharge":
// the first-recharge tab (98) there, for a role that has not recharged; come once
// the career's rewards fill the grids. "consumesum": the cumulative consumption tab
// (100) from there; come once
// its tiers and the first tier's contents stand. Action stops: "rechargeclaim"
// taps the cumulative recharge page's claim button on the selected tier: a
// claimable tier's pack contents come once and the tier leaves the strip;
// an unreached one brings the shortfall alert, which "rechargeshortclose"
// cancels; a claimed one changes nothing.
#include "features/shop/visits/RechargeStops.h"

#include <memory>
#include <string>

#include "core/Config/LanguageConfig.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"
#include "features/shop/Module/happyCharge/view/HCContentCell.h"
#include "features/shop/Module/happyCharge/view/HCContentList.h"
#include "features/shop/Module/happyCharge/view/HCLiBaoList.h"
#include "features/shop/Module/happyCharge/view/HCLibaoCell.h"
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::happyCharge::visits {

namespace {

using controller::HappyChargeCtrl;
using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

using tour::settled;

HappyChargeCtrl* ctrl() { return ::common::Singleton<HappyChargeCtrl>::slot().get(); }

// The strip's cells stand with their rows, and the contents in view are built.
template <class Page>
bool tiersDrawn(int32_t key, const std::shared_ptr<Page>& page) {
    if (!page || !page->skin() || !tour::pageShown(key) || !page->strip() || !page->contents()) return false;
    const auto cells = page->strip()->getCells();
    if (cells.empty()) return false;
    for (const auto& cell : cells) {
        auto* tier = dynamic_cast<view::HCLibaoCell*>(cell.get());
        if (!tier || !tier->skin() || !tier->info()) return false;
    }
    auto* list = page->contents();
    const auto& provider = list->DataProvider();
    if (!provider || !provider->data() || provider->data()->empty() || list->onStageItems().empty()) return false;
    for (const auto& item : list->onStageItems()) {
        auto* entry = dynamic_cast<view::HCContentCell*>(item.DisplayItem.get());
        if (!entry || !entry->skin()) return false;
    }
    return settled();
}

bool firstChargeDrawn() {
    auto* c = ctrl();
    const auto& page = c ? c->doubleView() : nullptr;
    return page && page->skin() && tour::pageShown(PopKey::UI_DOUBLE_CHARGE) && !page->goods().empty() && settled();
}

using ::common::uiComponents::Alert;
using model::HappyChargeMgr;

bool rechargeDrawn() {
    auto* c = ctrl();
    return c && tiersDrawn(PopKey::UI_RUNNING_CHARGE, c->rChargeView());
}

// What the claim tap found: the tier, its pack and the bag's count of it, and
// the shortfall alert's text when the tier is not reached yet.
struct Claim {
    int32_t lev = 0, goods = 0, num = 0, had = 0;
    bool claimable = false;
    std::string shortfall;
    int64_t wealth = 0;  // the purse's diamonds, gold and crystals then
};
Claim claiming;

int32_t bagCount(int32_t goods) { return Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(goods); }

// Every sample pack holds some of these, which its contents pay.
int64_t wealth() {
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    return int64_t(economy.diamond) + int64_t(economy.gold) + int64_t(economy.crystal);
}

bool tierOpen(int32_t lev) {
    for (const auto& row : HappyChargeMgr::getInstance()->getUnGetChargeVoByType(HappyChargeMgr::TYPE_RUNNING_CHARGE))
        if (row && HappyChargeMgr::getInstance()->getCfgLev(row) == lev) return true;
    return false;
}

void noteClaim() {
    claiming = {};
    auto* c = ctrl();
    const auto& page = c ? c->rChargeView() : nullptr;
    const auto& row = page ? page->selected() : nullptr;
    if (!row) return;
    auto mgr = HappyChargeMgr::getInstance();
    constexpr int32_t type = HappyChargeMgr::TYPE_RUNNING_CHARGE;
    claiming.lev = mgr->getCfgLev(row);
    claiming.goods = row->goodsId;
    claiming.num = row->num;
    claiming.had = bagCount(row->goodsId);
    claiming.wealth = wealth();
    claiming.claimable = mgr->getCanGetByCfg(row);
    const int32_t nextLev = mgr->nextLevOf(type);
    if (claiming.claimable || claiming.lev < nextLev) return;
    auto next = mgr->getCfgVoByLev(nextLev, type);
    const int64_t missing = int64_t(row->tag) - (next ? next->tag : 0) + mgr->remainOf(type);
    using Config::LanguageConfig;
    using view::RunningTierView;
    claiming.shortfall = LanguageConfig::Get(RunningTierView::TEXT_SHORT_1) + std::to_string(missing) +
                         LanguageConfig::Get(RunningTierView::TEXT_SHORT_2) + std::to_string(claiming.lev) +
                         LanguageConfig::Get(RunningTierView::TEXT_SHORT_3);
}

bool claimCame() {
    if (!claiming.lev) return false;
    if (!claiming.shortfall.empty())
        return !Alert::openAlerts().empty() && tour::textShown(claiming.shortfall) && settled();
    if (!rechargeDrawn() || !Alert::openAlerts().empty()) return false;
    // Paid once: the pack's contents came (not the pack) and the tier is gone; otherwise nothing changed.
    if (!claiming.claimable)
        return bagCount(claiming.goods) == claiming.had && wealth() == claiming.wealth && !tierOpen(claiming.lev);
    return bagCount(claiming.goods) == claiming.had && wealth() > claiming.wealth && !tierOpen(claiming.lev);
}

}  // namespace

void addTourStops() {
    using tour::HeadlessTap;
    using tour::VisitStops;
    VisitStops::add({.name = "rechargesum",
                     .via = "home",
                     .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_bitmapex_lc"); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return c && tiersDrawn(PopKey::UI_RUNNING_CHARGE, c->rChargeView());
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "rechargeclaim",
                     .via = "rechargesum",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* c = ctrl();
                         const auto& page = c ? c->rChargeView() : nullptr;
                         return page && rechargeDrawn() ? HeadlessTap::findNamed(page.get(), "_N_btn_receive")
                                                        : nullptr;
                     },
                     .reached = claimCame,
                     .tapped = noteClaim,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "rechargeshortclose",
                     .via = "rechargeclaim",
                     .press =
                         [](engine::core::Engine& engine) {
                             static HeadlessTap tap;
                             const auto& alerts = Alert::openAlerts();
                             if (alerts.empty()) return tap.tapWhenSettled(engine, false, 0, 0);
                             for (const auto& button : alerts.back()->buttons())
                                 if (button && button->name() == "CANCEL")
                                     return tap.tapWhenSettled(engine, button.get());
                             return tap.tapWhenSettled(engine, false, 0, 0);
                         },
                     .reached = [] { return Alert::openAlerts().empty() && rechargeDrawn(); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "firstcharge",
                     .via = "rechargesum",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_DOUBLE_CHARGE); },
                     .reached = firstChargeDrawn,
                     .tab = true,
                     // Offered only until the role recharges: the sample role has.
                     .accounts = tour::NEW_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add(
        {.name = "consumesum",
         .via = "rechargesum",
         .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_RUNNING_CONSUMPTION); },
         .reached =
             [] {
                 auto* c = ctrl();
                 return c && tiersDrawn(PopKey::UI_RUNNING_CONSUMPTION, c->rConsumptionView());
             },
         .tab = true,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
}

}  // namespace Module::happyCharge::visits

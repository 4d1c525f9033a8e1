// The recharge rewards' stops. "rechargesum": the home page's recharge-activities
// button opens the recharge-reward page on its cumulative recharge tab (99); come
// once its tiers, bar and the first tier's pack contents stand. "firstcharge":
// the first-recharge tab (98) there; come once the career's rewards fill the
// grids. "consumesum": the cumulative consumption tab (100) from there; come once
// its tiers and the first tier's contents stand.
#include "features/shop/visits/RechargeStops.h"

#include <memory>

#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"
#include "features/shop/Module/happyCharge/view/HCContentCell.h"
#include "features/shop/Module/happyCharge/view/HCContentList.h"
#include "features/shop/Module/happyCharge/view/HCLiBaoList.h"
#include "features/shop/Module/happyCharge/view/HCLibaoCell.h"
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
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
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "firstcharge",
                     .via = "rechargesum",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_DOUBLE_CHARGE); },
                     .reached = firstChargeDrawn,
                     .tab = true,
                     .walk = tour::Walk::Stays});
    VisitStops::add(
        {.name = "consumesum",
         .via = "firstcharge",
         .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_RUNNING_CONSUMPTION); },
         .reached =
             [] {
                 auto* c = ctrl();
                 return c && tiersDrawn(PopKey::UI_RUNNING_CONSUMPTION, c->rConsumptionView());
             },
         .tab = true});
}

}  // namespace Module::happyCharge::visits

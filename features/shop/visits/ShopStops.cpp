// The shop's stops: the home page's mystery-shop icon opens the shop page (323)
// with its goods counting down ("smshop"); the first row's buy button opens the
// purchase confirmation ("smshopbuy"); the home page's investment icon opens
// the plans page (321, "invest"), whose second tab shows the rewards of the
// plan selected there ("investreward").
#include "features/shop/visits/ShopStops.h"

#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/investPlan/view/InvestPlanRewardView.h"
#include "features/shop/Module/investPlan/view/InvestPlanView.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/view/ShopItem.h"
#include "features/shop/Module/smshop/view/SmShopView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::smshop::visits {

namespace {

using engine::display::DisplayObject;
using tour::HeadlessTap;

using tour::settled;

std::vector<view::ShopItem*> drawnRows() {
    std::vector<view::ShopItem*> rows;
    const auto& slot = ::common::Singleton<controller::SmShopCtrl>::slot();
    auto page = slot ? slot->page() : nullptr;
    if (!page || !page->skin() || !tour::pageShown(view::SmShopView::KEY)) return rows;
    HeadlessTap::find(page.get(), [&rows](DisplayObject& o) {
        auto* row = dynamic_cast<view::ShopItem*>(&o);
        if (row && row->skin() && row->vo()) rows.push_back(row);
        return false;
    });
    return rows;
}

bool shopDrawn() {
    const auto& slot = ::common::Singleton<controller::SmShopCtrl>::slot();
    if (!slot) return false;
    const size_t goods = std::min<size_t>(slot->datManager()->goods().size(), 3);
    return goods > 0 && drawnRows().size() >= goods && settled();
}

bool confirmationShown() {
    using GameBase::WindowMgr::view::PopContainer;
    return !::common::uiComponents::Alert::openAlerts().empty() && !PopContainer::lock() && settled();
}

template <class Page>
bool investPageShown(int32_t key, const std::shared_ptr<Page>& page) {
    return page && page->skin() && tour::pageShown(key) && settled();
}

}  // namespace

void addTourStops() {
    using Module::investPlan::controller::InvestPlanCtr;
    using tour::VisitStops;
    VisitStops::add({.name = "smshop",
                     .via = "home",
                     .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_bitmapex_smshop"); },
                     .reached = shopDrawn,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "smshopbuy",
                     .via = "smshop",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto rows = drawnRows();
                         return rows.empty() ? nullptr : HeadlessTap::findNamed(rows.front(), "_N_btn_buy");
                     },
                     .reached = confirmationShown,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "invest",
                     .via = "home",
                     .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_bitmap_invest"); },
                     .reached =
                         [] {
                             const auto& slot = ::common::Singleton<InvestPlanCtr>::slot();
                             return slot && investPageShown(InvestPlanCtr::PLANS_KEY, slot->planPage());
                         },
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "investreward",
                     .via = "invest",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, InvestPlanCtr::REWARDS_KEY); },
                     .reached =
                         [] {
                             const auto& slot = ::common::Singleton<InvestPlanCtr>::slot();
                             return slot && investPageShown(InvestPlanCtr::REWARDS_KEY, slot->rewardPage());
                         },
                     .tab = true,
                     .walk = tour::Walk::Stays});
}

}  // namespace Module::smshop::visits

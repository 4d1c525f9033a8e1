// The shop's stops: the home page's mystery-shop icon opens the shop page (323)
// with its goods counting down ("smshop"); the first row's buy button opens the
// purchase confirmation ("smshopbuy"); the home page's investment icon opens
// the plans page (321, "invest"), whose second tab shows the rewards of the
// plan selected there ("investreward"). Action stops: "smshoptry" taps the first
// row's buy, which asks for the price when the purse covers it and else shows
// the short-purse tip (811); "smshoppaid" confirms a buy, which takes the price
// and takes the good off the list; "smshoprefresh" taps the first row's
// refresh and "smshoprefreshed" confirms it: the refresh price is taken and
// another good stands in the slot, or the server's refusal brings the recharge
// offer. "vippaid" confirms a VIP gift pack's purchase: its price leaves the
// purse, or the refusal for want of diamonds brings the recharge offer.
// "investbuy" taps the invest button: the plan's price leaves the purse once
// and the page locks on it, or the page's tip says why not (bought already,
// VIP level, diamonds); "investclaim" taps the rewards page's claim: the
// reward's diamonds, gold and item come once and it shows taken, or the tip
// says why not (not reached, taken, level).
#include "features/shop/visits/ShopStops.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/investPlan/model/InvestPlanMgr.h"
#include "features/shop/Module/investPlan/view/InvestPlanRewardView.h"
#include "features/shop/Module/investPlan/view/InvestPlanView.h"
#include "features/shop/Module/investPlan/vo/InvestPlanVo.h"
#include "features/shop/Module/investPlan/vo/InvestRewardVo.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/view/ShopItem.h"
#include "features/shop/Module/smshop/view/SmShopView.h"
#include "mainscreen/GameBase/vip/controller/VipController.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VIPView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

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

// The recharge offer a refusal for want of diamonds brings (server code 107).
constexpr int32_t TEXT_RECHARGE_OFFER = 1138;

int64_t diamonds() { return Module::Economy::EconomyManager::getInstance().economy().diamond; }

// The first drawn row, or null.
view::ShopItem* firstRow() {
    auto rows = drawnRows();
    return rows.empty() ? nullptr : rows.front();
}

// The OK button of the alert on top, once it stands still.
DisplayObject* alertOk() {
    const auto& alerts = ::common::uiComponents::Alert::openAlerts();
    if (alerts.empty() || !confirmationShown()) return nullptr;
    for (const auto& button : alerts.back()->buttons())
        if (button && button->name() == "OK") return button.get();
    return nullptr;
}

// What an action's tap found: the purse, the first row's slot and its price.
struct Noted {
    int64_t diamonds = 0;
    int32_t sid = 0, price = 0;
    bool covered = false;
};
Noted& noted() {
    static Noted n;
    return n;
}
void note(int32_t price) {
    auto& n = noted();
    n.diamonds = diamonds();
    auto* row = firstRow();
    n.sid = row && row->vo() ? row->vo()->sid : 0;
    n.price = price;
    n.covered = n.diamonds >= price;
}
int32_t refreshPrice() {
    return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(view::ShopItem::REFRESH_COST_VALUE).toInt();
}
bool slotListed(int32_t sid) {
    for (auto* row : drawnRows())
        if (row->vo() && row->vo()->sid == sid) return true;
    return false;
}

// The price of the VIP window's selected pack, 0 without one.
int32_t vipPackPrice() {
    auto* window = GameBase::vip::controller::VipController::getInstance()->vipView();
    const auto& row = window ? window->selectedRow() : nullptr;
    const auto pack = row ? GameBase::vip::model::VipManager::getInstance()->getVipAwardsById(row->id) : nullptr;
    return pack ? pack->b_price : 0;
}

DisplayObject* alertYes() {
    const auto& alerts = ::common::uiComponents::Alert::openAlerts();
    if (alerts.empty() || !confirmationShown()) return nullptr;
    for (const auto& button : alerts.back()->buttons())
        if (button && button->name() == "YES") return button.get();
    return nullptr;
}

template <class Page>
bool investPageShown(int32_t key, const std::shared_ptr<Page>& page) {
    return page && page->skin() && tour::pageShown(key) && settled();
}

using Module::investPlan::controller::InvestPlanCtr;
using Module::investPlan::model::InvestPlanMgr;

std::shared_ptr<Module::investPlan::view::InvestPlanView> plansPage() {
    const auto& slot = ::common::Singleton<InvestPlanCtr>::slot();
    auto page = slot ? slot->planPage() : nullptr;
    return investPageShown(InvestPlanCtr::PLANS_KEY, page) ? page : nullptr;
}

std::shared_ptr<Module::investPlan::view::InvestPlanRewardView> rewardsPage() {
    const auto& slot = ::common::Singleton<InvestPlanCtr>::slot();
    auto page = slot ? slot->rewardPage() : nullptr;
    return investPageShown(InvestPlanCtr::REWARDS_KEY, page) ? page : nullptr;
}

// What an invest or claim tap calls for: the refusal the page shows, or what it pays.
struct InvestTap {
    std::string refused;
    int32_t plan = 0, reward = 0, item = 0, count = 0, held = 0;
    int64_t diamonds = 0, gold = 0, price = 0, gives = 0, goldGives = 0;
    bool noted = false;
};
InvestTap investing;

void noteInvest() {
    using Module::investPlan::view::InvestPlanView;
    investing = {};
    auto page = plansPage();
    if (!page) return;
    investing.noted = true;
    investing.diamonds = Config::AccountInfo::diamond;
    const auto needed = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(InvestPlanView::VIP_VALUE);
    const auto& plan = page->selected();
    if (page->locked())
        investing.refused = Config::LanguageConfig::Get(InvestPlanView::TEXT_LOCKED);
    else if (GameBase::vip::model::VipManager::getInstance()->vipLev() < needed.toInt())
        investing.refused = Config::LanguageConfig::substitute(InvestPlanView::TEXT_VIP, {needed});
    else if (plan && Config::AccountInfo::diamond < plan->diamondNum)
        investing.refused = Config::LanguageConfig::Get(InvestPlanView::TEXT_DIAMONDS);
    if (plan) investing.plan = plan->id, investing.price = plan->diamondNum;
}

bool investCame() {
    if (!investing.noted) return false;
    if (!investing.refused.empty()) return tour::textShown(investing.refused) && settled();
    auto page = plansPage();
    // Bought: the price left the purse once and the page is locked on the plan.
    return page && page->locked() && InvestPlanMgr::getInstance()->isHasPlan(investing.plan) &&
           Config::AccountInfo::diamond == investing.diamonds - investing.price;
}

int32_t heldOf(int32_t item) { return Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(item); }

void noteInvestClaim() {
    using Module::investPlan::view::InvestPlanRewardView;
    investing = {};
    auto page = rewardsPage();
    if (!page) return;
    investing.noted = true;
    investing.diamonds = Config::AccountInfo::diamond;
    investing.gold = Config::AccountInfo::money;
    const auto& reward = page->selected();
    auto mgr = InvestPlanMgr::getInstance();
    if (!reward || !page->claimEnabled())
        investing.refused = Config::LanguageConfig::Get(InvestPlanRewardView::TEXT_NOT_REACHED);
    else if (mgr->ishasGetReward(reward->id))
        investing.refused = Config::LanguageConfig::Get(InvestPlanRewardView::TEXT_CLAIMED);
    else if (Config::AccountInfo::level < reward->grade)
        investing.refused = Config::LanguageConfig::Get(InvestPlanRewardView::TEXT_LEVEL_LOW);
    if (!reward) return;
    investing.reward = reward->id;
    investing.item = reward->goodsId;
    investing.count = reward->goodsNum;
    investing.held = heldOf(reward->goodsId);
    investing.gives = reward->diamondNum;
    investing.goldGives = reward->goldNum;
}

bool investClaimCame() {
    if (!investing.noted) return false;
    if (!investing.refused.empty()) return tour::textShown(investing.refused) && settled();
    // Paid once: the diamonds, the gold and the item came, and the reward shows taken.
    return rewardsPage() && InvestPlanMgr::getInstance()->ishasGetReward(investing.reward) &&
           Config::AccountInfo::diamond == investing.diamonds + investing.gives &&
           Config::AccountInfo::money == investing.gold + investing.goldGives &&
           heldOf(investing.item) == investing.held + investing.count;
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add({.name = "smshop",
                     .via = "home",
                     .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_bitmapex_smshop"); },
                     .reached = shopDrawn,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    // The sample role's diamonds cover the good; "smshoptry" decides for any role.
    VisitStops::add({.name = "smshopbuy",
                     .via = "smshop",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto rows = drawnRows();
                         return rows.empty() ? nullptr : HeadlessTap::findNamed(rows.front(), "_N_btn_buy");
                     },
                     .reached = confirmationShown,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "smshoptry",
                     .via = "smshop",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* row = firstRow();
                         return row ? HeadlessTap::findNamed(row, "_N_btn_buy") : nullptr;
                     },
                     .reached =
                         [] {
                             if (noted().covered) return confirmationShown();
                             return tour::textShown(Config::LanguageConfig::Get(view::ShopItem::TEXT_TOO_FEW_DIAMONDS));
                         },
                     .tapped =
                         [] {
                             auto* row = firstRow();
                             note(row && row->vo() ? row->vo()->price : 0);
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "smshoppaid",
                     .via = "smshopbuy",
                     .button = [](DisplayObject&) { return alertOk(); },
                     .reached =
                         [] {
                             const auto& n = noted();
                             return diamonds() == n.diamonds - n.price && !slotListed(n.sid) && shopDrawn();
                         },
                     .tapped =
                         [] {
                             auto* row = firstRow();
                             note(row && row->vo() ? row->vo()->price : 0);
                         }});
    VisitStops::add({.name = "smshoprefresh",
                     .via = "smshop",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* row = firstRow();
                         return row ? HeadlessTap::findNamed(row, "_N_bitmap_sx2") : nullptr;
                     },
                     .reached = confirmationShown,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "smshoprefreshed",
                     .via = "smshoprefresh",
                     .button = [](DisplayObject&) { return alertOk(); },
                     .reached =
                         [] {
                             const auto& n = noted();
                             if (!n.covered) return tour::textShown(Config::LanguageConfig::Get(TEXT_RECHARGE_OFFER));
                             return diamonds() == n.diamonds - n.price && !slotListed(n.sid) && shopDrawn();
                         },
                     .tapped = [] { note(refreshPrice()); },
                     .accounts = tour::ANY_ROLE});
    // After the confirmation of a pack the role's VIP level may buy (the sample role's).
    VisitStops::add({.name = "vippaid",
                     .via = "vipbuy",
                     .button = [](DisplayObject&) { return alertYes(); },
                     .reached =
                         [] {
                             const auto& n = noted();
                             if (!n.covered) return tour::textShown(Config::LanguageConfig::Get(TEXT_RECHARGE_OFFER));
                             return diamonds() == n.diamonds - n.price;
                         },
                     .tapped =
                         [] {
                             auto& n = noted();
                             n.diamonds = diamonds();
                             n.price = vipPackPrice();
                             n.covered = n.diamonds >= n.price;
                         }});
    VisitStops::add({.name = "invest",
                     .via = "home",
                     .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_bitmap_invest"); },
                     .reached =
                         [] {
                             const auto& slot = ::common::Singleton<InvestPlanCtr>::slot();
                             return slot && investPageShown(InvestPlanCtr::PLANS_KEY, slot->planPage());
                         },
                     .accounts = tour::ANY_ROLE,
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
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "investbuy",
                     .via = "invest",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = plansPage();
                         return page ? HeadlessTap::findNamed(page->skin().get(), "n_btn_buy") : nullptr;
                     },
                     .reached = investCame,
                     .tapped = noteInvest,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "investclaim",
                     .via = "investreward",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = rewardsPage();
                         return page ? HeadlessTap::findNamed(page->skin().get(), "_N_btn_lq01") : nullptr;
                     },
                     .reached = investClaimCame,
                     .tapped = noteInvestClaim,
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::smshop::visits

// The guild's action stops, each checking what its tap changed: the donation
// page's first button pays the day's donation ("guilddonatepay": the purse, the
// role's and the guild's devote and the page's devote line change, or the
// refusal shows: today's donation made, a purse short of the price); the
// members page's review button lists the applications ("guildapplications"),
// and the first application's accept makes the member list grow
// ("applicationaccept"), and the members then show the new member's row, the
// list scrolled to it ("guildmemberlist"); the shop's first goods bought ("guildshopbuy": the
// devote paid and the item in the bag, or the cell's refusal); a refusal's
// warning tip closed by a touch on its mask ("warntipclose"). Founding ("guildmain") checks the price it took.
#include "features/guild/visits/GuildActionStops.h"

#include <string>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObject.h"
#include "display/display/Image.h"
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/model/vo/GuildBuildCostVo.h"
#include "features/guild/Module/Guild/model/vo/GuildShopVo.h"
#include "features/guild/Module/Guild/view/GuildBuildView.h"
#include "features/guild/Module/Guild/view/GuildRank.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/guild/Module/Guild/view/GuildShopList.h"
#include "features/guild/Module/Guild/view/GuildShopView.h"
#include "features/guild/Module/Guild/view/GuildShowItem.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatList.h"
#include "features/social/GameBase/chat/view/ChatTxtItem.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Guild::visits {

namespace {

using controller::GuildContentCtrl;
using engine::display::DisplayObject;
using model::GuildManager;
using model::num;
using tour::HeadlessTap;

// The donation kind of the page's first button: gold.
constexpr int32_t DONATION_KIND = 1;
// The local server's refusals of a purse short of a donation's price.
constexpr const char* NO_GOLD = "金币不足，无法捐献。";
constexpr const char* NO_DIAMONDS = "钻石不足，无法捐献。";

// What a donation's tap found, and so what its come rule expects.
struct DonationBefore {
    enum class Expect { Paid, DonatedToday, NoGold, NoDiamonds } expect = Expect::Paid;
    int64_t gold = 0;
    int64_t diamonds = 0;
    int32_t myDevote = 0;
    int32_t guildDevote = 0;
    int32_t price = 0;
    int32_t gain = 0;
    bool diamondsPrice = false;
};
DonationBefore gDonation;

std::shared_ptr<model::vo::GuildBuildCostVo> donationKind() {
    for (const auto& kind : GuildManager::getInstance()->getBuildCosts())
        if (kind && kind->id == DONATION_KIND) return kind;
    return nullptr;
}

void noteDonation() {
    auto* manager = GuildManager::getInstance().get();
    const auto& info = manager->helpInfo();
    const auto& guild = manager->myGuildInfo();
    const auto kind = donationKind();
    gDonation = {};
    gDonation.gold = Config::AccountInfo::money;
    gDonation.diamonds = Config::AccountInfo::diamond;
    gDonation.myDevote = info ? num(info->i_myDevote) : 0;
    gDonation.guildDevote = guild ? num(guild->k_guildDevote) : 0;
    if (kind) {
        gDonation.diamondsPrice = kind->gold == 0;
        gDonation.price = kind->gold != 0 ? kind->gold : kind->diamond;
        gDonation.gain = kind->devote;
    }
    using Expect = DonationBefore::Expect;
    if (info && num(info->j_hasBuildGuild) == 1)
        gDonation.expect = Expect::DonatedToday;
    else if (!gDonation.diamondsPrice && gDonation.gold < gDonation.price)
        gDonation.expect = Expect::NoGold;
    else if (gDonation.diamondsPrice && gDonation.diamonds < gDonation.price)
        gDonation.expect = Expect::NoDiamonds;
}

// What the donation changed, or the refusal it showed with nothing changed.
bool donationDone() {
    auto* manager = GuildManager::getInstance().get();
    const auto& info = manager->helpInfo();
    const auto& guild = manager->myGuildInfo();
    if (!info || !guild || !tour::pageShown(view::GuildBuildView::KEY)) return false;
    const bool unchanged = Config::AccountInfo::money == gDonation.gold &&
                           Config::AccountInfo::diamond == gDonation.diamonds &&
                           num(info->i_myDevote) == gDonation.myDevote;
    using Expect = DonationBefore::Expect;
    switch (gDonation.expect) {
        case Expect::DonatedToday:
            return unchanged && tour::textShown(Config::LanguageConfig::Get(view::GuildBuildView::TEXT_DONATED));
        case Expect::NoGold: return unchanged && tour::textShown(NO_GOLD);
        case Expect::NoDiamonds: return unchanged && tour::textShown(NO_DIAMONDS);
        case Expect::Paid: break;
    }
    const int64_t gold = gDonation.gold - (gDonation.diamondsPrice ? 0 : gDonation.price);
    const int64_t diamonds = gDonation.diamonds - (gDonation.diamondsPrice ? gDonation.price : 0);
    const int32_t guildDevote = gDonation.guildDevote + gDonation.gain;
    return Config::AccountInfo::money == gold && Config::AccountInfo::diamond == diamonds &&
           num(info->j_hasBuildGuild) == 1 && num(info->i_myDevote) == gDonation.myDevote + gDonation.gain &&
           num(guild->k_guildDevote) == guildDevote && tour::textShown(std::to_string(guildDevote)) && tour::settled();
}

// The members page in its applications mode, with the waiting lines listed.
std::shared_ptr<view::GuildRank> applicationsPage() {
    auto page = GuildContentCtrl::getInstance()->rankView();
    if (!page || !page->skin() || !tour::pageShown(view::GuildRank::KEY)) return nullptr;
    return page;
}

GameBase::chat::view::ChatTxtItem* firstWaitingApplication() {
    auto page = applicationsPage();
    if (!page || page->type() != view::GuildRank::APPLICATIONS || !page->applyList()) return nullptr;
    return dynamic_cast<GameBase::chat::view::ChatTxtItem*>(
        HeadlessTap::find(page->applyList().get(), [](DisplayObject& object) {
            auto* row = dynamic_cast<GameBase::chat::view::ChatTxtItem*>(&object);
            return row && row->skin() && row->chatVo() &&
                   row->chatVo()->type == GameBase::chat::model::ChatVo::TYPE_APPLY && row->chatVo()->confirmFunc &&
                   HeadlessTap::findNamed(row, "_L_btn_accept") != nullptr;
        }));
}

size_t memberCount() {
    const auto& ranking = GuildManager::getInstance()->rank1301();
    return ranking ? ranking->d_rankList.size() : 0;
}

size_t gMembersBefore = 0;
int32_t gApplicant = 0;

bool memberListed(int32_t accountId) {
    const auto& ranking = GuildManager::getInstance()->rank1301();
    if (!ranking || accountId == 0) return false;
    for (const auto& row : ranking->d_rankList)
        if (row && row->b_accountId == accountId) return true;
    return false;
}

// The members page lists every member of the answer, the applicant among them.
bool memberRowsShow(int32_t accountId) {
    auto page = applicationsPage();
    if (!page || page->type() != view::GuildRank::MEMBERS || !page->memberList() || !memberListed(accountId))
        return false;
    const auto& provider = page->memberList()->DataProvider();
    if (!provider || !provider->data() || provider->data()->size() != memberCount()) return false;
    for (const auto& row : *provider->data())
        if (auto member = row.as<Socket::rankCmd::SCMD1301Node>(); member && member->b_accountId == accountId)
            return true;
    return false;
}

// The member's row stands whole inside the list's view, its caption naming him: the list
// shows four rows, and a member accepted last is listed below them.
bool memberRowInView(int32_t accountId) {
    auto page = applicationsPage();
    if (!memberRowsShow(accountId)) return false;
    const auto& list = *page->memberList();
    const double top = list.spItemsContainer() ? list.spItemsContainer()->y() : 0;
    for (const auto& entry : list.onStageItems()) {
        auto* row = dynamic_cast<view::GuildRankItem2*>(entry.DisplayItem.get());
        if (!row || !row->skin() || !row->visible() || !row->vo() || row->vo()->b_accountId != accountId) continue;
        const double y = top + row->y();
        const auto& member = *row->vo();
        const std::string caption = std::to_string(num(member.a_rank)) + "." + model::text(member.e_name) + " Lv" +
                                    std::to_string(num(member.c_lev));
        return y >= 0 && y + row->height() <= list.viewport().height && tour::textShown(caption);
    }
    return false;
}

// Scrolls the member list, as a player drags it, to the accepted member's row at its end.
void scrollToNewMember() {
    auto page = applicationsPage();
    if (page && memberRowsShow(gApplicant) && !memberRowInView(gApplicant) && page->memberList()->scroller())
        page->memberList()->scroller()->ScrollToBottom();
}

// What a purchase's tap found: the refusal the cell shows, or the goods paid.
struct PurchaseBefore {
    int32_t refusal = 0;  // the text of the cell's refusal, 0 when it buys
    int32_t devote = 0;
    int32_t price = 0;
    int32_t goods = 0;
    int32_t held = 0;
};
PurchaseBefore gPurchase;

view::GuildShowItem* firstGoods() {
    auto page = GuildContentCtrl::getInstance()->shopView();
    if (!page || !page->skin() || !page->shopList() || !tour::pageShown(view::GuildShopView::KEY)) return nullptr;
    return dynamic_cast<view::GuildShowItem*>(HeadlessTap::find(page->shopList().get(), [](DisplayObject& object) {
        auto* cell = dynamic_cast<view::GuildShowItem*>(&object);
        return cell && cell->skin() && cell->record() && HeadlessTap::findNamed(cell, "_N_btn_buy") != nullptr;
    }));
}

void notePurchase() {
    gPurchase = {};
    auto* cell = firstGoods();
    auto manager = GuildManager::getInstance();
    if (!cell || !cell->record()) return;
    const auto& record = *cell->record();
    auto goods = manager->getServerInfoByTypeAndId1(num(record.a_type), num(record.b_goodsId));
    if (!goods) return;
    const auto& guild = manager->myGuildInfo();
    gPurchase.devote = manager->getMyDevote();
    gPurchase.price = goods->costDevote;
    gPurchase.goods = num(record.b_goodsId);
    gPurchase.held = Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(gPurchase.goods);
    if (goods->type == view::GuildShowItem::NORMAL && goods->openLv > (guild ? num(guild->l_guildLv) : 0))
        gPurchase.refusal = view::GuildShowItem::TEXT_LEVEL_LOW;
    else if (gPurchase.devote < goods->costDevote)
        gPurchase.refusal = view::GuildShowItem::TEXT_DEVOTE_LOW;
    else if (num(record.c_hasBuyNum) >= goods->rangeNum)
        gPurchase.refusal = view::GuildShowItem::TEXT_SOLD_OUT;
}

bool purchaseDone() {
    auto manager = GuildManager::getInstance();
    if (gPurchase.goods == 0 || !tour::pageShown(view::GuildShopView::KEY)) return false;
    if (gPurchase.refusal != 0)
        return manager->getMyDevote() == gPurchase.devote &&
               tour::textShown(Config::LanguageConfig::Get(gPurchase.refusal));
    auto item = Module::Item::Main::ItemManager::getInstance()->get_cfg(gPurchase.goods);
    return item && manager->getMyDevote() == gPurchase.devote - gPurchase.price &&
           Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(gPurchase.goods) == gPurchase.held + 1 &&
           tour::textShown(Config::LanguageConfig::Get(controller::GuildController::TEXT_BOUGHT) + item->name);
}

}  // namespace

void addActionStops() {
    // A refusal's warning tip closed as a player closes it: a touch on its mask.
    tour::VisitStops::add(
        {.name = "warntipclose",
         .button = [](DisplayObject&) -> DisplayObject* {
             auto& tips = ::common::uiComponents::manager::TipsManager::instance();
             return tips.currTip() && tips.mask() && tips.mask()->stage() ? tips.mask().get() : nullptr;
         },
         .reached = [] { return !::common::uiComponents::manager::TipsManager::instance().currTip(); },
         .accounts = tour::ANY_ROLE});
    tour::VisitStops::add({.name = "guildshopbuy",
                           .via = "guildshop",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto* cell = tour::settled() ? firstGoods() : nullptr;
                               return cell ? HeadlessTap::findNamed(cell, "_N_btn_buy") : nullptr;
                           },
                           .reached = purchaseDone,
                           .tapped = notePurchase,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
    tour::VisitStops::add(
        {.name = "guilddonatepay",
         .via = "guilddonate",
         .button = [](DisplayObject&) -> DisplayObject* {
             auto page = GuildContentCtrl::getInstance()->buildView();
             if (!page || !page->skin() || !tour::pageShown(view::GuildBuildView::KEY) || !tour::settled())
                 return nullptr;
             return HeadlessTap::findNamed(
                 page.get(), std::string(view::GuildBuildView::BUILD_BUTTON) + std::to_string(DONATION_KIND));
         },
         .reached = donationDone,
         .tapped = noteDonation,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
    // The sample guild's waiting applications: a guild a new role founds has none.
    tour::VisitStops::add({.name = "guildapplications",
                           .via = "guildmembers",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto page = applicationsPage();
                               return page ? HeadlessTap::findNamed(page.get(), "_N_btn_sqsh") : nullptr;
                           },
                           .reached = [] { return firstWaitingApplication() != nullptr && tour::settled(); },
                           .walk = tour::Walk::Stays});
    tour::VisitStops::add({.name = "applicationaccept",
                           .via = "guildapplications",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto* row = firstWaitingApplication();
                               return row ? HeadlessTap::findNamed(row, "_L_btn_accept") : nullptr;
                           },
                           .reached =
                               [] {
                                   // The answer's member list holds the applicant: the members page shows it at once.
                                   return memberCount() == gMembersBefore + 1 && memberListed(gApplicant) &&
                                          applicationsPage() != nullptr;
                               },
                           .tapped =
                               [] {
                                   gMembersBefore = memberCount();
                                   auto* row = firstWaitingApplication();
                                   gApplicant = row && row->chatVo() ? row->chatVo()->param.toInt() : 0;
                               }});
    // Back on the members: the list, scrolled to its end, shows the accepted applicant's row.
    tour::VisitStops::add({.name = "guildmemberlist",
                           .via = "applicationaccept",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto page = applicationsPage();
                               return page ? HeadlessTap::findNamed(page.get(), "_N_btn_ghcy") : nullptr;
                           },
                           .reached = [] { return memberRowInView(gApplicant) && tour::settled(); },
                           .whileWaiting = [](engine::core::Engine&) { scrollToNewMember(); }});
}

}  // namespace Module::Guild::visits

// The summoning pages' stops: "summon" opens the summon area from the bottom
// button, "summonfree" its free tab; "summonpay" taps the first paid kind and
// waits for the purchase tip, whose OK "summonresult" taps, waiting for the
// result page the server's draw opens. Action stops: "summontry" taps the
// first kind priced in diamonds: the purchase tip when the purse covers it,
// else the refusal the server's code would bring, nothing sent; "summonagain"
// taps the result's summon again: a gold kind is paid at once (the purse falls
// by its price, the new draw's share cards are closed and the page shows its
// cards), a kind in diamonds or crystals asks with the purchase tip, and a
// short purse gets the refusal.
#include <string>
#include <utility>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanResultView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanView.h"
#include "features/hero/visits/HeroStops.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::visits {

using engine::display::DisplayObject;
using tour::HeadlessTap;
using tour::VisitStops;

namespace {

constexpr int32_t SUMMON_BUTTON = 5;

// The purchase tip on show, or null.
Module::sysTips::tips::SaleTip* saleTip() {
    auto& tip = ::common::uiComponents::manager::TipsManager::instance().currTip();
    auto* sale = dynamic_cast<Module::sysTips::tips::SaleTip*>(tip.get());
    return sale && sale->stage() ? sale : nullptr;
}

// The summon page's first card once it shows a paid kind.
DisplayObject* firstPaidKind(DisplayObject& root) {
    auto* card = dynamic_cast<ZhaoHuan::view::ZhaoHuanItem*>(HeadlessTap::find(&root, [](DisplayObject& o) {
        auto* item = dynamic_cast<ZhaoHuan::view::ZhaoHuanItem*>(&o);
        return item && item->skin() && item->data() && item->stage();
    }));
    return card;
}

// The result page shows its cards and the dark overlay has gone.
bool resultRevealed() {
    if (!tour::pageShown(ZhaoHuan::view::ZhaoHuanResultView::KEY)) return false;
    auto* page =
        dynamic_cast<ZhaoHuan::view::ZhaoHuanResultView*>(GameBase::Main::view::MainContent::getInstance().current());
    if (!page || !page->list() || !page->list()->visible() || !page->list()->parent()) return false;
    return !page->overlay() || !page->overlay()->parent();
}

using Module::sysTips::tips::SaleTip;
using Start::controller::YLStartController;

// The refusals a short purse brings: the alchemy offer for gold (server code
// 106), the recharge offer for diamonds (107), the hero controller's warning for crystals.
constexpr int32_t TEXT_GOLD_SHORT = 1202, TEXT_DIAMONDS_SHORT = 1138, TEXT_CRYSTALS_SHORT = 92;

std::string refusalOf(int32_t currency) {
    const int32_t text = currency == SaleTip::GOLD      ? TEXT_GOLD_SHORT
                         : currency == SaleTip::DIAMOND ? TEXT_DIAMONDS_SHORT
                                                        : TEXT_CRYSTALS_SHORT;
    return Config::LanguageConfig::Get(text);
}

// The summon page's first card of a kind priced in diamonds.
ZhaoHuan::view::ZhaoHuanItem* diamondKind(DisplayObject& root) {
    return dynamic_cast<ZhaoHuan::view::ZhaoHuanItem*>(HeadlessTap::find(&root, [](DisplayObject& o) {
        auto* item = dynamic_cast<ZhaoHuan::view::ZhaoHuanItem*>(&o);
        return item && item->skin() && item->data() && item->stage() &&
               YLStartController::zhaoHuanPrice(*item->data()).currency == SaleTip::DIAMOND;
    }));
}

// What a summon's tap found: the kind's price, the purse of its currency, the draw shown.
struct Noted {
    YLStartController::SummonPrice price;
    std::shared_ptr<Socket::yinglingCmd::SCMD1514> draw;
};
Noted& noted() {
    static Noted n;
    return n;
}
void note(const std::shared_ptr<Start::model::vo::MercZhaoHuanCfgVo>& kind) {
    auto& n = noted();
    n.price = kind ? YLStartController::zhaoHuanPrice(*kind) : YLStartController::SummonPrice{};
    n.draw = ZhaoHuan::model::YLZhaoHuanManager::getInstance()->ZHResultCmd();
}

ZhaoHuan::view::ZhaoHuanResultView* resultPage() {
    if (!tour::pageShown(ZhaoHuan::view::ZhaoHuanResultView::KEY)) return nullptr;
    return dynamic_cast<ZhaoHuan::view::ZhaoHuanResultView*>(
        GameBase::Main::view::MainContent::getInstance().current());
}

// The close button of a draw's share card on show, or null.
DisplayObject* shareCardClose(DisplayObject& root) {
    return HeadlessTap::find(&root, [](DisplayObject& o) {
        return o.name() == "_N_btn_close" && o.stage() && o.visible() && o.parent() &&
               HeadlessTap::findNamed(o.parent(), "_N_btn_share");
    });
}

// A card's kind and config.
std::pair<int32_t, int32_t> cardOf(const ZhaoHuan::view::ZhaoHuanResultView::Entry& card) {
    using ZhaoHuan::model::SummonKinds;
    return card ? std::pair{SummonKinds::bits(card->a_type), SummonKinds::bits(card->b_cfgId)} : std::pair{-1, -1};
}

// What a draw's first card names: a hero's name, empty for an item.
std::string firstHeroName(const std::vector<ZhaoHuan::view::ZhaoHuanResultView::Entry>& cards) {
    const auto [type, cfg] = cards.empty() ? std::pair{-1, -1} : cardOf(cards.front());
    const auto hero = type == 1 ? Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfg) : nullptr;
    return hero ? hero->name : std::string();
}

// The result page, its share cards closed, shows the cards of the draw stored last, and
// that draw is not the one noted at the tap.
bool newDrawShown() {
    const auto draw = ZhaoHuan::model::YLZhaoHuanManager::getInstance()->ZHResultCmd();
    auto* page = resultPage();
    auto* stage = engine::core::Engine::current() ? engine::core::Engine::current()->stage().get() : nullptr;
    if (!draw || draw == noted().draw || !page || !resultRevealed() || !stage || shareCardClose(*stage)) return false;
    const auto cards = ZhaoHuan::view::ZhaoHuanResultView::cardsOf(*draw);
    const auto& shown = page->cards();
    if (cards.empty() || shown.size() != cards.size()) return false;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cardOf(shown[i]) != cardOf(cards[i])) return false;
    const std::string name = firstHeroName(cards);
    return name.empty() || tour::textShown(name);
}

}  // namespace

void addSummonStops() {
    VisitStops::add({.name = "summon",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::bottomButton(root, SUMMON_BUTTON); },
                     .reached = [] { return tour::pageShown(ZhaoHuan::view::ZhaoHuanView::KEY); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add(
        {.name = "summonfree",
         .via = "summon",
         .button = [](DisplayObject& root) { return tour::tabButton(root, ZhaoHuan::view::ZhaoHuanFreeView::KEY); },
         .reached = [] { return tour::pageShown(ZhaoHuan::view::ZhaoHuanFreeView::KEY); },
         .tab = true,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
    VisitStops::add({.name = "summonpay",
                     .via = "summon",
                     .button = firstPaidKind,
                     .reached = [] { return saleTip() != nullptr; },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "summonresult",
                     .via = "summonpay",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* tip = saleTip();
                         return tip && tip->okBtn ? tip->okBtn.get() : nullptr;
                     },
                     .reached = resultRevealed,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "summontry",
                     .via = "summon",
                     .button = [](DisplayObject& root) -> DisplayObject* { return diamondKind(root); },
                     .reached =
                         [] {
                             const auto& price = noted().price;
                             return price.covered() ? saleTip() != nullptr : tour::textShown(refusalOf(price.currency));
                         },
                     .tapped =
                         [] {
                             auto* stage = engine::core::Engine::current()
                                               ? engine::core::Engine::current()->stage().get()
                                               : nullptr;
                             auto* card = stage ? diamondKind(*stage) : nullptr;
                             note(card ? card->data() : nullptr);
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "summonagain",
                     .via = "summonresult",
                     // The share cards of the draw's new heroes are closed first, as a player does.
                     .press =
                         [](engine::core::Engine& engine) {
                             static HeadlessTap tap;
                             if (!engine.stage()) return false;
                             if (DisplayObject* shut = shareCardClose(*engine.stage())) {
                                 tap.tapWhenSettled(engine, shut);
                                 return false;
                             }
                             auto* page = resultPage();
                             DisplayObject* again =
                                 page && resultRevealed() ? HeadlessTap::findNamed(page, "_N_Button_zzyc_1") : nullptr;
                             return tap.tapWhenSettled(engine, again);
                         },
                     .reached =
                         [] {
                             const auto& n = noted();
                             if (!n.price.covered()) return tour::textShown(refusalOf(n.price.currency));
                             if (n.price.currency != SaleTip::GOLD) return saleTip() != nullptr;
                             const auto kind = Start::model::YLStartManager::getInstance()->currentZhaoHuanVo;
                             const auto now = kind ? YLStartController::zhaoHuanPrice(*kind).owned : 0;
                             return now == n.price.owned - n.price.price && newDrawShown();
                         },
                     .tapped = [] { note(Start::model::YLStartManager::getInstance()->currentZhaoHuanVo); },
                     // The new draw's share cards are closed too, so its cards show.
                     .whileWaiting =
                         [](engine::core::Engine& engine) {
                             static HeadlessTap tap;
                             const auto& n = noted();
                             if (!n.price.covered() || n.price.currency != SaleTip::GOLD || !engine.stage()) return;
                             if (ZhaoHuan::model::YLZhaoHuanManager::getInstance()->ZHResultCmd() == n.draw) return;
                             if (DisplayObject* shut = shareCardClose(*engine.stage()))
                                 tap.tapWhenSettled(engine, shut);
                         },
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::YingLingNew::visits

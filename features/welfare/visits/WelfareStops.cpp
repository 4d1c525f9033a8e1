// The welfare stops: the main window's bottom button 6 opens the welfare hall,
// whose tabs 61 and 45 are the welfare and activity notice pages; the top
// bar's diamond button opens the recharge page; the home page's box button the
// award box pop-up; the notice rows' routes the lucky draw (activity notices),
// the stamina and the code exchange pages (welfare notices), each row tapped.
// "signin" opens the sign-in page from its welfare notice, "signinclaim" taps
// its claim button: the day selected is paid into the purse when it could be
// claimed, and stays as it was otherwise (the button is then grey and takes no
// touch). "goals" opens the goal rewards from their notice; "goalclaim" taps the
// claim button of the first goal to take (of the first goal when none is): a goal
// taken is marked so and its item comes into the bag; otherwise nothing changes.
// "goalaward" taps the claim of the page's fixed award: taken (or moved on to
// its next step), its currencies come; a fixed award not to take changes nothing.
// "staminabuy" taps the top bar's stamina button: the purchase's offer comes when
// the diamonds cover its price, the short purse's refusal otherwise;
// "staminabuyok" accepts the offer: the price goes, the stamina comes.
// "coderedeem" enters the sample gift code in the code field (the stand-in for
// typing it) and taps its exchange button (closing an award tip still up first):
// the first time its award tip shows the awards and its iron ore comes into the
// bag, later the refusal of a used code shows.
// "luckyrun" taps the lucky draw's one run: a free run is used first, else a lucky
// ticket, else its price from the diamonds (its award list closed once read; the
// diamonds and lucky tickets it won come besides); with none the short purse's
// warning shows.
#include "features/welfare/visits/WelfareStops.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/welfare/Module/Welfare/components/GGCellRender.h"
#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "features/welfare/Module/Welfare/subView/CZList.h"
#include "features/welfare/Module/Welfare/subView/CZView.h"
#include "features/welfare/Module/Welfare/subView/DAItem.h"
#include "features/welfare/Module/Welfare/subView/DAList.h"
#include "features/welfare/Module/Welfare/subView/DHView.h"
#include "features/welfare/Module/Welfare/subView/FLView.h"
#include "features/welfare/Module/Welfare/subView/HDView.h"
#include "features/welfare/Module/Welfare/subView/JLCellRender.h"
#include "features/welfare/Module/Welfare/subView/NewDAView.h"
#include "features/welfare/Module/Welfare/subView/SWItem.h"
#include "features/welfare/Module/Welfare/subView/SWList.h"
#include "features/welfare/Module/Welfare/subView/SWView.h"
#include "features/welfare/Module/Welfare/subView/TLList.h"
#include "features/welfare/Module/Welfare/subView/TLView.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItem.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFView.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "features/welfare/Module/Welfare/vo/WelfareCfg.h"
#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"
#include "features/welfare/Module/welfareBox/WelfareBoxList.h"
#include "features/welfare/Module/welfareBox/WelfareBoxView.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"
#include "textinput/controls/TextInput.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/AwardTip2.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::Welfare::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::VisitStops;

// The hall's content type: its bottom button's number.
constexpr int32_t HALL = 6;
constexpr const char* DIAMOND_BUTTON = "_T_btn_add_diamond";

const controller::WelfareCtrl* ctrl() {
    const auto& slot = ::common::Singleton<controller::WelfareCtrl>::slot();
    return slot ? slot.get() : nullptr;
}

bool hallShown() {
    using GameBase::Main::view::MainContent;
    return MainContent::exists() && !MainContent::lock() && MainContent::getInstance().type() == HALL;
}

// A list shows rows once the page has laid them out.
bool rowsShown(const ::common::uiComponents::LMList::LMList* list) { return list && !list->onStageItems().empty(); }

constexpr const char* BOX_BUTTON = "_N_bitmapex_box";

// The notice row that leads to the page of `key`, once it is laid out.
DisplayObject* rowTo(const components::GGList* list, int32_t key) {
    if (!list) return nullptr;
    for (const auto& shown : list->onStageItems()) {
        auto* row = dynamic_cast<components::GGCellRender*>(shown.DisplayItem.get());
        if (row && row->skin() && row->info() && row->info()->popkey == key) return row->skin().get();
    }
    return nullptr;
}

// Taps the notice row that leads to the page of `key` (which opens the content
// area of the page's type on the page's tab); a row below the list's view is
// swiped up into it first, as a player would. True once the tap is released.
bool tapRow(engine::core::Engine& engine, const components::GGList* list, int32_t key) {
    static tour::HeadlessTap tap;
    static bool swiping = false;
    static runtime::Rectangle view;
    if (swiping) {
        // From the middle of a row near the view's foot (the rows' gaps take no touch).
        const double x = view.x + view.width / 2;
        swiping = !tap.swipe(engine, x, view.y + view.height * 0.7, x, view.y + 10);
        return false;
    }
    DisplayObject* row = rowTo(list, key);
    if (!row || !row->stage() || !list->getClipRect(row->stage(), view)) return tap.tapWhenSettled(engine, nullptr);
    const runtime::Rectangle place = row->getBounds(row->stage());
    if (place.bottom() > view.bottom() + 0.5) {
        swiping = true;
        return false;
    }
    return tap.tapWhenSettled(engine, row);
}

// The day record of `day` as the sign-in page shows it.
std::optional<GameBase::LoginAward::model::DWItemVo> dayRecord(int32_t day) {
    const auto days = GameBase::LoginAward::model::LoginAwardDataMgr::getInstance()->getAwards();
    if (day < 1 || static_cast<size_t>(day) > days.size()) return std::nullopt;
    return days[static_cast<size_t>(day) - 1];
}

// The sign-in page stands: its grid's cells and the selected day's goods are drawn.
bool signInShown() {
    auto* c = ctrl();
    const auto& page = c ? c->daView() : nullptr;
    if (!tour::pageShown(PopKey::UI_WELFARE_DA) || !page || !page->claimButton() || !page->list()) return false;
    const auto& third = page->detail(3);
    return page->list()->onStageItems().size() >= 12 && third && third->skin() && third->vo() &&
           dayRecord(page->current());
}

// What the claim's tap found: the gold held, and the day's gold when it could be claimed.
struct SignInClaim {
    int64_t gold = 0;
    int32_t day = 0;
    int32_t pays = -1;  // -1: the day could not be claimed
};
SignInClaim& signInClaim() {
    static SignInClaim claim;
    return claim;
}

void noteSignInClaim() {
    auto& claim = signInClaim();
    auto* c = ctrl();
    claim.gold = Config::AccountInfo::money;
    claim.day = c && c->daView() ? c->daView()->current() : 0;
    const auto record = dayRecord(claim.day);
    claim.pays = record && record->canGet && !record->goods.empty() ? record->goods.front().num : -1;
}

bool signInClaimCame() {
    const auto& claim = signInClaim();
    auto* c = ctrl();
    auto* button = c && c->daView() ? c->daView()->claimButton() : nullptr;
    const auto record = dayRecord(claim.day);
    if (!signInShown() || !button || !record || button->touchable() || record->canGet) return false;
    // Paid: the day is over and its gold came; refused: nothing changed.
    if (claim.pays < 0) return Config::AccountInfo::money == claim.gold;
    return record->isGone && Config::AccountInfo::money == claim.gold + claim.pays;
}

// The goal rows the goal rewards page shows, in order.
std::vector<subView::SWItem*> goalRows() {
    std::vector<subView::SWItem*> rows;
    auto* c = ctrl();
    if (!c || !c->swView() || !c->swView()->list()) return rows;
    for (const auto& shown : c->swView()->list()->onStageItems())
        if (auto* row = dynamic_cast<subView::SWItem*>(shown.DisplayItem.get()); row && row->skin() && row->vo())
            rows.push_back(row);
    return rows;
}

// The row the goal claim taps: the first goal to take, else the first goal.
subView::SWItem* goalToClaim() {
    const auto rows = goalRows();
    for (auto* row : rows)
        if (row->vo()->state == 1) return row;
    return rows.empty() ? nullptr : rows.front();
}

struct GoalClaim {
    int32_t id = 0, state = 0, item = 0, count = 0, held = 0;
};
GoalClaim& goalClaim() {
    static GoalClaim claim;
    return claim;
}

int32_t heldOf(int32_t item) {
    return item > 0 ? Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(item) : 0;
}

void noteGoalClaim() {
    auto& claim = goalClaim();
    claim = {};
    if (auto* row = goalToClaim()) {
        const auto& vo = *row->vo();
        claim.id = vo.id;
        claim.state = vo.state;
        claim.item = vo.type == 1 ? vo.value : 0;
        claim.count = vo.num;
        claim.held = heldOf(claim.item);
    }
}

bool goalClaimCame() {
    const auto& claim = goalClaim();
    for (auto* row : goalRows()) {
        if (row->vo()->id != claim.id) continue;
        const int32_t held = heldOf(claim.item);
        // Taken: marked so, its item in the bag; anything else: as it was.
        if (claim.state == 1) return row->vo()->state == 2 && held == claim.held + (claim.item ? claim.count : 0);
        return row->vo()->state == claim.state && held == claim.held;
    }
    return false;
}

// The goal page's fixed award while drawn.
const module::WelfareAwardVo* fixedAward() {
    auto* c = ctrl();
    const auto& cell = c && c->swView() ? c->swView()->fixedCell() : nullptr;
    return cell && cell->skin() && cell->cellInfo() ? cell->cellInfo().get() : nullptr;
}

struct FixedClaim {
    int32_t status = 0, progress = 0;
    int64_t gold = 0, crystal = 0, diamond = 0;
    int32_t addGold = 0, addCrystal = 0, addDiamond = 0;
};
FixedClaim& fixedClaim() {
    static FixedClaim claim;
    return claim;
}

void noteFixedClaim() {
    auto& claim = fixedClaim();
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    claim = {};
    claim.gold = economy.gold;
    claim.crystal = economy.crystal;
    claim.diamond = economy.diamond;
    if (const auto* award = fixedAward()) {
        claim.status = award->getStatus;
        claim.progress = award->progress;
        claim.addGold = award->gold;
        claim.addCrystal = award->crystal;
        claim.addDiamond = award->diamond;
        // A currency may come as its goods item, which the row counts.
        constexpr int32_t GOLD_ITEM = 530, CRYSTAL_ITEM = 531, DIAMOND_ITEM = 532;
        if (award->goodsId == GOLD_ITEM) claim.addGold += award->goodsNum;
        if (award->goodsId == CRYSTAL_ITEM) claim.addCrystal += award->goodsNum;
        if (award->goodsId == DIAMOND_ITEM) claim.addDiamond += award->goodsNum;
    }
}

bool fixedClaimCame() {
    const auto& claim = fixedClaim();
    const auto* award = fixedAward();
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    if (!award || !tour::settled()) return false;
    if (claim.status != 1)
        return award->getStatus == claim.status && economy.diamond == claim.diamond && economy.gold == claim.gold;
    // Taken, or a timed step that moved on to the next one.
    return (award->getStatus == 2 || award->progress != claim.progress) && economy.gold == claim.gold + claim.addGold &&
           economy.crystal == claim.crystal + claim.addCrystal && economy.diamond == claim.diamond + claim.addDiamond;
}

constexpr const char* STAMINA_BUTTON = "_T_btn_add_power";
// The purchase's offer ("spend N diamonds ...") and the short purse's refusal.
constexpr int32_t TEXT_OFFER = 1141, TEXT_NO_DIAMONDS = 1138;

const ::common::uiComponents::Alert* topAlert() {
    const auto& open = ::common::uiComponents::Alert::openAlerts();
    return open.empty() ? nullptr : open.back().get();
}

// The price an open purchase offer names; -1 without one.
int32_t offeredPrice() {
    const auto* alert = topAlert();
    const std::string lead = Config::LanguageConfig::Get(TEXT_OFFER);
    if (!alert || lead.empty()) return -1;
    const std::string text = alert->text();
    if (text.rfind(lead, 0) != 0) return -1;
    size_t end = lead.size();
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end > lead.size() ? std::stoi(text.substr(lead.size(), end - lead.size())) : -1;
}

struct StaminaBuy {
    int64_t diamonds = 0, power = 0;
    int32_t price = -1;
};
StaminaBuy& staminaBuy() {
    static StaminaBuy buy;
    return buy;
}

void noteStamina() {
    auto& buy = staminaBuy();
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    buy.diamonds = economy.diamond;
    buy.power = economy.power;
    buy.price = offeredPrice();
}

// The offer when the diamonds cover its price, the refusal when they do not.
bool staminaTermsShown() {
    const auto* alert = topAlert();
    if (!alert || !tour::settled()) return false;
    const int32_t price = offeredPrice();
    if (price >= 0) return staminaBuy().diamonds >= price;
    return alert->text() == Config::LanguageConfig::Get(TEXT_NO_DIAMONDS);
}

bool staminaBought() {
    const auto& buy = staminaBuy();
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    return buy.price >= 0 && !topAlert() && economy.diamond == buy.diamonds - buy.price && economy.power > buy.power;
}

// The sample gift code (the local server's "welfareCodes"), its item and count.
constexpr const char* SAMPLE_CODE = "WELCOME";
constexpr int32_t CODE_ITEM = 6001, CODE_COUNT = 5;
constexpr const char* TEXT_CODE_USED = "该兑换码已使用过。";
constexpr int32_t TEXT_CODE_AWARD = 250;

int32_t& codeItemsHeld() {
    static int32_t held = 0;
    return held;
}

// The code's award tip as the Parts show it (text 250, then the awards), its items in the bag.
bool codeAwardShown() {
    const auto& tip = Module::sysTips::tips::AwardTip2::getInstance();
    return tip.isOpen() && tip.lineText(0) == Config::LanguageConfig::Get(TEXT_CODE_AWARD) &&
           !tip.lineText(1).empty() && heldOf(CODE_ITEM) == codeItemsHeld() + CODE_COUNT && tour::settled();
}

// Paid: the award tip stays up for the picture (the stop's next tap closes it);
// a used code: its refusal, the bag as it was.
bool codeAnswered() {
    if (codeAwardShown()) return true;
    return tour::textShown(TEXT_CODE_USED) && heldOf(CODE_ITEM) == codeItemsHeld();
}

struct LuckyRun {
    int64_t diamonds = 0;
    int32_t free = 0, tickets = 0, price = 0;
    bool refused = false;
};

int32_t luckyTickets() {
    using GameBase::GameMain::Model::EntryMgr;
    return heldOf(EntryMgr::getInstance()->getSysValue(subView::newQF::NewQFView::TICKET_VALUE).toInt());
}
LuckyRun& luckyRun() {
    static LuckyRun run;
    return run;
}

int32_t freeRuns() {
    auto info = module::WelfareManager::getInstance()->getQFInfo(subView::newQF::NewQFView::KIND);
    return info && !info->c_run.isNull() ? info->c_run->value : 0;
}

void noteLuckyRun() {
    auto& run = luckyRun();
    auto info = module::WelfareManager::getInstance()->getQFInfo(subView::newQF::NewQFView::KIND);
    run.diamonds = Module::Economy::EconomyManager::getInstance().economy().diamond;
    run.free = freeRuns();
    run.tickets = luckyTickets();
    run.price = info && !info->e_1_cost.isNull() ? info->e_1_cost->value : 0;
    run.refused = run.free == 0 && run.tickets == 0 && run.diamonds < run.price;
}

// The lucky tickets among the cells a run won: a ticket can be a prize of its own draw.
int32_t luckyTicketsWon(const Socket::welfareCmd::SCMD4016& result) {
    using GameBase::GameMain::Model::EntryMgr;
    const int32_t ticket = EntryMgr::getInstance()->getSysValue(subView::newQF::NewQFView::TICKET_VALUE).toInt();
    const auto prizes = module::WelfareManager::getInstance()->getQfItems(subView::newQF::NewQFView::KIND);
    int32_t won = 0;
    for (const auto& cell : result.b_list) {
        if (!cell) continue;
        for (const auto& prize : prizes)
            if (prize && prize->id == module::wireValue(cell->a_id) &&
                prize->type == subView::newQF::NewQFItem::TYPE_ITEM && prize->value == ticket)
                won += prize->num * module::wireValue(cell->b_times);
    }
    return won;
}

// The run has been shown and its award taken: the free run used, or its price paid.
bool luckyRunDone() {
    const auto& run = luckyRun();
    auto* c = ctrl();
    auto* page = c ? c->qfView().get() : nullptr;
    if (!page || page->IsRunning() || !tour::settled()) return false;
    const int64_t diamonds = Module::Economy::EconomyManager::getInstance().economy().diamond;
    if (run.refused)
        return tour::textShown(Config::LanguageConfig::Get(subView::newQF::NewQFView::TEXT_NO_DIAMONDS)) &&
               diamonds == run.diamonds;
    auto& model = *module::WelfareManager::getInstance();
    auto result = model._welfareQfResultDic.find(subView::newQF::NewQFView::KIND);
    if (model._isQFing || result == model._welfareQfResultDic.end() || !result->second) return false;
    // The diamonds and lucky tickets the run won come with its award.
    const int64_t won = result->second->c_diamond.isNull() ? 0 : result->second->c_diamond->value;
    const int32_t tickets = luckyTickets() - luckyTicketsWon(*result->second);
    // A free run first, then a lucky ticket, then the price in diamonds.
    if (run.free > 0) return freeRuns() == run.free - 1 && tickets == run.tickets && diamonds == run.diamonds + won;
    if (run.tickets > 0) return tickets == run.tickets - 1 && diamonds == run.diamonds + won;
    return tickets == run.tickets && diamonds == run.diamonds - run.price + won;
}

// Once the run is done its award list is read and closed, as a player closes it.
void closeLuckyAwards(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    auto& awards = Module::sysTips::tips::AwardTip3::getInstance();
    if (awards.isOpen() && luckyRunDone())
        tap.tapWhenSettled(engine, tour::HeadlessTap::findNamed(awards.skin().get(), "_btn"));
}

bool luckyRunCame() { return luckyRunDone() && !Module::sysTips::tips::AwardTip3::getInstance().isOpen(); }

}  // namespace

void addTourStops() {
    VisitStops::add({.name = "welfare",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::bottomButton(root, HALL); },
                     .reached = [] { return hallShown(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "welfarefl",
                     .via = "welfare",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_WELFARE_FL); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_FL) && c && c->flView() &&
                                    rowsShown(c->flView()->list().get());
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "welfarehd",
                     .via = "welfare",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_WELFARE_HD); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_HD) && c && c->hdView() &&
                                    rowsShown(c->hdView()->list().get());
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    // The sample role's waiting awards (arena season, guild donation).
    VisitStops::add({.name = "welfarebox",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, BOX_BUTTON); },
                     .reached =
                         [] {
                             const auto& slot = ::common::Singleton<welfareBox::WelfareBoxCtrl>::slot();
                             auto view = slot ? slot->view() : nullptr;
                             return tour::windowShown(PopKey::WELFARE_BOX) && view && view->list() &&
                                    view->list()->data()->length() > 0;
                         }});
    VisitStops::add({.name = "luckydraw",
                     .via = "welfarehd",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->hdView() ? c->hdView()->list().get() : nullptr, PopKey::UI_WELFARE_QF);
                         },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             auto* last = c && c->qfView() ? c->qfView()->cell(subView::newQF::NewQFView::CELLS) : nullptr;
                             return tour::pageShown(PopKey::UI_WELFARE_QF) && last && last->vo() && last->skin() &&
                                    !c->qfView()->line1().empty();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "stamina",
                     .via = "welfarefl",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->flView() ? c->flView()->list().get() : nullptr, PopKey::UI_WELFARE_TL);
                         },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_TL) && c && c->tlView() &&
                                    rowsShown(c->tlView()->list().get());
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "signin",
                     .via = "welfarefl",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->flView() ? c->flView()->list().get() : nullptr,
                                           PopKey::UI_WELFARE_DA);
                         },
                     .reached = [] { return signInShown(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "signinclaim",
                     .via = "signin",
                     // A tap where the button stands, as a player taps a grey button too.
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             auto* c = ctrl();
                             auto* button = c && c->daView() ? c->daView()->claimButton() : nullptr;
                             if (!button || !button->stage() || !signInShown())
                                 return tap.tapWhenSettled(engine, false, 0, 0);
                             const runtime::Rectangle place = button->getBounds(button->stage());
                             return tap.tapWhenSettled(engine, true, place.x + place.width / 2,
                                                       place.y + place.height / 2);
                         },
                     .reached = [] { return signInClaimCame(); },
                     .tapped = [] { noteSignInClaim(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "goals",
                     .via = "welfarefl",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->flView() ? c->flView()->list().get() : nullptr,
                                           PopKey::UI_WELFARE_SW);
                         },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_SW) && c && c->swView() && c->swView()->list() &&
                                    c->swView()->list()->onStageItems().size() >= 3;
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "goalclaim",
                     .via = "goals",
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             auto* row = goalToClaim();
                             auto* button = row ? tour::HeadlessTap::findNamed(row->skin().get(), "_R_btn") : nullptr;
                             if (!button || !button->stage()) return tap.tapWhenSettled(engine, false, 0, 0);
                             const runtime::Rectangle place = button->getBounds(button->stage());
                             return tap.tapWhenSettled(engine, true, place.x + place.width / 2,
                                                       place.y + place.height / 2);
                         },
                     .reached = [] { return goalClaimCame(); },
                     .tapped = [] { noteGoalClaim(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add(
        {.name = "goalaward",
         .via = "goals",
         .press =
             [](engine::core::Engine& engine) {
                 static tour::HeadlessTap tap;
                 auto* c = ctrl();
                 const auto& cell = c && c->swView() ? c->swView()->fixedCell() : nullptr;
                 auto* button =
                     cell && cell->skin() ? tour::HeadlessTap::findNamed(cell->skin().get(), "_R_btn") : nullptr;
                 if (!button || !button->stage() || !fixedAward()) return tap.tapWhenSettled(engine, false, 0, 0);
                 const runtime::Rectangle place = button->getBounds(button->stage());
                 return tap.tapWhenSettled(engine, true, place.x + place.width / 2, place.y + place.height / 2);
             },
         .reached = [] { return fixedClaimCame(); },
         .tapped = [] { noteFixedClaim(); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
    VisitStops::add({.name = "staminabuy",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, STAMINA_BUTTON); },
                     .reached = [] { return staminaTermsShown(); },
                     .tapped = [] { noteStamina(); },
                     .accounts = tour::ANY_ROLE});
    // The offer the sample role's diamonds pay; a new role's short purse is refused at "staminabuy".
    VisitStops::add({.name = "staminabuyok",
                     .via = "staminabuy",
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             const auto* alert = offeredPrice() >= 0 ? topAlert() : nullptr;
                             auto* yes = alert && !alert->buttons().empty() ? alert->buttons().front().get() : nullptr;
                             // Noted before the tap: the alert closes as the tap ends.
                             if (yes) noteStamina();
                             return tap.tapWhenSettled(engine, yes);
                         },
                     .reached = [] { return staminaBought(); }});
    VisitStops::add({.name = "codes",
                     .via = "welfarefl",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->flView() ? c->flView()->list().get() : nullptr, PopKey::UI_WELFARE_DH);
                         },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_DH) && c && c->dhView() && c->dhView()->inputShown();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "coderedeem",
                     .via = "codes",
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             auto* c = ctrl();
                             auto* page = c ? c->dhView().get() : nullptr;
                             // An award tip still up is closed first, as a player would.
                             auto& tip = Module::sysTips::tips::AwardTip2::getInstance();
                             if (tip.isOpen()) {
                                 tap.tapWhenSettled(engine, tour::HeadlessTap::findNamed(tip.skin().get(), "_btn"));
                                 return false;
                             }
                             if (!page || !page->card2() || !page->inputShown())
                                 return tap.tapWhenSettled(engine, nullptr);
                             if (page->card2()->text() != SAMPLE_CODE) page->card2()->setText(SAMPLE_CODE);
                             return tap.tapWhenSettled(
                                 engine, tour::HeadlessTap::findNamed(page->skin().get(), subView::DHView::BTN_CODE));
                         },
                     .reached = [] { return codeAnswered(); },
                     .tapped = [] { codeItemsHeld() = heldOf(CODE_ITEM); },
                     .accounts = tour::ANY_ROLE,
                     // Uses the code up for good, and `back` cannot close its award tip (only its OK can).
                     .walk = tour::Walk::No});
    VisitStops::add({.name = "luckyrun",
                     .via = "luckydraw",
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             // The award list of the run before is closed first, as a player would.
                             auto& awards = Module::sysTips::tips::AwardTip3::getInstance();
                             if (awards.isOpen()) {
                                 tap.tapWhenSettled(engine, tour::HeadlessTap::findNamed(awards.skin().get(), "_btn"));
                                 return false;
                             }
                             auto* c = ctrl();
                             auto* page = c ? c->qfView().get() : nullptr;
                             return tap.tapWhenSettled(engine,
                                                       page && page->skin() && !page->IsRunning()
                                                           ? tour::HeadlessTap::findNamed(page->skin().get(), "_N_btn")
                                                           : nullptr);
                         },
                     .reached = [] { return luckyRunCame(); },
                     .tapped = [] { noteLuckyRun(); },
                     .whileWaiting = closeLuckyAwards,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "recharge",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, DIAMOND_BUTTON); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_CZ) && c && c->czView() &&
                                    rowsShown(c->czView()->list().get());
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::Welfare::visits

// The treasure action stops: the automatic choice of the strengthening page,
// its confirm (the treasure's level and experience as the preview said, the
// items eaten gone) and a wash (the stone or diamonds it costs off, the locked
// attributes kept), or the refusal the page or the server shows instead.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongView.h"
#include "features/treasure/Module/treasure/treasureWash/TWashView.h"
#include "features/treasure/visits/TreasureStops.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::treasure::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using manager::TreasureMgr;
using treasureStrong::TStrongView;
using treasureWash::TWashView;

// The server's refusals of a wash short of its price.
constexpr const char* NO_STONE = "洗练石不足。";
constexpr const char* NO_DIAMONDS = "钻石不足。";

// Null until the controller's page is of the expected class, has its skin and is the one on show.
// The stops below read null as "not ready yet", not as a failure.
std::shared_ptr<TStrongView> strongPage() {
    auto page = std::dynamic_pointer_cast<TStrongView>(controller::TreasureCtrl::getInstance()->strongView());
    return page && page->skin() && tour::pageShown(PopKey::UI_TREASURE_STRONG) ? page : nullptr;
}

std::shared_ptr<TWashView> washPage() {
    auto page = std::dynamic_pointer_cast<TWashView>(controller::TreasureCtrl::getInstance()->washView());
    return page && page->skin() && tour::pageShown(PopKey::UI_TREASURE_WASH) ? page : nullptr;
}

// A null result matters to the callers: before a tap it means there is nothing to work on, and in
// fed() it proves that an item is gone.
std::shared_ptr<Item::Record::ItemBase> itemOf(int32_t worldId) {
    return Item::Main::ItemManager::getInstance()->get_item_by_id(worldId);
}

int64_t diamonds() { return Module::Economy::EconomyManager::getInstance().economy().diamond; }

int32_t stones() {
    return Item::Main::ItemManager::getInstance()->get_num_by_type(TWashView::MATERIAL_TYPE1,
                                                                   TWashView::MATERIAL_TYPE2);
}

// The questions of both pages are answered OK, as the player who goes on does.
void acceptAlerts(engine::core::Engine& engine) {
    // Static, so the same tapper serves every call made while a stop waits.
    static tour::HeadlessTap tap;
    const auto& alerts = ::common::uiComponents::Alert::openAlerts();
    if (alerts.empty()) return;
    // Only the last alert in the list is answered, and only by its button named OK. If another
    // alert lies beneath it, a later call gets to it.
    for (const auto& button : alerts.back()->buttons())
        if (button && button->name() == "OK") tap.tapWhenSettled(engine, button.get());
}

bool noAlert() { return ::common::uiComponents::Alert::openAlerts().empty(); }

// What the tap should lead to, written by noteFeeding() and compared by fed(). A non-empty refusal
// means that a text is expected instead of a change, and the other fields then keep their
// defaults.
struct Feeding {
    std::string refusal;
    int32_t treasure = 0;
    std::vector<int32_t> eaten;
    TreasureMgr::LvExp after;
};
Feeding feeding;

// The same for the wash. Without a refusal, diamonds and stones hold the balances expected after
// the wash, not its price.
struct Washing {
    std::string refusal;
    int32_t treasure = 0;
    int64_t diamonds = 0;
    int32_t stones = 0;
    // The attributes the wash keeps: (position, type, value).
    std::vector<std::array<int32_t, 3>> kept;
    // Holding the old record keeps it alive, so its address cannot be reused by the new one and
    // the pointer comparison in washed() stays meaningful.
    std::shared_ptr<Item::Record::ItemBase> before;
};
Washing washing;

// Has to read the page and the model before the feeding takes effect, as the expected result is
// worked out from the state at the tap. The first test that fails decides which refusal is
// expected: no treasure, then nothing chosen, then no experience needed.
void noteFeeding() {
    feeding = {};
    auto page = strongPage();
    auto model = TreasureMgr::getInstance();
    auto treasure = itemOf(model->StrongItem);
    if (!page || !treasure) {
        feeding.refusal = Config::LanguageConfig::Get(TStrongView::TEXT_NO_TREASURE);
        return;
    }
    if (model->StrongItems.empty()) {
        feeding.refusal = Config::LanguageConfig::Get(TStrongView::TEXT_NO_CHOICE);
        return;
    }
    if (page->_needExp == 0) {
        feeding.refusal = Config::LanguageConfig::Get(TStrongView::TEXT_TOP);
        return;
    }
    feeding.treasure = treasure->world_id;
    // A copy of the ids, so fed() can still look for the eaten items after the model's own choice
    // has changed.
    feeding.eaten = model->StrongItems;
    // Uses the model's calculation on the experience the page shows, so the check compares the
    // server's result with what the player was promised.
    feeding.after = model->calLvAfterAdd(*treasure, page->_eatExp);
}

// Polled while the stop waits: false means "not yet". With a refusal noted, only its text on
// screen counts and the items are not looked at.
bool fed() {
    if (!feeding.refusal.empty()) return tour::textShown(feeding.refusal);
    auto treasure = itemOf(feeding.treasure);
    if (!treasure || treasure->strong != feeding.after.lv || treasure->exp != feeding.after.exp) return false;
    for (int32_t id : feeding.eaten)
        if (itemOf(id)) return false;
    return noAlert() && tour::settled();
}

// Works out the balances the wash should leave. With 100 diamonds, 3 stones and a lock price of
// 20, type 1 expects 80 diamonds and 2 stones; the other type, at a wash price of 50, expects 30
// diamonds and still 3 stones.
void noteWashing() {
    washing = {};
    washing.diamonds = diamonds();
    washing.stones = stones();
    auto page = washPage();
    const int32_t id = Module::emblem::Manager::EmblemMgr::getInstance()->T_Wash_Item;
    auto treasure = itemOf(id);
    if (!page || !treasure) {
        washing.refusal = Config::LanguageConfig::Get(TWashView::TEXT_NO_TREASURE);
        return;
    }
    washing.treasure = id;
    washing.before = treasure;
    auto model = TreasureMgr::getInstance();
    for (size_t i = 0; i < treasure->attri.size(); ++i) {
        const auto& attri = treasure->attri[i];
        // An entry without a type or value has nothing to compare later, so it is left out of the
        // kept ones.
        if (!attri || !attri->type || !attri->value) continue;
        // The position is noted with type and value, because a locked attribute must also stay in
        // its place.
        if (model->checkIsLock(id, attri->type->value, attri->value->value))
            washing.kept.push_back({int32_t(i), attri->type->value, attri->value->value});
    }
    // The locks are paid in diamonds whichever type is chosen; type 1 adds a stone to that, the
    // other type adds the wash price in diamonds.
    int64_t price = model->getLockCost(id);
    if (page->type() == 1) {
        // Stones are tested before diamonds, so when both are short the refusal expected is the
        // one about stones.
        if (washing.stones < 1) {
            washing.refusal = NO_STONE;
            return;
        }
        washing.stones -= 1;
    } else {
        price += GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(TWashView::SYS_WASH_PRICE).toInt();
    }
    if (washing.diamonds < price) {
        washing.refusal = NO_DIAMONDS;
        return;
    }
    washing.diamonds -= price;
}

// The balances must match exactly, so any other gain or spending of diamonds or stones during the
// wait keeps this false.
bool washed() {
    if (!washing.refusal.empty()) return tour::textShown(washing.refusal);
    auto treasure = itemOf(washing.treasure);
    // The server's record, not the one the page showed.
    if (!treasure || treasure == washing.before || diamonds() != washing.diamonds || stones() != washing.stones)
        return false;
    for (const auto& [at, type, value] : washing.kept) {
        // The new record may hold fewer attributes than the old one, so the position is checked
        // before it is used.
        if (size_t(at) >= treasure->attri.size()) return false;
        const auto& attri = treasure->attri[size_t(at)];
        if (!attri || !attri->type || !attri->value || attri->type->value != type || attri->value->value != value)
            return false;
    }
    return noAlert() && tour::settled();
}

}  // namespace

// The stops form chains through their via names: feeding follows the automatic choice, which fills
// the list that noteFeeding() reads, and the choice and the wash each follow their page's tab
// stop.
void addActionStops() {
    using tour::VisitStops;
    // The Warden's treasures and the items fed to them: the sample role's.
    VisitStops::add({.name = "tstrongauto",
                     .via = "tstrong",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = strongPage();
                         return page && tour::settled() ? page->autoButton() : nullptr;
                     },
                     .reached =
                         [] {
                             auto page = strongPage();
                             // Both sides are tested: the model must hold chosen items and the
                             // page must already have summed their experience, which the feeding
                             // stop relies on.
                             return page && !TreasureMgr::getInstance()->StrongItems.empty() && page->_eatExp > 0 &&
                                    tour::settled();
                         },
                     .walk = tour::Walk::Stays});
    // Eats the chosen items for good.
    VisitStops::add({.name = "tstrongfeed",
                     .via = "tstrongauto",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         // Null while the page is missing or still moving, so there is no button
                         // to tap until it has settled.
                         auto page = strongPage();
                         return page && tour::settled() ? page->confirmButton() : nullptr;
                     },
                     .reached = fed,
                     .tapped = noteFeeding,
                     .whileWaiting = acceptAlerts});
    // Takes a stone (or diamonds) and re-rolls the unlocked attributes for good.
    VisitStops::add({.name = "twashdo",
                     .via = "twash",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = washPage();
                         return page && tour::settled() ? page->washButton() : nullptr;
                     },
                     .reached = washed,
                     .tapped = noteWashing,
                     .whileWaiting = acceptAlerts});
}

}  // namespace Module::treasure::visits

// The village's action stops: each taps what a player taps and comes once the
// purse, the village or the bag shows what the action changed, or the refusal
// the state calls for shows. What a tap calls for is decided when it lands,
// from the role's state then, as the client and the server decide it.
// "villagefarm" opens the information window of the first idle farm,
// "villageclose" closes it;
// "villageupgrade" taps its upgrade button (the wood paid and the work running,
// or the refusal); "villagedemolish" its demolition button and the alert's OK
// (the building gone, its wood back and the notice); "villagenew" the building
// choice's storehouse row (the wood paid and the work on the position, or the
// refusal); "villagetoolheld" and "villagetoolnone" choose a tool held and one
// neither held nor for sale, and "villagetooluse" taps the use button (one used
// up and its effect running, or the refusal, the effects unchanged: none held, or
// a bonus weaker than the one running).
#include <cmath>
#include <string>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/DisplayObjectContainer.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildInfoView.h"
#include "features/village/Module/village/view/VillageBuildSelectItem.h"
#include "features/village/Module/village/view/VillageBuildSelectList.h"
#include "features/village/Module/village/view/VillageBuildSelectView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/view/VillageToolItem.h"
#include "features/village/Module/village/view/VillageToolList.h"
#include "features/village/Module/village/view/VillageToolView.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "features/village/Module/village/vo/VillageToolCfg.h"
#include "features/village/visits/VillageStops.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::village::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using manager::VillageMgr;

// The server's refusals of the rules the client does not test itself.
constexpr const char* NO_HALL_LEVEL = "市政厅等级不足";
constexpr const char* NO_PROSPERITY = "繁荣度不足";
// The use stop expects this when the count held is zero and no weaker-bonus refusal applies first.
constexpr const char* NO_TOOL = "工具数量不足。";
// The server keeps a stronger running bonus.
constexpr const char* WEAKER_BONUS = "更强的木材增产正在生效。";
// The building type that the villagenew stop looks for twice, among the rows on the stage and
// among the first-level configurations, so that the row tapped and the change expected belong to
// the same kind.
constexpr int32_t STOREHOUSE = 4;
// A tool of this type raises the wood; the others collect it.
constexpr int32_t BONUS_TOOL = 2;
// A tool's effect ends its time after now, as the server's clock has it: the
// client's runs on a little ahead in a headless run.
constexpr int32_t SLACK_SECONDS = 300;

// Reads the purse afresh at each call. The tapped handlers use it to work out the balance a tap
// should leave, and the reached handlers call it again until that exact balance stands.
int64_t wood() { return Module::Economy::EconomyManager::getInstance().economy().build_wood; }

// Searches depth first: at each container a direct child of that name wins over one deeper down,
// then the children are searched in order. A null root or one that is no container fails the cast
// and gives null, so callers may pass a skin or a child without testing it.
DisplayObject* named(DisplayObject* root, std::string_view name) {
    auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    if (!box) return nullptr;
    if (auto* found = box->getChildByName(name)) return found;
    for (int32_t i = 0; i < box->numChildren(); ++i)
        if (auto* found = named(box->getChildAt(i), name)) return found;
    return nullptr;
}

// Follows the manager's current building id, which must be set before the window opens;
// villagefarm sets it just before it sends the notification. Callers test the result for null
// before they read it.
std::shared_ptr<Socket::villageCmd::SCMD5020Info> shownBuilding() {
    return VillageMgr::getInstance()->getBuilding(VillageMgr::getInstance()->_curBuilding);
}

// The window pointer is tested first, so a true result also tells the button handlers below that
// the window they fetched can be dereferenced. The pictures count too: a button is not offered
// while they are still missing.
bool infoShown() {
    auto window = controller::VillageCtrl::getInstance()->buildInfoView();
    return window && tour::windowShown(PopKey::VILLAGE_BUILD_INFO) && tour::settled() && window->picturesShown();
}

// What a tap calls for: a refusal's text, or (empty) the change it pays for.
struct Expected {
    // Empty means the tap should succeed; the reached handlers branch on this before they look at
    // the other fields.
    std::string refusal;
    // The purse after the change, not the price: 1000 wood and a cost of 300 are kept here as 700.
    int64_t wood = 0;
    // The id of the building acted on, kept so that the outcome is looked up by it and not by
    // whatever building is current later.
    int32_t building = 0;
    // Holds a building's configuration id for villagenew, but the tool's type for villagetooluse,
    // where it tells which of the two effects to watch.
    int32_t cfg = 0;
    // Holds the village position for villagenew, but for villagetooluse the end time the effect
    // had before the tap.
    int32_t pos = 0;
    // Holds the wood given back for villagedemolish, which its notice quotes, but for
    // villagetooluse the number of tools that should be left.
    int32_t held = 0;
    int32_t tool = 0;
    // The end time the used tool's effect should have: near this value after a success, exactly
    // this value after a refusal.
    int32_t toolEnd = 0;
    // The end time of the other kind of effect, which using a tool must leave as it was.
    int32_t otherEnd = 0;
};
// One record serves the upgrade, demolish, new-building and tool-use stops. Each tapped handler
// clears it before filling it, because the fields change meaning from stop to stop and a leftover
// refusal would send the next reached handler down the wrong branch.
Expected expected;

// A building's next level as the server decides it.
std::string upgradeRefusal(const vo::VillageBuildCfg& now, const vo::VillageBuildCfg& next) {
    // The first rule that fails gives the text, so the order matters: a role short of both hall
    // level and wood is expected to see the hall level refusal. An empty result means the upgrade
    // goes through.
    auto village = VillageMgr::getInstance();
    if (village->getMainLv() < next.main_lv_need) return NO_HALL_LEVEL;
    // Type 1 is the town hall, the same type villagedemolish expects to be refused. Other
    // buildings skip the prosperity rule.
    if (now.type == 1 && village->getPros() < next.pros_need) return NO_PROSPERITY;
    // Work under way is counted against the limit: with a limit of 2, one running job lets the
    // upgrade pass and two refuse it.
    if (village->getInBuildMun() >= village->_curCanBuild) return view::VillageBuildSelectItem::NO_SQUAD;
    // Exactly the price is enough: 300 wood pays a cost of 300 and leaves 0.
    if (wood() < next.WoodNeed()) return view::VillageBuildSelectItem::NO_WOOD;
    return {};
}

// Runs again and again while a stop waits, so finding no alert is an ordinary case and does
// nothing. The tap object is static and so outlives each call; the demolish and tool-use stops
// share it.
void acceptAlert(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    const auto& alerts = ::common::uiComponents::Alert::openAlerts();
    if (alerts.empty()) return;
    // Works on the alert opened last, at the back of the list, and picks the button by its name,
    // not by its label or place.
    for (const auto& button : alerts.back()->buttons())
        if (button && button->name() == "OK") tap.tapWhenSettled(engine, button.get());
}

// Looks up the tool the page has selected. The result may be null, so each caller tests it before
// reading the id.
std::shared_ptr<vo::VillageToolCfg> chosenTool() {
    auto village = VillageMgr::getInstance();
    return village->getToolById(village->_cur_tool_id);
}

// Counts by configuration id, so the result is the total held of that tool; 0 when none is held.
int32_t held(int32_t tool) { return Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(tool); }

// The cell of the first tool that `fits`, on the tool page.
DisplayObject* toolCell(const std::function<bool(const vo::VillageToolCfg&)>& fits) {
    auto window = controller::VillageCtrl::getInstance()->mainView();
    // Page index 2 is the tool page. On another page the list stays null and no cell is offered,
    // even if the tool view already exists.
    auto* page = window && window->index() == 2 ? window->toolView() : nullptr;
    auto* list = page ? page->list() : nullptr;
    if (!list || !tour::settled()) return nullptr;
    // Cells that are not tool items, or that have no tool set yet, are passed over, so `fits` can
    // take its tool by reference without a null test.
    for (const auto& cell : list->getCells()) {
        auto* item = dynamic_cast<view::VillageToolItem*>(cell.get());
        if (item && item->vo() && fits(*item->vo())) return item;
    }
    return nullptr;
}

}  // namespace

// Registers the stops with the tour. Their handlers capture nothing and fetch managers and windows
// anew at each call, since these may not exist yet at registration; what must last from tap to
// outcome goes through `expected`.
void addActionStops() {
    // The village's row of the feature table.
    constexpr int32_t FEATURE = 24;
    tour::VisitStops::add(tour::lockedStop("villagelocked", 12, 24));
    tour::VisitStops::add(
        {.name = "villagefarm",
         .via = "village",
         .press =
             [](engine::core::Engine&) {
                 auto village = VillageMgr::getInstance();
                 // Takes the first building that is a farm (type 2), has a state of at least 1 and
                 // has no work running. Buildings whose configuration or state has not been set
                 // are skipped, not treated as errors.
                 for (const auto& b : village->getBuildings()) {
                     auto cfg = b->b_cfg ? village->getBuildCfg(b->b_cfg->value) : nullptr;
                     if (cfg && cfg->type == 2 && b->d_state && b->d_state->value >= 1 && b->g_finish_time <= 0) {
                         // Must come before the notification: the current building id is what
                         // tells shownBuilding, and so the other stops, which building is meant.
                         village->_curBuilding = b->a_id;
                         ::common::Events::GameDispatcher::sendNotify(vo::VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
                         return true;
                     }
                 }
                 // No idle farm: nothing was opened, and false reports that the press did not take
                 // place.
                 return false;
             },
         .reached = infoShown,
         .accounts = tour::ANY_ROLE});
    tour::VisitStops::add(
        {.name = "villageupgrade",
         .via = "villagebuild",
         .button = [](DisplayObject&) -> DisplayObject* {
             auto window = controller::VillageCtrl::getInstance()->buildInfoView();
             // infoShown comes first because it proves the window non-null for the lookup below.
             // Null here means there is no button to tap at this moment.
             auto building = shownBuilding();
             // A busy building's button offers the speed-up instead.
             if (!infoShown() || !building || building->g_finish_time != 0) return nullptr;
             return named(window->skin().get(), "_N_btn_yes");
         },
         .reached =
             [] {
                 // For a refusal the text alone decides; the purse is not compared.
                 if (!expected.refusal.empty()) return tour::textShown(expected.refusal);
                 auto building = VillageMgr::getInstance()->getBuilding(expected.building);
                 // The exact purse and a finish time above zero are both asked for, so the stop
                 // does not come on the payment alone, before the building shows its work.
                 return building && wood() == expected.wood && building->g_finish_time > 0 && tour::settled();
             },
         .tapped =
             [] {
                 auto village = VillageMgr::getInstance();
                 auto building = shownBuilding();
                 // A building gives its configuration, which names the next level by id; either
                 // link may be absent, and then nothing is filled in.
                 auto now = building && building->b_cfg ? village->getBuildCfg(building->b_cfg->value) : nullptr;
                 auto next = now ? village->getBuildCfg(now->next_id) : nullptr;
                 expected = {};
                 if (!next) return;
                 expected.building = building->a_id;
                 expected.refusal = upgradeRefusal(*now, *next);
                 // Worked out from the purse as it stands at the tap. With 1000 wood and a cost of
                 // 300 this gives 700; with a refusal it stays at 1000.
                 expected.wood = wood() - (expected.refusal.empty() ? next->WoodNeed() : 0);
             },
         .accounts = tour::ANY_ROLE,
         .feature = FEATURE});
    // Its close button, whose name says no closing word the back stop knows.
    tour::VisitStops::add({.name = "villageclose",
                           .via = "villagebuild",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               // Fetched before infoShown is asked, but dereferenced only when
                               // that returns true.
                               auto window = controller::VillageCtrl::getInstance()->buildInfoView();
                               return infoShown() ? named(window->skin().get(), "_N_btn_no") : nullptr;
                           },
                           .reached = [] { return !tour::windowShown(PopKey::VILLAGE_BUILD_INFO) && tour::settled(); },
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
    tour::VisitStops::add({.name = "villagedemolish",
                           .via = "villagebuild",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto window = controller::VillageCtrl::getInstance()->buildInfoView();
                               return infoShown() ? named(window->skin().get(), "_N_btn_break") : nullptr;
                           },
                           .reached =
                               [] {
                                   if (!expected.refusal.empty()) return tour::textShown(expected.refusal);
                                   // Four signs must hold together: the building is gone, the
                                   // purse matches, the notice names the amount and no alert is
                                   // open. For a building that returns 150 wood to a purse of
                                   // 1000, that is 1150 in the purse and 150 in the notice.
                                   return !VillageMgr::getInstance()->getBuilding(expected.building) &&
                                          wood() == expected.wood &&
                                          tour::textShown("拆除成功!获得" + std::to_string(expected.held) + "木头") &&
                                          ::common::uiComponents::Alert::openAlerts().empty();
                               },
                           .tapped =
                               [] {
                                   auto village = VillageMgr::getInstance();
                                   auto building = shownBuilding();
                                   auto cfg = building && building->b_cfg ? village->getBuildCfg(building->b_cfg->value)
                                                                          : nullptr;
                                   expected = {};
                                   if (!cfg) return;
                                   expected.building = building->a_id;
                                   // The town hall cannot be demolished. Returning here leaves the
                                   // wood fields at zero, which does no harm because the refusal
                                   // branch above does not read them.
                                   if (cfg->type == 1) {
                                       expected.refusal = view::VillageBuildInfoView::MAIN_NOT_DEMOLISHED;
                                       return;
                                   }
                                   expected.held = cfg->get_wood;
                                   // Demolition adds wood, so the sum is taken before the alert is
                                   // accepted; read later, the purse might already hold the
                                   // returned wood.
                                   expected.wood = wood() + cfg->get_wood;
                               },
                           .whileWaiting = acceptAlert,
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
    tour::VisitStops::add({.name = "villagenew",
                           .via = "villageselect",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto window = controller::VillageCtrl::getInstance()->selectBuildView();
                               auto* list = window ? window->list() : nullptr;
                               if (!list || !tour::windowShown(PopKey::VILLAGE_CHOOSE_BUILD) || !tour::settled())
                                   return nullptr;
                               // Searches the rows on the stage, not the whole data, because a tap
                               // needs a row that is displayed. The button is then looked up
                               // inside that row, as the same name may occur in the others.
                               for (const auto& row : list->onStageItems()) {
                                   auto* item = dynamic_cast<view::VillageBuildSelectItem*>(row.DisplayItem.get());
                                   if (item && item->cfg() && item->cfg()->type == STOREHOUSE)
                                       return named(item, "_N_btn_choose");
                               }
                               return nullptr;
                           },
                           .reached =
                               [] {
                                   if (!expected.refusal.empty()) return tour::textShown(expected.refusal);
                                   auto built = VillageMgr::getInstance()->getBuildingByPos(expected.pos);
                                   // The position must hold the very configuration chosen, so
                                   // another building there does not count.
                                   return built && built->b_cfg && built->b_cfg->value == expected.cfg &&
                                          wood() == expected.wood && tour::settled();
                               },
                           .tapped =
                               [] {
                                   auto village = VillageMgr::getInstance();
                                   expected = {};
                                   for (const auto& cfg : village->getFirstBuilds()) {
                                       if (cfg->type != STOREHOUSE) continue;
                                       expected.cfg = cfg->id;
                                       // The position chosen for building is copied now, so the
                                       // outcome is checked there even if the current position
                                       // changes afterwards.
                                       expected.pos = village->_curPos;
                                       // Here wood is tested first and the hall level last, unlike
                                       // in upgradeRefusal. With both lacking, the expected text
                                       // is the one about wood.
                                       if (wood() < cfg->WoodNeed())
                                           expected.refusal = view::VillageBuildSelectItem::NO_WOOD;
                                       else if (village->getBuildNumByType(cfg->type) >= cfg->max_num)
                                           expected.refusal = view::VillageBuildSelectItem::KIND_FULL;
                                       else if (village->getInBuildMun() >= village->_curCanBuild)
                                           expected.refusal = view::VillageBuildSelectItem::NO_SQUAD;
                                       else if (village->getMainLv() < cfg->main_lv_need)
                                           expected.refusal = NO_HALL_LEVEL;
                                       // The cost is taken off only if none of the rules above
                                       // refused.
                                       expected.wood = wood() - (expected.refusal.empty() ? cfg->WoodNeed() : 0);
                                   }
                               },
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
    // A tool of no higher rate than the bonus running: it asks nothing first.
    tour::VisitStops::add({.name = "villagetoolheld",
                           .via = "villagetool",
                           .button =
                               [](DisplayObject&) {
                                   auto village = VillageMgr::getInstance();
                                   const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
                                   // The lambda captures locals by reference, which works because
                                   // toolCell calls it before returning and does not keep it.
                                   return toolCell([&](const vo::VillageToolCfg& tool) {
                                       return held(tool.id) > 0 && !village->toolAsksFirst(tool, now);
                                   });
                               },
                           .reached =
                               [] {
                                   // Judged by the tool now selected, not by the cell tapped: it
                                   // comes once the selection is a tool that is held.
                                   auto tool = chosenTool();
                                   return tool && held(tool->id) > 0 && tour::settled();
                               },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
    tour::VisitStops::add(
        {.name = "villagetoolnone",
         .via = "villagetool",
         .button =
             [](DisplayObject&) {
                 // Leaving out tools with canBuy 1 keeps to those that cannot be bought, so that a
                 // later use tap meets the plain refusal for none held.
                 return toolCell([](const vo::VillageToolCfg& tool) { return held(tool.id) == 0 && tool.canBuy != 1; });
             },
         .reached =
             [] {
                 auto tool = chosenTool();
                 return tool && held(tool->id) == 0 && tour::settled();
             },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
    tour::VisitStops::add({.name = "villagetooluse",
                           .via = "villagetool",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto window = controller::VillageCtrl::getInstance()->mainView();
                               auto* page = window && window->index() == 2 ? window->toolView() : nullptr;
                               // The purchase tip of a tool bought on the way is not this stop's.
                               if (!page || !chosenTool() || page->tickSeen() || !tour::settled()) return nullptr;
                               return named(page->skin().get(), "_N_btn_use");
                           },
                           .reached =
                               [] {
                                   auto village = VillageMgr::getInstance();
                                   const bool bonus = expected.cfg == BONUS_TOOL;
                                   // Bonus and collecting tools keep separate end times. The type
                                   // recorded at the tap picks which one should move and which
                                   // should stay, so a later change of selection does not matter.
                                   const int32_t end = bonus ? village->_tool_add_time : village->_tool_auto_time;
                                   const int32_t other = bonus ? village->_tool_auto_time : village->_tool_add_time;
                                   if (!expected.refusal.empty())
                                       return tour::textShown(expected.refusal) && end == expected.toolEnd &&
                                              other == expected.otherEnd;
                                   // The end must differ from the one before as well as lie near
                                   // the expected one. If the old effect ended 1700 seconds from
                                   // now and the new one should end at 1800, the old value is
                                   // already within the slack and would pass for the new.
                                   return held(expected.tool) == expected.held && end != expected.pos &&
                                          std::abs(end - expected.toolEnd) <= SLACK_SECONDS &&
                                          other == expected.otherEnd && tour::settled();
                               },
                           .tapped =
                               [] {
                                   auto village = VillageMgr::getInstance();
                                   auto tool = chosenTool();
                                   expected = {};
                                   if (!tool) return;
                                   const bool bonus = tool->type == BONUS_TOOL;
                                   expected.tool = tool->id;
                                   // Recorded before the early returns below, as the reached
                                   // handler needs the type to choose the right end time for
                                   // refusals too.
                                   expected.cfg = tool->type;
                                   expected.held = held(tool->id);
                                   expected.otherEnd = bonus ? village->_tool_auto_time : village->_tool_add_time;
                                   const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
                                   // Tested before the count, so a weaker bonus tool with none
                                   // held still expects this text. Only a bonus still running
                                   // counts, and an equal rate passes: 20 against a running 20
                                   // goes on, 10 against 20 is refused.
                                   if (bonus && village->_tool_add_time > now && tool->rate < village->_tool_add_rate) {
                                       expected.refusal = WEAKER_BONUS;
                                       expected.toolEnd = village->_tool_add_time;
                                       return;
                                   }
                                   if (expected.held == 0) {
                                       expected.refusal = NO_TOOL;
                                       // A refusal leaves the effect alone, so its present end is
                                       // the expected one.
                                       expected.toolEnd = bonus ? village->_tool_add_time : village->_tool_auto_time;
                                       return;
                                   }
                                   expected.held -= 1;
                                   // The effect's end before: it changes.
                                   expected.pos = bonus ? village->_tool_add_time : village->_tool_auto_time;
                                   // The tool's time is in minutes and counts from now, not from
                                   // the old end: 30 gives now plus 1800 seconds, whatever was
                                   // left before.
                                   expected.toolEnd = static_cast<int32_t>(now) + tool->time * 60;
                               },
                           // A higher bonus than the one running asks first: the player goes on.
                           .whileWaiting = acceptAlert,
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
}

}  // namespace Module::village::visits

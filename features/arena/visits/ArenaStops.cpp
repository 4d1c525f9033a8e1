// The arena stops: the player fights' arena tab, tapped over plunder's first
// tab, shows the main page with its rivals and records ("arena");
// the ranking tab shows the person ranking ("arenarank") and the server tab
// the server ranking ("arenaserver"). A role without an arena place gets the
// cheer page under the ranking tab ("arenacheer"), tapped over plunder too;
// cheering the first row ("arenacheering") counts one of the day's cheers and
// pays its award, or is refused with its text in the daily pause or without
// cheers left.
// A rival's challenge from the main page ("arenachallenge") is refused while
// the daily pause or the cool-down runs, with its text; otherwise it is fought
// and the server's records of it arrive (one record more).
#include "features/arena/visits/ArenaStops.h"

#include <memory>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/arena/ArenaHeadItem.h"
#include "features/arena/Module/arena/view/arena/ArenaView.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankView.h"
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankView.h"
#include "features/arena/Module/arena/view/support/ArenaSupportItem.h"
#include "features/arena/Module/arena/view/support/ArenaSupportView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/arena/SCMD5100.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::arena::visits {

namespace {

using controller::ArenaCtl;
using engine::display::DisplayObject;
using model::ArenaManager;

DisplayObject* tab(DisplayObject& root, int32_t key) { return tour::tabButton(root, key); }

template <class Page>
bool listed(const std::shared_ptr<Page>& page, int32_t key, bool rows) {
    return page && page->skin() && rows && tour::pageShown(key);
}

// What a challenge's tap found: the refusal it calls for (0: none, it is fought) and the records then.
struct Challenge {
    int32_t refusal = 0;
    size_t records = 0;
};

size_t recordCount() {
    const auto& records = ArenaManager::instance()->reportList();
    return records ? records->size() : 0;
}

// The first rival's challenge button on the main page.
DisplayObject* challengeButton(DisplayObject& root) {
    auto* cell = tour::HeadlessTap::find(&root, [](DisplayObject& object) {
        auto* item = dynamic_cast<view::arena::ArenaHeadItem*>(&object);
        return item && item->skin() && item->stage();
    });
    return cell ? tour::HeadlessTap::findNamed(cell, "_N_btn_challenge") : nullptr;
}

// What a cheer's tap found: the refusal it calls for (0: none, it is counted) and the state then.
struct Cheer {
    int32_t refusal = 0;
    int32_t given = 0;
    int64_t gold = 0;
};

int32_t cheersGiven() {
    const auto& base = ArenaManager::instance()->baseInfo();
    return base && base->e_has_support_nums ? base->e_has_support_nums->value : 0;
}

int64_t gold() { return int64_t(Module::Economy::EconomyManager::getInstance().economy().gold); }

// The first row's cheer button on the cheer page.
DisplayObject* cheerButton(DisplayObject& root) {
    auto* cell = tour::HeadlessTap::find(&root, [](DisplayObject& object) {
        auto* item = dynamic_cast<view::support::ArenaSupportItem*>(&object);
        return item && item->skin() && item->stage();
    });
    return cell ? tour::HeadlessTap::findNamed(cell, "_N_btn_challenge") : nullptr;
}

}  // namespace

void addTourStops() {
    // The player fights' bottom button opens plunder; the arena is its tab,
    // shown to a role with a place in the arena: the sample's (a new role has
    // none and cheers, "arenacheer"). So are its person ranking and challenge.
    tour::VisitStops::add({.name = "arena",
                           .via = "plunder",
                           .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_ARENA); },
                           .reached =
                               [] {
                                   const auto& rivals = ArenaManager::instance()->challengeList();
                                   const auto& records = ArenaManager::instance()->reportList();
                                   return listed(ArenaCtl::instance()->arenaView(), ArenaCtl::KEY_ARENA,
                                                 rivals && !rivals->empty() && records && !records->empty());
                               },
                           .tab = true,
                           .walk = tour::Walk::Stays});
    auto persons = [] {
        const auto& rows = ArenaManager::instance()->personRankList();
        return rows && !rows->empty();
    };
    tour::VisitStops::add(
        {.name = "arenarank",
         .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_PERSON); },
         .reached =
             [persons] { return listed(ArenaCtl::instance()->personRankView(), ArenaCtl::KEY_PERSON, persons()); },
         .tab = true,
         .walk = tour::Walk::Stays,
         .page = "plunder"});
    tour::VisitStops::add({.name = "arenaserver",
                           .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_SERVER); },
                           .reached =
                               [] {
                                   const auto& rows = ArenaManager::instance()->serverRankList();
                                   return listed(ArenaCtl::instance()->serverRankView(), ArenaCtl::KEY_SERVER,
                                                 rows && !rows->empty());
                               },
                           .tab = true,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays,
                           .page = "plunder"});
    tour::VisitStops::add(
        {.name = "arenacheer",
         .via = "plunder",
         .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_PERSON); },
         .reached = [persons] { return listed(ArenaCtl::instance()->supportView(), ArenaCtl::KEY_PERSON, persons()); },
         .tab = true,
         .accounts = tour::NEW_ROLE,
         .walk = tour::Walk::Stays});
    auto cheer = std::make_shared<Cheer>();
    tour::VisitStops::add({.name = "arenacheering",
                           .via = "arenacheer",
                           .button = cheerButton,
                           .reached =
                               [cheer] {
                                   if (cheer->refusal != 0)
                                       return tour::textShown(Config::LanguageConfig::Get(cheer->refusal));
                                   // The award (the sample's: gold) arrives with the count.
                                   return cheersGiven() == cheer->given + 1 && gold() > cheer->gold &&
                                          tour::textShown(Config::LanguageConfig::Get(ArenaManager::TEXT_CHEER_TITLE));
                               },
                           .tapped =
                               [cheer] {
                                   auto arena = ArenaManager::instance();
                                   const int32_t total = GameBase::GameMain::Model::EntryMgr::getInstance()
                                                             ->getSysValue(ArenaManager::SYS_CHEERS_PER_DAY)
                                                             .toInt();
                                   cheer->given = cheersGiven();
                                   cheer->gold = gold();
                                   cheer->refusal = !arena->isTimeAllow()       ? ArenaManager::TEXT_CLOSED
                                                    : total - cheer->given <= 0 ? ArenaManager::TEXT_NO_CHEERS
                                                                                : 0;
                               },
                           .accounts = tour::NEW_ROLE,
                           .walk = tour::Walk::Stays});
    auto challenge = std::make_shared<Challenge>();
    tour::VisitStops::add({.name = "arenachallenge",
                           .via = "arena",
                           .button = challengeButton,
                           .reached =
                               [challenge] {
                                   if (challenge->refusal != 0)
                                       return tour::textShown(Config::LanguageConfig::Get(challenge->refusal));
                                   return recordCount() == challenge->records + 1;
                               },
                           .tapped =
                               [challenge] {
                                   auto arena = ArenaManager::instance();
                                   const auto& base = arena->baseInfo();
                                   const double left =
                                       base && base->d_cd
                                           ? base->d_cd->value -
                                                 GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec()
                                           : 0;
                                   challenge->refusal = !arena->isTimeAllow() ? ArenaManager::TEXT_CLOSED
                                                        : int32_t(left) > 0   ? ArenaManager::TEXT_COOL_DOWN
                                                                              : 0;
                                   challenge->records = recordCount();
                               },
                           .maxFrames = 1800,
                           .duringBattle = true,
                           .pictureDuringBattle = true});
}

}  // namespace Module::arena::visits
